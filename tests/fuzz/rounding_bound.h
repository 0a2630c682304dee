#pragma once

#include <cmath>
#include <limits>

// A value worked out in double precision with a bound on how far the sheet's
// single-precision working of the same formula can lie from it. Each step
// adds what its own arithmetic can lose (twice a double's rounding, for the
// sheet's working and for this one) and carries the bounds of its operands
// through its first derivative; Stored adds the rounding to single precision
// where the sheet keeps a value. The bound scales with the sizes of the terms,
// not with the result, so it holds where a difference cancels towards 0.
namespace fuzz {

inline constexpr double kDoubleLoss = std::numeric_limits<double>::epsilon();
inline constexpr double kSingleRounding = std::numeric_limits<float>::epsilon() / 2;
// Half the spacing of the smallest single-precision numbers: below the
// smallest normal one, a stored value keeps this absolute accuracy only.
inline constexpr double kSubnormalRounding =
    static_cast<double>(std::numeric_limits<float>::denorm_min()) / 2;
// A value shown in a field is written to 7 significant digits.
inline constexpr double kShownDigitsRounding = 5e-7;

inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

struct Bounded {
  double value = 0;
  double error = 0;

  // A number the sheet holds exactly: an input read into single precision.
  static Bounded Exact(double v) { return {v, 0}; }
  // A result as its field shows it: the text of a single-precision value.
  static Bounded Shown(double v) {
    return {v, kShownDigitsRounding * std::fabs(v) + kSubnormalRounding};
  }
};

inline Bounded Stored(Bounded a) {
  return {a.value, a.error + kSingleRounding * std::fabs(a.value) + kSubnormalRounding};
}

inline Bounded operator+(Bounded a, Bounded b) {
  return {a.value + b.value,
          a.error + b.error + kDoubleLoss * (std::fabs(a.value) + std::fabs(b.value))};
}
inline Bounded operator-(Bounded a, Bounded b) { return a + Bounded{-b.value, b.error}; }

// |x| e, where an exact 0 times any bound is an exact 0.
inline double Spread(double x, double e) { return x == 0 ? 0 : std::fabs(x) * e; }

inline Bounded operator*(Bounded a, Bounded b) {
  const double v = a.value * b.value;
  const double both = a.error == 0 || b.error == 0 ? 0 : a.error * b.error;
  return {v,
          Spread(a.value, b.error) + Spread(b.value, a.error) + both + kDoubleLoss * std::fabs(v)};
}

inline Bounded operator/(Bounded a, Bounded b) {
  const double v = a.value / b.value;
  const double divisor_low = std::fabs(b.value) - b.error;
  // A divisor that may be 0 within its bound bounds nothing.
  if (!(divisor_low > 0)) return {v, kUnbounded};
  return {v, (a.error + std::fabs(v) * b.error) / divisor_low + kDoubleLoss * std::fabs(v)};
}

inline Bounded operator*(double k, Bounded a) { return Bounded::Exact(k) * a; }

inline Bounded Sqrt(Bounded a) {
  const double v = std::sqrt(std::fmax(a.value, 0.0));
  // sqrt(x + e) - sqrt(x) is at most sqrt(e), and at most e / (2 sqrt(x - e)).
  double spread = std::sqrt(a.error);
  if (a.value > a.error) spread = std::fmin(spread, a.error / (2 * std::sqrt(a.value - a.error)));
  return {v, spread + kDoubleLoss * v};
}

// x^p for x >= 0 and 0 < p < 1.
inline Bounded Pow(Bounded a, double p) {
  const double v = std::pow(a.value, p);
  const double low = a.value - a.error;
  // Within its bound of 0 the power lies between 0 and that of the top.
  if (!(low > 0)) return {v, std::pow(a.value + a.error, p)};
  // The derivative p x^(p-1) is largest in magnitude at the low end for p < 1.
  const double slope =
      std::fabs(p) * std::fmax(std::pow(low, p - 1), std::pow(a.value + a.error, p - 1));
  return {v, slope * a.error + kDoubleLoss * std::fabs(v)};
}

inline Bounded Sin(Bounded a) {
  return {std::sin(a.value), a.error + kDoubleLoss * (1 + std::fabs(a.value))};
}

inline Bounded Atan(Bounded a) {
  const double low = std::fmax(std::fabs(a.value) - a.error, 0.0);
  return {std::atan(a.value), a.error / (1 + low * low) + kDoubleLoss * std::fabs(a.value)};
}

// log x for x > 0.
inline Bounded Log(Bounded a) {
  const double low = a.value - a.error;
  if (!(low > 0)) return {std::log(a.value), kUnbounded};
  return {std::log(a.value), a.error / low + kDoubleLoss * (1 + std::fabs(std::log(a.value)))};
}

// Whether a value the sheet shows agrees with the bounded one. The bound is
// doubled: a first-order bound of a step with a large derivative may fall
// short of the second-order part.
inline bool Agrees(Bounded shown, Bounded expected) {
  const double bound = 2 * (shown.error + expected.error);
  // A bound that is no number came of a quotient by what may be 0: it bounds
  // nothing, as an infinite one.
  if (!(bound < kUnbounded)) return true;
  return std::fabs(shown.value - expected.value) <= bound;
}

}  // namespace fuzz
