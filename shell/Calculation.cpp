#include "host/Channel.h"
#include "host/Config.h"
#include "host/OrderActionManager.h"
#include "host/OrderAdapter.h"
#include "host/UserProfile.h"
#include "platform/DateTime.h"
#include "platform/DisplayFormat.h"
#include "platform/Text.h"
#include "shell/ChangeOrderView.h"

namespace {

constexpr const char* CalculateIDAttr = "CalculateID";
// Fields the server fills while calculating; they must not travel with the
// order that is then confirmed and sent.
constexpr int CalculationFields[] = {95, 458, 459, 461, 502, 503, 1109, 1118};

std::string NewCalculateID() {
  const std::string stamp = dfmt::FormatDateTime("mmssnnn", clk::Now());
  return text::Format("%s-%s-%s", {TCustomConfigManager::GetInstance()->GetStationID(),
                                   TCustomUserAppProfile::GetInstance()->GetUserID(), stamp});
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
  const std::string id = NewCalculateID();
  order.SetAttribute(CalculateIDAttr, id);
  FCalculateList[id] = data.SourceViewID;
  auto copy = orders->NewOrder();
  copy->AssignFrom(order);
  // A request with the same id replaces the earlier one; its copy is freed.
  FCalculateOrderList[id] = std::move(copy);

  if (!TCustomOrderActionManager::GetInstance()->DoOrderAction(nullptr, &order,
                                                               OrderAction::Calculate, true)) {
    FCalculateList.erase(id);
    FCalculateOrderList.erase(id);
  }
}

void TIChangeOrder::CalculateOrder(void*, void* data) {
  auto* result = AsClientOrder(static_cast<TCustomOrder*>(data));
  if (!result) return;
  const std::string id = result->GetAttribute(CalculateIDAttr);

  TCustomClientOrder* target = result;
  std::unique_ptr<TCustomClientOrder> copy;
  if (auto it = FCalculateOrderList.find(id); it != FCalculateOrderList.end()) {
    copy = std::move(it->second);
    FCalculateOrderList.erase(it);
    if (copy) {
      copy->ApplyUpdate("update|" + result->GetUpdateText());
      target = copy.get();
    }
  }

  auto pending = FCalculateList.find(id);
  if (pending == FCalculateList.end()) return;
  TOrderTakeActionRecord record;
  record.Order = target;
  record.Action = OrderAction::NewOrder;
  record.SourceViewID = pending->second;
  // The id is spent before the confirmation opens: the same result arriving
  // again while the dialog is up finds nothing and cannot send the order a
  // second time.
  FCalculateList.erase(pending);

  ClearCalculationState(*target);
  RouteAddOrder(record);
  target->SetAttribute(CalculateIDAttr, id);
  TCustomGlobalChannelManager::GetInstance()->Broadcast(MSG_CALCULATED_ORDER, &record);
}
