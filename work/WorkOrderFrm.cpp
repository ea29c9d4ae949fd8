/*
 * Builds and runs the dialog that works a parent order into a child. The constructor lays out the
 * controls, reads the user's settings, builds the entitled order type and time-in-force lists and
 * registers the price and quantity editors under the group id. WorkOrder or WorkOddLotOrder hands
 * in a borrowed order, and AssignOrderInfo fills and bounds the fields; quantity and percentage
 * update each other under the FIsUpdating guard. Submit runs CheckInput, which may round the
 * quantity down to lots, then UpdateOrder writes price, quantity, market and option flags into
 * that same order before the dialog ends with OK.
 */
#include "work/WorkOrderFrm.h"

#include "confirm/ChangeOrderFrame.h"
#include "confirm/SettingKeys.h"
#include "host/AccountAdapter.h"
#include "host/Config.h"
#include "host/EditorManager.h"
#include "host/ImageResource.h"
#include "host/Language.h"
#include "host/MessageBox.h"
#include "host/OrderAdapter.h"
#include "host/SymbolInfo.h"
#include "host/UserProfile.h"
#include "platform/Numeric.h"
#include "platform/ui/LayoutBuilder.h"
#include "work/WorkQuantities.h"

namespace {

// The price editor's range in both directions when no parent price narrows it; the range is
// reopened to this before each new order's price is set.
constexpr double kPriceBound = 2000000000.0;

// Quantity and percentage set each other's editor: while one handler works,
// the other's change is its own doing and is ignored.
class TUpdating {
 public:
  // On exit the flag is cleared, not restored, so a nested guard would end the outer one early;
  // the handlers return before making a second guard.
  explicit TUpdating(bool& flag) : FFlag(flag) { FFlag = true; }
  ~TUpdating() { FFlag = false; }
  TUpdating(const TUpdating&) = delete;
  TUpdating& operator=(const TUpdating&) = delete;

 private:
  bool& FFlag;
};

bool HasEntitlement(const char* key) {
  return TCustomUserAppProfile::GetInstance()->HasEntitlement(key);
}

void ShowErrorCode(const char* code) {
  TCustomMessageBoxCtrl::GetInstance()->ShowErrorCode(code);
}

void ShowText(const std::string& key) {
  TCustomMessageBoxCtrl::GetInstance()->ShowText(ResText(key));
}

}  // namespace

TWorkOrderFrm::TWorkOrderFrm() : TDialogFrame("WorkOrderFrm") {
  BuildLayout();
  FAvailQtyAsQty = true;
  FWorkingOddLot = false;
  // ConfigUpdate overrides the defaults just set. Initailize must come before SetLanguage(0),
  // because SetLanguage fills the order type and TIF boxes from the lists Initailize builds.
  ConfigUpdate(nullptr, nullptr);
  Initailize();

  edtAccount->SetButtonImage(TIImageResourceList::GetInstance()->GetImage(0));
  auto* editors = TEditorManager::GetInstance();
  // FGroupID is still empty here; SetGroupID registers both editors again under a real id.
  editors->RegisterPriceEditor(sedtPrice, FGroupID);
  editors->RegisterQuantityEditor(sedtQty, FGroupID);
  // Keyed by this so the destructor can remove it; the lambda captures this, so it must not fire
  // after the frame is gone.
  TCustomConfigManager::GetInstance()->AddConfigListener(
      [this](void* sender, void* data) { ConfigUpdate(sender, data); }, this);
  SetLanguage(0);
}

TWorkOrderFrm::~TWorkOrderFrm() {
  // Unhooked first, so no later config change calls into a frame being destroyed.
  TCustomConfigManager::GetInstance()->RemoveConfigListener(this);
  auto* editors = TEditorManager::GetInstance();
  editors->RemovePriceEditor(sedtPrice);
  editors->RemoveQuantityEditor(sedtQty);
}

