#pragma once

#include <optional>
#include <string>

#include "platform/DateTime.h"
#include "platform/Export.h"

// Display patterns as the widget toolkit applies them.
namespace dfmt {

// Number patterns: "#,##0", "#,##0.#######", "#,##0.######", "#,##0.##",
// "#,##0.00#####", "0.########": grouping when the pattern has ",", "0"
// digits always shown, "#" digits only when not zero; rounded half away from
// zero to the pattern's last decimal.
ORDERDESK_API std::string FormatFloat(const std::string& pattern, double value);

// Date/time patterns: "yyyy/mm/dd", "yyyy-MM-dd", "yyyymmdd", "yyyMMdd"
// (four-digit year), "hhmmss", "hh:mm:ss", "mmssnnn". "mm" right after "hh"
// is minutes, elsewhere months (as the toolkit reads it); "nn" minutes.
ORDERDESK_API std::string FormatDateTime(const std::string& pattern, const TDateTime& value);
ORDERDESK_API std::string FormatDate(const std::string& pattern, const TDate& value);
ORDERDESK_API std::string FormatTime(const std::string& pattern, const TTime& value);

// Reads a date written in a pattern of the list above; none when it does
// not match or is not a real date.
ORDERDESK_API std::optional<TDate> ParseDate(const std::string& pattern, const std::string& text);
ORDERDESK_API std::optional<TTime> ParseTime(const std::string& pattern, const std::string& text);

}  // namespace dfmt
