// Construction, layout, language, focus and scaling of the change-order frame.
#include <algorithm>

#include "confirm/ChangeOrderFrame.h"
#include "confirm/ChangeSettings.h"
#include "confirm/OrderFormats.h"
#include "confirm/ScaleStep.h"
#include "confirm/SettingKeys.h"
#include "platform/ui/LayoutBuilder.h"

#include "host/Config.h"
#include "host/EditorManager.h"
#include "host/ImageResource.h"
#include "host/Language.h"
#include "host/MarketAdapter.h"
#include "host/OrderAdapter.h"
#include "platform/Text.h"

// BuildLayout must run before SetUpControls and SetLanguage, because it is what sets up the
// controls they configure and caption.
TChangeOrderFrame::TChangeOrderFrame() : TDialogFrame("ChangeOrderFrame") {
  BuildLayout();
  SetUpControls();
  lblSide->SetFontSize(20);
  // SetLanguage ignores its argument; the captions come from ResText.
  SetLanguage(3);

  auto* editors = TEditorManager::GetInstance();
  editors->RegisterPriceEditor(edtPrice, "");
  editors->RegisterPriceEditor(edtStop, "");
  editors->RegisterQuantityEditor(edtQuantity, "");

  auto* config = TCustomConfigManager::GetInstance();
  const std::string user = config->GetUserSection();
  FEmptyString = config->ReadString(user, setting::EmptyString);
  // An unset empty-string setting falls back to "--".
  if (FEmptyString.empty()) FEmptyString = "--";
  FIsCalculate = IsCalculationOn();
  FCommNFeeGenericMode = config->ReadBool(user, setting::IsUseGenericModel);
  FCurrentScale = ReadScaleStep();

  edtAcct->SetButtonImage(TIImageResourceList::GetInstance()->GetImage(0));
  InitFeeGrid();
  edtExpire->SetDisplayFormat(kOrderDatePattern);
  edtExpire->SetEditFormat(kOrderDatePattern);
  // The listener is keyed by this, which is how the destructor removes it.
  config->AddConfigListener([this](void* sender, void* data) { ConfigUpdate(sender, data); }, this);

  // The field sequence must be read before InitFieldPosition, which rearranges the layout only for
  // value 1.
  FFieldSequence = config->ReadInteger(user, setting::FieldSequence);
  InitFieldPosition();
}

TChangeOrderFrame::~TChangeOrderFrame() {
  // The calculate listener is removed only when FRecalculationListened records that it was added.
  if (FRecalculationListened) TCustomOrderAdapter::GetInstance()->RemoveCalculateListener(this);
  TCustomMarketAdapter::GetInstance()->RemoveListener(this);
  auto* editors = TEditorManager::GetInstance();
  editors->RemoveAccountEditor(edtAcct);
  editors->RemovePriceEditor(edtPrice);
  editors->RemovePriceEditor(edtStop);
  editors->RemoveQuantityEditor(edtQuantity);
  TCustomConfigManager::GetInstance()->RemoveConfigListener(this);
  // A borrowed order is never freed here; the modeless working copy goes
  // with FWorkingCopy.
}

std::string TChangeOrderFrame::ClassName() const {
  return StaticClassName();
}

std::unique_ptr<TChangeOrderFrame> TChangeOrderFrame::NewInstance() const {
  return std::make_unique<TChangeOrderFrame>();
}

