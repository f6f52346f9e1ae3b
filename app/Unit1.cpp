// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Unit1.h"

#include "app/QuestionFile.h"
#include "app/QuizRules.h"
#include "app/QuizState.h"
#include "app/QuizTexts.h"
#include "app/Spoken.h"
#include "platform/Random.h"
#include "platform/RunTime.h"
#include "platform/Win1251.h"

TForm1* Form1 = nullptr;

namespace {

TFont MakeFont(const char* Name, int Height, bool Bold, TColor Color, bool Italic = false) {
  TFont font;
  font.Name = Name;
  font.Height = Height;
  font.Bold = Bold;
  font.Italic = Italic;
  font.Color = Color;
  return font;
}

TPanel* MakePanel(TWinControl* Parent, int Left, int Top, int Width, int Height, TBevelCut Outer,
                  TBevelCut Inner, int BevelWidth, TColor Color, const TFont& Font,
                  const char* Caption) {
  auto* panel = new TPanel(Parent);
  panel->SetBounds(Left, Top, Width, Height);
  panel->SetBevels(Outer, Inner, BevelWidth);
  panel->SetColor(Color);
  panel->Font() = Font;
  panel->SetCaption(Utf8ToWin1251(Caption));
  return panel;
}

TLabel* MakeLabel(TWinControl* Parent, int Left, int Top, int Width, int Height, const TFont& Font,
                  const char* Caption) {
  auto* label = new TLabel(Parent);
  label->SetBounds(Left, Top, Width, Height);
  label->Font() = Font;
  label->SetCaption(Utf8ToWin1251(Caption));
  return label;
}

TProgressBar* MakeBar(TWinControl* Parent, int Left, TColor Color) {
  auto* bar = new TProgressBar(Parent);
  bar->SetBounds(Left, 26, 17, 197);
  bar->SetStep(1);
  bar->SetBarColor(Color);
  return bar;
}

TxpButton* MakeButton(TWinControl* Parent, int Left, int Top, int Width, int Height, TColor Color,
                      const char* Caption) {
  auto* button = new TxpButton(Parent);
  button->SetBounds(Left, Top, Width, Height);
  button->SetCaption(Utf8ToWin1251(Caption));
  button->SetFont(MakeFont("MS Sans Serif", 13, true, Color));
  button->SetCursor(crHandPoint);
  return button;
}

TxpCheckBox* MakeCheckBox(TWinControl* Parent, int Left, const char* Caption) {
  auto* box = new TxpCheckBox(Parent);
  box->SetBounds(Left, 397, 41, 17);
  box->SetCaption(Utf8ToWin1251(Caption));
  box->SetColor(clBtnFace);
  box->SetAlignment(cbaRight);
  box->SetFont(MakeFont("MS Sans Serif", 11, false, clWindowText));
  box->SetCursor(crHandPoint);
  return box;
}

std::string Decimal(int Value) { return std::to_string(Value); }

TSpokenTexts Spoken(const TxpCheckBox* RussianBox) { return TSpokenTexts{RussianBox->Checked()}; }

}  // namespace

