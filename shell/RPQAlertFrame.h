#pragma once

#include <string>

#include "confirm/DialogFrame.h"

// The risk alert: the text the host sends and a box by which the user states
// that the risk was read and accepted. OK can be pressed only while the box
// is ticked.
class TRPQAlertFrame : public TDialogFrame {
 public:
  TRPQAlertFrame();
  ~TRPQAlertFrame() override;

  bool SetLanguage(int language) override;
  // Shows the alert text with the box cleared (OK disabled).
  void SetAlertMsg(const std::string& text);
  int GetHeight();
  // The wider of the alert text and the box's caption, measured at the font
  // size of the display scale step, plus room for the margins and the box.
  int GetWidth();
  int GetClientWidth() override { return GetWidth(); }
  int GetClientHeight() override { return GetHeight(); }

  void btnOKClick();
  void btnCancelClick();
  void cbReadPropertiesChange();

  // The point size the alert is measured at for a display scale step.
  static int FontSizeForScale(int scaleStep);

  ui::TLabel* lblMsg = nullptr;
  ui::TCheckBox* cbRead = nullptr;
  ui::TButton* btnOK = nullptr;
  ui::TButton* btnCancel = nullptr;

 private:
  std::string FMessage;
};
