// Construction, layout, language, focus and scaling of the change-order frame.
#include "confirm/ChangeOrderFrame.h"
#include "confirm/ChangeSettings.h"
#include "confirm/OrderFormats.h"
#include "confirm/ScaleStep.h"

#include "host/Config.h"
#include "host/EditorManager.h"
#include "host/ImageResource.h"
#include "host/Language.h"
#include "host/MarketAdapter.h"
#include "host/OrderAdapter.h"
#include "platform/Text.h"

TChangeOrderFrame::TChangeOrderFrame() : ui::TFrame("ChangeOrderFrame") {
  BuildControls();
  BuildLayout();
  lblSide->SetFontSize(20);
  btnOK->SetDefault(true);  // Enter = OK in every confirmation
  SetLanguage(3);

  auto* editors = TEditorManager::GetInstance();
  editors->RegisterPriceEditor(edtPrice, "");
  editors->RegisterPriceEditor(edtStop, "");
  editors->RegisterQuantityEditor(edtQuantity, "");

  auto* config = TCustomConfigManager::GetInstance();
  const std::string user = config->GetUserSection();
  FEmptyString = config->ReadString(user, "EmptyString");
  if (FEmptyString.empty()) FEmptyString = "--";
  FIsCalculate = IsCalculationOn();
  FCommNFeeGenericMode = config->ReadBool(user, "IsUseGenericModel");
  FCurrentScale = ReadScaleStep();

  edtAcct->SetButtonImage(TIImageResourceList::GetInstance()->GetImage(0));
  InitFeeGrid();
  edtExpire->SetDisplayFormat(kOrderDatePattern);
  edtExpire->SetEditFormat(kOrderDatePattern);
  config->AddConfigListener([this](void* sender, void* data) { ConfigUpdate(sender, data); }, this);

  FIsChangeOrderShowModalView = IsChangeShowModal();
  FFieldSequence = config->ReadInteger(user, "FieldSequence");
  InitFieldPosition();
  FocusedButtonMode = config->ReadInteger(user, "FocusedButtonMode");
}

TChangeOrderFrame::~TChangeOrderFrame() {
  TCustomMarketAdapter::GetInstance()->RemoveListener(this);
  auto* editors = TEditorManager::GetInstance();
  editors->RemoveAccountEditor(edtAcct);
  editors->RemovePriceEditor(edtPrice);
  editors->RemovePriceEditor(edtStop);
  editors->RemoveQuantityEditor(edtQuantity);
  TCustomConfigManager::GetInstance()->RemoveConfigListener(this);
  if (FRecalculationListened) TCustomOrderAdapter::GetInstance()->RemoveCalculateListener(this);
  // A borrowed order is never freed here; the modeless working copy goes
  // with FWorkingCopy.
}

std::string TChangeOrderFrame::ClassName() const {
  return StaticClassName();
}

std::unique_ptr<TChangeOrderFrame> TChangeOrderFrame::NewInstance() const {
  return std::make_unique<TChangeOrderFrame>();
}

