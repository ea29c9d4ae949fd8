#pragma once

#include <cstdint>

#include <string>

// Text helpers every dialog shares.
namespace text {

// Texts from data have each "&" doubled before they are shown, so that the
// toolkit shows the ampersand instead of taking it as a mnemonic.
std::string DoubleAmpersands(const std::string& s);
std::string Trim(const std::string& s);
std::string UpperCase(const std::string& s);  // ASCII letters
// Integer value of a text, or fallback when it is not a whole number.
int ToIntDef(const std::string& s, int fallback);
std::int64_t ToInt64Def(const std::string& s, std::int64_t fallback);
// Double value of a text, or fallback when it is not a number.
double ToFloatDef(const std::string& s, double fallback);
// A text setting used as a switch is off when it begins with 'n' or 'N'.
bool IsSwitchOff(const std::string& s);
// Replaces every occurrence of what by with.
std::string ReplaceAll(std::string s, const std::string& what, const std::string& with);
// printf-style formatting of strings only ("%s - %s").
std::string Format(const char* pattern, std::initializer_list<std::string> args);

}  // namespace text
