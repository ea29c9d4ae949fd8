/*
 * Builds and runs the reason dialog used to approve, reject or submit an order for approval. The
 * layout is built once in the constructor. Before each showing the owner calls one of the mode
 * methods, which hides the message and anyway button and sets the OK caption key that SetLanguage
 * reapplies. OK and the anyway button end the dialog only when CheckReason finds no fault;
 * otherwise a message is shown and the focus returns to the reason, while Cancel ends without a
 * check. Language choices report through FOnChangeLanguage so the owner can refill the reason
 * list, and clicking a list item copies it into the reason editor.
 */
#include "shell/ApproveFrame.h"

#include <algorithm>

#include "confirm/SettingKeys.h"
#include "host/BaseView.h"
#include "host/Config.h"
#include "host/Language.h"
#include "host/MessageBox.h"
#include "host/OrderActionManager.h"
#include "host/UserProfile.h"
#include "platform/ui/LayoutBuilder.h"

namespace {

// The base width at the 100% scale step; GetClientWidth scales it by the form's PPI.
constexpr int kWidth = 450;
// The dialog's height comes from the layout content, with these fixed heights for the message box
// and the reason list.
constexpr int kMessageHeight = 150;
constexpr int kReasonListHeight = 180;

}  // namespace

TApproveFrame::TApproveFrame() : TDialogFrame("ApproveFrame") {
  BuildLayout();
  // SetLanguage ignores its argument; this call only sets the captions.
  SetLanguage(3);
  auto* config = TCustomConfigManager::GetInstance();
  // Read once per frame from the user's settings section; it decides whether odd-lot submission
  // shows the anyway button.
  FSubmitAnyway = config->ReadBool(config->GetUserSection(), setting::SubmitAnywayOn);
  // Kept for the odd-lot submission; no operation of the dialog asks it.
  FSubmitAsOddLot = TCustomUserAppProfile::GetInstance()->HasEntitlement("OEOddLot");
}

TApproveFrame::~TApproveFrame() = default;

void TApproveFrame::BuildLayout() {
  constexpr auto Row = ui::TLayoutDirection::Horizontal;
  ui::TLayoutBuilder L(*this, lcMain);
  auto* root = L.Root();

  L.Group(lgLanguage, "lgLanguage", root, Row);
  lgLanguage->SetShowBorder(true);
  // Each choice keeps its label right beside its button.
  auto* chinese = L.Group("lgChinese", lgLanguage, Row);
  chinese->SetAlignment(ui::TAlign::Center);
  L.Bare("liChinese", chinese, btnChinese, "btnChinese");
  L.Bare("liChineseLabel", chinese, lblChinese, "lblChinese");
  auto* english = L.Group("lgEnglish", lgLanguage, Row);
  english->SetAlignment(ui::TAlign::Center);
  L.Bare("liEnglish", english, btnEnglish, "btnEnglish");
  L.Bare("liEnglishLabel", english, lblEnglish, "lblEnglish");
  L.Bare(liMessage, "liMessage", root, edtMessage, "edtMessage");
  L.Bare(liReason, "liReason", root, lbReason, "lbReason");
  L.Bare(liOtherReason, "liOtherReason", root, edtReason, "edtReason");
  L.Group(lgButtons, "lgButtons", root, Row);
  L.Bare(liOK, "liOK", lgButtons, btnOK, "btnOK");
  L.Bare(liAnyway, "liAnyway", lgButtons, btnAnyway, "btnAnyway");
  L.Bare(liCancel, "liCancel", lgButtons, btnCancel, "btnCancel");

  btnChinese->SetGroupName("ReasonLanguage");
  btnEnglish->SetGroupName("ReasonLanguage");
  btnEnglish->SetChecked(true);
  edtMessage->SetReadOnly(true);
  edtMessage->SetHeight(kMessageHeight);
  // The message row starts hidden and disabled; SubmitApproveOrder shows it only when the order
  // has an approval message.
  liMessage->SetEnabled(false);
  liMessage->SetVisible(false);
  lbReason->SetHeight(kReasonListHeight);
  // The anyway button starts hidden, and only the odd-lot submission code can show it.
  liAnyway->SetVisible(false);
  SetDialogButtons(btnOK, btnCancel);

  btnOK->OnClick = [this] { btnOKClick(); };
  btnCancel->OnClick = [this] { btnCancelClick(); };
  btnAnyway->OnClick = [this] { btnAnywayClick(); };
  btnChinese->OnClick = [this] { btnChineseClick(); };
  btnEnglish->OnClick = [this] { btnEnglishClick(); };
  lblChinese->OnClick = [this] { lblChineseClick(); };
  lblEnglish->OnClick = [this] { lblEnglishClick(); };
  lbReason->OnClick = [this] { lbReasonClick(); };
}

