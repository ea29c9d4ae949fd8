#include "platform/DateTime.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace {

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::function<TDateTime()>& NowSource() {
  static std::function<TDateTime()> source;
  return source;
}

std::function<std::uint64_t()>& TickSource() {
  static std::function<std::uint64_t()> source;
  return source;
}

TDateTime SystemNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto msec =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  TDateTime result;
  result.Date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  result.Time = {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(msec)};
  return result;
}

}  // namespace

bool TDate::IsValid() const {
  return Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 &&
         Day <= DaysInMonth(Year, Month);
}

// Proleptic Gregorian day count (H. Hinnant's days_from_civil).
std::int64_t TDate::DayNumber() const {
  const std::int64_t y = Month <= 2 ? Year - 1 : Year;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (Month + 9) % 12;
  const std::int64_t doy = (153 * mp + 2) / 5 + Day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

TDate TDate::FromDayNumber(std::int64_t days) {
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

TDate TDate::AddDays(int days) const {
  return FromDayNumber(DayNumber() + days);
}

namespace clk {

TDateTime Now() {
  const auto& source = NowSource();
  return source ? source() : SystemNow();
}

void SetNowSource(std::function<TDateTime()> source) {
  NowSource() = std::move(source);
}

std::uint64_t GetTickCount() {
  const auto& source = TickSource();
  if (source) return source();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

void SetTickSource(std::function<std::uint64_t()> source) {
  TickSource() = std::move(source);
}

}  // namespace clk
