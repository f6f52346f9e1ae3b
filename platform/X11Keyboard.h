// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Asks the X server, when the application runs on one, to report a held key as repeated
// presses and a single release (XKB's detectable auto-repeat) instead of a release and a press
// for every repeat, which Qt can only tell apart while both are already in its queue. Returns
// whether the server agreed; false on other platforms.
bool UseDetectableAutoRepeat();
