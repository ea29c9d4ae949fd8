#pragma once

#include <memory>
#include <string>

#include "host/Callbacks.h"
#include "host/Order.h"
#include "host/Service.h"
#include "platform/Export.h"

// The host's order store.
class ORDERDESK_API TCustomOrderAdapter {
  ORDERDESK_HOST_SERVICE(TCustomOrderAdapter)
 public:
  // A new empty client order, owned by the caller.
  virtual std::unique_ptr<TCustomClientOrder> NewOrder() = 0;
  // The live order, or null. Borrowed: the store owns it.
  virtual TCustomClientOrder* FindOrder(const std::string& orderNo) = 0;

  virtual std::string GetOrderTypeText(const TCustomOrder& order) = 0;
  virtual std::string GetOrderTIFText(const TCustomOrder& order) = 0;
  virtual std::string GetOrderStatusText(const TCustomOrder& order) = 0;
  virtual std::string GetSideText(const TCustomOrder& order) = 0;
  virtual std::string GetOrderCurrency(const TCustomOrder& order) = 0;
  virtual std::string GetOrderRemark(const TCustomOrder& order) = 0;
  virtual std::string GetPromptRemark(const TCustomOrder& order) = 0;

  // Order updates: data is the updated TCustomOrder*.
  virtual void AddOrderListener(THostNotify callback, THostOwner owner) = 0;
  virtual void RemoveOrderListener(THostOwner owner) = 0;
  // Rejected requests: data is the rejected request as TCustomAttrData*.
  virtual void AddErrorOrderListener(THostNotify callback, THostOwner owner) = 0;
  virtual void RemoveErrorOrderListener(THostOwner owner) = 0;
  // Calculation results: data is the calculated TCustomOrder*.
  virtual void AddCalculateListener(THostNotify callback, THostOwner owner) = 0;
  virtual void RemoveCalculateListener(THostOwner owner) = 0;
};
