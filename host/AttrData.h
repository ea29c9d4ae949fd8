#pragma once

#include <map>
#include <string>

#include "platform/Export.h"

// A record of numbered fields: an instrument's "PRCDDS" record, a query row or
// a rejected request. Fields are text; GetRecordFloat reads one as a number.
class ORDERDESK_API TCustomAttrData {
 public:
  TCustomAttrData() = default;
  virtual ~TCustomAttrData() = default;

  int RecordState() const { return FRecordState; }  // 1 = filled
  void SetRecordState(int state) { FRecordState = state; }

  bool HasRecordField(int id) const { return FFields.count(id) != 0; }
  // Empty when the field is missing.
  std::string GetRecordField(int id) const;
  // 0 when the field is missing or not a number.
  double GetRecordFloat(int id) const;
  void SetRecordField(int id, const std::string& value) { FFields[id] = value; }
  const std::map<int, std::string>& Fields() const { return FFields; }

 private:
  int FRecordState = 1;
  std::map<int, std::string> FFields;
};

// Field ids of the instrument record.
namespace SymbolField {
inline constexpr int MarketCode = 20;
inline constexpr int InstrumentType = 22;
inline constexpr int Currency = 23;
inline constexpr int LotSize = 24;
inline constexpr int InterestPeriodEnd = 540;
inline constexpr int SpreadTableID = 73;
inline constexpr int PriceMultiplier = 1504;
inline constexpr int FundFlag = 1508;
inline constexpr int MinimumParValue = 3401;
inline constexpr int ParValueStep = 3402;
inline constexpr int CouponRate = 3403;
inline constexpr int InterestPeriodStart = 3404;
inline constexpr int InterestDayBasis = 3405;
inline constexpr int TransactionFeeMode = 3605;
}  // namespace SymbolField
