#pragma once

#include <map>
#include <set>

#include "host/Channel.h"
#include "hostsim/EffectLog.h"

namespace hostsim {

// The event channel. The module's subscriptions, unsubscriptions and
// broadcasts are recorded; Raise is the host (or another view) sending an
// event, which is input, not an effect.
class TSimChannel : public TCustomGlobalChannelManager {
 public:
  explicit TSimChannel(TEffectLog& log) : FLog(log) {}

  // Messages whose data is a TOrderTakeActionRecord: their broadcasts are
  // recorded with a copy of the record and a snapshot of its order.
  static bool CarriesActionRecord(int messageID);

  // Calls every subscriber of the message with (null, data); not recorded.
  void Raise(int messageID, void* data);
  std::size_t SubscriberCount(int messageID) const;

  void Subscribe(int messageID, THostNotify handler, THostOwner owner) override;
  void Unsubscribe(int messageID, THostOwner owner) override;
  void Broadcast(int messageID, void* data) override;

 private:
  struct TSubscriber {
    THostOwner Owner;
    THostNotify Handler;
  };
  TEffectLog& FLog;
  std::map<int, std::vector<TSubscriber>> FSubscribers;
};

}  // namespace hostsim
