#pragma once

#include <cstdint>

#include <string>

#include "platform/Export.h"

// Text helpers every dialog shares.
namespace text {

// Texts from data have each "&" doubled before they are shown, so that the
// toolkit shows the ampersand instead of taking it as a mnemonic.
ORDERDESK_API std::string DoubleAmpersands(const std::string& s);
ORDERDESK_API std::string Trim(const std::string& s);
ORDERDESK_API std::string UpperCase(const std::string& s);  // ASCII letters
// Integer value of a text, or fallback when it is not a whole number.
ORDERDESK_API int ToIntDef(const std::string& s, int fallback);
ORDERDESK_API std::int64_t ToInt64Def(const std::string& s, std::int64_t fallback);
// Double value of a text, or fallback when it is not a number.
ORDERDESK_API double ToFloatDef(const std::string& s, double fallback);
// A text setting used as a switch is off when it begins with 'n' or 'N'.
ORDERDESK_API bool IsSwitchOff(const std::string& s);
// Replaces every occurrence of what by with.
ORDERDESK_API std::string ReplaceAll(std::string s, const std::string& what,
                                     const std::string& with);
// printf-style formatting of strings only ("%s - %s").
ORDERDESK_API std::string Format(const char* pattern, std::initializer_list<std::string> args);

}  // namespace text
