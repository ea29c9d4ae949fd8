#pragma once

#include <string>

#include "host/Order.h"

// Puts the sender's own order number back on every road out of a handler that
// shows an order under another number (the exchange order's): on Restore or,
// at the latest, when the guard goes.
class TOrderNoRestore {
 public:
  explicit TOrderNoRestore(TCustomOrder& order) : FOrder(order), FOrderNo(order.OrderNo()) {}
  ~TOrderNoRestore() { Restore(); }
  TOrderNoRestore(const TOrderNoRestore&) = delete;
  TOrderNoRestore& operator=(const TOrderNoRestore&) = delete;
  void Restore() { FOrder.SetOrderNo(FOrderNo); }

 private:
  TCustomOrder& FOrder;
  std::string FOrderNo;
};
