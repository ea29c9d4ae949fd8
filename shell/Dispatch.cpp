/*
 * Routes an order action record to the TIChangeOrder handler that confirms it. TakeOrderAction
 * drops new-order, change and work records of algorithmic-entry orders, looks the action up in a
 * fixed table of member pointers, and falls back to the generic confirmation for actions not in
 * it. After any record that reaches a handler it serves the held calculations. New orders go
 * either to calculation or to a dialog chosen by the view that raised them.
 */
#include "host/OrderActionManager.h"
#include "shell/ChangeOrderView.h"

namespace {

// New-order, change and work requests that an algorithmic entry raised
// itself are not confirmed again here.
bool IsAlgoEntryFiltered(const TOrderTakeActionRecord& data) {
  auto* order = AsClientOrder(data.Order);
  // A record whose order is not a client order is never filtered.
  if (!order || !IsAlgoEntryOrder(*order)) return false;
  switch (data.Action) {
    case OrderAction::NewOrder:
    case OrderAction::Change:
    case OrderAction::TicketNewOrder1:
    case OrderAction::TicketNewOrder2:
    case OrderAction::WorkOrder:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool IsAlgoEntryOrder(const TCustomOrder& order) {
  // Only this exact attribute value counts; any other value, empty included, is not an algorithmic
  // entry.
  return order.GetAttribute("Original") == "AlgoEntry";
}

const TActionRoute* FindActionRoute(int action) {
  using V = TIChangeOrder;
  // The table is built once, on the first call. Several actions can share one handler: the four
  // SubmitApprove actions all go to SubmitApprove, and both ticket new-order actions go to
  // OrderTicketAddOrder.
  static const TActionRoute routes[] = {
      {OrderAction::NewOrder, &V::NewOrderAction},
      {OrderAction::Change, &V::OrderBookChangeOrder},
      {OrderAction::Cancel, &V::OrderBookCancelOrder},
      {OrderAction::Reject, &V::RejectOrder},
      {OrderAction::ChangeUserRef, &V::ChangeUserRef},
      {OrderAction::Activate, &V::OrderBookActivateOrder},
      {OrderAction::BookOddLot, &V::BookOddLotOrder},
      {OrderAction::Approve, &V::ApproveOrder},
      {OrderAction::SubmitApprove1, &V::SubmitApprove},
      {OrderAction::SubmitApprove2, &V::SubmitApprove},
      {OrderAction::SubmitApprove3, &V::SubmitApprove},
      {OrderAction::SubmitApprove4, &V::SubmitApprove},
      {OrderAction::TicketNewOrder1, &V::OrderTicketAddOrder},
      {OrderAction::TicketNewOrder2, &V::OrderTicketAddOrder},
      {OrderAction::Inactivate, &V::OrderBookInactivateOrder},
      {OrderAction::WorkOrder, &V::AddWorkOrder},
      {OrderAction::WorkOddLot, &V::AddWorkOddLot},
      {OrderAction::BullBear, &V::OrderTicketAddBullBearOrder},
      {OrderAction::Transfer, &V::TransferOrder},
      {OrderAction::Allocate, &V::AllocateOrder},
      {OrderAction::EditCustomInfo, &V::EditCustomInfo},
      {OrderAction::EditMessage, &V::EditMessage},
      {OrderAction::PassOrder, &V::PassOrder},
      {OrderAction::SplitOrder, &V::SplitOrder},
      {OrderAction::ChangeExchOrder, &V::ChangeExchOrder},
      {OrderAction::CancelExchOrder, &V::CancelExchOrder},
      {OrderAction::TraderTransfer, &V::TransferToTrader},
      {OrderAction::CancelBookedTrade, &V::CancelBookedTrade},
      {OrderAction::KORUOrderAmend, &V::KORUOrderAmend},
      {OrderAction::KORUTradeAmend, &V::KORUTradeAmend},
  };
  // A linear scan that returns the first matching entry; an action with no entry gives null.
  for (const auto& route : routes)
    if (route.Action == action) return &route;
  return nullptr;
}

void TIChangeOrder::TakeOrderAction(void* data) {
  if (!data) return;
  // The pointer must point to a TOrderTakeActionRecord; a null pointer returns before anything
  // else runs.
  auto& record = *static_cast<TOrderTakeActionRecord*>(data);
  // A filtered record also returns here, so ServeHeldCalculations is not reached for it.
  if (IsAlgoEntryFiltered(record)) return;
  if (const TActionRoute* route = FindActionRoute(record.Action))
    (this->*(route->Method))(record);
  else
    ConfirmAction(record);
  ServeHeldCalculations();
}

void TIChangeOrder::NewOrderAction(TOrderTakeActionRecord& data) {
  // With calculation on, a record without a client order is dropped, and no dialog is shown.
  if (!FIsCalculate) {
    RouteAddOrder(data);
    return;
  }
  if (auto* order = AsClientOrder(data.Order)) SendForCalculation(data, *order);
}

// New orders are confirmed in the dialog that suits where they came from.
void TIChangeOrder::RouteAddOrder(TOrderTakeActionRecord& data) {
  // For example, a record from VIEW_POSITION_2 opens the close-position dialog, and one from any
  // unlisted view opens the ticket dialog.
  switch (data.SourceViewID) {
    case VIEW_MARKET_MONITOR:
      MarketMonitorAddOrder(data);
      break;
    case VIEW_POSITION:
    case VIEW_POSITION_2:
      PositionViewClosePosition(data);
      break;
    default:
      OrderTicketAddOrder(data);
      break;
  }
}
