#include "platform/DisplayFormat.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace dfmt {

namespace {

// ---- numbers ---------------------------------------------------------------

struct TNumberPattern {
  std::string Prefix, Suffix;
  int MinIntDigits = 0;
  bool Grouping = false;
  int MinDecimals = 0;
  int MaxDecimals = 0;
};

bool IsNumberPlaceholder(char c) {
  return c == '0' || c == '#' || c == ',' || c == '.';
}

TNumberPattern ReadNumberPattern(const std::string& pattern) {
  TNumberPattern p;
  size_t first = 0;
  while (first < pattern.size() && !IsNumberPlaceholder(pattern[first])) ++first;
  size_t last = pattern.size();
  while (last > first && !IsNumberPlaceholder(pattern[last - 1])) --last;
  p.Prefix = pattern.substr(0, first);
  p.Suffix = pattern.substr(last);
  bool inDecimals = false;
  for (size_t i = first; i < last; ++i) {
    const char c = pattern[i];
    if (c == '.') {
      inDecimals = true;
    } else if (c == ',' && !inDecimals) {
      p.Grouping = true;
    } else if (c == '0' || c == '#') {
      if (!inDecimals) {
        if (c == '0') ++p.MinIntDigits;
      } else {
        ++p.MaxDecimals;
        // A '0' after a '#' still forces every place up to it.
        if (c == '0') p.MinDecimals = p.MaxDecimals;
      }
    }
  }
  return p;
}

// |value| rounded half away from zero to `decimals` places, as its integer
// digits (no leading zeros, maybe empty) and exactly `decimals` fraction
// digits. The value is first taken to 15 significant digits, the precision a
// double really holds, so that 1.005 rounds like the 1.005 the user typed and
// not like its binary neighbour 1.00499999999999989...
void RoundDecimal(double value, int decimals, std::string& intDigits, std::string& fraction) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p) {
    if (std::isdigit(static_cast<unsigned char>(*p))) digits += *p;
  }
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  int pointPos = exponent + 1;  // digits before the decimal point
  if (digits.find_first_not_of('0') == std::string::npos) pointPos = 1;

  const int keep = pointPos + decimals;
  if (keep < static_cast<int>(digits.size())) {
    const bool up = keep >= 0 && digits[keep] >= '5';
    digits.resize(keep < 0 ? 0 : keep);
    if (up) {
      int i = static_cast<int>(digits.size()) - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        digits.insert(digits.begin(), '1');
        ++pointPos;
      }
    }
  }
  // Lay the digits out around the point, padding with zeros on either side.
  if (pointPos < 0) {
    digits.insert(0, -pointPos, '0');
    pointPos = 0;
  }
  const int total = pointPos + decimals;
  if (static_cast<int>(digits.size()) < total) digits.append(total - digits.size(), '0');
  intDigits = digits.substr(0, pointPos);
  fraction = digits.substr(pointPos, decimals);
  const size_t nonZero = intDigits.find_first_not_of('0');
  intDigits = nonZero == std::string::npos ? std::string() : intDigits.substr(nonZero);
}

std::string Group(const std::string& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// ---- dates and times -------------------------------------------------------

enum class TField { Literal, Year, Month, Day, Hour, Minute, Second, Msec };

struct TElement {
  TField Field = TField::Literal;
  int Width = 0;     // digits written; 0: no padding
  std::string Text;  // the literal
  bool FourDigitYear = false;
};

// Splits a pattern the way the toolkit reads it: runs of one letter are a
// field; an "m" run right after an hour field (separators between them do not
// count) is minutes; text in quotes and every other character is literal.
std::vector<TElement> ReadDatePattern(const std::string& pattern) {
  std::vector<TElement> out;
  char lastLetter = 0;
  auto literal = [&out](const std::string& s) {
    if (!out.empty() && out.back().Field == TField::Literal) {
      out.back().Text += s;
    } else {
      out.push_back({TField::Literal, 0, s, false});
    }
  };
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == '"' || c == '\'') {
      const size_t end = pattern.find(c, i + 1);
      literal(pattern.substr(i + 1, (end == std::string::npos ? pattern.size() : end) - i - 1));
      i = end == std::string::npos ? pattern.size() : end + 1;
      continue;
    }
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (letter == 'M' && lastLetter == 'H') letter = 'N';
    const int count = static_cast<int>(run);
    TElement e;
    switch (letter) {
      case 'Y':
        e = {TField::Year, count <= 2 ? 2 : 4, {}, count > 2};
        break;
      case 'M':
        e = {TField::Month, count == 1 ? 0 : 2, {}, false};
        break;
      case 'D':
        e = {TField::Day, count == 1 ? 0 : 2, {}, false};
        break;
      case 'H':
        e = {TField::Hour, count == 1 ? 0 : 2, {}, false};
        break;
      case 'N':
        e = {TField::Minute, count == 1 ? 0 : 2, {}, false};
        break;
      case 'S':
        e = {TField::Second, count == 1 ? 0 : 2, {}, false};
        break;
      case 'Z':
        e = {TField::Msec, count == 1 ? 0 : 3, {}, false};
        break;
      default:
        literal(pattern.substr(i, run));
        break;
    }
    if (e.Field != TField::Literal) out.push_back(e);
    if (std::isalpha(static_cast<unsigned char>(c))) lastLetter = letter;
    i += run;
  }
  return out;
}