void TChangeOrderFrame::BuildControls() {
  lcMain = Make<ui::TLayoutControl>("lcMain");
  lblAction = Make<ui::TLabel>("lblAction");
  lblOrderNo = Make<ui::TLabel>("lblOrderNo");
  lblSymbolName = Make<ui::TLabel>("lblSymbolName");
  edtSymbol = Make<ui::TTextEdit>("edtSymbol");
  edtCurrency = Make<ui::TTextEdit>("edtCurrency");
  edtAcct = Make<ui::TPopupEdit>("edtAcct");
  edtQuantity = Make<ui::TSpinEdit>("edtQuantity");
  edtPrice = Make<ui::TSpinEdit>("edtPrice");
  cbEnablePrice = Make<ui::TCheckBox>("cbEnablePrice");
  edtStop = Make<ui::TSpinEdit>("edtStop");
  edtExpire = Make<ui::TDateEdit>("edtExpire");
  cmbIOWSLevel = Make<ui::TComboBox>("cmbIOWSLevel");
  edtDate = Make<ui::TDateEdit>("edtDate");
  edtTime = Make<ui::TTimeEdit>("edtTime");
  lblSide = Make<ui::TLabel>("lblSide");
  lblQty = Make<ui::TLabel>("lblQty");
  lblQtyValue = Make<ui::TLabel>("lblQtyValue");
  lblRemainQty = Make<ui::TLabel>("lblRemainQty");
  lblRemainQtyvalue = Make<ui::TLabel>("lblRemainQtyvalue");
  lblPrice = Make<ui::TLabel>("lblPrice");
  lblPriceValue = Make<ui::TLabel>("lblPriceValue");
  lblType = Make<ui::TLabel>("lblType");
  lblTypeValue = Make<ui::TLabel>("lblTypeValue");
  lblGainPrice = Make<ui::TLabel>("lblGainPrice");
  lblGainPriceValue = Make<ui::TLabel>("lblGainPriceValue");
  lblLossPrice = Make<ui::TLabel>("lblLossPrice");
  lblLossPriceValue = Make<ui::TLabel>("lblLossPriceValue");
  lblTIF = Make<ui::TLabel>("lblTIF");
  lblTIFValue = Make<ui::TLabel>("lblTIFValue");
  lblRefID = Make<ui::TLabel>("lblRefID");
  lblRefIDValue = Make<ui::TLabel>("lblRefIDValue");
  lblAmount = Make<ui::TLabel>("lblAmount");
  lblAmountValue = Make<ui::TLabel>("lblAmountValue");
  lblRemark = Make<ui::TLabel>("lblRemark");
  lblRemarkValue = Make<ui::TLabel>("lblRemarkValue");
  lblBCANHint = Make<ui::TLabel>("lblBCANHint");
  lblBCANValue = Make<ui::TLabel>("lblBCANValue");
  FeeGrid = Make<ui::TGrid>("FeeGrid");
  lblTotalChargesName = Make<ui::TLabel>("lblTotalChargesName");
  lblTotalCharges = Make<ui::TLabel>("lblTotalCharges");
  lblOrderAmountName = Make<ui::TLabel>("lblOrderAmountName");
  lblOrderAmount = Make<ui::TLabel>("lblOrderAmount");
  lblTotalAmountName = Make<ui::TLabel>("lblTotalAmountName");
  lblTotalAmount = Make<ui::TLabel>("lblTotalAmount");
  lblFxRatioName = Make<ui::TLabel>("lblFxRatioName");
  lblFxRatio = Make<ui::TLabel>("lblFxRatio");
  lblFxRatioRemark = Make<ui::TLabel>("lblFxRatioRemark");
  btnRecalculate = Make<ui::TButton>("btnRecalculate");
  cbNoConfirm = Make<ui::TCheckBox>("cbNoConfirm");
  btnOK = Make<ui::TButton>("btnOK");
  btnCancel = Make<ui::TButton>("btnCancel");

  lblAction->SetAlignment(ui::TAlign::Center);
  lblAction->SetBold(true);
  lblOrderNo->SetAlignment(ui::TAlign::Center);
  lblSymbolName->SetAlignment(ui::TAlign::Center);
  lblSide->SetAlignment(ui::TAlign::Center);
  for (auto* edit : {edtSymbol, edtCurrency}) {
    edit->SetReadOnly(true);
    edit->SetTabStop(false);
  }
  edtAcct->SetReadOnly(true);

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

  btnCancel->SetCancel(true);

  edtQuantity->OnChange = [this] { edtQuantityPropertiesChange(); };
  edtPrice->OnChange = [this] { edtPricePropertiesChange(); };
  edtStop->OnChange = [this] { edtStopPropertiesChange(); };
  edtExpire->OnEditValueChanged = [this] { edtExpirePropertiesEditValueChanged(); };
  edtDate->OnChange = [this] { edtDatePropertiesChange(); };
  edtTime->OnChange = [this] { edtTimePropertiesChange(); };
  cmbIOWSLevel->OnChange = [this] { cmbIOWSLevelPropertiesChange(); };
  cbEnablePrice->OnChange = [this] { cbEnablePricePropertiesChange(); };
  cbNoConfirm->OnClick = [this] { cbNoConfirmClick(); };
  btnOK->OnClick = [this] { btnOKClick(); };
  btnRecalculate->OnClick = [this] { btnRecalculateClick(); };
  btnCancel->OnClick = [this] { btnCancelClick(); };
  FeeGrid->OnCustomDrawCell = [this](ui::TCellDrawArgs& args) { FeeGridViewCustomDrawCell(args); };
}

