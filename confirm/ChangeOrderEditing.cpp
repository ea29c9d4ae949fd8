// Editing in the change-order frame: the editors' handlers, price bounds,
// expiry, IOWS level and time to send, and the generic confirmation.
#include "confirm/ChangeOrderFrame.h"
#include "confirm/InstructionTags.h"
#include "confirm/OrderFormats.h"
#include "confirm/SettingKeys.h"
#include "host/Config.h"
#include "host/Formatter.h"
#include "host/Language.h"
#include "host/MessageBox.h"
#include "host/OrderActionManager.h"
#include "host/OrderAdapter.h"
#include "host/SymbolInfo.h"
#include "platform/DisplayFormat.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

// Converts the value shown in a price editor back into a price for the order's symbol, passing
// recordFlag through. Without an order there is no symbol to convert by, so the shown value is
// returned unchanged.
double TChangeOrderFrame::EditorPrice(ui::TSpinEdit* editor, int recordFlag) const {
  const double shown = editor->Value();
  return FMyOrder ? symbol::PriceFromDisplay(FMyOrder->Symbol(), shown, recordFlag) : shown;
}

// An empty editor yields an empty string rather than a formatted zero, so the summary label clears
// instead of showing 0.
std::string TChangeOrderFrame::QuantityText() const {
  if (edtQuantity->IsEmpty()) return {};
  return dfmt::FormatFloat(edtQuantity->DisplayFormat(), edtQuantity->Value());
}

// A quantity edit changes the order amount and therefore the charges, so the amount is refreshed
// and the charges are flagged stale rather than recalculated here.
void TChangeOrderFrame::edtQuantityPropertiesChange() {
  lblQtyValue->SetCaption(QuantityText());
  UpdateOrderAmount(FMyOrder);
  MarkChargesOutOfDate();
}

// The summary shows the converted price, formatted for the symbol in the symbol box, and not the
// raw display value in the editor.
void TChangeOrderFrame::edtPricePropertiesChange() {
  lblPriceValue->SetCaption(FormatPrice(EditorPrice(edtPrice), edtSymbol->Text()));
  UpdateOrderAmount(FMyOrder);
  MarkChargesOutOfDate();
}

// The stop price is shown in the type row's value label; it does not affect the amount or charges.
void TChangeOrderFrame::edtStopPropertiesChange() {
  lblTypeValue->SetCaption(FormatPrice(EditorPrice(edtStop), edtSymbol->Text()));
}

// Upper bound for a buy price: the order's own price, unless its parent is a work parent with a
// greater price. For example, order 10 and work parent 12 gives 12, while parent 9 gives 10. A
// null order gives 0.
double TChangeOrderFrame::GetMaxPrice(TCustomClientOrder* order) {
  if (!order) return 0;
  double result = order->Price();
  auto* parent = TCustomOrderAdapter::GetInstance()->FindOrder(order->ParentOrderNo());
  if (parent && (parent->OrderProperties() & OrderProperty::WorkParent) &&
      num::Greater(parent->Price(), order->Price()))
    result = parent->Price();
  return result;
}

// Lower bound for a sell price and the mirror of GetMaxPrice: a work parent's price is taken when
// it is not greater than the order's price. For example, order 10 and parent 8 gives 8, while
// parent 12 gives 10.
double TChangeOrderFrame::GetMinPrice(TCustomClientOrder* order) {
  if (!order) return 0;
  double result = order->Price();
  auto* parent = TCustomOrderAdapter::GetInstance()->FindOrder(order->ParentOrderNo());
  if (parent && (parent->OrderProperties() & OrderProperty::WorkParent) &&
      !num::Greater(parent->Price(), order->Price()))
    result = parent->Price();
  return result;
}

// Bounds are cleared first, so unchecking the box or having no order leaves the price editor
// unbounded. A buy is capped from above and a sell is floored from below. For example, a sell at
// 10 under a work parent at 8 cannot be edited below 8, after conversion to display units.
void TChangeOrderFrame::cbEnablePricePropertiesChange() {
  edtPrice->ClearBounds();
  if (!cbEnablePrice->Checked() || !FMyOrder) return;
  // The editor bounds only a range, so the open side gets a limit no price
  // reaches. The bounds are real prices; the editor shows prices times the
  // display multiplier.
  constexpr double kOpen = 1e15;
  const std::string& sym = FMyOrder->Symbol();
  if (FMyOrder->Side() == OrderSide::Buy) {
    edtPrice->SetMinValue(-kOpen);
    edtPrice->SetMaxValue(symbol::PriceToDisplay(sym, GetMaxPrice(FMyOrder)));
  } else {
    edtPrice->SetMinValue(symbol::PriceToDisplay(sym, GetMinPrice(FMyOrder)));
    edtPrice->SetMaxValue(kOpen);
  }
}