TForm1::TForm1() {
  QuizState.Reset();
  CreateLayout();
  Form1 = this;
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

// Controls are created in their stacking order: later ones lie above earlier ones.
void TForm1::CreateLayout() {
  SetCaption(kProgramName);
  SetClientSize(283, 422);
  SetColor(clMenu);
  // The window system shows a window's icon at 16 to 48 pixels; every size given is decoded and
  // sent to it at start-up, and the larger ones serve the menu entry from the icon theme.
  SetIconFiles({":/resources/icon-32.png", ":/resources/icon-48.png"});

  auto* Image2 = new TImage(this);
  Image2->SetBounds(0, 0, 283, 422);
  Image2->LoadFromResource(":/resources/background.jpg");

  Panel1 = MakePanel(this, 25, 24, 235, 217, bvRaised, bvLowered, 2, clBtnFace,
                     MakeFont("Times New Roman", 96, true, clRed), "");
  Image1 = new TImage(Panel1);
  Image1->SetBounds(4, 4, 227, 209);
  Image1->LoadFromResource(":/resources/title.jpg");
  Label1 = MakeLabel(Panel1, 19, 45, 197, 17,
                     MakeFont("Times New Roman", 15, true, ColorRGB(64, 0, 128)), kCreditSchool);
  Label2 =
      MakeLabel(Panel1, 56, 182, 129, 15,
                MakeFont("Times New Roman", 13, false, ColorRGB(128, 0, 64), true), kCreditAuthor);
  Label3 = MakeLabel(Panel1, 73, 196, 90, 15, MakeFont("Times New Roman", 13, false, clBlack),
                     kCreditTown);
  Label4 = MakeLabel(Panel1, 105, 169, 25, 14, MakeFont("Times New Roman", 11, false, clBlack),
                     kVersionLine);

  const TFont counterWhite = MakeFont("MS Sans Serif", 11, true, clWhite);
  const TFont counterBlack = MakeFont("MS Sans Serif", 11, true, clBlack);
  Panel2 = MakePanel(this, 9, 223, 17, 17, bvLowered, bvNone, 1, clGreen, counterWhite, "0");
  Panel3 = MakePanel(this, 259, 223, 17, 17, bvLowered, bvNone, 1, clRed, counterWhite, "0");
  Panel4 = MakePanel(this, 25, 0, 234, 24, bvRaised, bvNone, 2, clSilver,
                     MakeFont("MS Sans Serif", 13, false, clNavy), kRankText0to3);
  Panel5 = MakePanel(this, 9, 9, 17, 17, bvLowered, bvNone, 1, clGreen, counterBlack, "0");
  Panel6 = MakePanel(this, 259, 9, 17, 17, bvLowered, bvNone, 1, clRed, counterBlack, "0");
  for (TPanel* counter : {Panel2, Panel3, Panel5, Panel6}) counter->SetTabStop(true);

  // Right answers grow green on the left, wrong ones red on the right, like their counters.
  ProgressBar1 = MakeBar(this, 9, clGreen);
  ProgressBar2 = MakeBar(this, 259, clRed);

  xpButton1 = MakeButton(this, 82, 393, 105, 26, clRed, kStartCaption);
  xpButton1->SetEnabled(false);
  const int answerTops[5] = {245, 274, 303, 332, 361};
  TxpButton** answers[5] = {&xpButton2, &xpButton3, &xpButton4, &xpButton5, &xpButton6};
  for (int i = 0; i < 5; ++i)
    *answers[i] = MakeButton(this, 14, answerTops[i], 255, 27, clWindowText, kNoAnswer);

  xpCheckBox1 = MakeCheckBox(this, 14, kUkrainian.BoxCaption);
  xpCheckBox2 = MakeCheckBox(this, 228, kRussian.BoxCaption);

  xpButton1->OnClick = [this](TCustomControl* Sender) { xpButton1Click(Sender); };
  for (TxpButton* button : AnswerButtons())
    button->OnClick = [this](TCustomControl* Sender) { xpButtonClick(Sender); };
  xpCheckBox1->OnClick = [this](TCustomControl* Sender) { xpCheckBox1Click(Sender); };
  xpCheckBox2->OnClick = [this](TCustomControl* Sender) { xpCheckBox1Click(Sender); };

  SetTabOrder({xpCheckBox1, xpButton2, xpButton3, xpButton4, xpButton5, Panel2, xpButton6,
               xpButton1, Panel3, Panel5, Panel6, ProgressBar1, ProgressBar2, xpCheckBox2});
  // The first control of the tab order takes the focus when the window first becomes active.
  SetActiveControl(xpCheckBox1);
  SetAccessibleName(Image1, kProgramName);
  UpdateSpokenNames();
}

void TForm1::UpdateSpokenNames() {
  const TSpokenTexts spoken = Spoken(xpCheckBox2);
  SetAccessibleName(Panel2, spoken.RightCount(StrToInt(Panel2->Caption())));
  SetAccessibleName(Panel3, spoken.WrongCount(StrToInt(Panel3->Caption())));
  SetAccessibleName(Panel5, spoken.RemainingCount(StrToInt(Panel5->Caption())));
  SetAccessibleName(Panel6, spoken.RemainingCount(StrToInt(Panel6->Caption())));
  SetAccessibleName(ProgressBar1, spoken.RightBar(ProgressBar1->Position(), ProgressBar1->Max()));
  SetAccessibleName(ProgressBar2, spoken.WrongBar(ProgressBar2->Position(), ProgressBar2->Max()));
}

std::array<TxpButton*, 5> TForm1::AnswerButtons() const {
  return {xpButton2, xpButton3, xpButton4, xpButton5, xpButton6};
}

// The start button shows the start caption until the first question has been asked; a start
// that found no question file, or failed, leaves it so, and the next press starts afresh.
bool TForm1::QuizStarted() const { return xpButton1->Caption() != Utf8ToWin1251(kStartCaption); }

void TForm1::xpButton1Click(TCustomControl*) {
  for (TLabel* label : {Label1, Label2, Label3, Label4}) label->SetVisible(false);
  xpButton1->SetEnabled(false);
  const bool ready = QuizStarted() || StartQuiz();

  // The new colours show when each button is next drawn.
  for (TxpButton* button : AnswerButtons()) button->Font().Color = clBlack;
  if (!ready) return;

  const std::string pictureName = QuizState.QuestionFile.ReadPictureName();
  if (pictureName.empty())
    ShowGrade();
  else
    AskQuestion(pictureName);
}

bool TForm1::StartQuiz() {
  if (!FileExists(QuizState.QuestionFileName)) {
    xpButton2->SetCaption(Utf8ToWin1251(kQuestionFileMissing));
    return false;
  }
  QuizState.RightCount = 0;
  QuizState.WrongCount = 0;
  QuizState.QuestionFile.Open(QuizState.QuestionFileName);
  QuizState.QuestionTotal = static_cast<uint8_t>(StrToInt(QuizState.QuestionFile.ReadCountLine()));
  QuizState.Remaining = QuizState.QuestionTotal;
  ShowRemaining();
  ProgressBar1->SetMax(QuizState.QuestionTotal);
  ProgressBar2->SetMax(QuizState.QuestionTotal);
  return true;
}

void TForm1::ShowRemaining() {
  Panel5->SetCaption(Decimal(QuizState.Remaining));
  Panel6->SetCaption(Decimal(QuizState.Remaining));
}

void TForm1::AskQuestion(const std::string& PictureName) {
  LoadQuestionPicture(PictureName);
  // With a question count of 0 the score is 0 / 0: the error leaves the rank, the counters and
  // the answers as they are.
  const uint8_t score = ScaledScore(QuizState.RightCount, QuizState.QuestionTotal);
  if (auto rank = RankText(score, QuizState.RankText4to5, QuizState.RankText6to7))
    Panel4->SetCaption(*rank);
  ShowRemaining();

  Randomize();
  QuizState.AnswerPending = true;
  ShowAnswers(ShuffleOrder(Random));
  const TQuizLanguage& language = xpCheckBox1->Checked() ? kUkrainian : kRussian;
  xpButton1->SetCaption(Utf8ToWin1251(language.NextCaption));
  SpeakQuestion();
}

void TForm1::LoadQuestionPicture(const std::string& PictureName) {
  const std::string picturePath = PicturePath(PictureName);
  if (picturePath.empty()) {
    xpButton2->SetCaption(Utf8ToWin1251(kPictureMissing));
    return;
  }
  try {
    Image1->LoadFromFile(picturePath);
  } catch (...) {
    // A deliberate mend: the failed question's five answers are read past, so the file stays
    // in step with its blocks and the next press reads the next picture name, rather than an
    // answer line taken as one. Pinned by tst_failures, "picture error at a later question,
    // next press".
    for (int i = 0; i < 5; ++i) QuizState.QuestionFile.ReadLine();
    throw;
  }
}

void TForm1::ShowAnswers(const std::array<int, 5>& Order) {
  for (int i = 1; i <= 5; ++i) QuizState.Answer(i) = QuizState.QuestionFile.ReadLine();
  // Every answer button is drawn again at once in black, also when its caption stays.
  const std::array<TxpButton*, 5> buttons = AnswerButtons();
  for (size_t i = 0; i < 5; ++i) {
    const TText& answer = QuizState.Answer(Order[i]);
    if (buttons[i]->Caption() == answer)
      buttons[i]->Repaint();
    else
      buttons[i]->SetCaption(answer);
  }
}

// A screen reader reads the new question from its picture, named by the question's text or
// else by its place; the last question's verdicts go.
void TForm1::SpeakQuestion() {
  const TSpokenTexts spoken = Spoken(xpCheckBox2);
  ++QuizState.QuestionsShown;
  for (TxpButton* button : AnswerButtons()) SetAccessibleDescription(button, "");
  SetAccessibleDescription(xpButton1, "");
  SetAccessibleName(Image1,
                    spoken.QuestionPlace(QuizState.QuestionsShown, QuizState.QuestionTotal));
  UpdateSpokenNames();
  SpeakThroughFocus(Image1);
}

void TForm1::ShowGrade() {
  Image1->SetVisible(false);
  ShowRemaining();
  // A screen reader reads the grade with what it means, in the panel's name: Orca reads no
  // description of a label.
  const std::string grade = GradeText(QuizState.RightCount, QuizState.QuestionTotal);
  const TSpokenTexts spoken = Spoken(xpCheckBox2);
  SetAccessibleName(Panel1, spoken.Grade(grade) + ". " +
                                spoken.GradeMeaning(QuizState.RightCount, QuizState.QuestionTotal));
  Panel1->SetCaption(grade);
  for (TxpButton* button : AnswerButtons()) button->SetEnabled(false);
  QuizState.QuestionFile.Close();

  UpdateSpokenNames();
  SpeakThroughFocus(Panel1);
}

void TForm1::xpButtonClick(TCustomControl* Sender) {
  auto* clicked = static_cast<TxpButton*>(Sender);
  // A deliberate mend: the answer buttons are disabled only once the quiz is over, and a
  // mnemonic can still click a disabled button; there is then nothing left to judge, so it
  // does nothing. Pinned by tst_failures, "answer mnemonic after the end".
  if (!clicked->Enabled()) return;

  // Each focus change marks the buttons for repaint, so all five show the colours set below
  // once this handler has returned. The explicit marks cover a window that is not active,
  // where focus changes are only recorded.
  for (TxpButton* button : AnswerButtons()) {
    button->SetFocus();
    button->Invalidate();
  }
  if (xpCheckBox1->Checked() || xpCheckBox2->Checked()) {
    xpButton1->SetEnabled(true);
    xpButton1->SetFocus();
  }
  if (QuizState.AnswerPending) JudgeAnswer(clicked);
}

void TForm1::JudgeAnswer(TxpButton* Clicked) {
  --QuizState.Remaining;
  const std::string& right = QuizState.Answer(1);
  const bool isRight = IsRightAnswer(Clicked->Caption(), right);
  // The verdict is what a screen reader reads with the next-question button, which now holds
  // the focus; each judged button keeps its part until the next question.
  SetAccessibleDescription(xpButton1, Spoken(xpCheckBox2).Verdict(isRight, right));
  if (isRight)
    CountRightAnswer(Clicked);
  else
    CountWrongAnswer(Clicked);
  QuizState.AnswerPending = false;
  UpdateSpokenNames();
}

void TForm1::CountRightAnswer(TxpButton* Clicked) {
  ++QuizState.RightCount;
  Clicked->Font().Color = clLime;
  ProgressBar1->StepIt();
  Panel2->SetCaption(Decimal(QuizState.RightCount));
  SetAccessibleDescription(Clicked, Spoken(xpCheckBox2).ChosenRight());
}

// The clicked answer turns red, and every button that holds the right answer green.
void TForm1::CountWrongAnswer(TxpButton* Clicked) {
  Clicked->Font().Color = clRed;
  ++QuizState.WrongCount;
  ProgressBar2->StepIt();
  Panel3->SetCaption(Decimal(QuizState.WrongCount));
  const TSpokenTexts spoken = Spoken(xpCheckBox2);
  for (TxpButton* button : AnswerButtons()) {
    if (!IsRightAnswer(button->Caption(), QuizState.Answer(1))) continue;
    button->Font().Color = clGreen;
    SetAccessibleDescription(button, spoken.MissedRight());
  }
  SetAccessibleDescription(Clicked, spoken.ChosenWrong());
}

void TForm1::xpCheckBox1Click(TCustomControl*) {
  xpButton1->SetEnabled(true);
  xpButton1->SetFocus();
  if (xpCheckBox1->Checked()) ChooseLanguage(kUkrainian);
  if (xpCheckBox2->Checked()) ChooseLanguage(kRussian);
  UpdateSpokenNames();
}

// A ticked box settles the language: both boxes go off, and the quiz takes that language's
// question file and rank texts.
void TForm1::ChooseLanguage(const TQuizLanguage& Language) {
  xpCheckBox1->SetEnabled(false);
  xpCheckBox2->SetEnabled(false);
  QuizState.QuestionFileName = Language.QuestionFileName;
  QuizState.RankText4to5 = Utf8ToWin1251(Language.RankText4to5);
  QuizState.RankText6to7 = Utf8ToWin1251(Language.RankText6to7);
}
