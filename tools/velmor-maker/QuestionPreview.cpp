// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionPreview.h"

#include "Photo.h"
#include "Render.h"
#include "app/Unit1.h"
#include "controls/xpButton.h"
#include "platform/Win1251.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <algorithm>

namespace {

// The places of the picture and the answer buttons as in the quiz window, where the picture's
// top left corner is at (29, 28) and the first answer's at (14, 245).
constexpr int kAnswerLeft = 10;
constexpr int kPictureLeft = kAnswerLeft + 29 - 14;
constexpr int kFirstAnswerTop = 245 - 28;
constexpr int kAnswerStep = 29;

// An answer as make writes it for the button: Windows-1251, every "&" doubled so that the
// button shows it rather than taking it as a shortcut mark.
std::string ButtonCaption(const QString& Text) {
  std::string caption;
  for (const char c : UnicodeToWin1251(Text)) {
    if (c == '&') caption += '&';
    caption += c;
  }
  return caption.empty() ? " " : caption;
}

}  // namespace

TQuestionPreview::TQuestionPreview(QWidget* Parent) : QWidget(Parent) {
  setAccessibleName(tr("Preview of the question"));
  // The quiz window tells the buttons' font, colour and size.
  TForm1 quiz;
  TxpButton* model = quiz.xpButton2;

  FPicture = new QLabel(this);
  FPicture->setGeometry(kPictureLeft, 0, kQuestionWidth, kQuestionHeight);
  FPicture->setFrameShape(QFrame::Box);
  FPicture->setAlignment(Qt::AlignCenter);
  FPicture->setWordWrap(true);
  FPicture->setAccessibleName(tr("Picture of the question"));
  for (int i = 0; i < 5; ++i) {
    auto* button = new TxpButton(this);
    button->SetBounds(kAnswerLeft, kFirstAnswerTop + i * kAnswerStep, model->Width(),
                      model->Height());
    button->SetFont(model->Font());
    // The preview is looked at, not played: the buttons take no focus from the window's own,
    // and a screen reader reads their captions in the window's tree.
    button->setFocusPolicy(Qt::NoFocus);
    FAnswers[i] = button;
  }
  const int bottom = kFirstAnswerTop + 5 * kAnswerStep;
  FNote = new QLabel(tr("The quiz shows the five answers in random order; the right one is "
                        "first here."),
                     this);
  FNote->setWordWrap(true);
  FNote->setGeometry(kAnswerLeft, bottom + 4, model->Width(), 40);
  setFixedSize(model->Width() + 2 * kAnswerLeft, bottom + 48);
  Clear();
}

void TQuestionPreview::Clear() {
  FProblem.clear();
  FPicture->setPixmap(QPixmap());
  FPicture->setText(tr("No question selected"));
  for (TxpButton* button : FAnswers) button->SetCaption(" ");
}

void TQuestionPreview::ShowQuestion(const TSourceQuestion& Question, const QString& SourceFolder) {
  FProblem.clear();
  QImage photo;
  if (Question.Picture.Line != 0) {
    std::string why;
    // A photo cut short is among the findings; the preview shows it as the question will.
    bool cutShort = false;
    photo = LoadPhoto(QDir(SourceFolder).filePath(Question.Picture.Text),
                      std::max(kQuestionWidth, kQuestionHeight), why, cutShort);
    if (photo.isNull()) FProblem = QString::fromStdString(why);
  }
  QString why;
  const std::optional<QImage> picture =
      FProblem.isEmpty() ? RenderQuestion(Question.Text, photo, why) : std::nullopt;
  if (picture) {
    FPicture->setPixmap(QPixmap::fromImage(*picture));
    FPicture->setAccessibleDescription(Question.Text.join('\n'));
  } else {
    if (FProblem.isEmpty()) FProblem = why;
    FPicture->setPixmap(QPixmap());
    FPicture->setText(FProblem);
  }
  FAnswers[0]->SetCaption(ButtonCaption(Question.Right.Text));
  for (int i = 0; i < 4; ++i)
    FAnswers[i + 1]->SetCaption(
        ButtonCaption(i < int(Question.Wrong.size()) ? Question.Wrong[i].Text : QString()));
}