// Finds the tick step for the order's price through the symbol's spread table. Only a table of
// kind 1 is used. A missing order, record, table id or table gives 0, which leaves a price step
// with no effect. The down flag chooses the step below the price rather than the one above it.
double TChangeOrderFrame::GetOrderSpread(TCustomClientOrder* order, bool down) {
  if (!order) return 0;
  const auto* record = symbol::Record(order->Symbol());
  if (!record) return 0;
  const std::string tableId = record->GetRecordField(SymbolField::SpreadTableID);
  if (tableId.empty()) return 0;
  const auto* table = TCustomMarketAdapter::GetInstance()->FindSpreadTable(tableId);
  if (!table || table->TableKind() != 1) return 0;
  return down ? table->SpreadDown(order->Price()) : table->SpreadUp(order->Price());
}

// The order, the generic mode and a cleared focus flag are set before the null check, so even a
// null order leaves the frame in generic mode. A price step shows the current price caption
// followed by an arrow and the stepped price, using the step size from GetOrderSpread.
void TChangeOrderFrame::GenericOrderConfirm(TCustomClientOrder* order, int actionCode) {
  FMyOrder = order;
  FOrderOperatorMode = TOrderOperatorMode::oomGeneric;
  FDefaultFocusFlag = 0;
  // A null order returns before the heading is set, so the action row keeps whatever visibility it
  // had.
  if (!order) return;
  AssignOrderInfo(order);
  switch (actionCode) {
    case OrderAction::PriceStepUp:
    case OrderAction::PriceStepDown: {
      const double newPrice = actionCode == OrderAction::PriceStepUp
                                  ? order->Price() + GetOrderSpread(order, false)
                                  : order->Price() - GetOrderSpread(order, true);
      lblPriceValue->SetCaption(text::Format(
          "%s -> %s", {lblPriceValue->Caption(), FormatPrice(newPrice, order->Symbol())}));
      break;
    }
    case OrderAction::ExchOrderAction1:
    case OrderAction::ExchOrderAction2:
      lblOrderNo->SetCaption(ResText("Res_OrderNo") + ": " +
                             order->GetFieldText(OrderField::ExchangeOrderNo));
      break;
    default:
      break;
  }
  // Only the caption would tell one confirmation from another, and the host
  // may give none.
  SetActionHeading(
      text::Format(ResText("Res_Heading_Action").c_str(), {std::to_string(actionCode)}));
}

// The action row is shown only when there is heading text.
void TChangeOrderFrame::SetActionHeading(const std::string& heading) {
  lblAction->SetCaption(heading);
  liAction->SetVisible(!heading.empty());
}

// Locks quantity, price and stop editing; the account item is already disabled when the layout is
// built.
void TChangeOrderFrame::DisableEditor() {
  liQty->SetEnabled(false);
  liPrice->SetEnabled(false);
  liStop->SetEnabled(false);
}

// SetDate fires this handler again, and FAdjustingDate stops that re-entry while past dates are
// moved to today and the GTD cap is applied.
void TChangeOrderFrame::edtExpirePropertiesEditValueChanged() {
  if (FAdjustingDate) return;
  const auto date = edtExpire->Date();
  if (!date) return;
  FAdjustingDate = true;
  if (*date < clk::Today()) edtExpire->SetDate(clk::Today());
  CheckGTDRange();
  FAdjustingDate = false;
  if (liExpire->Visible() && FMyOrder) {
    // Preview the time in force of the edited date without keeping it.
    const std::string saved = FMyOrder->ExpireDate();
    FMyOrder->SetExpireDate(dfmt::FormatDate(kOrderDatePattern, *edtExpire->Date()));
    lblTIFValue->SetCaption(GetOrderTIF(FMyOrder));
    FMyOrder->SetExpireDate(saved);
  }
}

// A range of zero or less means no cap. For example, with a range of 30, any date past today plus
// 30 days is pulled back to that day.
void TChangeOrderFrame::CheckGTDRange() {
  if (FGTDRange <= 0) return;
  const auto date = edtExpire->Date();
  const TDate last = clk::Today().AddDays(FGTDRange);
  if (date && *date > last) edtExpire->SetDate(last);
}

