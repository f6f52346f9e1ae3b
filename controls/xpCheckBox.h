#pragma once

#include "platform/CustomControl.h"
#include "platform/Font.h"

#include <cstdint>
#include <memory>
#include <string>

enum TCheckBoxAlignment : uint8_t { cbaLeft = 0, cbaRight = 1 };

// A check box that draws itself in the XP style: a shaded 14 x 14 box outlined in dark blue,
// an orange ring under the pointer, a darker shading while held, a green check mark.
class TxpCheckBox : public TCustomControl {
  Q_OBJECT

public:
  explicit TxpCheckBox(QWidget* AOwner);
  ~TxpCheckBox() override;

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value);
  TFont& Font() { return *FFont; }
  void SetFont(const TFont& Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value);
  TCheckBoxAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TCheckBoxAlignment Value);

  TNotifyEvent OnClick;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

  // Every change of the check mark by the user goes through here.
  void Toggle();

  bool Pressed() const { return FPressed; }
  bool MouseIn() const { return FMouseIn; }

protected:
  void Paint() override;

  void CMMouseEnter() override;
  void CMMouseLeave() override;
  void WMLButtonDown() override;
  void WMLButtonUp() override;
  void WMLButtonDblClk() override;
  void WMSetFocus() override;
  void WMKillFocus() override;
  void CMEnter() override;
  void CMExit() override;
  void WMKeyDown(uint16_t Key) override;
  void WMKeyUp(uint16_t Key) override;
  void CMDialogChar(unsigned char Ch) override;

private:
  void DrawBox();

  std::string FCaption = "XP Checkbox";
  bool FMouseIn = false;
  bool FChecked = false;
  bool FPressed = false;
  std::unique_ptr<TFont> FFont;
  bool FFocused = false;
  TCheckBoxAlignment FAlignment = cbaRight;
  TColor FColor = clBtnFace;
};
