#include "platform/DateTime.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace {

namespace chr = std::chrono;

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
  // Range first: chrono's month and day keep only the low bits of a number.
  return Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 && Day <= 31 &&
         chr::year_month_day(chr::year(Year), chr::month(Month), chr::day(Day)).ok();
}

// Days of the proleptic Gregorian calendar since 1970-01-01. Out-of-range
// months and days carry over (month 13 is January of the next year, day 0
// the last day of the month before), as in the date arithmetic of the host.
std::int64_t TDate::DayNumber() const {
  const chr::year_month month =
      chr::year_month(chr::year(Year), chr::January) + chr::months(Month - 1);
  const chr::sys_days first = month / chr::day(1);
  return (first + chr::days(Day - 1)).time_since_epoch().count();
}

TDate TDate::FromDayNumber(std::int64_t days) {
  const chr::year_month_day date{chr::sys_days(chr::days(days))};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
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
