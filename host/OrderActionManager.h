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
inline constexpr int TransferToTrader = 6;
inline constexpr int Activate = 7;
inline constexpr int BookOddLot = 19;
inline constexpr int Calculate = 21;
inline constexpr int Approve = 26;
inline constexpr int SubmitAnyway = 31;
inline constexpr int Inactivate = 39;
inline constexpr int WorkOrder = 42;
inline constexpr int WorkOddLot = 43;
inline constexpr int BullBear = 46;
inline constexpr int AgreeQuote = 47;
inline constexpr int Pass = 50;
inline constexpr int Transfer = 55;
inline constexpr int Allocate = 56;
inline constexpr int BookTrade = 57;
inline constexpr int EditCustomInfo = 61;
inline constexpr int EditMessage = 62;
inline constexpr int PassOrder = 71;
inline constexpr int SplitOrder = 72;
inline constexpr int ChangeExchOrder = 73;
inline constexpr int CancelExchOrder = 74;
inline constexpr int ChildUserRef = 80;
inline constexpr int TraderTransfer = 81;
inline constexpr int CancelBookedTrade = 84;
inline constexpr int KORUOrderAmend = 85;
inline constexpr int KORUTradeAmend = 86;
inline constexpr int KORUTradeCancel = 87;
}  // namespace OrderAction

class ORDERDESK_API TCustomOrderActionManager {
  ORDERDESK_HOST_SERVICE(TCustomOrderActionManager)
 public:
  // Sends the action to the server; true when accepted. The order is
  // borrowed: the caller keeps ownership.
  virtual bool DoOrderAction(void* sender, TCustomOrder* order, int action, bool confirmed) = 0;
};
