#pragma once

#include <string>

// How the confirmation frames write order values, named once.

// Expiry and send dates as the order and the dialogs carry them.
inline constexpr const char* kOrderDatePattern = "yyyy/mm/dd";
// The largest quantity the quantity editor takes.
inline constexpr double kMaxQuantity = 2000000000.0;

// A price as the formatter shows prices of the symbol.
std::string FormatPrice(double price, const std::string& symbol);
