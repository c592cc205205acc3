/*
 * Turns a tween's linear progress into eased progress along a chosen curve. EvaluateEase is the
 * way in: it settles the ends, reuses the thread's last answer when it fits, and otherwise has
 * Evaluate compute in double before narrowing to float. Back and elastic curves leave the 0 to 1
 * range on the way, so callers must not assume a bounded result.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace rb {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

// Four parabolas that meet at 1. Each later branch shifts t to centre its dip, then adds the
// height of that dip: at t = 1/2.75 the first gives 1, and the second gives 0.25 + 0.75 = 1.
double OutBounce(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

double InPower(double t, int p) { return std::pow(t, p); }
double OutPower(double t, int p) { return 1 - std::pow(1 - t, p); }
// The factor 2^(p-1) makes the halves meet: for p = 3 at t = 0.5 both give 0.5.
double InOutPower(double t, int p) {
  return t < 0.5 ? std::pow(2, p - 1) * std::pow(t, p) : 1 - std::pow(-2 * t + 2, p) / 2;
}

double Evaluate(Ease ease, double t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    // At t = 0 this would give 2^-10, not 0; EvaluateEase pins that end.
    case Ease::InExpo: return std::pow(2, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    // The root needs t no greater than 1, which EvaluateEase ensures.
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                     : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
    case Ease::InElastic:
      return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * kPi / 3));
    case Ease::OutElastic:
      return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * kPi / 3)) + 1;
    case Ease::InOutElastic: {
      double c = 2 * kPi / 4.5;
      return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * c)) / 2
                     : std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * c) / 2 + 1;
    }
    // Dips below zero first: t = 0.5 gives about -0.088.
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      double u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return t < 0.5 ? (std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                     : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      // Each half runs a whole bounce at double speed and half height, joining at 0.5.
      return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // A value with no case above acts as linear.
  return t;
}

}  // namespace

// The negated test for the low end also sends NaN to 0, since any comparison with NaN is false.
float EvaluateEase(Ease ease, float t) {
  // The ends are pinned so no curve can miss its end value by a rounding error.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  // Tweens started together ask for the same point of the same curve, one after another.
  struct Last {
    Ease ease = Ease::Linear;
    float t = 0;
    float value = 0;
  };
  // One entry per thread, so no lock is needed. The blank entry has t = 0, which cannot match here
  // because t is above 0 by now.
  thread_local Last last;
  if (last.t == t && last.ease == ease) return last.value;
  last = {ease, t, static_cast<float>(Evaluate(ease, t))};
  return last.value;
}

}  // namespace rb