// Builds the control tree under the root of lcMain. Groups created with Row place their items side
// by side. Each Pair call makes a group holding a name label and a value label.
void TChangeOrderFrame::BuildLayout() {
  using ui::TLayoutDirection;
  constexpr auto Row = TLayoutDirection::Horizontal;
  ui::TLayoutBuilder L(*this, lcMain);
  auto* root = L.Root();

  // What is being confirmed, where the caption alone would say it.
  L.Bare(liAction, "liAction", root, lblAction, "lblAction");
  L.Bare(liOrderNo, "liOrderNo", root, lblOrderNo, "lblOrderNo");
  L.Bare(liSymbolName, "liSymbolName", root, lblSymbolName, "lblSymbolName");
  L.Group(lgSymbol, "lgSymbol", root, Row);
  L.Bare(liSymbol, "liSymbol", lgSymbol, edtSymbol, "edtSymbol");
  L.Bare(liCurrency, "liCurrency", lgSymbol, edtCurrency, "edtCurrency");
  L.Group(lgAcctQty, "lgAcctQty", root, Row);
  L.Item(liAcct, "liAcct", lgAcctQty, edtAcct, "edtAcct");
  L.Item(liQty, "liQty", lgAcctQty, edtQuantity, "edtQuantity");
  L.Group(lgPrice, "lgPrice", root, Row);
  L.Item(liPrice, "liPrice", lgPrice, edtPrice, "edtPrice");
  L.Bare(liEnablePrice, "liEnablePrice", lgPrice, cbEnablePrice, "cbEnablePrice");
  L.Item(liStop, "liStop", lgPrice, edtStop, "edtStop");
  L.Item(liExpire, "liExpire", root, edtExpire, "edtExpire");
  L.Item(liIOWSLevel, "liIOWSLevel", root, cmbIOWSLevel, "cmbIOWSLevel");
  L.Group(lgTimeToSend, "lgTimeToSend", root, Row);
  L.Item(liDate, "liDate", lgTimeToSend, edtDate, "edtDate");
  L.Bare(liTime, "liTime", lgTimeToSend, edtTime, "edtTime");

  // The summary: a name and a value label per row.
  L.Group(lgConfirmation, "lgConfirmation", root);
  L.Bare(liSide, "liSide", lgConfirmation, lblSide, "lblSide");
  // summary is only a shorter name for the confirmation group that the Pair rows below are added
  // to.
  auto* summary = lgConfirmation;
  L.Pair(lgQtyHint, "lgQtyHint", summary, "liQtyHint", lblQty, "lblQty", "liQtyValue", lblQtyValue,
         "lblQtyValue");
  L.Pair(lgRemainQtyHint, "lgRemainQtyHint", summary, "liRemainQty", lblRemainQty, "lblRemainQty",
         "liRemainQtyValue", lblRemainQtyvalue, "lblRemainQtyvalue");
  L.Pair(lgPriceHint, "lgPriceHint", summary, "liPriceHint", lblPrice, "lblPrice", "liPriceValue",
         lblPriceValue, "lblPriceValue");
  L.Pair(lgTypeHint, "lgTypeHint", summary, "liType", lblType, "lblType", "liTypeValue",
         lblTypeValue, "lblTypeValue");
  L.Pair(lgGainPrice, "lgGainPrice", summary, "liGainPrice", lblGainPrice, "lblGainPrice",
         "liGainPriceValue", lblGainPriceValue, "lblGainPriceValue");
  L.Pair(lgLossPrice, "lgLossPrice", summary, "liLossPrice", lblLossPrice, "lblLossPrice",
         "liLossPriceValue", lblLossPriceValue, "lblLossPriceValue");
  L.Group(lgTIFHint, "lgTIFHint", summary, Row);
  L.Bare(liTIF, "liTIF", lgTIFHint, lblTIF, "lblTIF");
  L.Bare(liTIFValue, "liTIFValue", lgTIFHint, lblTIFValue, "lblTIFValue");
  L.Pair(lgRefIDHint, "lgRefIDHint", summary, "liRefID", lblRefID, "lblRefID", "liRefIDValue",
         lblRefIDValue, "lblRefIDValue");
  L.Pair(lgOrderAmountHint, "lgOrderAmountHint", summary, "liAmount", lblAmount, "lblAmount",
         "liAmountValue", lblAmountValue, "lblAmountValue");
  L.Pair(lgRemark, "lgRemark", summary, "liRemark", lblRemark, "lblRemark", "liRemarkValue",
         lblRemarkValue, "lblRemarkValue");
  L.Pair(lgBCAN, "lgBCAN", summary, "liBCANHint", lblBCANHint, "lblBCANHint", "liBCANValue",
         lblBCANValue, "lblBCANValue");

  // Charges: the fee grid and the total rows, in a bordered group.
  L.Group(lgCommNFee, "lgCommNFee", root);
  lgCommNFee->SetShowBorder(true);
  L.Bare("liFeeGrid", lgCommNFee, FeeGrid, "FeeGrid");
  // The three total groups are not kept in fields; totals only receives each one in turn.
  ui::TLayoutGroup* totals = nullptr;
  L.Pair(totals, "lgTotalCharges", lgCommNFee, "liTotalChargesName", lblTotalChargesName,
         "lblTotalChargesName", "liTotalCharges", lblTotalCharges, "lblTotalCharges");
  L.Pair(totals, "lgOrderAmount", lgCommNFee, "liOrderAmountName", lblOrderAmountName,
         "lblOrderAmountName", "liOrderAmount", lblOrderAmount, "lblOrderAmount");
  L.Pair(totals, "lgTotalAmount", lgCommNFee, "liTotalAmountName", lblTotalAmountName,
         "lblTotalAmountName", "liTotalAmount", lblTotalAmount, "lblTotalAmount");
  L.Pair(lgFxRatio, "lgFxRatio", lgCommNFee, "liFxRatioName", lblFxRatioName, "lblFxRatioName",
         "liFxRatio", lblFxRatio, "lblFxRatio");
  L.Bare(liRecalculate, "liRecalculate", lgCommNFee, btnRecalculate, "btnRecalculate");

  L.Bare(liFxRatioRemark, "liFxRatioRemark", root, lblFxRatioRemark, "lblFxRatioRemark");
  L.Bare(liNoConfirm, "liNoConfirm", root, cbNoConfirm, "cbNoConfirm");
  L.Group(lgButton, "lgButton", root, Row);
  lgButton->SetAlignment(ui::TAlign::Right);
  L.Bare("liOK", lgButton, btnOK, "btnOK");
  L.Bare("liCancel", lgButton, btnCancel, "btnCancel");

  // Rows that only some orders use start hidden.
  liAction->SetVisible(false);
  liRecalculate->SetVisible(false);
  lgRemainQtyHint->SetVisible(false);
  lgBCAN->SetVisible(false);
  lgCommNFee->SetVisible(false);
  liExpire->SetVisible(false);
  liIOWSLevel->SetVisible(false);
  lgTimeToSend->SetVisible(false);
  liEnablePrice->SetVisible(false);
  lgGainPrice->SetVisible(false);
  lgLossPrice->SetVisible(false);
  liFxRatioRemark->SetVisible(false);
  liAcct->SetEnabled(false);
}

