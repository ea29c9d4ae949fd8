// How the change-order frame shows an order, and its entry operations.
#include <algorithm>

#include "confirm/ChangeOrderFrame.h"
#include "confirm/InstructionTags.h"
#include "confirm/OrderFormats.h"
#include "confirm/SettingKeys.h"
#include "host/Config.h"
#include "host/EditorManager.h"
#include "host/Formatter.h"
#include "host/Language.h"
#include "host/LookAndFeel.h"
#include "host/OrderActionManager.h"
#include "host/OrderAdapter.h"
#include "host/SymbolInfo.h"
#include "host/TakeActionRecord.h"
#include "platform/DisplayFormat.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

namespace {

// Order-number rows show in change mode and in every read-only mode.
bool ShowsOrderNumber(TOrderOperatorMode mode) {
  return mode == TOrderOperatorMode::oomChange || IsReadOnlyMode(mode);
}

// Market types 2 and 3 have no order amount.
bool ShowsOrderAmount(int marketType) {
  return marketType != 2 && marketType != 3;
}

}  // namespace

// An empty key means the order has its own price; otherwise the resource text stands in place of
// the price.
std::string TChangeOrderFrame::SpecialPriceText(const TCustomOrder& order) {
  const std::string key = symbol::NoOwnPriceKey(order);
  return key.empty() ? std::string() : ResText(key);
}

void TChangeOrderFrame::ShowOrderNumber(TCustomClientOrder* order) {
  // A request shows its request number; any other order shows its order number.
  if (order->OrderProperties() & OrderProperty::Request)
    lblOrderNo->SetCaption(ResText("Res_RequestNum") + ": " + order->RequestNo());
  else
    lblOrderNo->SetCaption(ResText("Res_OrderNo") + ": " + order->OrderNo());
  lblRemainQty->SetCaption(ResText("Res_RemainQuantity") + ":");
  lblRemainQtyvalue->SetCaption(TCustomFormatter::GetInstance()->FormatValue(
      order->RemainQty(), FormatKind::Quantity, order->Symbol()));
}

void TChangeOrderFrame::ShowSide(TCustomClientOrder* order) {
  const bool buy = order->Side() == OrderSide::Buy;
  lblSide->SetCaption(ResText(buy ? "Res_Side_Buy" : "Res_Side_Sell"));
  // Any side other than Buy is captioned and coloured as sell.
  lblSide->SetFontColor(
      TCustomLookAndFeelService::GetInstance()->GetColor(buy ? COLOR_BUY : COLOR_SELL, 0));
}

void TChangeOrderFrame::ShowSymbolAndCurrency(TCustomClientOrder* order) {
  lblSymbolName->SetCaption(text::DoubleAmpersands(
      TCustomMarketAdapter::GetInstance()->GetSymbolName(order->Symbol(), 3)));
  edtSymbol->SetText(order->Symbol());
  edtCurrency->SetText(CurrencyName(symbol::CurrencyCode(*order)));
}

void TChangeOrderFrame::ShowTypeRow(TCustomClientOrder* order) {
  // While the stop editor is disabled the row shows the order type; otherwise it shows the stop
  // price.
  if (!edtStop->Enabled()) {
    lblType->SetCaption(ResText("Res_Conf_OrderType"));
    lblTypeValue->SetCaption(GetOrderType(order));
  } else {
    lblType->SetCaption(ResText("Res_Conf_StopPx"));
    edtStopPropertiesChange();
  }
}

void TChangeOrderFrame::SetRemarkText(const std::string& remark) {
  lblRemarkValue->SetCaption(remark);
  lblRemarkValue->SetHint(remark);
  // The remark row is hidden when there is no remark.
  lgRemark->SetVisible(!remark.empty());
}

void TChangeOrderFrame::ShowRemark(TCustomClientOrder* order) {
  std::string remark = TCustomOrderAdapter::GetInstance()->GetOrderRemark(*order);
  const std::string investor = order->GetAttribute("CCOGInvestorID");
  if (!investor.empty()) {
    const std::string investorText = ResText("Res_CCOGID") + ":" + investor;
    // The investor text is appended after a semicolon, or stands alone when there is no remark.
    remark = remark.empty() ? investorText : text::Format("%s;%s", {remark, investorText});
  }
  SetRemarkText(remark);
}

