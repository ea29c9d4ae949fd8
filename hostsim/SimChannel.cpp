/*
 * Records the module's subscriptions, unsubscriptions and broadcasts in the effect log. It
 * delivers broadcasts and raised events to each message id's handlers in subscription order. A
 * broadcast is logged before its handlers run, so any effects they cause follow it in the log.
 */
#include "hostsim/SimChannel.h"

#include <algorithm>

#include "host/TakeActionRecord.h"

namespace hostsim {

bool TSimChannel::CarriesActionRecord(int messageID) {
  return messageID == MSG_TAKE_ORDER_ACTION || messageID == MSG_ORDER_PROMPT ||
         messageID == MSG_RISK_PROMPT || messageID == MSG_CALCULATED_ORDER;
}

void TSimChannel::Raise(int messageID, void* data) {
  auto it = FSubscribers.find(messageID);
  if (it == FSubscribers.end()) return;
  // A handler may subscribe or unsubscribe while it runs.
  const auto subscribers = it->second;
  for (const TSubscriber& subscriber : subscribers) {
    // Each handler is checked against the live list, so one removed by an earlier handler in the
    // same raise is skipped, and one added during the raise waits for the next raise.
    const auto& now = FSubscribers[messageID];
    const bool stillThere = std::any_of(
        now.begin(), now.end(), [&](const TSubscriber& s) { return s.Owner == subscriber.Owner; });
    if (stillThere && subscriber.Handler) subscriber.Handler(nullptr, data);
  }
}

std::size_t TSimChannel::SubscriberCount(int messageID) const {
  auto it = FSubscribers.find(messageID);
  return it == FSubscribers.end() ? 0 : it->second.size();
}

void TSimChannel::Subscribe(int messageID, THostNotify handler, THostOwner owner) {
  // Duplicates are kept: an owner that subscribes twice is called twice per raise, and one
  // Unsubscribe removes both entries.
  FSubscribers[messageID].push_back({owner, std::move(handler)});
  TEffect effect;
  effect.Kind = TEffectKind::Subscribe;
  effect.Code = messageID;
  FLog.Add(std::move(effect));
}

void TSimChannel::Unsubscribe(int messageID, THostOwner owner) {
  auto it = FSubscribers.find(messageID);
  if (it != FSubscribers.end()) {
    std::erase_if(it->second, [owner](const TSubscriber& s) { return s.Owner == owner; });
  }
  TEffect effect;
  effect.Kind = TEffectKind::Unsubscribe;
  effect.Code = messageID;
  FLog.Add(std::move(effect));
}

void TSimChannel::Broadcast(int messageID, void* data) {
  TEffect effect;
  effect.Kind = TEffectKind::Broadcast;
  effect.Code = messageID;
  if (data && CarriesActionRecord(messageID)) {
    const auto* record = static_cast<const TOrderTakeActionRecord*>(data);
    effect.HasRecord = true;
    effect.Record = *record;
    effect.Record.Order = nullptr;
    effect.Order = Snapshot(record->Order);
  }
  FLog.Add(std::move(effect));
  Raise(messageID, data);
}

}  // namespace hostsim
