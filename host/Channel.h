#pragma once

#include "host/Callbacks.h"
#include "host/Service.h"
#include "platform/Export.h"

// Event-channel message identifiers the module uses.
inline constexpr int MSG_TAKE_ORDER_ACTION = 18011;
inline constexpr int MSG_ORDER_PROMPT = 18023;
inline constexpr int MSG_RISK_PROMPT = 18030;
inline constexpr int MSG_CALCULATED_ORDER = 18031;

class ORDERDESK_API TCustomGlobalChannelManager {
  ORDERDESK_HOST_SERVICE(TCustomGlobalChannelManager)
 public:
  virtual void Subscribe(int messageID, THostNotify handler, THostOwner owner) = 0;
  virtual void Unsubscribe(int messageID, THostOwner owner) = 0;
  // Calls every subscriber of the message with (null, data).
  virtual void Broadcast(int messageID, void* data) = 0;
};