// Replaces the tag that starts at marker in the remark line, or appends newTag when there is none.
// An empty marker always appends. The remark is written back through SetRemarkText.
void TChangeOrderFrame::SpliceRemarkTag(const std::string& marker, const std::string& newTag,
                                        char terminator) {
  std::string remark = lblRemarkValue->Caption();
  const auto p = marker.empty() ? std::string::npos : remark.find(marker);
  if (p == std::string::npos) {
    // The line carries no such tag: add it, so the user's choice shows.
    if (!remark.empty() && remark.back() != ';') remark += ';';
    remark += newTag;
  } else {
    // The old tag ends at its terminator; only where that cannot be found
    // does the old tag count as long as the new one.
    const auto end = remark.find(terminator, p + marker.size());
    // The terminator is included in the old length. For example, in "A;TTS:<x>;B" with marker
    // "TTS" and ';', the span "TTS:<x>;" is replaced and ";B"'s "B" is kept.
    const std::size_t oldLength = end != std::string::npos ? end + 1 - p : newTag.size();
    const std::size_t resume = std::min(remark.size(), p + oldLength);
    remark = remark.substr(0, p) + newTag + remark.substr(resume);
  }
  SetRemarkText(remark);
}

void TChangeOrderFrame::cmbIOWSLevelPropertiesChange() {
  // FRefillingLevels is set while the list is rebuilt, and index -1 means no choice, so neither
  // rewrites the remark.
  if (FRefillingLevels || cmbIOWSLevel->ItemIndex() < 0) return;
  const std::string iows = ResText("Res_IOWS");
  const std::string tag = text::Format(
      "%s[%s %s]",
      {iows, ResText("Res_IOWS_Level"), std::to_string(cmbIOWSLevel->ItemIndex() + 1)});
  SpliceRemarkTag(iows, tag, ']');
}

void TChangeOrderFrame::edtDatePropertiesChange() {
  if (FAdjustingDate) return;
  const auto date = edtDate->Date();
  if (!date) return;
  // A past date is replaced by today under the guard, so the SetDate call does not re-enter this
  // handler.
  if (*date < clk::Today()) {
    FAdjustingDate = true;
    edtDate->SetDate(clk::Today());
    FAdjustingDate = false;
  }
  const std::string tts = ResText("Res_TimeToSend");
  SpliceRemarkTag(
      tts,
      text::Format("%s:<%s>;", {tts, dfmt::FormatDate(kOrderDatePattern, edtDate->Date().value())}),
      ';');
}

void TChangeOrderFrame::edtTimePropertiesChange() {
  // An empty date falls back to today, so the tag always carries a date as well as the time.
  const TDate date = edtDate->Date().value_or(clk::Today());
  const std::string tts = ResText("Res_TimeToSend");
  SpliceRemarkTag(tts,
                  text::Format("%s:<%s> <%s>;", {tts, dfmt::FormatDate(kOrderDatePattern, date),
                                                 dfmt::FormatTime("hh:mm:ss", edtTime->Time())}),
                  ';');
}

bool TChangeOrderFrame::IsValidTimeToSend() {
  const auto date = edtDate->Date();
  TTime time = edtTime->Time();
  // Milliseconds are dropped so the check works to the second. A time equal to now passes, and an
  // empty date fails.
  time.Msec = 0;
  if (date && !(TDateTime{*date, time} < clk::Now())) return true;
  TCustomMessageBoxCtrl::GetInstance()->ShowMessage(ResText("Res_ErrorTimeToSendTime"));
  return false;
}

std::string TChangeOrderFrame::TimeToSendTag() const {
  // Uses the same today fallback for an empty date as the time handler.
  return instr::SendTimeTag({edtDate->Date().value_or(clk::Today()), edtTime->Time()});
}

void TChangeOrderFrame::cbNoConfirmClick() {
  WriteNoConfirmSetting();
}

// Maps the current mode to its no-confirm setting key. Any other mode, such as change or generic,
// gets an empty key.
std::string TChangeOrderFrame::NoConfirmSettingKey() const {
  switch (FOrderOperatorMode) {
    case TOrderOperatorMode::oomAdd:
      return setting::ConfirmationPlaceOrd;
    case TOrderOperatorMode::oomCancel:
      return setting::ConfirmationCancelOrd;
    case TOrderOperatorMode::oomClosePosition:
      return setting::ConfirmationClosePosition;
    case TOrderOperatorMode::oomActivate:
      return setting::ConfirmationActOrd;
    case TOrderOperatorMode::oomInactivate:
      return setting::ConfirmationInacOrd;
    default:
      return {};
  }
}
