// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <string>

// The largest photo that `make` takes: the quiz's own limit for a picture, 16384 x 12288.
constexpr long long kPhotoMaxPixels = 16384LL * 12288;

// Reads the photo of a question, turned as its EXIF orientation says, with at least MinSide
// pixels each way where the photo has them: a JPEG file through libjpeg at the smallest scale
// that is enough, other formats through Qt. Returns a null image and the reason in Why.
// CutShort tells of a JPEG file whose data ends early, whose missing part is drawn flat grey.
QImage LoadPhoto(const QString& Path, int MinSide, std::string& Why, bool& CutShort);
