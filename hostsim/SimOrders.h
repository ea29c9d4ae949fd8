#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/AttrData.h"
#include "host/OrderActionManager.h"
#include "host/OrderAdapter.h"
#include "hostsim/EffectLog.h"
#include "hostsim/Listeners.h"

namespace hostsim {

// The display texts the order store renders for an order.
enum class TOrderText { Type, TIF, Status, Side, Currency, Remark, PromptRemark };

// The order store: live orders (owned here), their display texts, and the
// order, rejected-request and calculation listeners.
class TSimOrderStore : public TCustomOrderAdapter, public TCallRecorder {
 public:
  // World. A live order with this number; the store owns it.
  TCustomClientOrder& AddOrder(const std::string& orderNo);
  TCustomClientOrder& AddOrder(std::unique_ptr<TCustomClientOrder> order);
  // A child of a work parent: stored here, listed by the parent, with its
  // ParentOrderNo and the work parent/child property bits set.
  TCustomClientOrder& AddChildOrder(TCustomClientOrder& parent, const std::string& childNo);
  void RemoveOrder(const std::string& orderNo);
  std::size_t OrderCount() const { return FOrders.size(); }
  // A display text for one order (by order number) instead of the composed
  // one: in the given language (LANG_ENGLISH, LANG_CHINESE) or, with 0, in
  // every language that has no text of its own.
  void SetOrderText(const std::string& orderNo, TOrderText which, const std::string& text,
                    int language = 0);

  // The host telling its listeners: an order update, a rejected request, a
  // calculation result. The data is passed as it is (borrowed).
  void PushOrderUpdate(TCustomOrder& order) { FOrderListeners.Fire(this, &order); }
  void PushRejectedRequest(TCustomAttrData& request) { FErrorListeners.Fire(this, &request); }
  void PushCalculateResult(TCustomOrder& order) { FCalculateListeners.Fire(this, &order); }
  std::size_t OrderListenerCount() const { return FOrderListeners.Count(); }
  std::size_t ErrorListenerCount() const { return FErrorListeners.Count(); }
  std::size_t CalculateListenerCount() const { return FCalculateListeners.Count(); }
  int NewOrderCount() const { return FNewOrders; }

  std::unique_ptr<TCustomClientOrder> NewOrder() override;
  TCustomClientOrder* FindOrder(const std::string& orderNo) override;

  // Composed from the resource texts of the current language unless a test
  // set the text for the order.
  std::string GetOrderTypeText(const TCustomOrder& order) override;
  std::string GetOrderTIFText(const TCustomOrder& order) override;
  std::string GetOrderStatusText(const TCustomOrder& order) override;
  std::string GetSideText(const TCustomOrder& order) override;
  std::string GetOrderCurrency(const TCustomOrder& order) override;
  std::string GetOrderRemark(const TCustomOrder& order) override;
  std::string GetPromptRemark(const TCustomOrder& order) override;

  void AddOrderListener(THostNotify callback, THostOwner owner) override {
    RecordCall("AddOrderListener");
    FOrderListeners.Add(std::move(callback), owner);
  }
  void RemoveOrderListener(THostOwner owner) override {
    RecordCall("RemoveOrderListener");
    FOrderListeners.Remove(owner);
  }
  void AddErrorOrderListener(THostNotify callback, THostOwner owner) override {
    RecordCall("AddErrorOrderListener");
    FErrorListeners.Add(std::move(callback), owner);
  }
  void RemoveErrorOrderListener(THostOwner owner) override {
    RecordCall("RemoveErrorOrderListener");
    FErrorListeners.Remove(owner);
  }
  void AddCalculateListener(THostNotify callback, THostOwner owner) override {
    RecordCall("AddCalculateListener");
    FCalculateListeners.Add(std::move(callback), owner);
  }
  void RemoveCalculateListener(THostOwner owner) override {
    RecordCall("RemoveCalculateListener");
    FCalculateListeners.Remove(owner);
  }

 private:
  bool Override(const TCustomOrder& order, TOrderText which, std::string& text) const;

  std::vector<std::unique_ptr<TCustomClientOrder>> FOrders;
  std::map<std::string, std::map<TOrderText, std::map<int, std::string>>> FTexts;
  TListenerList FOrderListeners;
  TListenerList FErrorListeners;
  TListenerList FCalculateListeners;
  int FNewOrders = 0;
};

// An exchange order under an order (field 7 = its number), and a trade under
// an exchange order (field 8 = its number). The parent owns them.
TCustomOrder& AddExchangeOrder(TCustomOrder& order, const std::string& exchangeOrderNo);
TCustomOrder& AddTrade(TCustomOrder& exchangeOrder, const std::string& tradeNo);

// The order server: every action is recorded with a snapshot of the order as
// sent, and answered as scripted (accepted unless told otherwise).
class TSimOrderServer : public TCustomOrderActionManager {
 public:
  // Runs while the action is handled, after it was recorded; returns the
  // answer. It may push listener events (a calculation result, say).
  using TScript = std::function<bool(TCustomOrder& order)>;

  explicit TSimOrderServer(TEffectLog& log) : FLog(log) {}

  void SetAnswer(int action, bool accepted) { FAnswers[action] = accepted; }
  // The answer to the n-th request (from 1, counting every action sent),
  // over the answer by action code. A refusal may carry an error code and
  // text, written into the order the module sent, as the server reports it.
  struct TRequestAnswer {
    bool Accepted = true;
    int ErrorCode = 0;
    std::string ErrorText;
  };
  void SetRequestAnswer(int request, TRequestAnswer answer) { FRequestAnswers[request] = answer; }
  void SetDefaultAnswer(bool accepted) { FDefaultAnswer = accepted; }
  void SetScript(int action, TScript script) { FScripts[action] = std::move(script); }

  bool DoOrderAction(void* sender, TCustomOrder* order, int action, bool confirmed) override;

 private:
  TEffectLog& FLog;
  bool FDefaultAnswer = true;
  std::map<int, bool> FAnswers;
  std::map<int, TScript> FScripts;
  std::map<int, TRequestAnswer> FRequestAnswers;
  int FRequests = 0;
};

}  // namespace hostsim
