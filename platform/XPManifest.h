// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Stands for the component that turns on the system's visual styles. Here the standard
// controls always draw in that look (panels fill no background of their own), so it holds
// nothing.
class TXPManifest {};
