/*
 * Provides string helpers for trimming, ASCII upper-casing, replacement, "%s" formatting and
 * number parsing. The three number conversions share ParseWhole, which accepts only a trimmed text
 * that std::from_chars reads to its end, and otherwise returns the caller's fallback.
 */
#include "platform/Text.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace text {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The whole trimmed text as a number (an optional leading "+" allowed), or
// the fallback; infinities and NaN are no numbers here.
template <class T>
T ParseWhole(const std::string& s, T fallback) {
  const std::string t = Trim(s);
  const char* begin = t.data();
  const char* end = t.data() + t.size();
  // std::from_chars does not accept a leading "+", so one is skipped here.
  if (begin != end && *begin == '+') ++begin;
  // A sign on its own, or "+-1", is not a number.
  if (begin == end || (begin != t.data() && *begin == '-')) return fallback;
  T value{};
  // from_chars ignores the locale. "1,5" stops at "," and yields the fallback, as "1.5" does for
  // an int. An out-of-range integer such as "99999999999" for int sets an error code.
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end) return fallback;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars reads "inf" and "nan" as numbers, and these are turned away here.
    if (!std::isfinite(value)) return fallback;
  }
  return value;
}

}  // namespace

std::string DoubleAmpersands(const std::string& s) {
  return ReplaceAll(s, "&", "&&");
}

std::string Trim(const std::string& s) {
  std::size_t first = 0;
  // Only space, tab, CR and LF count as blanks.
  std::size_t last = s.size();
  while (first < last && IsBlank(s[first])) ++first;
  while (last > first && IsBlank(s[last - 1])) --last;
  return s.substr(first, last - first);
}

std::string UpperCase(const std::string& s) {
  std::string result = s;
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

int ToIntDef(const std::string& s, int fallback) {
  return ParseWhole(s, fallback);
}

std::int64_t ToInt64Def(const std::string& s, std::int64_t fallback) {
  return ParseWhole(s, fallback);
}

double ToFloatDef(const std::string& s, double fallback) {
  return ParseWhole(s, fallback);
}

bool IsSwitchOff(const std::string& s) {
  // An empty text counts as on.
  return !s.empty() && (s[0] == 'n' || s[0] == 'N');
}

std::string ReplaceAll(std::string s, const std::string& what, const std::string& with) {
  // An empty search text would be found at the same position forever.
  if (what.empty()) return s;
  std::size_t pos = 0;
  while ((pos = s.find(what, pos)) != std::string::npos) {
    s.replace(pos, what.size(), with);
    // Skipping past the inserted text keeps "&" to "&&" from replacing its own output again.
    pos += with.size();
  }
  return s;
}

// "%s" takes the next argument and "%%" gives "%"; any other "%" is copied as is, and extra
// arguments are dropped. Format("%s - %s", {"a", "b"}) gives "a - b".
std::string Format(const char* pattern, std::initializer_list<std::string> args) {
  std::string result;
  auto next = args.begin();
  for (const char* p = pattern; *p != '\0'; ++p) {
    if (p[0] == '%' && p[1] == 's') {
      // A missing argument reads as empty rather than running off the list.
      if (next != args.end()) result += *next++;
      ++p;
    } else if (p[0] == '%' && p[1] == '%') {
      result += '%';
      ++p;
    } else {
      result += *p;
    }
  }
  return result;
}

}  // namespace text