// Only captions change and the result is always true; the OK and anyway captions are reapplied
// only once a mode has set their keys.
bool TApproveFrame::SetLanguage(int) {
  lgLanguage->SetCaption(ResText("Res_Language"));
  lblEnglish->SetCaption(ResText("Res_LangEng"));
  lblChinese->SetCaption(ResText("Res_Chinese"));
  btnCancel->SetCaption(ResText("Res_Cancel_Btn"));
  if (!FOKCaptionKey.empty()) btnOK->SetCaption(ResText(FOKCaptionKey));
  if (!FAnywayCaptionKey.empty()) btnAnyway->SetCaption(ResText(FAnywayCaptionKey));
  return true;
}

int TApproveFrame::GetClientWidth() {
  // Wider at a larger scale step, and never narrower than the content: a
  // long caption in either language shows whole.
  const int ppi = HostForm() ? HostForm()->CurrentPPI() : ScalePPI_100;
  // Example: at a PPI of 1.5 times ScalePPI_100 the base 450 becomes 675, unless the content needs
  // more; without a host form the 100% PPI is used.
  return std::max(kWidth * ppi / ScalePPI_100, lcMain->ContentWidth());
}

int TApproveFrame::GetClientHeight() {
  return lcMain->ContentHeight();
}

void TApproveFrame::SetDefaultFocus() {
  // A button when the user asked for one; otherwise the reason, not the
  // first language choice, which a stray key would flip (and empty the
  // reason with it).
  if (FocusedButtonMode == 1 || FocusedButtonMode == 2)
    TDialogFrame::SetDefaultFocus();
  else
    edtReason->SetFocus();
}

void TApproveFrame::StartMode(TOperateAction action, const std::string& okCaptionKey) {
  FCurrentOperateAction = action;
  // Each mode resets the anyway button, the message and the anyway caption key, so nothing carries
  // over from the previous showing; an empty OK key keeps the current OK caption.
  liAnyway->SetVisible(false);
  liMessage->SetVisible(false);
  FAnywayCaptionKey.clear();
  FOKCaptionKey = okCaptionKey;
  if (!FOKCaptionKey.empty()) btnOK->SetCaption(ResText(FOKCaptionKey));
}

// The order is not used; only the mode and the OK caption change.
void TApproveFrame::ApproveOrder(TCustomOrder*) {
  StartMode(TOperateAction::oaApprove, "Res_Approve");
}

void TApproveFrame::RejectOrder(TCustomOrder*) {
  StartMode(TOperateAction::oaReject, "Res_Reject");
}

