#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Export.h"

// Calendar values the dialogs work with; no time zone (local time).
struct ORDERDESK_API TDate {
  int Year = 0, Month = 0, Day = 0;
  auto operator<=>(const TDate&) const = default;
  bool IsValid() const;
  // Days since 1970-01-01.
  std::int64_t DayNumber() const;
  static TDate FromDayNumber(std::int64_t days);
  TDate AddDays(int days) const;
};

struct ORDERDESK_API TTime {
  int Hour = 0, Minute = 0, Second = 0, Msec = 0;
  auto operator<=>(const TTime&) const = default;
};

struct ORDERDESK_API TDateTime {
  TDate Date;
  TTime Time;
  auto operator<=>(const TDateTime&) const = default;
};

namespace clk {

// The current local date and time. The host may install its own source (a
// simulated host fixes "now"); by default it is the system clock.
ORDERDESK_API TDateTime Now();
inline TDate Today() {
  return Now().Date;
}
ORDERDESK_API void SetNowSource(std::function<TDateTime()> source);  // empty: system clock

// Milliseconds since an arbitrary start; injectable for tests.
ORDERDESK_API std::uint64_t GetTickCount();
ORDERDESK_API void SetTickSource(std::function<std::uint64_t()> source);  // empty: steady clock

}  // namespace clk