void TChangeOrderFrame::SetUpControls() {
  lblAction->SetAlignment(ui::TAlign::Center);
  lblAction->SetBold(true);
  lblOrderNo->SetAlignment(ui::TAlign::Center);
  lblSymbolName->SetAlignment(ui::TAlign::Center);
  lblSide->SetAlignment(ui::TAlign::Center);
  // Symbol and currency are read-only and skipped by Tab, so Tab moves between editable fields.
  for (auto* edit : {edtSymbol, edtCurrency}) {
    edit->SetReadOnly(true);
    edit->SetTabStop(false);
  }
  edtAcct->SetReadOnly(true);

  // Quantity takes whole numbers up to kMaxQuantity. The price format allows seven decimals, while
  // the stop format allows six.
  edtQuantity->SetValueType(ui::TSpinValueType::Integer);
  edtQuantity->SetDisplayFormat("#,##0");
  edtQuantity->SetMaxValue(kMaxQuantity);
  edtPrice->SetValueType(ui::TSpinValueType::Float);
  edtPrice->SetDisplayFormat("#,##0.#######");
  edtStop->SetValueType(ui::TSpinValueType::Float);
  edtStop->SetDisplayFormat("#,##0.######");
  edtExpire->SetShowButtons(false);
  edtDate->SetShowButtons(false);
  edtDate->SetDisplayFormat(kOrderDatePattern);
  edtTime->SetDisplayFormat("hh:mm:ss");

  for (auto* name : {lblQty, lblRemainQty, lblPrice, lblType, lblGainPrice, lblLossPrice, lblTIF,
                     lblRefID, lblAmount, lblRemark, lblBCANHint})
    name->SetAlignment(ui::TAlign::Right);
  for (auto* value : {lblQtyValue, lblRemainQtyvalue, lblPriceValue, lblTypeValue,
                      lblGainPriceValue, lblLossPriceValue, lblTIFValue, lblRefIDValue,
                      lblAmountValue, lblRemarkValue, lblBCANValue})
    value->SetAlignment(ui::TAlign::Left);
  lblRefIDValue->SetEllipsis(true);
  lblRemarkValue->SetEllipsis(true);
  for (auto* total : {lblTotalChargesName, lblTotalCharges, lblOrderAmountName, lblOrderAmount,
                      lblTotalAmountName, lblTotalAmount, lblFxRatioName, lblFxRatio})
    total->SetBold(true);
  for (auto* name : {lblTotalChargesName, lblOrderAmountName, lblTotalAmountName, lblFxRatioName})
    name->SetAlignment(ui::TAlign::Right);

  SetDialogButtons(btnOK, btnCancel);

  // Each editor event is routed to its handler in the editing code, which updates the summary
  // labels, price bounds or remark tags.
  edtQuantity->OnChange = [this] { edtQuantityPropertiesChange(); };
  edtPrice->OnChange = [this] { edtPricePropertiesChange(); };
  edtStop->OnChange = [this] { edtStopPropertiesChange(); };
  edtExpire->OnEditValueChanged = [this] { edtExpirePropertiesEditValueChanged(); };
  edtDate->OnChange = [this] { edtDatePropertiesChange(); };
  edtTime->OnChange = [this] { edtTimePropertiesChange(); };
  cmbIOWSLevel->OnChange = [this] { cmbIOWSLevelPropertiesChange(); };
  cbEnablePrice->OnChange = [this] { cbEnablePricePropertiesChange(); };
  // The key is fetched through a lambda each time it is needed, because the operator mode changes
  // from one confirmation to the next.
  BindNoConfirmBox(cbNoConfirm, [this] { return NoConfirmSettingKey(); });
  btnOK->OnClick = [this] { btnOKClick(); };
  btnRecalculate->OnClick = [this] { btnRecalculateClick(); };
  btnCancel->OnClick = [this] { btnCancelClick(); };
  FeeGrid->OnCustomDrawCell = [this](ui::TCellDrawArgs& args) { FeeGridViewCustomDrawCell(args); };
}