void TWorkOrderFrm::BuildLayout() {
  using ui::TLayoutDirection;
  ui::TLayoutBuilder L(*this, lcMain);
  auto* root = L.Root();
  root->SetCaptionsAligned(true);
  L.Item(liAccount, "liAccount", root, edtAccount, "edtAccount");
  L.Item(liEdtSymbol, "liEdtSymbol", root, edtSymbol, "edtSymbol");
  L.Item(litedtOrderNum, "litedtOrderNum", root, tedtOrderNum, "tedtOrderNum");
  L.Item(licbSide, "licbSide", root, cbSide, "cbSide");
  L.Group(lgPrice, "lgPrice", root, TLayoutDirection::Horizontal);
  L.Bare(lickbPrice, "lickbPrice", lgPrice, ckbPrice, "ckbPrice");
  L.Bare(liSEdtPrice, "liSEdtPrice", lgPrice, sedtPrice, "sedtPrice");
  L.Item(liSEdtAvailQty, "liSEdtAvailQty", root, sedtAvaliQty, "sedtAvaliQty");
  L.Item(liSEdtQty, "liSEdtQty", root, sedtQty, "sedtQty");
  L.Item(liSEdtPecentage, "liSEdtPecentage", root, sedtPecentage, "sedtPecentage");
  L.Item(licbOrderType, "licbOrderType", root, cbOrderType, "cbOrderType");
  L.Item(licbTIF, "licbTIF", root, cbTIF, "cbTIF");
  L.Bare(lickbWorkToKORU, "lickbWorkToKORU", root, ckbWorkToKORU, "ckbWorkToKORU");
  L.Group(lgBtn, "lgBtn", root, TLayoutDirection::Horizontal);
  lgBtn->SetAlignment(ui::TAlign::Center);
  L.Bare(libtnSubmit, "libtnSubmit", lgBtn, btnSubmit, "btnSubmit");
  L.Bare(libtnClear, "libtnClear", lgBtn, btnClear, "btnClear");

  // What the order decides is shown, not chosen.
  edtAccount->SetReadOnly(true);
  edtSymbol->SetReadOnly(true);
  tedtOrderNum->SetReadOnly(true);
  sedtAvaliQty->SetReadOnly(true);
  for (auto* item : {liAccount, liEdtSymbol, litedtOrderNum, licbSide, liSEdtAvailQty})
    item->SetEnabled(false);
  // Tab moves past the check box straight to the price editor.
  ckbPrice->SetTabStop(false);

  sedtPrice->SetValueType(ui::TSpinValueType::Float);
  sedtPrice->SetDisplayFormat("#,##0.#######");
  for (auto* qty : {sedtAvaliQty, sedtQty}) {
    qty->SetValueType(ui::TSpinValueType::Integer);
    qty->SetDisplayFormat("#,##0");
  }
  sedtPecentage->SetValueType(ui::TSpinValueType::Float);
  sedtPecentage->SetDisplayFormat("#,##0.####");
  for (auto* number : {sedtPrice, sedtAvaliQty, sedtQty, sedtPecentage})
    number->SetAlignment(ui::TAlign::Right);

  btnSubmit->OnClick = [this] { btnSubmitClick(); };
  btnClear->OnClick = [this] { btnClearClick(); };
  ckbPrice->OnChange = [this] { ckbPricePropertiesChange(); };
  sedtPrice->OnExit = [this] { sedtPriceExit(); };
  sedtQty->OnChange = [this] { sedtQtyPropertiesChange(); };
  sedtPecentage->OnChange = [this] { sedtPecentagePropertiesChange(); };
  SetDialogButtons(btnSubmit, nullptr);
  FEnterChain.Set({sedtPrice, sedtQty, sedtPecentage, cbOrderType, cbTIF, ckbWorkToKORU},
                  btnSubmit);
}

void TWorkOrderFrm::ConfigUpdate(void* /*sender*/, void* /*data*/) {
  auto* config = TCustomConfigManager::GetInstance();
  const std::string user = config->GetUserSection();
  // Only the exact text "0" turns this off; any other value prefills the quantity with the
  // available quantity.
  FAvailQtyAsQty = config->ReadString(user, setting::WorkOrderQtyOut) != "0";
  FConfirmWorkOrdPri = config->ReadBool(user, setting::ConfirmationWorkOrdPri);
  FEnableWorkLotCheck = config->ReadBool(user, setting::EnableWorkLotCheck);
}

