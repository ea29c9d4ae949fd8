/*
 * Finds, reads and rewrites comma-separated tags in an instruction string. FindTag walks only item
 * starts and matches whole names through ItemName; PutTag splices newTag over the span FindTag
 * returns or appends it; the level and send-time readers cut the span's text and parse it with
 * Digits against fixed keys. SendTimeTag writes the same form ReadSendTime accepts.
 */
#include "confirm/InstructionTags.h"

#include <cstdio>

namespace instr {

namespace {

constexpr char kSeparator = ',';
constexpr std::string_view kLevelKey = "MO:Level=";
constexpr std::string_view kDateKey = "TTS:ACTDATE=";
constexpr std::string_view kTimeKey = "ACTTIME=";

// `count` digits at pos as a number; none unless all are digits.
std::optional<int> Digits(std::string_view s, std::size_t pos, std::size_t count) {
  // Rejects a window past the end before indexing; no call in this file asks for more than 4
  // digits, so value cannot overflow an int.
  if (pos > s.size() || s.size() - pos < count) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = s[pos + i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::size_t ItemEnd(std::string_view text, std::size_t pos) {
  const auto comma = text.find(kSeparator, pos);
  return comma == std::string_view::npos ? text.size() : comma;
}

}  // namespace

std::string_view ItemName(std::string_view text, std::size_t pos) {
  // "MO:Level=3" gives "MO" and "ACCT=DEMO1" gives "ACCT"; a position at the end of the text gives
  // an empty name.
  const auto end = text.find_first_of(":=,", pos);
  return text.substr(pos, (end == std::string_view::npos ? text.size() : end) - pos);
}

std::optional<TTagSpan> FindTag(std::string_view text, std::string_view name) {
  // The <= lets empty text be checked once as a single empty item; the loop stops after the item
  // that reaches the end.
  for (std::size_t pos = 0; pos <= text.size();) {
    const std::size_t end = ItemEnd(text, pos);
    if (ItemName(text, pos) == name) {
      TTagSpan span{pos, end};
      // The send time is written as two items: its date and its time.
      if (name == kSendTimeName && end < text.size() &&
          text.substr(end + 1, kTimeKey.size()) == kTimeKey)
        span.End = ItemEnd(text, end + 1);
      return span;
    }
    if (end == text.size()) break;
    pos = end + 1;
  }
  return std::nullopt;
}

std::string PutTag(std::string_view text, std::string_view name, std::string_view newTag) {
  const auto span = FindTag(text, name);
  std::string out;
  if (!span) {
    out.assign(text);
    // An empty text takes newTag alone, with no leading comma.
    if (!out.empty()) out += kSeparator;
    out += newTag;
    return out;
  }
  out.assign(text.substr(0, span->Begin));
  out += newTag;
  out += text.substr(span->End);
  return out;
}

bool HasLevelTag(std::string_view text) {
  return FindTag(text, kLevelName).has_value();
}

int ReadLevel(std::string_view text) {
  const auto span = FindTag(text, kLevelName);
  if (!span) return 0;
  const std::string_view tag = text.substr(span->Begin, span->End - span->Begin);
  if (tag.substr(0, kLevelKey.size()) != kLevelKey) return 0;
  // Only one digit is read, so "MO:Level=12" reads as 1, while "MO:Level" without "=" or "MO=5"
  // reads as 0.
  return Digits(tag, kLevelKey.size(), 1).value_or(0);
}

std::string LevelTag(int level) {
  return std::string(kLevelKey) + std::to_string(level);
}

bool HasSendTimeTag(std::string_view text) {
  return FindTag(text, kSendTimeName).has_value();
}

std::optional<TDateTime> ReadSendTime(std::string_view text) {
  const auto span = FindTag(text, kSendTimeName);
  if (!span) return std::nullopt;
  const std::string_view tag = text.substr(span->Begin, span->End - span->Begin);
  // Exactly "TTS:ACTDATE=" 8 digits "," "ACTTIME=" 6 digits.
  const std::size_t timeAt = kDateKey.size() + 8 + 1;
  // The date key is 12 characters, so the comma sits at index 20, "ACTTIME=" starts at 21 and the
  // whole tag is 35 characters long.
  if (tag.size() != timeAt + kTimeKey.size() + 6 || tag.substr(0, kDateKey.size()) != kDateKey ||
      tag[timeAt - 1] != kSeparator || tag.substr(timeAt, kTimeKey.size()) != kTimeKey)
    return std::nullopt;
  const std::size_t d = kDateKey.size(), t = timeAt + kTimeKey.size();
  const auto year = Digits(tag, d, 4), month = Digits(tag, d + 4, 2), day = Digits(tag, d + 6, 2);
  const auto hour = Digits(tag, t, 2), minute = Digits(tag, t + 2, 2),
             second = Digits(tag, t + 4, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  const TDate date{*year, *month, *day};
  // Digits alone accept month 13 or hour 24; these checks reject them.
  if (!date.IsValid() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  return TDateTime{date, TTime{*hour, *minute, *second, 0}};
}

std::string SendTimeTag(const TDateTime& when) {
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "TTS:ACTDATE=%04d%02d%02d,ACTTIME=%02d%02d%02d",
                when.Date.Year, when.Date.Month, when.Date.Day, when.Time.Hour, when.Time.Minute,
                when.Time.Second);
  return buffer;
}

bool IsSafeTagValue(std::string_view value) {
  return value.find_first_of(",=;") == std::string_view::npos;
}

}  // namespace instr
