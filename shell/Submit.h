#pragma once

#include "host/Order.h"
#include "host/OrderActionManager.h"

// Hands a confirmed request to the host's order action service; true when
// the server accepted it. The order stays the caller's.
inline bool Submit(TCustomOrder& order, int action) {
  return TCustomOrderActionManager::GetInstance()->DoOrderAction(nullptr, &order, action, true);
}
inline bool Submit(TCustomOrder* order, int action) {
  return TCustomOrderActionManager::GetInstance()->DoOrderAction(nullptr, order, action, true);
}