void TWorkOrderFrm::Initailize() {
  // These lists hold resource keys, not texts. SetLanguage turns them into captions, and
  // UpdateOrder compares the chosen key, so list order must match the combo boxes. Limit and Day
  // are always at index 0, the plain default.
  FOrderTypeList = {"Res_OrderType_Limit"};
  if (HasEntitlement("OEAO")) FOrderTypeList.push_back("Res_OrderType_AO");
  FOrderTIFList = {"Res_TIF_Day"};
  if (HasEntitlement("OEFAK")) FOrderTIFList.push_back("Res_TIF_FAK");
  if (HasEntitlement("OEFOK")) FOrderTIFList.push_back("Res_TIF_FOK");
  lickbWorkToKORU->SetVisible(HasEntitlement("KORUWork"));
  libtnSubmit->SetCaption(ResText("Res_Submit"));
  libtnClear->SetCaption(ResText("Res_Clear"));
}

void TWorkOrderFrm::Refill(ui::TComboBox* box, const std::vector<std::string>& keys) {
  // A language switch while the dialog is up keeps what the user chose.
  const int keep = box->ItemIndex();
  std::vector<std::string> items;
  for (const auto& key : keys) items.push_back(ResText(key));
  box->SetItems(items);
  // An index that does not fit the new list, such as -1 before any choice, becomes 0.
  box->SetItemIndex(keep >= 0 && keep < int(items.size()) ? keep : 0);
}

bool TWorkOrderFrm::SetLanguage(int /*language*/) {
  liAccount->SetCaption(ResText("Res_Account"));
  liEdtSymbol->SetCaption(ResText("Res_Symbol"));
  litedtOrderNum->SetCaption(ResText("Res_OrderNo"));
  licbSide->SetCaption(ResText("Res_Side"));
  ckbPrice->SetCaption(ResText("Res_OrderPrice"));
  liSEdtAvailQty->SetCaption(ResText("Res_AvailableQty"));
  liSEdtQty->SetCaption(ResText("Res_Conf_Qty"));
  liSEdtPecentage->SetCaption(ResText("Res_Percentage"));
  licbOrderType->SetCaption(ResText("Res_Ticket_OrderType"));
  licbTIF->SetCaption(ResText("Res_TIF"));
  ckbWorkToKORU->SetCaption(ResText("Res_WorkToKORU"));
  btnSubmit->SetCaption(ResText("Res_Submit"));
  btnClear->SetCaption(ResText("Res_Clear"));
  // Index 0 is Buy, matching AssignOrderInfo, which picks 0 for side 0 and 1 for any other side.
  Refill(cbSide, {"Res_AMSPrice_Buy", "Res_AMSPrice_Sell"});
  Refill(cbOrderType, FOrderTypeList);
  Refill(cbTIF, FOrderTIFList);
  return true;
}

void TWorkOrderFrm::WorkOrder(TCustomClientOrder* order) {
  // Set before AssignOrderInfo, whose available quantity, prefill and lot rounding read it.
  FWorkingOddLot = false;
  AssignOrderInfo(order);
  lickbWorkToKORU->SetVisible(HasEntitlement("KORUWork"));
  FrameResize();
}

void TWorkOrderFrm::WorkOddLotOrder(TCustomClientOrder* order) {
  FWorkingOddLot = true;
  AssignOrderInfo(order);
  // With the box hidden, WorkToKORU stays false however the box is ticked.
  lickbWorkToKORU->SetVisible(false);
  FrameResize();
}