ui::TLayoutGroup* TChangeOrderFrame::AddSummaryRow(const std::string& group,
                                                   const std::string& nameItem, ui::TLabel* name,
                                                   const std::string& valueItem,
                                                   ui::TLabel* value) {
  auto* row = lcMain->AddGroup(group, lgConfirmation, ui::TLayoutDirection::Horizontal);
  lcMain->AddItem(nameItem, row, name)->SetCaptionVisible(false);
  lcMain->AddItem(valueItem, row, value)->SetCaptionVisible(false);
  return row;
}

void TChangeOrderFrame::BuildLayout() {
  using ui::TLayoutDirection;
  auto* root = lcMain->Root();
  auto bare = [this](const std::string& name, ui::TLayoutGroup* group, ui::TControl* control) {
    auto* item = lcMain->AddItem(name, group, control);
    item->SetCaptionVisible(false);
    return item;
  };

  liAction = bare("liAction", root, lblAction);
  liOrderNo = bare("liOrderNo", root, lblOrderNo);
  liSymbolName = bare("liSymbolName", root, lblSymbolName);
  lgSymbol = lcMain->AddGroup("lgSymbol", root, TLayoutDirection::Horizontal);
  liSymbol = bare("liSymbol", lgSymbol, edtSymbol);
  liCurrency = bare("liCurrency", lgSymbol, edtCurrency);
  lgAcctQty = lcMain->AddGroup("lgAcctQty", root, TLayoutDirection::Horizontal);
  liAcct = lcMain->AddItem("liAcct", lgAcctQty, edtAcct);
  liQty = lcMain->AddItem("liQty", lgAcctQty, edtQuantity);
  lgPrice = lcMain->AddGroup("lgPrice", root, TLayoutDirection::Horizontal);
  liPrice = lcMain->AddItem("liPrice", lgPrice, edtPrice);
  liEnablePrice = bare("liEnablePrice", lgPrice, cbEnablePrice);
  liStop = lcMain->AddItem("liStop", lgPrice, edtStop);
  liExpire = lcMain->AddItem("liExpire", root, edtExpire);
  liIOWSLevel = lcMain->AddItem("liIOWSLevel", root, cmbIOWSLevel);
  lgTimeToSend = lcMain->AddGroup("lgTimeToSend", root, TLayoutDirection::Horizontal);
  liDate = lcMain->AddItem("liDate", lgTimeToSend, edtDate);
  liTime = bare("liTime", lgTimeToSend, edtTime);

  lgConfirmation = lcMain->AddGroup("lgConfirmation", root, TLayoutDirection::Vertical);
  liSide = bare("liSide", lgConfirmation, lblSide);
  lgQtyHint = AddSummaryRow("lgQtyHint", "liQtyHint", lblQty, "liQtyValue", lblQtyValue);
  lgRemainQtyHint = AddSummaryRow("lgRemainQtyHint", "liRemainQty", lblRemainQty,
                                  "liRemainQtyValue", lblRemainQtyvalue);
  lgPriceHint =
      AddSummaryRow("lgPriceHint", "liPriceHint", lblPrice, "liPriceValue", lblPriceValue);
  lgTypeHint = AddSummaryRow("lgTypeHint", "liType", lblType, "liTypeValue", lblTypeValue);
  lgGainPrice = AddSummaryRow("lgGainPrice", "liGainPrice", lblGainPrice, "liGainPriceValue",
                              lblGainPriceValue);
  lgLossPrice = AddSummaryRow("lgLossPrice", "liLossPrice", lblLossPrice, "liLossPriceValue",
                              lblLossPriceValue);
  lgTIFHint = AddSummaryRow("lgTIFHint", "liTIF", lblTIF, "liTIFValue", lblTIFValue);
  liTIF = lcMain->FindItem("liTIF");
  liTIFValue = lcMain->FindItem("liTIFValue");
  lgRefIDHint = AddSummaryRow("lgRefIDHint", "liRefID", lblRefID, "liRefIDValue", lblRefIDValue);
  lgOrderAmountHint =
      AddSummaryRow("lgOrderAmountHint", "liAmount", lblAmount, "liAmountValue", lblAmountValue);
  lgRemark = AddSummaryRow("lgRemark", "liRemark", lblRemark, "liRemarkValue", lblRemarkValue);
  lgBCAN = AddSummaryRow("lgBCAN", "liBCANHint", lblBCANHint, "liBCANValue", lblBCANValue);

  lgCommNFee = lcMain->AddGroup("lgCommNFee", root, TLayoutDirection::Vertical);
  lgCommNFee->SetShowBorder(true);
  bare("liFeeGrid", lgCommNFee, FeeGrid);
  auto totalRow = [&](const std::string& group, const std::string& item, ui::TLabel* name,
                      ui::TLabel* value) {
    auto* row = lcMain->AddGroup(group, lgCommNFee, TLayoutDirection::Horizontal);
    bare(item + "Name", row, name);
    bare(item, row, value);
    return row;
  };
  totalRow("lgTotalCharges", "liTotalCharges", lblTotalChargesName, lblTotalCharges);
  totalRow("lgOrderAmount", "liOrderAmount", lblOrderAmountName, lblOrderAmount);
  totalRow("lgTotalAmount", "liTotalAmount", lblTotalAmountName, lblTotalAmount);
  lgFxRatio = totalRow("lgFxRatio", "liFxRatio", lblFxRatioName, lblFxRatio);
  liRecalculate = bare("liRecalculate", lgCommNFee, btnRecalculate);

  liFxRatioRemark = bare("liFxRatioRemark", root, lblFxRatioRemark);
  liNoConfirm = bare("liNoConfirm", root, cbNoConfirm);
  lgButton = lcMain->AddGroup("lgButton", root, TLayoutDirection::Horizontal);
  lgButton->SetAlignment(ui::TAlign::Right);
  bare("liOK", lgButton, btnOK);
  bare("liCancel", lgButton, btnCancel);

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
    const std::string special = SpecialPriceText(*FMyOrder);
    if (!edtPrice->Enabled() && !special.empty()) lblPriceValue->SetCaption(special);
    ShowTypeRow(FMyOrder);
    lblTIFValue->SetCaption(GetOrderTIF(FMyOrder));
    if (lgRemark->Visible()) {
      ShowRemark(FMyOrder);
      // Keep the tags of the levels and time the user chose in the line.
      if (liIOWSLevel->Visible()) cmbIOWSLevelPropertiesChange();
      if (lgTimeToSend->Visible()) edtTimePropertiesChange();
    }
    UpdateOrderAmount(FMyOrder);
  }
  return true;
}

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

