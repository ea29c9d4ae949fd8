/*
 * Checks gtd::WithQuantity, which rewrites the third comma field as the fourth plus the quantity
 * and pads short records with zeros. It fills an empty first field with the given date. It returns
 * the record unchanged for a fractional quantity or a sum past 64 bits.
 */
#include <gtest/gtest.h>

#include "confirm/GtdRecord.h"

namespace {

TEST(GtdRecordTest, ThirdFieldIsTheFourthPlusTheQuantity) {
  struct TCase {
    const char* Name;
    const char* Record;
    double Quantity;
    const char* Expected;
  };
  const TCase cases[] = {
      {"five fields", "A,B,1,2,3", 500, "A,B,502,2,3"},
      {"two fields", "A,B", 500, "A,B,500,0,0"},
      {"empty first field", ",B,1,7,3", 10, "2024/01/10,B,17,7,3"},
      {"fourth not a number", "A,B,1,x,3", 10, "A,B,10,x,3"},
      {"extra fields kept", "A,B,1,2,3,EXTRA", 10, "A,B,12,2,3,EXTRA"},
      {"beyond 32 bits", "A,B,1,2,3", 3000000000.0, "A,B,3000000002,2,3"},
      {"empty record", "", 10, ""},
      {"not a whole quantity", "A,B,1,2,3", 1.5, "A,B,1,2,3"},
      {"sum beyond 64 bits", "A,B,1,9223372036854775807,3", 10, "A,B,1,9223372036854775807,3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(gtd::WithQuantity(c.Record, c.Quantity, "2024/01/10"), c.Expected) << c.Name;
}

}  // namespace
