// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Image.h"

#include "platform/Accessible.h"
#include "platform/ErrorBox.h"
#include "platform/Exceptions.h"
#include "platform/Win1251.h"

#include <QFile>
#include <QPainter>

// Holds a JPEG picture and paints a copy stretched to the control, cached until the picture or the
// size changes. Change counts link loading to painting: one tells which load may be shown, another
// which load the cached copy and the failure flag belong to. A file load is released for painting
// by a queued call, a resource load at once unless such a call is pending.
TImage::TImage(TWinControl* Parent) : TControl(Parent) { InstallAccessibility(); }

TJPEGImage& TImage::Picture() { return FPicture; }

void TImage::LoadFromFile(const std::string& Path) {
  // Taken before the load so the two texts can be compared; a load that throws skips both the
  // announcement and the queued repaint.
  const QString before = QuestionText();
  FPicture.LoadFromFile(Path);
  AnnounceQuestionText(before);
  // Several loads in one event share one queued call, which reads the count when it runs: two
  // loads from 4 to 6 show only the last.
  if (FShowQueued) return;
  FShowQueued = true;
  QMetaObject::invokeMethod(this, &TImage::ShowLoadedPicture, Qt::QueuedConnection);
}

void TImage::ShowLoadedPicture() {
  FShowQueued = false;
  FShownChange = FPicture.ChangeCount();
  update();
}

void TImage::LoadFromResource(const std::string& QrcPath) {
  QFile file(Win1251ToUnicode(QrcPath));
  if (!file.open(QIODevice::ReadOnly)) {
    throw EFOpenError(QrcPath, UnicodeToWin1251(file.errorString()));
  }
  const QByteArray bytes = file.readAll();
  const QString before = QuestionText();
  FPicture.LoadFromBytes(std::vector<unsigned char>(bytes.begin(), bytes.end()));
  AnnounceQuestionText(before);
  // With a file load still queued, catching up here would end its delay early; the queued call
  // picks up this picture too.
  if (!FShowQueued) FShownChange = FPicture.ChangeCount();
  update();
}

QString TImage::QuestionText() const {
  return QString::fromUtf8(QByteArray::fromStdString(FPicture.QuestionText())).simplified();
}

void TImage::AnnounceQuestionText(const QString& Before) {
  if (QuestionText() != Before) AnnounceNameChange(this);
}

int TImage::PaintCount() const { return FPaintCount; }

void TImage::paintEvent(QPaintEvent*) {
  ++FPaintCount;
  if (const QImage* picture = StretchedPicture()) QPainter(this).drawImage(0, 0, *picture);
}

const QImage* TImage::StretchedPicture() {
  // A picture loaded during the current event: the previous one stays until the event ends.
  if (FShownChange != FPicture.ChangeCount()) return FStretched.isNull() ? nullptr : &FStretched;
  if (FStretchedChange != FPicture.ChangeCount()) {
    // Recorded before decoding, so a failure stays tied to this load and only a new one clears it.
    FStretchedChange = FPicture.ChangeCount();
    FStretched = QImage();
    FDrawFailed = false;
  }
  if (FDrawFailed || FPicture.Empty() || width() <= 0 || height() <= 0) return nullptr;
  if (FStretched.size() == size()) return &FStretched;

  // A decoding error must not leave the paint: it is shown once after the paint, and the
  // picture is left undrawn so that later paints do not raise it again.
  try {
    const QImage& pixels = FPicture.Pixels(width(), height());
    if (pixels.isNull()) return nullptr;
    // A fresh decode comes at the smallest eighth that covers the control: 800x600 for a 300x200
    // control decodes at 3/8 to 300x225, then is scaled to 300x200.
    FStretched = pixels.size() == size()
                     ? pixels
                     : pixels.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  } catch (const std::exception& error) {
    FDrawFailed = true;
    ShowExceptionLater(error);
    return nullptr;
  } catch (...) {
    FDrawFailed = true;
    ShowExceptionLater(Exception("Unknown error"));
    return nullptr;
  }
  return FStretched.isNull() ? nullptr : &FStretched;
}