// The order of these steps matters. The optional rows are reset first, and the editors are bound
// to the symbol before any value goes in. The work-parent bound is applied after the quantity.
// Instruction tags come after the prices, because they can zero the price and lock its row. The
// order amount is computed after the quantity and price editors are filled.
void TChangeOrderFrame::AssignOrderInfo(TCustomClientOrder* order) {
  if (!order) return;
  ResetOptionalRows();
  BindEditorsToSymbol(order->Symbol());
  ShowAccount(order);
  ShowTimeInForceRow(order);
  lgOrderAmountHint->SetVisible(ShowsOrderAmount(symbol::MarketType(order->Symbol())));
  ShowSide(order);
  ShowSymbolAndCurrency(order);
  ShowQuantity(order);
  BoundQuantityByWorkParent(order);
  ShowPrices(order);
  ShowOrderNumberRows(order);
  ShowTypeRow(order);
  ShowTimeInForceAndReference(order);
  ShowRemark(order);
  ShowBCAN(order);
  ShowNoConfirmBox();
  UpdateOrderAmount(order);
  ShowExpiry(order);
  ShowInstructionTags(order);
  ShowActionHeading();
  RememberShownValues(*order);
}

void TChangeOrderFrame::ResetOptionalRows() {
  // Nothing of the previous order may carry over into this one.
  lgCommNFee->SetVisible(false);
  liFxRatioRemark->SetVisible(false);
  lgGainPrice->SetVisible(false);
  lgLossPrice->SetVisible(false);
  liExpire->SetVisible(false);
  liIOWSLevel->SetVisible(false);
  lgTimeToSend->SetVisible(false);
  lgTimeToSend->SetEnabled(true);
  liEnablePrice->SetVisible(false);
  cbEnablePrice->SetChecked(false);
  // Price bounds from an earlier order are dropped along with the rows.
  edtPrice->ClearBounds();
  // This also clears any pending recalculation id, so an answer for the previous order is ignored.
  MarkChargesCurrent();
}

void TChangeOrderFrame::BindEditorsToSymbol(const std::string& sym) {
  auto* editors = TEditorManager::GetInstance();
  editors->SetPriceSymbol(edtPrice, sym);
  editors->SetPriceSymbol(edtStop, sym);
  editors->SetQuantitySymbol(edtQuantity, sym);
}

void TChangeOrderFrame::ShowAccount(TCustomClientOrder* order) {
  // The account is shown, not chosen: an odd-lot booking of an earlier order
  // may have left the box editable, bound and holding its choice.
  if (FAccountEditorRegistered) {
    TEditorManager::GetInstance()->RemoveAccountEditor(edtAcct);
    FAccountEditorRegistered = false;
  }
  liAcct->SetEnabled(false);
  edtAcct->SetReadOnly(true);
  edtAcct->SetHint("");
  edtAcct->SetText(order->Account());
}

void TChangeOrderFrame::ShowTimeInForceRow(TCustomClientOrder* order) {
  const bool bookedTrade = (order->OrderFlags() & OrderFlag::BookedTrade) != 0;
  // Booked trades carry no time in force, so all of its rows are hidden.
  lgTIFHint->SetVisible(!bookedTrade);
  liTIF->SetVisible(!bookedTrade);
  liTIFValue->SetVisible(!bookedTrade);
  lblTIF->SetVisible(!bookedTrade);
  lblTIFValue->SetVisible(!bookedTrade);
}

void TChangeOrderFrame::ShowQuantity(TCustomClientOrder* order) {
  // Bounds go first so that an earlier order's maximum cannot clip this
  // order's quantity.
  edtQuantity->ClearBounds();
  edtQuantity->SetValue(order->Quantity());
  // The spin step is the symbol's lot size, and never less than 1.
  edtQuantity->SetIncrement(std::max(symbol::LotSize(order->Symbol()), 1));
  edtQuantity->SetMinValue(1);
  lblQtyValue->SetCaption(QuantityText());
  edtQuantity->SetMaxValue(kMaxQuantity);
  liQty->SetEnabled(!IsReadOnlyMode(FOrderOperatorMode));
}

void TChangeOrderFrame::BoundQuantityByWorkParent(TCustomClientOrder* order) {
  if (!(order->OrderProperties() & OrderProperty::WorkChild)) return;
  auto* parent = TCustomOrderAdapter::GetInstance()->FindOrder(order->ParentOrderNo());
  if (!parent || !(parent->OrderProperties() & OrderProperty::WorkParent)) return;
  // This child's own quantity is counted as used in the parent, so it is added back. For example:
  // a parent of 1,000, this child of 300 and another unfinished child of 200 leave 500 available,
  // so the maximum is 800.
  edtQuantity->SetMaxValue(GetWorkParentOrderAvailableQty(parent) + order->Quantity());
  liEnablePrice->SetVisible(true);
  // The price checkbox starts checked only when the parent has a price above 0.
  cbEnablePrice->SetChecked(num::Greater(parent->Price(), 0.0));
}

