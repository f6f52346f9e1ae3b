// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/xpButton.h"
#include "controls/xpCheckBox.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/ProgressBar.h"
#include "platform/XPManifest.h"

#include <array>
#include <string>

struct TQuizLanguage;

// The quiz's one window: the question picture with its frame, the status line, the counters
// and bars, five answer buttons, the start/next button and the two language boxes.
class TForm1 : public TForm {
  Q_OBJECT

public:
  TForm1();
  ~TForm1() override;

  TPanel* Panel1;              // frame of the question area; shows the grade at the end
  TImage* Image1;              // title picture, then the question pictures
  TLabel* Label1;              // credit line: the school
  TLabel* Label2;              // credit line: the author
  TLabel* Label3;              // credit line: the town
  TLabel* Label4;              // version line
  TPanel* Panel2;              // right answers so far (lower left)
  TPanel* Panel3;              // wrong answers so far (lower right)
  TPanel* Panel4;              // status line: the pupil's rank
  TPanel* Panel5;              // questions not yet answered (upper left)
  TPanel* Panel6;              // questions not yet answered (upper right), as Panel5
  TProgressBar* ProgressBar1;  // bar of right answers (left)
  TProgressBar* ProgressBar2;  // bar of wrong answers (right)
  TxpButton* xpButton1;        // start button, then the next-question button
  TxpButton* xpButton2;        // answer 1 (top); also tells of a missing file or picture
  TxpButton* xpButton3;        // answer 2
  TxpButton* xpButton4;        // answer 3
  TxpButton* xpButton5;        // answer 4
  TxpButton* xpButton6;        // answer 5 (bottom)
  TxpCheckBox* xpCheckBox1;    // language box "Uk": the Ukrainian question file
  TxpCheckBox* xpCheckBox2;    // language box "Ru": the Russian question file
  TXPManifest XPManifest1;     // the standard controls' visual style

  // Start and next question.
  void xpButton1Click(TCustomControl* Sender);
  // An answer: judged, coloured and counted; shared by the five answer buttons.
  void xpButtonClick(TCustomControl* Sender);
  // A language chosen; shared by both language boxes.
  void xpCheckBox1Click(TCustomControl* Sender);

private:
  void CreateLayout();
  std::array<TxpButton*, 5> AnswerButtons() const;

  // The steps of the start and next-question button, in their order.
  bool QuizStarted() const;
  // Opens the question file and reads its count; false when there is no question file.
  bool StartQuiz();
  void AskQuestion(const std::string& PictureName);
  void LoadQuestionPicture(const std::string& PictureName);
  // Reads the question's five answers and puts them on the buttons in the order given.
  void ShowAnswers(const std::array<int, 5>& Order);
  void SpeakQuestion();
  void ShowGrade();
  // The questions not yet answered, on both counters.
  void ShowRemaining();

  // Counts, colours and moves a bar for the answer clicked.
  void JudgeAnswer(TxpButton* Clicked);
  void CountRightAnswer(TxpButton* Clicked);
  void CountWrongAnswer(TxpButton* Clicked);

  void ChooseLanguage(const TQuizLanguage& Language);

  // What a screen reader reads for the counters and bars, in the quiz's language.
  void UpdateSpokenNames();
};

extern TForm1* Form1;