// Re-captions every fixed label from ResText and always returns true. It also rebuilds the IOWS
// list, which keeps the chosen level.
bool TChangeOrderFrame::SetLanguage(int /*language*/) {
  liAcct->SetCaption(ResText("Res_Conf_Acct"));
  liQty->SetCaption(ResText("Res_Conf_Qty"));
  liPrice->SetCaption(ResText("Res_Conf_Price"));
  liStop->SetCaption(ResText("Res_Conf_StopPx"));
  lblQty->SetCaption(ResText("Res_Conf_Qty"));
  lblRemainQty->SetCaption(ResText("Res_RemainQuantity") + ":");
  lblPrice->SetCaption(ResText("Res_Conf_Price"));
  lblType->SetCaption(ResText("Res_Conf_OrderType"));
  lblTIF->SetCaption(ResText("Res_Conf_TIF"));
  lblRefID->SetCaption(ResText("Res_Conf_RefID"));
  lblAmount->SetCaption(ResText("Res_OrderAmt") + ": ");
  lblRemark->SetCaption(ResText("Res_Remark") + ": ");
  btnOK->SetCaption(ResText("Res_OK_Btn"));
  btnCancel->SetCaption(ResText("Res_Cancel_Btn"));
  btnRecalculate->SetCaption(ResText("Res_Recalculate"));
  cbNoConfirm->SetCaption(ResText("Res_NoCxlConf"));
  ShowChargeGroupCaption();
  lblFxRatioRemark->SetCaption(ResText("Res_FxRatioRemark"));
  lblGainPrice->SetCaption(ResText("Res_StopGainPrice") + ": ");
  lblLossPrice->SetCaption(ResText("Res_StopLossPrice") + ": ");
  lblOrderAmountName->SetCaption(ResText("Res_OrderAmt") + ":");
  lblTotalAmountName->SetCaption(ResText("Res_TotalAmt") + ":");
  lblTotalChargesName->SetCaption(ResText("Res_TotalCharges") + ":");
  DetectCommNFeeLabelWidth();
  liExpire->SetCaption(ResText("Res_ExpiryDate"));
  lblBCANHint->SetCaption(ResText("Res_BCAN") + ":");
  liIOWSLevel->SetCaption(ResText("Res_IOWS") + ResText("Res_IOWS_Level") + ":");
  liDate->SetCaption(ResText("Res_TimeToSend") + ":");
  InitializeIOWSLevel();

  // The modeless window stays open while the user switches language: its
  // order-dependent texts follow.
  if (IsModelessChange() && FMyOrder) {
    ShowOrderNumber(FMyOrder);
    ShowSide(FMyOrder);
    ShowSymbolAndCurrency(FMyOrder);
    // The special price text replaces the price caption only while the price editor is disabled.
    const std::string special = SpecialPriceText(*FMyOrder);
    if (!edtPrice->Enabled() && !special.empty()) lblPriceValue->SetCaption(special);
    ShowTypeRow(FMyOrder);
    lblTIFValue->SetCaption(GetOrderTIF(FMyOrder));
    if (lgRemark->Visible()) {
      ShowRemark(FMyOrder);
      // Keep the tags of the levels and time the user chose in the line.
      if (liIOWSLevel->Visible()) cmbIOWSLevelPropertiesChange();
      // The time handler rewrites the tag with both the date and the time, so both survive the
      // switch.
      if (lgTimeToSend->Visible()) edtTimePropertiesChange();
    }
    // The amount label is recomputed last, after the order texts above are refreshed.
    UpdateOrderAmount(FMyOrder);
  }
  return true;
}

