// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Control.h"
#include "platform/JPEGImage.h"
#include "platform/Types.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <string>

// The picture control: stretches its JPEG picture over the whole control without keeping the
// picture's proportions. Where it draws nothing, whatever lies beneath shows through.
class TImage : public TControl<QWidget> {
  Q_OBJECT

public:
  explicit TImage(TWinControl* Parent);

  TJPEGImage& Picture();
  // The question's text that the picture carries (see TJPEGImage::QuestionText), its lines
  // joined by blanks, for a screen reader; empty when it carries none.
  QString QuestionText() const;
  // Loads the picture; on failure the old picture stays and the error (EFOpenError, EJPEG)
  // goes to the caller. The control is marked for repaint only once the current event has been
  // handled, and until then paints the picture it showed before: a repaint at once of another
  // control later in the same handler, which also paints every region already marked, must not
  // decode a big picture before that control shows.
  void LoadFromFile(const std::string& Path);
  // The same for a built-in picture of the program's resources.
  void LoadFromResource(const std::string& QrcPath);

  // The number of paints so far, for tests.
  int PaintCount() const;

protected:
  void paintEvent(QPaintEvent* Event) override;

private:
  const QImage* StretchedPicture();
  void ShowLoadedPicture();

  void AnnounceQuestionText(const QString& Before);

  TJPEGImage FPicture;
  // The picture scaled to the control's size, kept until the picture or the size changes.
  QImage FStretched;
  int FStretchedChange = -1;
  // The load whose picture paints show; behind the picture's own count while a load waits for
  // the end of the event.
  int FShownChange = 0;
  bool FShowQueued = false;
  // Set when decoding the current picture failed; it is then not drawn, nor tried again.
  bool FDrawFailed = false;
  int FPaintCount = 0;
};
