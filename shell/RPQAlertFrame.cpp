/*
 * Builds the risk alert as a message label, a tick box and a right-aligned OK/Cancel row, and ends
 * the dialog that hosts it with OK or Cancel. SetAlertMsg puts the text up and clears the box, and
 * the box's change handler keeps OK enabled only while the box is ticked. GetWidth first sets both
 * texts to the font size of the current display scale step and then measures them, so the width it
 * reports fits what is drawn.
 */
#include "shell/RPQAlertFrame.h"

#include <algorithm>

#include "confirm/ScaleStep.h"
#include "host/Language.h"
#include "platform/ui/LayoutBuilder.h"

namespace {

// Room beside the measured text: the frame's margins and the box's square.
constexpr int WidthAllowance = 60;

}  // namespace

TRPQAlertFrame::TRPQAlertFrame() : TDialogFrame("RPQAlertFrame") {
  ui::TLayoutBuilder L(*this, lcMain);
  L.Bare("liMsg", L.Root(), lblMsg, "lblMsg");
  L.Bare("liRead", L.Root(), cbRead, "cbRead");
  auto* lgButton = L.Group("lgButton", L.Root(), ui::TLayoutDirection::Horizontal);
  lgButton->SetAlignment(ui::TAlign::Right);
  L.Bare("liOK", lgButton, btnOK, "btnOK");
  L.Bare("liCancel", lgButton, btnCancel, "btnCancel");
  SetDialogButtons(btnOK, btnCancel);
  btnOK->OnClick = [this] { btnOKClick(); };
  btnCancel->OnClick = [this] { btnCancelClick(); };
  cbRead->OnChange = [this] { cbReadPropertiesChange(); };
  // Sets the captions and disables OK before any alert text arrives.
  SetAlertMsg({});
}

TRPQAlertFrame::~TRPQAlertFrame() = default;

bool TRPQAlertFrame::SetLanguage(int) {
  btnOK->SetCaption(ResText("Res_OK_Btn"));
  btnCancel->SetCaption(ResText("Res_Cancel_Btn"));
  cbRead->SetCaption(ResText("Res_ReadAndAcceptRisk"));
  return true;
}

void TRPQAlertFrame::SetAlertMsg(const std::string& text) {
  FMessage = text;
  lblMsg->SetCaption(text);
  // SetLanguage ignores its argument, so this call only refills the captions from the resource
  // texts.
  SetLanguage(3);
  cbRead->SetChecked(false);
  // Called directly so that OK is disabled here, whatever events the box raises.
  cbReadPropertiesChange();
}

void TRPQAlertFrame::cbReadPropertiesChange() {
  btnOK->SetEnabled(cbRead->Checked());
}

int TRPQAlertFrame::FontSizeForScale(int scaleStep) {
  switch (ScaleStepOf(scaleStep)) {
    case 115:
      return 10;
    case 125:
      return 11;
    case 135:
      return 12;
    case 150:
      return 13;
    // Any step other than the four listed uses 8.
    default:
      return 8;
  }
}

int TRPQAlertFrame::GetHeight() {
  return lcMain->ContentHeight();
}

int TRPQAlertFrame::GetWidth() {
  // The texts are shown at the size they are measured at, so that the width
  // found is the width they need.
  const int size = FontSizeForScale(ReadScaleStep());
  lblMsg->SetFontSize(size);
  cbRead->SetFontSize(size);
  const int text = std::max(ui::MeasureText(lblMsg->Caption(), size).Width,
                            ui::MeasureText(cbRead->Caption(), size).Width);
  return text + WidthAllowance;
}

void TRPQAlertFrame::btnOKClick() {
  if (HostForm()) EndDialog(ui::mrOk);
}

void TRPQAlertFrame::btnCancelClick() {
  if (HostForm()) EndDialog(ui::mrCancel);
}
