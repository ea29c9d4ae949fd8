/*
 * Checks how symbol::InstrumentClass sorts an instrument from its record: a fund needs type "10"
 * with the flag set, a bond type "6" with the flag set, and every other record, or a symbol with
 * no record, is Other.
 */
#include "host/SymbolInfo.h"

#include "support/HostFixture.h"

namespace {

class SymbolInfoTest : public HostFixture {};

// A flag padded with spaces still counts as set, while an empty or "0" flag, or a type that is not
// a number, falls back to Other.
TEST_F(SymbolInfoTest, FundsAndBondsNeedTheirTypeAndTheFlag) {
  struct Case {
    const char* type;
    const char* flag;
    symbol::TInstrumentClass expected;
  };
  const Case cases[] = {
      {"10", "1", symbol::TInstrumentClass::Fund},   {"10", " 1 ", symbol::TInstrumentClass::Fund},
      {"6", "1", symbol::TInstrumentClass::Bond},    {"10", "0", symbol::TInstrumentClass::Other},
      {"6", "", symbol::TInstrumentClass::Other},    {"1", "1", symbol::TInstrumentClass::Other},
      {"ten", "1", symbol::TInstrumentClass::Other},
  };
  for (const Case& c : cases) {
    AddInstrument("F.HK", "HKEX", "HKD", 1,
                  {{SymbolField::InstrumentType, c.type}, {SymbolField::FundFlag, c.flag}});
    EXPECT_EQ(symbol::InstrumentClass("F.HK"), c.expected) << c.type << "/" << c.flag;
  }
  EXPECT_EQ(symbol::InstrumentClass("NONE.HK"), symbol::TInstrumentClass::Other);
}

}  // namespace