void TChangeOrderFrame::ShowPrices(TCustomClientOrder* order) {
  const std::string& sym = order->Symbol();
  const bool readOnly = IsReadOnlyMode(FOrderOperatorMode);
  edtPrice->SetValue(symbol::PriceToDisplay(sym, order->Price()));
  edtStop->SetValue(symbol::PriceToDisplay(sym, order->StopPrice()));

  const int type = order->OrderOptions() & OrderOption::TypeMask;
  // An order counts as a stop order when its type is stop-market or when it carries the stop
  // option.
  const bool stopOrder =
      type == OrderOption::TypeStopMarket || (order->OrderOptions() & OrderOption::Stop);
  liStop->SetEnabled(stopOrder && !readOnly);

  const std::string special = SpecialPriceText(*order);
  liPrice->SetEnabled(special.empty() && !readOnly);
  // The special text replaces the price only while the price editor is disabled; otherwise the
  // formatted price is shown.
  if (!edtPrice->Enabled() && !special.empty())
    lblPriceValue->SetCaption(special);
  else
    lblPriceValue->SetCaption(FormatPrice(order->Price(), edtSymbol->Text()));
}

void TChangeOrderFrame::ShowOrderNumberRows(TCustomClientOrder* order) {
  const bool numbered = ShowsOrderNumber(FOrderOperatorMode);
  liOrderNo->SetVisible(numbered);
  lgRemainQtyHint->SetVisible(numbered);
  if (numbered) ShowOrderNumber(order);
}

void TChangeOrderFrame::ShowTimeInForceAndReference(TCustomClientOrder* order) {
  lblTIFValue->SetCaption(GetOrderTIF(order));
  lblRefIDValue->SetHint(order->UserRef());
  lblRefIDValue->SetCaption(text::DoubleAmpersands(order->UserRef()));
}

void TChangeOrderFrame::ShowBCAN(TCustomClientOrder* order) {
  auto* config = TCustomConfigManager::GetInstance();
  const bool hidden = config->ReadBool(config->GetUserSection(), setting::HideConfirmationBCAN);
  const std::string bcan = hidden ? std::string() : order->GetAttribute("BCAN");
  lblBCANValue->SetCaption(bcan);
  lgBCAN->SetVisible(!bcan.empty());
}

void TChangeOrderFrame::ShowNoConfirmBox() {
  liNoConfirm->SetVisible(FOrderOperatorMode != TOrderOperatorMode::oomChange &&
                          FOrderOperatorMode != TOrderOperatorMode::oomGeneric);
  ResetNoConfirmBox();
}

void TChangeOrderFrame::ShowExpiry(TCustomClientOrder* order) {
  // Expiry is editable only in change mode, for an order that has the expiry option and a date.
  if (!(order->OrderOptions() & OrderOption::HasExpiry) || order->ExpireDate().empty() ||
      FOrderOperatorMode != TOrderOperatorMode::oomChange)
    return;
  liExpire->SetVisible(true);
  // The limit applies only once the order's own date is in.
  FGTDRange = 0;
  edtExpire->SetDate(dfmt::ParseDate(kOrderDatePattern, order->ExpireDate()));
  FGTDRange = text::ToIntDef(UserSetting(setting::GTDDateAmountLimit), 0);
}

void TChangeOrderFrame::ShowInstructionTags(TCustomClientOrder* order) {
  FSendTimeReadable = false;
  if (!(order->OrderProperties() & OrderProperty::HasInstruction)) return;
  const std::string text = order->GetFieldText(OrderField::Instruction);
  if (text.empty()) return;
  const bool change = FOrderOperatorMode == TOrderOperatorMode::oomChange;

  if (instr::HasLevelTag(text)) {
    liPrice->SetEnabled(false);
    edtPrice->SetValue(0);
    if (change) {
      liIOWSLevel->SetVisible(true);
      const int level = instr::ReadLevel(text);
      // Levels are 1-based and the list is 0-based: level 3 selects index 2, and any level below 1
      // selects the first item.
      cmbIOWSLevel->SetItemIndex(level >= 1 ? level - 1 : 0);
    }
  }

  if (!change || !instr::HasSendTimeTag(text)) return;
  lgTimeToSend->SetVisible(true);
  // An unreadable send time shows as now; it is sent back exactly as it came
  // unless the user sets a time.
  const auto stored = instr::ReadSendTime(text);
  FSendTimeReadable = stored.has_value();
  TDateTime shown = stored.value_or(clk::Now());
  // Milliseconds are dropped, so the shown time holds whole seconds only.
  shown.Time.Msec = 0;
  edtDate->SetDate(shown.Date);
  edtTime->SetTime(shown.Time);
  // The send time is locked while the order is working with a working quantity above 0.
  lgTimeToSend->SetEnabled(
      !(order->Status() == OrderStatus::Working && num::Greater(order->WorkingQty(), 0.0)));
}

