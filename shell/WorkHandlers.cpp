// The handlers of the work and split dialogs.
#include <vector>

#include "host/Language.h"
#include "host/OrderActionManager.h"
#include "shell/ChangeOrderView.h"
#include "shell/Submit.h"

namespace {

// Works a parent order into a child in the ordinary or the odd-lot mode; the
// child goes out as a work order either way. The sender learns the answer.
void WorkParentOrder(TDialogSlot<TWorkOrderFrm>& slot, TOrderTakeActionRecord& data, bool oddLot) {
  auto* order = AsClientOrder(data.Order);
  if (!order || IsAlgoEntryOrder(*order) || !(order->OrderProperties() & OrderProperty::WorkParent))
    return;
  const int result = RunModal(slot, ResText("Res_Conf_WorkOrder"), [&](TWorkOrderFrm& frame) {
    frame.SetLanguage(0);
    if (oddLot)
      frame.WorkOddLotOrder(order);
    else
      frame.WorkOrder(order);
  });
  if (result == ui::mrOk) data.Accepted = Submit(order, OrderAction::WorkOrder);
}

}  // namespace

void TIChangeOrder::AddWorkOrder(TOrderTakeActionRecord& data) {
  WorkParentOrder(FWorkSlot, data, false);
}

void TIChangeOrder::AddWorkOddLot(TOrderTakeActionRecord& data) {
  WorkParentOrder(FWorkSlot, data, true);
}

void TIChangeOrder::SplitOrder(TOrderTakeActionRecord& data) {
  auto* order = AsClientOrder(data.Order);
  if (!order) return;
  // The event names the dialog; without a caption it keeps its own title.
  const std::string caption =
      data.Caption.empty() ? ResText("Res_Conf_SplitOrderByPerc") : data.Caption;
  std::vector<double> parts;
  const int result = RunModal(FSplitSlot, caption, [&](TSplitOrderFrame& frame) {
    frame.SetLanguage(0);
    frame.SplitOrder(order);
  });
  if (result != ui::mrOk || !FSplitSlot.Frame().GetOrderQtyList(&parts)) return;
  // The same order goes out once per part, as a new order of that quantity.
  bool accepted = true;
  for (const double quantity : parts) {
    order->SetAttribute("AllCheckFlag", "Y");
    order->SetQuantity(quantity);
    accepted = Submit(order, OrderAction::NewOrder) && accepted;
  }
  data.Accepted = accepted;
}
