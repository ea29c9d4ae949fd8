/*
 * Declares the host's formatting service: FormatValue turns a number into text by kind and symbol,
 * and FormatNumber uses fixed or automatic decimals with optional digit grouping.
 */
#pragma once

#include <string>

#include "host/Service.h"
#include "platform/Export.h"

// Value kinds of FormatValue.
namespace FormatKind {
inline constexpr int Price = 1;
inline constexpr int FillPrice = 2;
inline constexpr int Amount = 3;
inline constexpr int Quantity = 4;
inline constexpr int ExchangeRate = 6;
inline constexpr int FeeRate = 7;
}  // namespace FormatKind

class ORDERDESK_API TCustomFormatter {
  ORDERDESK_HOST_SERVICE(TCustomFormatter)
 public:
  // kind takes one of the FormatKind constants.
  virtual std::string FormatValue(double value, int kind, const std::string& symbol,
                                  bool flag = true, int reserved = 0) = 0;
  // decimals < 0: as many as the value needs.
  virtual std::string FormatNumber(double value, int decimals, bool grouping) = 0;
};
