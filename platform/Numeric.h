#pragma once

// The one place where doubles are compared: prices, quantities and amounts
// count as equal within 1e-7, and a price within 1e-7 of zero is "no price".
namespace num {

inline constexpr double Epsilon = 1e-7;

inline double Abs(double v) {
  return v < 0 ? -v : v;
}
// |a - b| < 1e-7
inline bool SameValue(double a, double b) {
  return Abs(a - b) < Epsilon;
}
// a > b + 1e-7
inline bool Greater(double a, double b) {
  return a - b > Epsilon;
}
// a < b - 1e-7
inline bool Less(double a, double b) {
  return b - a > Epsilon;
}
// |price| <= 1e-7
inline bool IsNoPrice(double price) {
  return Abs(price) <= Epsilon;
}
// |v| > 1e-7: a value that can be divided by.
inline bool IsNonZero(double v) {
  return Abs(v) > Epsilon;
}

}  // namespace num