void TWorkOrderFrm::AssignOrderInfo(TCustomClientOrder* order) {
  // A null order changes nothing; the earlier order and its fields stay in place.
  if (!order) return;
  FMyOrder = order;
  auto* editors = TEditorManager::GetInstance();
  editors->SetPriceSymbol(sedtPrice, order->Symbol());
  editors->SetQuantitySymbol(sedtQty, order->Symbol());

  edtAccount->SetText(order->Account());
  edtSymbol->SetText(order->Symbol());
  tedtOrderNum->SetText(order->OrderNo());
  cbSide->SetItemIndex(order->Side() == 0 ? 0 : 1);
  // Every use starts with the plain choices.
  cbOrderType->SetItemIndex(0);
  cbTIF->SetItemIndex(0);

  // Opened to the full range before SetValue, so the previous order's parent bound cannot clamp
  // the new price.
  sedtPrice->SetMinValue(-kPriceBound);
  sedtPrice->SetMaxValue(kPriceBound);
  // A parent price within epsilon of zero counts as no price; with the box unticked,
  // SetPriceMaxMinValue keeps the full range.
  if (num::Abs(order->Price()) < num::Epsilon) {
    ckbPrice->SetChecked(false);
    sedtPrice->SetValue(0);
  } else {
    ckbPrice->SetChecked(true);
    sedtPrice->SetValue(GetDisplayPriceValue(order->Price()));
  }
  SetPriceMaxMinValue();

  const double available = AvailableQty();
  // The ranges go first: the previous order's must not cap this one's values.
  sedtQty->ClearBounds();
  sedtPecentage->ClearBounds();
  {
    TUpdating updating(FIsUpdating);
    sedtAvaliQty->SetValue(available);
    sedtQty->SetValue(FAvailQtyAsQty || FWorkingOddLot ? available : 0);
  }
  sedtQty->SetMinValue(0);
  sedtQty->SetMaxValue(available);
  sedtPecentage->SetMinValue(0);
  // The largest percentage is what is available out of the parent's quantity; e.g. 400 available
  // of 1000 gives 40.
  if (const auto most = work::QuantityPercent(available, order->Quantity())) {
    sedtPecentage->SetMaxValue(*most);
  } else {
    // A parent of quantity 0 gives no percentage to bound by.
    sedtPecentage->ClearBounds();
  }
  // Called by hand because the guard above silenced the change; it sets the percentage from the
  // prefilled quantity.
  sedtQtyPropertiesChange();
}

double TWorkOrderFrm::AvailableQty() const {
  if (!FMyOrder) return 0;
  if (FWorkingOddLot) return FMyOrder->Quantity();
  TCustomOrder* stored = TCustomOrderAdapter::GetInstance()->FindOrder(FMyOrder->OrderNo());
  return GetWorkParentOrderAvailableQty(stored ? stored : FMyOrder);
}

double TWorkOrderFrm::GetDisplayPriceValue(double price) const {
  return FMyOrder ? symbol::PriceToDisplay(FMyOrder->Symbol(), price) : price;
}

double TWorkOrderFrm::GetRealPriceValue(double price) const {
  return FMyOrder ? symbol::PriceFromDisplay(FMyOrder->Symbol(), price) : price;
}

// Converting the shown value back might not give the parent price bit for bit, and the price
// checks compare against that exact price.
double TWorkOrderFrm::EditorRealPrice() const {
  const double shown = sedtPrice->Value();
  if (FMyOrder && num::SameValue(shown, GetDisplayPriceValue(FMyOrder->Price())))
    return FMyOrder->Price();
  return GetRealPriceValue(shown);
}

double TWorkOrderFrm::GetLotSize() const {
  return FMyOrder ? symbol::RecordLotSize(FMyOrder->Symbol(), 1) : 1;
}

void TWorkOrderFrm::SetPriceMaxMinValue() {
  double low = -kPriceBound, high = kPriceBound;
  if (FMyOrder && ckbPrice->Checked() && !num::IsNoPrice(FMyOrder->Price())) {
    // A child may not be priced worse than its parent.
    const double parent = GetDisplayPriceValue(FMyOrder->Price());
    // E.g. a buy parent at 50 lets the editor range from -2e9 to 50. Any side other than 0 or 1,
    // an unticked box or no parent price keeps the full range.
    if (FMyOrder->Side() == 0) high = parent;
    if (FMyOrder->Side() == 1) low = parent;
  }
  sedtPrice->SetMinValue(low);
  sedtPrice->SetMaxValue(high);
}

