#pragma once

#include <optional>
#include <string>

#include "host/Order.h"

// The transaction fee rate (in percent) that fund and bond orders carry as
// the order attribute "TRANSFEE", and whether the instrument lets the user
// edit it.
namespace fee {

inline constexpr const char* AttributeKey = "TRANSFEE";

// Whether a side may edit the fee under an instrument's fee mode (field
// 3605); no mode at all leaves both sides free. Side 0 is buy (subscription),
// any other sell (redemption).
bool IsEditable(std::optional<int> feeMode, int side);
// The same for an order, by the mode on its instrument's record; without an
// order both sides may edit.
bool IsEditable(const TCustomOrder* order);

// A user of type 2 never edits the fee, whatever the instrument says.
bool IsLockedForUser();

// The order's fee rate: the attribute read as a number, 0 when absent or not
// a number.
double Rate(const TCustomOrder& order);
// A fee rate as it is written back into the order and shown (without "%").
std::string RateText(double rate);
// Writes the rate into the order when the user changed it, or when the order
// carries none yet: a fund or bond order always goes out with its fee.
void WriteRate(TCustomOrder& order, double rate, bool changed);

}  // namespace fee
