#include "host/Channel.h"
#include "host/Config.h"
#include "host/OrderActionManager.h"
#include "host/OrderAdapter.h"
#include "host/UserProfile.h"
#include "platform/DateTime.h"
#include "platform/DisplayFormat.h"
#include "platform/Text.h"
#include "platform/ui/Form.h"
#include "shell/ChangeOrderView.h"

namespace {

constexpr const char* CalculateIDAttr = "CalculateID";
// Fields the server fills while calculating; they must not travel with the
// order that is then confirmed and sent.
constexpr int CalculationFields[] = {95, 458, 459, 461, 502, 503, 1109, 1118};

// A result that arrives while a modal dialog is up waits for it to close: its
// confirmation would otherwise have no dialog to open.
bool ModalDialogShowing() {
  for (const ui::TForm* form : ui::TForm::OpenForms())
    if (form->IsModal()) return true;
  return false;
}

void ClearCalculationState(TCustomClientOrder& order) {
  order.SetErrorCode(0);
  order.SetErrorSubCode(0);
  order.SetErrorText({});
  order.SetAttribute(CalculateIDAttr, {});
  for (int id : CalculationFields) order.SetFieldText(id, {});
  if (order.OrderProperties() & OrderProperty::CalculationMark)
    order.SetOrderProperties(order.OrderProperties() & ~OrderProperty::CalculationMark);
}

}  // namespace

void TIChangeOrder::SendForCalculation(TOrderTakeActionRecord& data, TCustomClientOrder& order) {
  auto* orders = TCustomOrderAdapter::GetInstance();
  if (!FRegisterCalculate) {
    orders->AddCalculateListener(
        [this](void* sender, void* result) { CalculateOrder(sender, result); }, this);
    FRegisterCalculate = true;
  }
  const std::string id = FCalculations.NewID(TCustomConfigManager::GetInstance()->GetStationID(),
                                             TCustomUserAppProfile::GetInstance()->GetUserID(),
                                             dfmt::FormatDateTime("mmssnnn", clk::Now()));
  order.SetAttribute(CalculateIDAttr, id);
  auto copy = orders->NewOrder();
  copy->AssignFrom(order);
  FCalculations.Add(id, data.SourceViewID, std::move(copy));

  if (!TCustomOrderActionManager::GetInstance()->DoOrderAction(nullptr, &order,
                                                               OrderAction::Calculate, true))
    FCalculations.Forget(id);
}

void TIChangeOrder::CalculateOrder(void*, void* data) {
  auto* result = AsClientOrder(static_cast<TCustomOrder*>(data));
  if (!result) return;
  if (ModalDialogShowing()) {
    // Kept (the host's order is only lent for the call) and shown once the
    // dialog on screen has closed; a result nobody waits for is dropped now.
    if (FCalculations.IsOpen(result->GetAttribute(CalculateIDAttr))) {
      auto held = std::make_unique<TCustomClientOrder>();
      held->AssignFrom(*result);
      FCalculations.Hold(std::move(held));
    }
    return;
  }
  ConfirmCalculatedOrder(*result);
  ServeHeldCalculations();
}

void TIChangeOrder::ServeHeldCalculations() {
  while (!ModalDialogShowing()) {
    auto next = FCalculations.NextHeld();
    if (!next) return;
    ConfirmCalculatedOrder(*next);
  }
}

void TIChangeOrder::ConfirmCalculatedOrder(TCustomClientOrder& result) {
  const std::string id = result.GetAttribute(CalculateIDAttr);
  // The request ends here: the same result arriving again while the
  // confirmation is up finds nothing and cannot send the order a second time.
  auto answered = FCalculations.Take(id);
  TCustomClientOrder* target = &result;
  if (answered.Copy) {
    answered.Copy->ApplyUpdate("update|" + result.GetUpdateText());
    target = answered.Copy.get();
  }
  if (!answered.SourceViewID) return;
  TOrderTakeActionRecord record;
  record.Order = target;
  record.Action = OrderAction::NewOrder;
  record.SourceViewID = *answered.SourceViewID;

  ClearCalculationState(*target);
  RouteAddOrder(record);
  target->SetAttribute(CalculateIDAttr, id);
  TCustomGlobalChannelManager::GetInstance()->Broadcast(MSG_CALCULATED_ORDER, &record);
}