// FRefillingLevels keeps the combo's change handler from splicing the remark while items are
// cleared and re-added. Nine levels are added, and item i-1 is level i.
void TChangeOrderFrame::InitializeIOWSLevel() {
  const int keep = cmbIOWSLevel->ItemIndex();
  FRefillingLevels = true;
  cmbIOWSLevel->ClearItems();
  const std::string level = ResText("Res_IOWS_Level");
  for (int i = 1; i <= 9; ++i) cmbIOWSLevel->AddItem(level + " " + std::to_string(i));
  // A language switch must not lose the level the user chose.
  if (keep >= 0) cmbIOWSLevel->SetItemIndex(keep);
  FRefillingLevels = false;
}

// Sequence 1 swaps the quantity and price fields. Quantity moves to the front of the price group,
// while price and its enable box move into the account group at positions 1 and 2. Any other value
// keeps the built layout.
void TChangeOrderFrame::InitFieldPosition() {
  if (FFieldSequence != 1) return;
  lcMain->MoveItem(liQty, lgPrice, 0);
  lcMain->MoveItem(liPrice, lgAcctQty, 1);
  lcMain->MoveItem(liEnablePrice, lgAcctQty, 2);
}

// The fee grid's rows are re-measured only when the scale step has actually changed.
void TChangeOrderFrame::ConfigUpdate(void* /*sender*/, void* /*data*/) {
  const int step = ReadScaleStep();
  if (step == FCurrentScale) return;
  FCurrentScale = step;
  DetectRowHeight();
}

void TChangeOrderFrame::DetectRowHeight() {
  // The row height is the height of the sample text "Cg" in the scaled row font, plus 4 pixels.
  FeeGrid->SetRowHeight(ui::MeasureText("Cg", ScaleFontSizes(FCurrentScale).RowHeight).Height + 4);
}

int TChangeOrderFrame::GetClientHeight() {
  return lcMain->ContentHeight();
}
int TChangeOrderFrame::GetClientWidth() {
  // The width grows with the scale step, as the fonts do, and takes the fee
  // grid and every other row in whole.
  constexpr int kBaseWidth = 400;
  constexpr int kMargins = 40;
  // For example, at scale step 150 the base is 400*150/100=600. With content 650 the width is 650,
  // and with a visible fee grid 700 wide it becomes 740. Integer division truncates the scaled
  // base.
  int width = std::max(kBaseWidth * FCurrentScale / 100, lcMain->ContentWidth());
  if (lgCommNFee->Visible()) width = std::max(width, FeeGridWidth() + kMargins);
  return width;
}
std::string TChangeOrderFrame::GetViewName() {
  return "DefaultView";
}

// SetDefaultFocus reads 2 as the price editor and 1 as the quantity editor; any other value falls
// through to the buttons.
void TChangeOrderFrame::SetDefaultFocusFlag(int flag) {
  FDefaultFocusFlag = flag;
}

void TChangeOrderFrame::SetDefaultFocus() {
  // A control is skipped when it cannot take focus or is hidden, and the next choice in order is
  // tried.
  auto focus = [](ui::TControl* control) {
    if (!control->CanFocus() || !control->Visible()) return false;
    control->SetFocus();
    return true;
  };
  if (FDefaultFocusFlag == 2 && focus(edtPrice)) return;
  if (FDefaultFocusFlag == 1 && focus(edtQuantity)) return;
  // FocusedButtonMode 2 prefers Cancel. Otherwise OK is tried, and if it cannot take focus,
  // nothing is focused.
  if (FocusedButtonMode == 2 && focus(btnCancel)) return;
  // Never the no-confirm box, where a first Space would write the setting.
  focus(btnOK);
}

// A modeless change needs all three: a modeless host, change mode and a host form.
bool TChangeOrderFrame::IsModelessChange() const {
  return IsModelessHost() && FOrderOperatorMode == TOrderOperatorMode::oomChange &&
         HostForm() != nullptr;
}

TCustomClientOrder* TChangeOrderFrame::MyOrder() const {
  return FMyOrder;
}
TOrderOperatorMode TChangeOrderFrame::OperatorMode() const {
  return FOrderOperatorMode;
}
ui::TPopupEdit* TChangeOrderFrame::AccountEditor() const {
  return edtAcct;
}
