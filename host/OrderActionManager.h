#pragma once

#include "host/Order.h"
#include "host/Service.h"
#include "platform/Export.h"

// Action codes the module sends or tells apart.
namespace OrderAction {
inline constexpr int NewOrder = 1;
inline constexpr int Change = 2;
inline constexpr int Cancel = 3;
inline constexpr int Reject = 4;
inline constexpr int ChangeUserRef = 5;
// Sent by the trader-transfer dialog; 81 is the request that opens it.
inline constexpr int TransferToTrader = 6;
inline constexpr int Activate = 7;
// Submit for approval: four variants the server tells apart; the module
// treats them alike.
inline constexpr int SubmitApprove1 = 27;
inline constexpr int SubmitApprove2 = 28;
inline constexpr int SubmitApprove3 = 29;
inline constexpr int SubmitApprove4 = 30;
// New orders raised by the order ticket in its two other entry modes;
// confirmed as a new order and sent back with their own code.
inline constexpr int TicketNewOrder1 = 37;
inline constexpr int TicketNewOrder2 = 38;
// Price one spread step up or down: the generic confirmation shows the new
// price beside the old.
inline constexpr int PriceStepUp = 40;
inline constexpr int PriceStepDown = 41;
// Exchange-order actions confirmed generically under the exchange order's
// number.
inline constexpr int ExchOrderAction1 = 75;
inline constexpr int ExchOrderAction2 = 76;
inline constexpr int BookOddLot = 19;
inline constexpr int Calculate = 21;
inline constexpr int Approve = 26;
inline constexpr int SubmitAnyway = 31;
inline constexpr int Inactivate = 39;
inline constexpr int WorkOrder = 42;
inline constexpr int WorkOddLot = 43;
inline constexpr int BullBear = 46;
inline constexpr int AgreeQuote = 47;
// Sent by the pass and dealer-move dialogs (ActionKind picks which); 71 is
// the request that opens the pass dialog.
inline constexpr int Pass = 50;
inline constexpr int Transfer = 55;
inline constexpr int Allocate = 56;
inline constexpr int BookTrade = 57;
inline constexpr int EditCustomInfo = 61;
inline constexpr int EditMessage = 62;
// Opens the pass dialog, which then sends 50.
inline constexpr int PassOrder = 71;
inline constexpr int SplitOrder = 72;
inline constexpr int ChangeExchOrder = 73;
inline constexpr int CancelExchOrder = 74;
inline constexpr int ChildUserRef = 80;
// Opens the trader-transfer dialog, which then sends 6.
inline constexpr int TraderTransfer = 81;
inline constexpr int CancelBookedTrade = 84;
inline constexpr int KORUOrderAmend = 85;
inline constexpr int KORUTradeAmend = 86;
inline constexpr int KORUTradeCancel = 87;
}  // namespace OrderAction

// Order sides.
namespace OrderSide {
inline constexpr int Buy = 0;
inline constexpr int Sell = 1;
}  // namespace OrderSide

// Order statuses the module tests; beyond these rules their meaning is the
// server's.
namespace OrderStatus {
inline constexpr int Working = 1;  // with working quantity: the send time is fixed
inline constexpr int Filled = 3;   // a prompt shows its fill rows
// A child in one of these statuses has used up only its filled quantity of
// its parent.
constexpr bool IsFinished(int status) {
  return status == 3 || status == 4 || status == 7 || status == -1;
}
}  // namespace OrderStatus

class ORDERDESK_API TCustomOrderActionManager {
  ORDERDESK_HOST_SERVICE(TCustomOrderActionManager)
 public:
  // Sends the action to the server; true when accepted. The order is
  // borrowed: the caller keeps ownership.
  virtual bool DoOrderAction(void* sender, TCustomOrder* order, int action, bool confirmed) = 0;
};