void TChangeOrderFrame::ShowActionHeading() {
  const char* key = nullptr;
  switch (FOrderOperatorMode) {
    case TOrderOperatorMode::oomCancel:
      key = "Res_Heading_Cancel";
      break;
    case TOrderOperatorMode::oomActivate:
      key = "Res_Heading_Activate";
      break;
    case TOrderOperatorMode::oomInactivate:
      key = "Res_Heading_Inactivate";
      break;
    default:
      break;
  }
  // Modes without a heading of their own set an empty heading, which clears one left from an
  // earlier mode.
  SetActionHeading(key ? ResText(key) : std::string());
}

std::string TChangeOrderFrame::GetOrderType(TCustomClientOrder* order) {
  if (!(order->OrderFlags() & OrderFlag::BookedTrade))
    return text::DoubleAmpersands(TCustomOrderAdapter::GetInstance()->GetOrderTypeText(*order));
  const std::string bookTrade = ResText("Res_BTBookTrade");
  const std::string bookType = order->GetAttribute("BookType");
  // A booked trade with no book type, or with a type that has no name, shows the plain book-trade
  // text.
  if (bookType.empty()) return bookTrade;
  const std::string name = TCustomLanguageManager::GetInstance()->GetText("BookType", bookType);
  if (name.empty()) return bookTrade;
  return text::Format("%s (%s)", {bookTrade, name});
}

std::string TChangeOrderFrame::GetOrderTIF(TCustomClientOrder* order) {
  return TCustomOrderAdapter::GetInstance()->GetOrderTIFText(*order);
}

void TChangeOrderFrame::DisplayAlgoOrderInfo(TCustomClientOrder* order) {
  if (!(order->OrderProperties() & OrderProperty::HasInstruction)) return;
  const std::string instr = order->GetFieldText(OrderField::Instruction);
  if (instr.empty()) return;
  const auto colon = instr.find(':');
  // The algorithm is the text before the first colon, so "BBO:..." gives BBO. Text with no colon
  // names no algorithm.
  const std::string algo = colon == std::string::npos ? std::string() : instr.substr(0, colon);
  if (algo == "BBO") DisplayBullBearOrderInfo(order);
}

void TChangeOrderFrame::DisplayBullBearOrderInfo(TCustomClientOrder* order) {
  liPrice->SetEnabled(false);
  lgCommNFee->SetVisible(false);
  lgGainPrice->SetVisible(true);
  lgLossPrice->SetVisible(true);
  lblTypeValue->SetCaption(text::DoubleAmpersands(ResText("Res_OrderType_BullBear")));
  const double gain = text::ToFloatDef(order->GetAttribute("STOPGAIN"), 0);
  const double loss = text::ToFloatDef(order->GetAttribute("STOPLOSS"), 0);
  const bool buy = order->Side() == OrderSide::Buy;
  // The gain and loss lie on opposite sides of the price, by side. A buy at 10 with gain 2 and
  // loss 1 shows 12 and 9, and a sell shows 8 and 11.
  const double gainPrice = buy ? order->Price() + gain : order->Price() - gain;
  const double lossPrice = buy ? order->Price() - loss : order->Price() + loss;
  lblGainPriceValue->SetCaption(FormatPrice(gainPrice, order->Symbol()));
  lblLossPriceValue->SetCaption(FormatPrice(lossPrice, order->Symbol()));
}

void TChangeOrderFrame::AssignAddOrderInfo(TCustomClientOrder* order) {
  FOrderOperatorMode = TOrderOperatorMode::oomAdd;
  FDefaultFocusFlag = 0;  // only a change is asked for an editor to focus
  FMyOrder = order;
  if (!order) return;
  AssignOrderInfo(order);
  // An empty or zero quantity starts at the editor's minimum, which ShowQuantity set to 1.
  if (edtQuantity->IsEmpty() || edtQuantity->IntValue() == 0) {
    edtQuantity->SetValue(edtQuantity->MinValue());
    lblQtyValue->SetCaption(QuantityText());
  }
  DisplayCommNFee(order);
  DisplayAlgoOrderInfo(order);
}