void TWorkOrderFrm::ProcessPriceValueUpdate() {
  // Puts a price beyond the parent back to the parent's shown price; e.g. a sell parent at 50 with
  // 48 typed returns to 50.
  if (!FMyOrder || !ckbPrice->Checked() || FMyOrder->Price() == 0) return;
  const double r = EditorRealPrice();
  const double parent = FMyOrder->Price();
  if ((FMyOrder->Side() == 0 && num::Greater(r, parent)) ||
      (FMyOrder->Side() == 1 && num::Less(r, parent)))
    sedtPrice->SetValue(GetDisplayPriceValue(parent));
}

void TWorkOrderFrm::ckbPricePropertiesChange() {
  // Bounds first, so ticking the box also pulls an out-of-range price back to the parent's.
  SetPriceMaxMinValue();
  ProcessPriceValueUpdate();
}

void TWorkOrderFrm::sedtPriceExit() {
  ProcessPriceValueUpdate();
}

void TWorkOrderFrm::sedtQtyPropertiesChange() {
  // E.g. 250 of a parent of 1000 shows 25; with a parent of 0 the percentage is left as it was.
  if (FIsUpdating || !FMyOrder) return;
  TUpdating updating(FIsUpdating);
  if (const auto pct = work::QuantityPercent(sedtQty->Value(), FMyOrder->Quantity()))
    sedtPecentage->SetValue(*pct);
}

void TWorkOrderFrm::sedtPecentagePropertiesChange() {
  if (FIsUpdating || !FMyOrder) return;
  TUpdating updating(FIsUpdating);
  // E.g. 25.5% of 1000 gives 255, or 200 with a lot of 100 (255 for an odd lot). The percentage
  // stays as typed, because the guard stops the quantity's own handler.
  sedtQty->SetValue(work::PercentQuantity(FMyOrder->Quantity(), sedtPecentage->Value(),
                                          GetLotSize(), FWorkingOddLot));
}

bool TWorkOrderFrm::WorkToKORU() const {
  return lickbWorkToKORU->Visible() && ckbWorkToKORU->Checked();
}

bool TWorkOrderFrm::CheckInput() {
  const std::string account = edtAccount->Text();
  if (account.empty()) {
    ShowErrorCode("DC10013001");
    return false;
  }
  if (!TCustomAccountAdapter::GetInstance()->IsValidAccount(account)) {
    ShowErrorCode("DC10013002");
    return false;
  }
  if (edtSymbol->Text().empty()) {
    ShowErrorCode("DC1000001");
    return false;
  }
  const double q = sedtQty->Value();
  // Written as not-greater, so a NaN fails along with zero and negative quantities.
  if (!(q > 0)) {
    ShowErrorCode("DC1004001");
    return false;
  }
  // Afresh: the parent may have been worked elsewhere while the dialog was up.
  if (num::Greater(q, AvailableQty())) {
    ShowText("Res_QuantityInvalid");
    return false;
  }
  // Runs only with the setting on, the box ticked and a priced parent. A sell must equal the
  // parent price within epsilon; a buy may be at or below it.
  if (FConfirmWorkOrdPri && ckbPrice->Checked() && FMyOrder && FMyOrder->Price() != 0) {
    const std::string key =
        work::PriceCheckKey(FMyOrder->Side(), EditorRealPrice(), FMyOrder->Price());
    if (!key.empty()) {
      ShowText(key);
      return false;
    }
  }
  // Last, because it may rewrite the quantity in the editor.
  return CheckLots(q);
}