// The member of a date-time that a field reads or writes.
int& Slot(TDateTime& v, TField field) {
  switch (field) {
    case TField::Year:
      return v.Date.Year;
    case TField::Month:
      return v.Date.Month;
    case TField::Day:
      return v.Date.Day;
    case TField::Hour:
      return v.Time.Hour;
    case TField::Minute:
      return v.Time.Minute;
    case TField::Second:
      return v.Time.Second;
    case TField::Msec:
    case TField::Literal:
      break;
  }
  return v.Time.Msec;
}

struct TParsed {
  TDateTime Value;
  bool Seen[static_cast<int>(TField::Msec) + 1] = {};
  bool Has(TField f) const { return Seen[static_cast<int>(f)]; }
};

// Reads text in the pattern: a field next to another field takes exactly its
// width in digits (so "yyyymmdd" splits), a field between literals one digit
// up to its width (so "2024/1/5" reads); literals must match; nothing may
// remain.
std::optional<TParsed> ParseWith(const std::string& pattern, const std::string& text) {
  const std::vector<TElement> elements = ReadDatePattern(pattern);
  TParsed r;
  size_t pos = 0;
  for (size_t k = 0; k < elements.size(); ++k) {
    const TElement& e = elements[k];
    if (e.Field == TField::Literal) {
      if (text.compare(pos, e.Text.size(), e.Text) != 0) return std::nullopt;
      pos += e.Text.size();
      continue;
    }
    const size_t maxWidth = e.Field == TField::Year   ? (e.FourDigitYear ? 4 : 2)
                            : e.Field == TField::Msec ? 3
                                                      : 2;
    const bool fixed = (k + 1 < elements.size() && elements[k + 1].Field != TField::Literal) ||
                       (k > 0 && elements[k - 1].Field != TField::Literal);
    size_t n = 0;
    while (n < maxWidth && pos + n < text.size() &&
           std::isdigit(static_cast<unsigned char>(text[pos + n])))
      ++n;
    if (n == 0 || (fixed && n != maxWidth)) return std::nullopt;
    const int v = std::atoi(text.substr(pos, n).c_str());
    pos += n;
    Slot(r.Value, e.Field) = e.Field == TField::Year && (!e.FourDigitYear || n <= 2) ? 2000 + v : v;
    r.Seen[static_cast<int>(e.Field)] = true;
  }
  if (pos != text.size()) return std::nullopt;
  return r;
}

}  // namespace

std::string FormatFloat(const std::string& pattern, double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (pattern.find_first_of("0#") == std::string::npos) {
    // No digit placeholder: the general form, as with no pattern at all.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", value == 0 ? 0.0 : value);
    return buf;
  }
  const TNumberPattern p = ReadNumberPattern(pattern);
  std::string intDigits, fraction;
  RoundDecimal(value, p.MaxDecimals, intDigits, fraction);
  const bool isZero = intDigits.empty() && fraction.find_first_not_of('0') == std::string::npos;
  while (static_cast<int>(fraction.size()) > p.MinDecimals && fraction.back() == '0')
    fraction.pop_back();
  if (static_cast<int>(intDigits.size()) < p.MinIntDigits)
    intDigits.insert(0, p.MinIntDigits - intDigits.size(), '0');
  std::string out = value < 0 && !isZero ? "-" : "";
  out += p.Prefix;
  out += p.Grouping ? Group(intDigits) : intDigits;
  if (!fraction.empty()) out += "." + fraction;
  out += p.Suffix;
  return out;
}

std::string FormatDateTime(const std::string& pattern, const TDateTime& value) {
  std::string out;
  for (const TElement& e : ReadDatePattern(pattern)) {
    if (e.Field == TField::Literal) {
      out += e.Text;
      continue;
    }
    char buf[16];
    TDateTime v = value;
    const int n = Slot(v, e.Field);
    std::snprintf(buf, sizeof buf, "%0*d", e.Width,
                  e.Field == TField::Year && !e.FourDigitYear ? n % 100 : n);
    out += buf;
  }
  return out;
}

std::string FormatDate(const std::string& pattern, const TDate& value) {
  return FormatDateTime(pattern, TDateTime{value, TTime{}});
}

std::string FormatTime(const std::string& pattern, const TTime& value) {
  return FormatDateTime(pattern, TDateTime{TDate{}, value});
}

std::optional<TDate> ParseDate(const std::string& pattern, const std::string& text) {
  const std::optional<TParsed> r = ParseWith(pattern, text);
  if (!r || !r->Has(TField::Year) || !r->Has(TField::Month) || !r->Has(TField::Day) ||
      !r->Value.Date.IsValid())
    return std::nullopt;
  return r->Value.Date;
}

std::optional<TTime> ParseTime(const std::string& pattern, const std::string& text) {
  const std::optional<TParsed> r = ParseWith(pattern, text);
  if (!r || !r->Has(TField::Hour) || !r->Has(TField::Minute)) return std::nullopt;
  const TTime& t = r->Value.Time;
  if (t.Hour > 23 || t.Minute > 59 || t.Second > 59 || t.Msec > 999) return std::nullopt;
  return t;
}

}  // namespace dfmt
