#pragma once

#include <cstdint>
#include <string>

#include "platform/Export.h"

class TCustomOrder;

// Source view ids the module tells apart.
inline constexpr int VIEW_MARKET_MONITOR = 501;
inline constexpr int VIEW_POSITION = 602;
inline constexpr int VIEW_POSITION_2 = 604;
inline constexpr int VIEW_ORDER_TICKET = 401;

// The data of messages 18011, 18023, 18030 and 18031.
struct ORDERDESK_API TOrderTakeActionRecord {
  TCustomOrder* Order = nullptr;  // owned by the sender
  std::int32_t Action = 0;
  std::int32_t SourceViewID = 0;
  std::string Caption;
  bool Accepted = false;  // written back by the module
  std::int32_t Option = 0;
};
