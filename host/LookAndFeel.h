/*
 * Declares the host's color service and the palette indexes for buy and sell, with colors as
 * 0xRRGGBB.
 */
#pragma once

#include <cstdint>

#include "host/Service.h"
#include "platform/Export.h"

using TColor = std::uint32_t;  // 0xRRGGBB

inline constexpr int COLOR_BUY = 7;
inline constexpr int COLOR_SELL = 9;

class ORDERDESK_API TCustomLookAndFeelService {
  ORDERDESK_HOST_SERVICE(TCustomLookAndFeelService)
 public:
  virtual TColor GetColor(int index, int variant) = 0;
};
