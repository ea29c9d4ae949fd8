#include <optional>

#include "confirm/ScaleStep.h"
#include "host/Language.h"
#include "host/OrderActionManager.h"
#include "maintenance/CancelOrderFrame.h"
#include "shell/ChangeOrderView.h"
#include "shell/DialogSlot.h"
#include "shell/OrderNoRestore.h"
#include "shell/Submit.h"

// A cancel request that arrives while the cancel dialog is up (through the
// modal dialog's nested event loop) is neither shown nor sent: RunModal
// refuses it, and the dialog on screen keeps the order the user is answering
// for.

namespace {

// The cancel dialog follows the platform's display scale as the change
// dialogs do, read again at each use.
TDialogSlot<TCancelOrderFrame>& Scaled(TDialogSlot<TCancelOrderFrame>& slot) {
  if (slot.Busy()) return slot;
  ScaleToUserStep(slot.Form());
  return slot;
}

}  // namespace

void TIChangeOrder::OrderBookCancelOrder(TOrderTakeActionRecord& data) {
  auto* order = AsClientOrder(data.Order);
  if (!order) return;
  if (RunModal(Scaled(FMyCancel), ResText("Res_Conf_CxlOrder"),
               [&](TCancelOrderFrame& frame) { frame.CancelOrder(order); }) == ui::mrOk)
    data.Accepted = Submit(*order, OrderAction::Cancel);
}

void TIChangeOrder::CancelBookedTrade(TOrderTakeActionRecord& data) {
  auto* order = AsClientOrder(data.Order);
  if (!order) return;
  if (RunModal(Scaled(FMyCancel), ResText("Res_Conf_CxlBookedTrade"),
               [&](TCancelOrderFrame& frame) { frame.CancelTrade(order); }) == ui::mrOk)
    data.Accepted = Submit(*order, OrderAction::CancelBookedTrade);
}

void TIChangeOrder::CancelExchOrder(TOrderTakeActionRecord& data) {
  auto* order = AsClientOrder(data.Order);
  if (!order) return;
  // The dialog shows the exchange order's number; the order goes out, and
  // back to its sender, under its own number on every road.
  std::optional<TOrderNoRestore> ownNumber;
  const int result =
      RunModal(Scaled(FMyCancel), ResText("Res_Conf_CxlOrder"), [&](TCancelOrderFrame& frame) {
        ownNumber.emplace(*order);
        order->SetOrderNo(order->GetFieldText(OrderField::ExchangeOrderNo));
        frame.CancelOrder(order);
      });
  if (ownNumber) ownNumber->Restore();
  if (result == ui::mrOk) data.Accepted = Submit(*order, OrderAction::CancelExchOrder);
}
