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

// The quiz's one window: the question picture with its frame, the status line, the counters
// and bars, five answer buttons, the start/next button and the two language boxes.
class TForm1 : public TForm {
  Q_OBJECT

public:
  TForm1();
  ~TForm1() override;

  TPanel* Panel1;
  TImage* Image1;
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;
  TPanel* Panel2;
  TPanel* Panel3;
  TPanel* Panel4;
  TPanel* Panel5;
  TPanel* Panel6;
  TProgressBar* ProgressBar1;
  TProgressBar* ProgressBar2;
  TxpButton* xpButton1;
  TxpButton* xpButton2;
  TxpButton* xpButton3;
  TxpButton* xpButton4;
  TxpButton* xpButton5;
  TxpButton* xpButton6;
  TxpCheckBox* xpCheckBox1;
  TxpCheckBox* xpCheckBox2;
  TXPManifest XPManifest1;

  void xpButton1Click(TCustomControl* Sender);
  void xpButtonClick(TCustomControl* Sender);
  void xpCheckBox1Click(TCustomControl* Sender);

private:
  void CreateLayout();
  std::array<TxpButton*, 5> AnswerButtons() const;
};

extern TForm1* Form1;