void TChangeOrderFrame::InitFieldPosition() {
  if (FFieldSequence != 1) return;
  lcMain->MoveItem(liQty, lgPrice, 0);
  lcMain->MoveItem(liPrice, lgAcctQty, 1);
  lcMain->MoveItem(liEnablePrice, lgAcctQty, 2);
}

void TChangeOrderFrame::ConfigUpdate(void* /*sender*/, void* /*data*/) {
  const int step = ReadScaleStep();
  if (step == FCurrentScale) return;
  FCurrentScale = step;
  DetectRowHeight();
}

void TChangeOrderFrame::DetectRowHeight() {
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
  int width = std::max(kBaseWidth * FCurrentScale / 100, lcMain->ContentWidth());
  if (lgCommNFee->Visible()) width = std::max(width, FeeGridWidth() + kMargins);
  return width;
}
std::string TChangeOrderFrame::GetViewName() {
  return "DefaultView";
}

void TChangeOrderFrame::SetDefaultFocusFlag(int flag) {
  FDefaultFocusFlag = flag;
}

void TChangeOrderFrame::SetDefaultFocus() {
  auto focus = [](ui::TControl* control) {
    if (!control->CanFocus() || !control->Visible()) return false;
    control->SetFocus();
    return true;
  };
  if (FDefaultFocusFlag == 2 && focus(edtPrice)) return;
  if (FDefaultFocusFlag == 1 && focus(edtQuantity)) return;
  if (FocusedButtonMode == 2 && focus(btnCancel)) return;
  // Never the no-confirm box, where a first Space would write the setting.
  focus(btnOK);
}

void TChangeOrderFrame::SetModelessHost(bool modeless) {
  FModelessHost = modeless;
}
bool TChangeOrderFrame::IsModelessHost() const {
  return FModelessHost;
}

bool TChangeOrderFrame::IsModelessChange() const {
  return FModelessHost && FOrderOperatorMode == TOrderOperatorMode::oomChange &&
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

std::string TChangeOrderFrame::UserSetting(const std::string& key) {
  auto* config = TCustomConfigManager::GetInstance();
  return config->ReadString(config->GetUserSection(), key);
}
