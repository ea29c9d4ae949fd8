/*
 * Decides whether an order's fee rate may be edited, from the user type and the instrument's
 * fee-mode bits, and reads and writes that rate as the "TRANSFEE" attribute using the host
 * formatter.
 */
#include "confirm/TransactionFee.h"

#include "host/AttrData.h"
#include "host/Formatter.h"
#include "host/SymbolInfo.h"
#include "host/UserProfile.h"
#include "platform/Text.h"

namespace fee {

namespace {

constexpr int PerSide = 0x20;
constexpr int BuyMayEdit = 0x02;
constexpr int SellMayEdit = 0x04;
constexpr int Locked = 0x10;

}  // namespace

bool IsEditable(std::optional<int> feeMode, int side) {
  if (!feeMode) return true;
  const int mode = *feeMode;
  // The per-side bit is tested before the lock bit: mode 0x22 lets buy edit but not sell, and 0x30
  // locks both sides because neither side bit is set.
  if (mode & PerSide) return (mode & (side == 0 ? BuyMayEdit : SellMayEdit)) != 0;
  if (mode & Locked) return false;
  // Any other mode than 0 is one this dialog does not know: it locks.
  return mode == 0;
}

bool IsEditable(const TCustomOrder* order) {
  if (!order) return true;
  const auto* record = symbol::Record(order->Symbol());
  if (!record || !record->HasRecordField(SymbolField::TransactionFeeMode))
    return IsEditable(std::nullopt, order->Side());
  // A mode field that does not parse reads as 0, which leaves both sides free.
  return IsEditable(text::ToIntDef(record->GetRecordField(SymbolField::TransactionFeeMode), 0),
                    order->Side());
}

bool IsLockedForUser() {
  return TCustomUserAppProfile::GetInstance()->GetUserType() == 2;
}

double Rate(const TCustomOrder& order) {
  return text::ToFloatDef(order.GetAttribute(AttributeKey), 0);
}

std::string RateText(double rate) {
  return TCustomFormatter::GetInstance()->FormatValue(rate, FormatKind::FeeRate, "", true, 0);
}

void WriteRate(TCustomOrder& order, double rate, bool changed) {
  if (changed || order.GetAttribute(AttributeKey).empty())
    order.SetAttribute(AttributeKey, RateText(rate));
}

}  // namespace fee
