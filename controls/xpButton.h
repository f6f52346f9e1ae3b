#pragma once

#include "platform/CustomControl.h"
#include "platform/Font.h"
#include "platform/Form.h"

#include <cstdint>
#include <memory>
#include <string>

using TKeyEvent = std::function<void(TCustomControl* Sender, uint16_t& Key, int Shift)>;

// A push button that draws itself in the XP style: a light rounded face shaded from top to
// bottom, a dark blue outline, an orange ring under the pointer, a reversed face while held.
class TxpButton : public TCustomControl {
  Q_OBJECT

public:
  explicit TxpButton(QWidget* AOwner);
  ~TxpButton() override;

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value);
  TFont& Font() { return *FFont; }
  void SetFont(const TFont& Value);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool Value) { FCancel = Value; }
  bool Default() const { return FDefault; }
  void SetDefault(bool Value) { FDefault = Value; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult Value) { FModalResult = Value; }

  TNotifyEvent OnClick;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;

  // The button's click: OnClick, then the owning form's ModalResult.
  void Click();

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
  void CMDialogKey(uint16_t Key) override;

private:
  void PaintEnabled(int& X0, int& Y0, TColor& TextColor);
  void PaintDisabled(int& X0, int& Y0, TColor& TextColor);
  void PaintMnemonic(int X0, int Y0, TColor TextColor);

  std::string FCaption = "XP Button";
  bool FMouseIn = false;
  bool FPressed = false;
  std::unique_ptr<TFont> FFont;
  bool FFocused = false;
  TModalResult FModalResult = 0;
  bool FCancel = false;
  bool FDefault = false;
};
