#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Calendar values the dialogs work with; no time zone (local time).
struct TDate {
  int Year = 0, Month = 0, Day = 0;
  auto operator<=>(const TDate&) const = default;
  bool IsValid() const;
  // Days since 1970-01-01.
  std::int64_t DayNumber() const;
  static TDate FromDayNumber(std::int64_t days);
  TDate AddDays(int days) const;
};

struct TTime {
  int Hour = 0, Minute = 0, Second = 0, Msec = 0;
  auto operator<=>(const TTime&) const = default;
};

struct TDateTime {
  TDate Date;
  TTime Time;
  auto operator<=>(const TDateTime&) const = default;
};

namespace clk {

// The current local date and time. The host may install its own source (a
// simulated host fixes "now"); by default it is the system clock.
TDateTime Now();
inline TDate Today() {
  return Now().Date;
}
void SetNowSource(std::function<TDateTime()> source);  // empty: system clock

// Milliseconds since an arbitrary start; injectable for tests.
std::uint64_t GetTickCount();
void SetTickSource(std::function<std::uint64_t()> source);  // empty: steady clock

}  // namespace clk
