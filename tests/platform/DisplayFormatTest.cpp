/*
 * Checks the dfmt helpers that turn numbers, dates and times into display text and read dates and
 * times back. Number cases are rows of TFloatCase that one loop runs, so a new case needs only a
 * new row. Date and time cases format one fixed moment under several patterns. The parse tests
 * expect a std::optional that is empty whenever the text cannot be read as a real date or time
 * under the pattern.
 */
#include "platform/DisplayFormat.h"

#include <gtest/gtest.h>

namespace {

// One row of the number table: the pattern given to FormatFloat, the value, and the exact text it
// must produce.
struct TFloatCase {
  const char* Pattern;
  double Value;
  const char* Expected;
};

// Rounding goes half away from zero at the last place the pattern allows: 999.5 under "#,##0"
// gives "1,000", and -0.4 gives "0" with no minus sign. The doubles 1.005 and 2.675 lie slightly
// below their halves, yet two places must still give 1.01 and 2.68. Optional '#' places drop
// trailing zeros, so 99.9999995 to six places prints "100".
TEST(DisplayFormat, FormatsNumbersAsTheDialogsPatternsDo) {
  const TFloatCase cases[] = {
      // grouping, whole numbers, half away from zero
      {"#,##0", 0, "0"},
      {"#,##0", 1234567, "1,234,567"},
      {"#,##0", 999.5, "1,000"},
      {"#,##0", 0.5, "1"},
      {"#,##0", -0.5, "-1"},
      {"#,##0", -0.4, "0"},
      {"#,##0", -1234.5, "-1,235"},
      {"#,##0", 2000000000, "2,000,000,000"},
      {"#,##0", 1e20, "100,000,000,000,000,000,000"},
      {"#,##0", 123, "123"},
      {"#,##0", 1000, "1,000"},
      // optional decimals
      {"#,##0.#######", 12.5, "12.5"},
      {"#,##0.#######", 1234.123456789, "1,234.1234568"},
      {"#,##0.#######", 0.00000005, "0.0000001"},
      {"#,##0.#######", 1e-8, "0"},
      {"#,##0.#######", -1e-8, "0"},
      {"#,##0.#######", 0.1 + 0.2, "0.3"},
      {"#,##0.######", 99.9999995, "100"},
      {"#,##0.######", -0.0000004, "0"},
      {"#,##0.##", 1.005, "1.01"},
      {"#,##0.##", 2.675, "2.68"},
      {"#,##0.##", -2.675, "-2.68"},
      {"#,##0.##", 0.125, "0.13"},
      {"#,##0.##", 1234567.891, "1,234,567.89"},
      {"#,##0.##", 5, "5"},
      // mandatory decimals before optional ones
      {"#,##0.00#####", 0, "0.00"},
      {"#,##0.00#####", 1.5, "1.50"},
      {"#,##0.00#####", 1234.123456789, "1,234.1234568"},
      {"#,##0.00#####", -0.001, "-0.001"},
      // no grouping
      {"0.########", 1e-8, "0.00000001"},
      {"0.########", 1234567.5, "1234567.5"},
      {"0.########", 0, "0"},
      {"0.########", -0.000000004, "0"},
      {"0.########", 12.345678905, "12.34567891"},
      // no pattern: the general form
      {"", 1234.5, "1234.5"},
      {"", -0.0, "0"},
  };
  // The pattern and value go into the failure message so a failing row can be found.
  for (const TFloatCase& c : cases) {
    EXPECT_EQ(dfmt::FormatFloat(c.Pattern, c.Value), c.Expected)
        << c.Pattern << " with " << c.Value;
  }
}

TEST(DisplayFormat, FormatsDatesAndTimes) {
  // The fixed moment is 2024-03-07 09:05:04. Its time has a fourth field of 12 that none of the
  // patterns prints. Each field below ten checks the zero padding.
  const TDateTime at{{2024, 3, 7}, {9, 5, 4, 12}};
  EXPECT_EQ(dfmt::FormatDateTime("yyyy/mm/dd", at), "2024/03/07");
  EXPECT_EQ(dfmt::FormatDateTime("yyyy-MM-dd", at), "2024-03-07");
  EXPECT_EQ(dfmt::FormatDateTime("yyyymmdd", at), "20240307");
  // "yyy" and "MM" must read as the four-digit year and the month, giving the same text as
  // "yyyymmdd".
  EXPECT_EQ(dfmt::FormatDateTime("yyyMMdd", at), "20240307");
  // "yy" keeps the last two digits of the year, so 2024 prints as 24.
  EXPECT_EQ(dfmt::FormatDateTime("yymmdd", at), "240307");
  // After "hh", "mm" means minutes, so 9, 5 and 4 print as 090504.
  EXPECT_EQ(dfmt::FormatDateTime("hhmmss", at), "090504");
  EXPECT_EQ(dfmt::FormatDateTime("hh:mm:ss", at), "09:05:04");
  EXPECT_EQ(dfmt::FormatDateTime("yyyy/mm/dd hh:mm:ss", at), "2024/03/07 09:05:04");
  // Month, second, then minute: the "mm" leads, so it is the month.
  EXPECT_EQ(dfmt::FormatDateTime("mmssnnn", at), "030405");
  // With two-digit fields the same rule gives month 12, seconds 58 and minutes 59, which print as
  // 125859.
  EXPECT_EQ(dfmt::FormatDateTime("mmssnnn", {{2024, 12, 31}, {23, 59, 58, 0}}), "125859");
  // A year below 1000 is padded to four digits, so 987 prints as 0987.
  EXPECT_EQ(dfmt::FormatDate("yyyMMdd", {987, 1, 2}), "09870102");
  EXPECT_EQ(dfmt::FormatTime("hhmmss", {23, 0, 9, 0}), "230009");
}

TEST(DisplayFormat, ReadsDatesBack) {
  EXPECT_EQ(dfmt::ParseDate("yyyy/mm/dd", "2024/03/07"), (TDate{2024, 3, 7}));
  // A one-digit month and day are accepted even though the pattern shows two.
  EXPECT_EQ(dfmt::ParseDate("yyyy/mm/dd", "2024/3/7"), (TDate{2024, 3, 7}));
  // 2024 is a leap year, so February 29 parses; the 2023 date in the list below does not.
  EXPECT_EQ(dfmt::ParseDate("yyyy-MM-dd", "2024-02-29"), (TDate{2024, 2, 29}));
  EXPECT_EQ(dfmt::ParseDate("yyyymmdd", "20231231"), (TDate{2023, 12, 31}));
  EXPECT_EQ(dfmt::ParseDate("yyyMMdd", "20240101"), (TDate{2024, 1, 1}));

  // Each text fails for its own reason: it is empty, the month is 13 or 0, the day is past the end
  // of its month, text trails the date, the separator is wrong, the day is missing, or it holds
  // letters.
  const char* bad[] = {"",         "2024/13/01", "2023/02/29", "2024/03/07x", "2024-03-07",
                       "2024/03/", "abcd/ef/gh", "2024/00/10", "2024/04/31"};
  for (const char* text : bad) {
    EXPECT_FALSE(dfmt::ParseDate("yyyy/mm/dd", text).has_value()) << text;
  }
  // Seven digits cannot fill the eight fixed digits the pattern needs.
  EXPECT_FALSE(dfmt::ParseDate("yyyymmdd", "2024317").has_value());
  // A pattern with only time fields gives no date.
  EXPECT_FALSE(dfmt::ParseDate("hhmmss", "120000").has_value());
}

TEST(DisplayFormat, ReadsTimesBack) {
  EXPECT_EQ(dfmt::ParseTime("hh:mm:ss", "09:05:04"), (TTime{9, 5, 4, 0}));
  EXPECT_EQ(dfmt::ParseTime("hhmmss", "235959"), (TTime{23, 59, 59, 0}));
  // Hours must be 0 to 23 and minutes 0 to 59.
  EXPECT_FALSE(dfmt::ParseTime("hh:mm:ss", "24:00:00").has_value());
  EXPECT_FALSE(dfmt::ParseTime("hh:mm:ss", "12:60:00").has_value());
  // Five digits are one short of the six the pattern needs.
  EXPECT_FALSE(dfmt::ParseTime("hhmmss", "12345").has_value());
  EXPECT_FALSE(dfmt::ParseTime("hh:mm:ss", "noon").has_value());
}

}  // namespace