void TChangeOrderFrame::DropWorkingCopy() {
  // FMyOrder is cleared only when it points at the copy about to be freed; an order the caller
  // owns is left alone.
  if (FWorkingCopy && FMyOrder == FWorkingCopy.get()) FMyOrder = nullptr;
  FWorkingCopy.reset();
}

void TChangeOrderFrame::ChangeOrder(TCustomClientOrder* order) {
  DropWorkingCopy();
  FMyOrder = order;
  FOrderOperatorMode = TOrderOperatorMode::oomChange;
  if (order && IsModelessChange()) {
    // The modeless window edits its own copy and submits that copy itself.
    FWorkingCopy = TCustomOrderAdapter::GetInstance()->NewOrder();
    FWorkingCopy->AssignFrom(*order);
    FMyOrder = FWorkingCopy.get();
  }
  AssignOrderInfo(FMyOrder);
}

void TChangeOrderFrame::AddOrder(TCustomClientOrder* order, int sourceViewId) {
  AssignAddOrderInfo(order);
  if (sourceViewId == VIEW_ORDER_TICKET &&
      text::IsSwitchOff(UserSetting(setting::EnablePriceAndQuantityEditor)))
    DisableEditor();
}

void TChangeOrderFrame::CancelOrder(TCustomClientOrder* order) {
  FMyOrder = order;
  FOrderOperatorMode = TOrderOperatorMode::oomCancel;
  FDefaultFocusFlag = 0;
  AssignOrderInfo(order);
}

void TChangeOrderFrame::ClosePosition(TCustomClientOrder* order) {
  // Shown exactly as a new order; the mode then decides which confirmation
  // setting the no-confirm box writes.
  AssignAddOrderInfo(order);
  // The mode is set after AssignAddOrderInfo, which sets add mode; the display is therefore built
  // exactly as for a new order.
  FOrderOperatorMode = TOrderOperatorMode::oomClosePosition;
}

void TChangeOrderFrame::BookOddLogOrder(TCustomClientOrder* order) {
  FMyOrder = order;
  FOrderOperatorMode = TOrderOperatorMode::oomBookOddLot;
  FDefaultFocusFlag = 0;
  if (!order) return;
  AssignOrderInfo(order);
  liQty->SetEnabled(false);
  liPrice->SetEnabled(false);
  liStop->SetEnabled(false);
  liNoConfirm->SetVisible(false);
  // Only the account is editable. It is registered with the editor manager once, and ShowAccount
  // unregisters it for the next order.
  liAcct->SetEnabled(true);
  edtAcct->SetEnabled(true);
  edtAcct->SetReadOnly(false);
  if (!FAccountEditorRegistered) {
    TEditorManager::GetInstance()->RegisterAccountEditor(edtAcct, "", false, true);
    FAccountEditorRegistered = true;
  }
}

void TChangeOrderFrame::ActivateOrder(TCustomClientOrder* order) {
  FMyOrder = order;
  FOrderOperatorMode = TOrderOperatorMode::oomActivate;
  FDefaultFocusFlag = 0;
  AssignOrderInfo(order);
}

void TChangeOrderFrame::InactivateOrder(TCustomClientOrder* order) {
  FMyOrder = order;
  FOrderOperatorMode = TOrderOperatorMode::oomInactivate;
  FDefaultFocusFlag = 0;
  AssignOrderInfo(order);
}

bool IsReadOnlyMode(TOrderOperatorMode mode) {
  return mode == TOrderOperatorMode::oomCancel || mode == TOrderOperatorMode::oomActivate ||
         mode == TOrderOperatorMode::oomInactivate || mode == TOrderOperatorMode::oomGeneric;
}

double GetWorkParentOrderAvailableQty(TCustomOrder* order) {
  if (!order) return 0;
  // The order is looked up again by its own number; an order that cannot be found leaves 0
  // available.
  const TCustomOrder* parent = TCustomOrderAdapter::GetInstance()->FindOrder(order->OrderNo());
  if (!parent) return 0;
  double used = 0;
  if (parent->OrderProperties() & OrderProperty::WorkParent) {
    for (int i = 0; i < parent->ChildCount(); ++i) {
      const TCustomOrder* child = parent->GetChild(i);
      if (!child) continue;
      // A finished child uses only what it filled, and an unfinished child uses its whole
      // quantity.
      used += OrderStatus::IsFinished(child->Status()) ? child->FilledQty() : child->Quantity();
    }
  } else {
    // An order that is not a work parent uses what is filled plus what is still working.
    used = parent->FilledQty() + parent->WorkingQty();
  }
  // The result never falls below 0, even when the used quantity exceeds the order's quantity.
  return std::max(parent->Quantity() - used, 0.0);
}
