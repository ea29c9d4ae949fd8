#include "host/OrderActionManager.h"
#include "shell/ChangeOrderView.h"

namespace {

// New-order, change and work requests that an algorithmic entry raised
// itself are not confirmed again here.
bool IsAlgoEntryFiltered(const TOrderTakeActionRecord& data) {
  auto* order = AsClientOrder(data.Order);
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
  return order.GetAttribute("Original") == "AlgoEntry";
}

const TActionRoute* FindActionRoute(int action) {
  using V = TIChangeOrder;
  static const TActionRoute routes[] = {
      {OrderAction::NewOrder, "NewOrderAction", &V::NewOrderAction},
      {OrderAction::Change, "OrderBookChangeOrder", &V::OrderBookChangeOrder},
      {OrderAction::Cancel, "OrderBookCancelOrder", &V::OrderBookCancelOrder},
      {OrderAction::Reject, "RejectOrder", &V::RejectOrder},
      {OrderAction::ChangeUserRef, "ChangeUserRef", &V::ChangeUserRef},
      {OrderAction::Activate, "OrderBookActivateOrder", &V::OrderBookActivateOrder},
      {OrderAction::BookOddLot, "BookOddLotOrder", &V::BookOddLotOrder},
      {OrderAction::Approve, "ApproveOrder", &V::ApproveOrder},
      {OrderAction::SubmitApprove1, "SubmitApprove", &V::SubmitApprove},
      {OrderAction::SubmitApprove2, "SubmitApprove", &V::SubmitApprove},
      {OrderAction::SubmitApprove3, "SubmitApprove", &V::SubmitApprove},
      {OrderAction::SubmitApprove4, "SubmitApprove", &V::SubmitApprove},
      {OrderAction::TicketNewOrder1, "OrderTicketAddOrder", &V::OrderTicketAddOrder},
      {OrderAction::TicketNewOrder2, "OrderTicketAddOrder", &V::OrderTicketAddOrder},
      {OrderAction::Inactivate, "OrderBookInactivateOrder", &V::OrderBookInactivateOrder},
      {OrderAction::WorkOrder, "AddWorkOrder", &V::AddWorkOrder},
      {OrderAction::WorkOddLot, "AddWorkOddLot", &V::AddWorkOddLot},
      {OrderAction::BullBear, "OrderTicketAddBullBearOrder", &V::OrderTicketAddBullBearOrder},
      {OrderAction::Transfer, "TransferOrder", &V::TransferOrder},
      {OrderAction::Allocate, "AllocateOrder", &V::AllocateOrder},
      {OrderAction::EditCustomInfo, "EditCustomInfo", &V::EditCustomInfo},
      {OrderAction::EditMessage, "EditMessage", &V::EditMessage},
      {OrderAction::PassOrder, "PassOrder", &V::PassOrder},
      {OrderAction::SplitOrder, "SplitOrder", &V::SplitOrder},
      {OrderAction::ChangeExchOrder, "ChangeExchOrder", &V::ChangeExchOrder},
      {OrderAction::CancelExchOrder, "CancelExchOrder", &V::CancelExchOrder},
      {OrderAction::TraderTransfer, "TransferToTrader", &V::TransferToTrader},
      {OrderAction::CancelBookedTrade, "CancelBookedTrade", &V::CancelBookedTrade},
      {OrderAction::KORUOrderAmend, "KORUOrderAmend", &V::KORUOrderAmend},
      {OrderAction::KORUTradeAmend, "KORUTradeAmend", &V::KORUTradeAmend},
  };
  for (const auto& route : routes)
    if (route.Action == action) return &route;
  return nullptr;
}

std::string ActionHandlerName(int action) {
  const TActionRoute* route = FindActionRoute(action);
  return route ? route->Handler : "ConfirmAction";
}

void TIChangeOrder::TakeOrderAction(void* data) {
  if (!data) return;
  auto& record = *static_cast<TOrderTakeActionRecord*>(data);
  if (IsAlgoEntryFiltered(record)) return;
  if (const TActionRoute* route = FindActionRoute(record.Action))
    (this->*(route->Method))(record);
  else
    ConfirmAction(record);
}

void TIChangeOrder::NewOrderAction(TOrderTakeActionRecord& data) {
  if (!FIsCalculate) {
    RouteAddOrder(data);
    return;
  }
  if (auto* order = AsClientOrder(data.Order)) SendForCalculation(data, *order);
}

// New orders are confirmed in the dialog that suits where they came from.
void TIChangeOrder::RouteAddOrder(TOrderTakeActionRecord& data) {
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