bool TWorkOrderFrm::CheckLots(double q) {
  // An odd lot or a KORU child may be any whole quantity.
  if (FWorkingOddLot || WorkToKORU()) return true;
  const double lot = GetLotSize();
  const double r = work::RoundDownToLots(q, lot);
  if (num::SameValue(r, q)) return true;
  // E.g. 250 with a lot of 100 rounds to 200. With the lot check on, the user is asked, and
  // anything but Yes rejects the submit and leaves 250; with it off, the rounding happens without
  // asking.
  if (FEnableWorkLotCheck &&
      TCustomMessageBoxCtrl::GetInstance()->AskConfirm(ResText("Res_WorkOddLotWarning")) != ID_YES)
    return false;
  // UpdateOrder reads the editor, so the rounded value is what gets sent. This change, outside any
  // guard, also updates the percentage through its handler.
  sedtQty->SetValue(r);
  if (r > 0) return true;
  // Less than one lot: nothing is left to work.
  ShowErrorCode("DC1004001");
  return false;
}

std::string TWorkOrderFrm::ChosenKey(const ui::TComboBox* box,
                                     const std::vector<std::string>& keys) {
  const int index = box->ItemIndex();
  return index >= 0 && index < int(keys.size()) ? keys[index] : std::string();
}

bool TWorkOrderFrm::UpdateOrder() {
  if (!FMyOrder) return false;
  FMyOrder->SetOperator(TCustomUserAppProfile::GetInstance()->GetCurrentUser());
  FMyOrder->SetPrice(EditorRealPrice());
  FMyOrder->SetQuantity(sedtQty->Value());
  // Without KORU the order keeps its own market.
  if (WorkToKORU()) FMyOrder->SetMarket("KORU");
  // Starting from the order's own options means flags it already has stay set; choosing Limit or
  // Day adds nothing and clears nothing.
  std::int32_t options = FMyOrder->OrderOptions();
  if (ChosenKey(cbOrderType, FOrderTypeList) == "Res_OrderType_AO") options |= OrderOption::Auction;
  const std::string tif = ChosenKey(cbTIF, FOrderTIFList);
  if (tif == "Res_TIF_FAK") options |= OrderOption::FillAndKill;
  if (tif == "Res_TIF_FOK") options |= OrderOption::FillOrKill;
  FMyOrder->SetOrderOptions(options);
  return true;
}

void TWorkOrderFrm::btnSubmitClick() {
  if (!CheckInput()) return;
  UpdateOrder();
  EndDialog(ui::mrOk);
}

void TWorkOrderFrm::btnClearClick() {
  // Each SetValue fires its handler. With an order present, the quantity change sets the
  // percentage to 0, and the percentage change sets the quantity to 0 again. The price box and the
  // fields the order decides are left alone.
  sedtQty->SetValue(0);
  sedtPecentage->SetValue(0);
  sedtPrice->SetValue(0);
  if (cbOrderType->ItemCount() > 0) cbOrderType->SetItemIndex(0);
  if (cbTIF->ItemCount() > 0) cbTIF->SetItemIndex(0);
}

void TWorkOrderFrm::FrameResize() {
  // The price box stands in the captions' column (the layout lines it up), so
  // that its editor lines up with the fields above.
  lcMain->Root()->SetCaptionsAligned(true);
}

int TWorkOrderFrm::GetClientWidth() {
  // Realigns the layout before the width is measured.
  FrameResize();
  return TDialogFrame::GetClientWidth();
}

bool TWorkOrderFrm::SetGroupID(const std::string& id) {
  // Registers again only for a new id. The current order's symbol is then handed to the editors,
  // as AssignOrderInfo does, so a group change while an order is open keeps them on its symbol.
  if (id != FGroupID) {
    FGroupID = id;
    auto* editors = TEditorManager::GetInstance();
    editors->RegisterPriceEditor(sedtPrice, FGroupID);
    editors->RegisterQuantityEditor(sedtQty, FGroupID);
  }
  if (FMyOrder) {
    auto* editors = TEditorManager::GetInstance();
    editors->SetPriceSymbol(sedtPrice, FMyOrder->Symbol());
    editors->SetQuantitySymbol(sedtQty, FMyOrder->Symbol());
  }
  return true;
}