void TApproveFrame::SubmitApproveOrder(TCustomOrder* order, int action) {
  std::string okKey;
  switch (action) {
    case OrderAction::SubmitApprove1:
      okKey = "Res_SubmitApprove";
      break;
    case OrderAction::SubmitApprove2:
      okKey = "Res_SubmitDirect";
      break;
    case OrderAction::SubmitApprove3:
      okKey = "Res_Confirm";
      break;
    case OrderAction::SubmitApprove4:
      okKey = "Res_SubmitOddLot";
      break;
    default:
      // Any other code keeps the captions the dialog had.
      okKey = FOKCaptionKey;
      break;
  }
  StartMode(TOperateAction::oaSubmitApprove, okKey);
  // A null order shows no message.
  const std::string message = order ? order->GetFieldText(OrderField::ApprovalMessage) : "";
  edtMessage->SetText(message);
  liMessage->SetVisible(!message.empty());
  // The caption key is set even when the setting keeps the button hidden, so SetLanguage keeps the
  // caption current.
  if (action == OrderAction::SubmitApprove4) {
    liAnyway->SetVisible(FSubmitAnyway);
    FAnywayCaptionKey = "Res_SubmitAnyway";
    btnAnyway->SetCaption(ResText(FAnywayCaptionKey));
  }
}

// ToRequestReason converts the text with the reason code page, and the fault it reports decides
// whether the dialog may close.
TRequestReason TApproveFrame::CheckReason() {
  return ToRequestReason(edtReason->Text(), ReasonCodePage());
}

std::string TApproveFrame::GetReason() {
  // Returns the converted text even when CheckReason found a fault.
  return CheckReason().Text;
}

void TApproveFrame::SetReasons(const std::vector<std::string>* reasons) {
  lbReason->ClearItems();
  // A refill or language change also empties the reason editor; where the typed text must stay,
  // the caller saves and restores it.
  edtReason->SetText("");
  if (reasons) lbReason->SetItems(*reasons);
}

void TApproveFrame::EndWithReason(int modalResult) {
  const TRequestReason reason = CheckReason();
  if (reason.Fault != TReasonFault::None) {
    // The dialog stays, with the reason for the user to change.
    TCustomMessageBoxCtrl::GetInstance()->ShowMessage(ResText(ReasonFaultKey(reason.Fault)));
    edtReason->SetFocus();
    return;
  }
  // With the mode back at none, SetReasonList fills nothing for this frame until a new mode is
  // set.
  FCurrentOperateAction = TOperateAction::oaNone;
  EndDialog(modalResult);
}

void TApproveFrame::btnOKClick() {
  EndWithReason(ui::mrOk);
}

void TApproveFrame::btnAnywayClick() {
  EndWithReason(ui::mrYes);
}

void TApproveFrame::btnCancelClick() {
  // Cancel ends without checking the reason.
  FCurrentOperateAction = TOperateAction::oaNone;
  EndDialog(ui::mrCancel);
}

void TApproveFrame::ChangeReasonLanguage(int language) {
  // The language is stored before the callback so the owner reads the new one; ReasonLanguage() 1
  // picks Chinese reasons and any other value English.
  FReasonLanguage = language;
  if (FOnChangeLanguage) FOnChangeLanguage(this);
}

void TApproveFrame::btnChineseClick() {
  // When the button is not checked the stored language stays, but the callback still runs and
  // refills the list for it.
  if (btnChinese->Checked())
    ChangeReasonLanguage(1);
  else if (FOnChangeLanguage)
    FOnChangeLanguage(this);
}

void TApproveFrame::btnEnglishClick() {
  if (btnEnglish->Checked())
    ChangeReasonLanguage(0);
  else if (FOnChangeLanguage)
    FOnChangeLanguage(this);
}

void TApproveFrame::lblChineseClick() {
  // Clicking the label checks its button and then takes the same path as clicking the button.
  btnChinese->SetChecked(true);
  btnChineseClick();
}

void TApproveFrame::lblEnglishClick() {
  btnEnglish->SetChecked(true);
  btnEnglishClick();
}

void TApproveFrame::lbReasonClick() {
  const int index = lbReason->ItemIndex();
  // A click away from the items (index -1) leaves the reason editor as it is; a click on an item
  // replaces its text.
  if (index >= 0) edtReason->SetText(lbReason->Items()[index]);
}
