#include "shell/ChangeOrderView.h"

// Handlers whose dialogs the module does not have yet. Each leaves the request
// untouched: nothing is shown, nothing is sent, Accepted keeps the sender's
// value. They are replaced one by one as their dialogs arrive.

void TIChangeOrder::ChangeUserRef(TOrderTakeActionRecord&) {}
void TIChangeOrder::TransferOrder(TOrderTakeActionRecord&) {}
void TIChangeOrder::AllocateOrder(TOrderTakeActionRecord&) {}
void TIChangeOrder::EditCustomInfo(TOrderTakeActionRecord&) {}
void TIChangeOrder::EditMessage(TOrderTakeActionRecord&) {}
void TIChangeOrder::PassOrder(TOrderTakeActionRecord&) {}
void TIChangeOrder::TransferToTrader(TOrderTakeActionRecord&) {}
void TIChangeOrder::KORUOrderAmend(TOrderTakeActionRecord&) {}
void TIChangeOrder::KORUTradeAmend(TOrderTakeActionRecord&) {}
