// SPDX-License-Identifier: GPL-3.0-or-later
#include "Photo.h"

#include "Files.h"
#include "JPEGEnd.h"
#include "platform/Exceptions.h"
#include "platform/JPEGImage.h"
#include "platform/PlainFile.h"
#include "platform/Win1251.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QTransform>

namespace {

// Turns the decoded pixels as the EXIF orientation says, in the order Qt's reader applies it:
// a mirror and a flip first, then a quarter turn to the right.
QImage Oriented(QImage Image, QImageIOHandler::Transformations Turn) {
  if (Turn == QImageIOHandler::TransformationRotate270)
    return Image.transformed(QTransform().rotate(270));
  Image = Image.mirrored(Turn & QImageIOHandler::TransformationMirror,
                         Turn & QImageIOHandler::TransformationFlip);
  if (Turn & QImageIOHandler::TransformationRotate90)
    Image = Image.transformed(QTransform().rotate(90));
  return Image;
}

QImage LoadJPEG(const QByteArray& Bytes, int MinSide, QImageIOHandler::Transformations Turn,
                std::string& Why, bool& CutShort) {
  try {
    const auto* data = reinterpret_cast<const unsigned char*>(Bytes.constData());
    // A whole stream ends with its end marker; only one that does not is read to its end a
    // second time to find where its data ends.
    if (!Bytes.endsWith("\xFF\xD9")) {
      const auto end = FindJPEGEarlyEnd(data, static_cast<size_t>(Bytes.size()));
      CutShort = end && !end->DataWhole;
    }
    return Oriented(DecodeJPEG(data, static_cast<size_t>(Bytes.size()), MinSide, MinSide), Turn);
  } catch (const Exception& failure) {
    Why = Win1251ToUnicode(failure.Message()).toStdString();
    return QImage();
  }
}

}  // namespace

QImage LoadPhoto(const QString& Path, int MinSide, std::string& Why, bool& CutShort) {
  CutShort = false;
  // The photo is read once, through an opener that never waits on a pipe in its place; Qt's
  // reader looks at those bytes, never at the file by its name.
  long long fileSize = 0;
  int error = 0;
  std::optional<QByteArray> bytes =
      ReadTeacherFile(PathBytes(Path), kJPEGMaxFileBytes, fileSize, error);
  if (!bytes) {
    Why = SystemText(error);
    return QImage();
  }
  if (bytes->isEmpty() && fileSize > 0) {
    Why = QCoreApplication::translate("velmor-quiz",
                                      "the file has %1 MB; the largest photo file taken has %2 MB")
              .arg(fileSize / (1024 * 1024))
              .arg(kJPEGMaxFileBytes / (1024 * 1024))
              .toStdString();
    return QImage();
  }
  QBuffer buffer(&*bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  if (size.isValid() && static_cast<long long>(size.width()) * size.height() > kPhotoMaxPixels) {
    Why = QCoreApplication::translate("velmor-quiz",
                                      "the photo is %1 × %n pixels; the largest that the quiz "
                                      "shows is %2 × %3: make it smaller",
                                      nullptr, size.height())
              .arg(size.width())
              .arg(16384)
              .arg(12288)
              .toStdString();
    return QImage();
  }
  const QImageIOHandler::Transformations turn = reader.transformation();
  if (reader.format() == "jpeg") return LoadJPEG(*bytes, MinSide, turn, Why, CutShort);

  // Qt refuses pictures above its allocation limit; a photo of the largest size allowed, in
  // the widest format Qt decodes to (8 bytes a pixel), must still read.
  if (size.isValid()) {
    const long long needed = static_cast<long long>(size.width()) * size.height() * 8;
    QImageReader::setAllocationLimit(
        std::max(QImageReader::allocationLimit(), int(needed / (1024 * 1024)) + 1));
  }
  reader.setAutoTransform(true);
  QImage image = reader.read();
  if (image.isNull()) {
    Why = reader.errorString().toStdString();
    return image;
  }
  // Only a few times the drawn size is kept, so that one photo at a time stays small.
  const QSize kept =
      image.size().scaled(QSize(MinSide, MinSide) * 4, Qt::KeepAspectRatioByExpanding);
  if (kept.width() < image.width())
    image = image.scaled(kept, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return image;
}
