/*
 * Covers the text helpers, TDate day arithmetic, the replaceable clock and the class registry. The
 * parsers return the given default unless the whole trimmed text is a number of the asked kind.
 * Clock sources stay installed until an empty function is set. Registered classes are built by
 * name through a factory that receives the owner pointer.
 */
#include <gtest/gtest.h>

#include "platform/ClassRegistry.h"
#include "platform/DateTime.h"
#include "platform/Text.h"

namespace {

TEST(Text, ParsesNumbersOrFallsBack) {
  struct Case {
    const char* Text;
    int Int;
    double Float;
  };
  // ToIntDef takes only whole numbers within int range, so "1.5", "1e3" and 2147483648, one past
  // the int maximum, fall back to the default. ToFloatDef accepts decimals and exponents but
  // refuses "inf" and "nan". Surrounding spaces and a single sign are allowed; "+-1" is not.
  const Case cases[] = {
      {"42", 42, 42},    {" -7 ", -7, -7}, {"+5", 5, 5},
      {"1.5", -1, 1.5},  {"", -1, -1},     {"-", -1, -1},
      {"12abc", -1, -1}, {"+-1", -1, -1},  {"2147483648", -1, 2147483648.0},
      {"1e3", -1, 1000}, {"inf", -1, -1},  {"nan", -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::ToIntDef(c.Text, -1), c.Int) << '"' << c.Text << '"';
    EXPECT_EQ(text::ToFloatDef(c.Text, -1), c.Float) << '"' << c.Text << '"';
  }
}

TEST(Text, SwitchesAmpersandsAndFormat) {
  EXPECT_TRUE(text::IsSwitchOff("No"));
  EXPECT_TRUE(text::IsSwitchOff("n"));
  // Empty text does not count as a switch turned off.
  EXPECT_FALSE(text::IsSwitchOff(""));
  EXPECT_FALSE(text::IsSwitchOff("Y"));
  // Every '&' is doubled, including ones that are already doubled, so "&&" becomes four.
  EXPECT_EQ(text::DoubleAmpersands("A&B&&C"), "A&&B&&&&C");
  EXPECT_EQ(text::Format("%s - %s", {"0005.HK", "HSBC"}), "0005.HK - HSBC");
  // A missing argument prints as empty text, and "%%" prints one '%'.
  EXPECT_EQ(text::Format("%s(%s) 100%%", {"a"}), "a() 100%");
  // Only ASCII letters change case; the accented letter is kept as it is.
  EXPECT_EQ(text::UpperCase("abc-xyz é"), "ABC-XYZ é");
  EXPECT_EQ(text::Trim(" \t x y \r\n"), "x y");
  // Inserted text is not searched again, so each of the three letters is replaced once and the
  // result has six.
  EXPECT_EQ(text::ReplaceAll("aaa", "a", "aa"), "aaaaaa");
}

TEST(DateTime, DayArithmeticAcrossMonthsYearsAndLeapDays) {
  // Day numbers count from 1970-01-01 as day 0.
  EXPECT_EQ(TDate({1970, 1, 1}).DayNumber(), 0);
  EXPECT_EQ((TDate{2024, 2, 28}.AddDays(1)), (TDate{2024, 2, 29}));
  EXPECT_EQ((TDate{2023, 2, 28}.AddDays(1)), (TDate{2023, 3, 1}));
  EXPECT_EQ((TDate{2024, 12, 31}.AddDays(1)), (TDate{2025, 1, 1}));
  EXPECT_EQ((TDate{2024, 1, 10}.AddDays(-40)), (TDate{2023, 12, 1}));
  // 1900 is not a leap year, so this round trip just after its February checks the century rule.
  EXPECT_EQ(TDate::FromDayNumber(TDate{1900, 3, 1}.DayNumber()), (TDate{1900, 3, 1}));
  EXPECT_TRUE((TDate{2000, 2, 29}.IsValid()));
  EXPECT_FALSE((TDate{1900, 2, 29}.IsValid()));
  EXPECT_FALSE((TDate{2024, 13, 1}.IsValid()));
  EXPECT_FALSE((TDate{2024, 1, 257}.IsValid()));  // no wrap-around to day 1
  EXPECT_FALSE(TDate{}.IsValid());
}

TEST(DateTime, ClockSourcesCanBeInstalledAndRemoved) {
  const TDateTime fixed{{2024, 1, 10}, {10, 0, 0, 0}};
  clk::SetNowSource([&] { return fixed; });
  clk::SetTickSource([] { return 1234u; });
  EXPECT_EQ(clk::Now(), fixed);
  EXPECT_EQ(clk::Today(), fixed.Date);
  EXPECT_EQ(clk::GetTickCount(), 1234u);
  // Empty functions remove both fixed sources: Now then gives a valid date and the tick count is
  // no longer 1234.
  clk::SetNowSource({});
  clk::SetTickSource({});
  EXPECT_TRUE(clk::Now().Date.IsValid());
  EXPECT_NE(clk::GetTickCount(), 1234u);
}

TEST(ClassRegistry, CreatesRegisteredClassesByName) {
  struct TThing : TPersistent {
    void* Owner;
    explicit TThing(void* owner) : Owner(owner) {}
  };
  // The factory gets the owner pointer that CreateInstance is given and returns a new owning
  // pointer.
  registry::RegisterClass("TThing", [](void* owner) { return std::make_unique<TThing>(owner); });
  int owner = 0;
  auto made = registry::CreateInstance("TThing", &owner);
  ASSERT_NE(dynamic_cast<TThing*>(made.get()), nullptr);
  EXPECT_EQ(static_cast<TThing*>(made.get())->Owner, &owner);
  // An unknown name gives null, not an error.
  EXPECT_EQ(registry::CreateInstance("TNothing", nullptr), nullptr);
  registry::UnregisterClass("TThing");
  EXPECT_FALSE(registry::IsRegistered("TThing"));
}

}  // namespace
