/*
 * Computes easing curves and keeps them in one process-wide table keyed by name. getTransition and
 * register_ both go through TransitionsRegistry::get, so the built-in curves are in place before
 * the first lookup or replacement. The in-out and out-in curves are put together by easeCombined
 * from two simpler ones, and easeInBounce is a mirror of easeOutBounce.
 */
#include "display/animation/Transitions.h"

#include <cmath>
#include <map>
#include <numbers>

#include "display/errors/Errors.h"

namespace engine::animation {

namespace {

using Registry = std::map<std::string, TransitionFunction, std::less<>>;

constexpr double kBackS = 1.70158;
constexpr double kElasticPeriod = 0.3;

}  // namespace

// Derives from Transitions only to reach its protected curve functions; it is used through its
// static get and never constructed.
class TransitionsRegistry : public Transitions {
public:
    // Built on first use, with the built-in functions in their table order.
    static Registry& get() {
        static Registry registry = [] {
            Registry r;
            r[LINEAR] = &linear;
            r[EASE_IN] = &easeIn;
            r[EASE_OUT] = &easeOut;
            r[EASE_IN_OUT] = &easeInOut;
            r[EASE_OUT_IN] = &easeOutIn;
            r[EASE_IN_BACK] = &easeInBack;
            r[EASE_OUT_BACK] = &easeOutBack;
            r[EASE_IN_OUT_BACK] = &easeInOutBack;
            r[EASE_OUT_IN_BACK] = &easeOutInBack;
            r[EASE_IN_ELASTIC] = &easeInElastic;
            r[EASE_OUT_ELASTIC] = &easeOutElastic;
            r[EASE_IN_OUT_ELASTIC] = &easeInOutElastic;
            r[EASE_OUT_IN_ELASTIC] = &easeOutInElastic;
            r[EASE_IN_BOUNCE] = &easeInBounce;
            r[EASE_OUT_BOUNCE] = &easeOutBounce;
            r[EASE_IN_OUT_BOUNCE] = &easeInOutBounce;
            r[EASE_OUT_IN_BOUNCE] = &easeOutInBounce;
            return r;
        }();
        return registry;
    }
};

Transitions::Transitions() { throw errors::AbstractClassError(); }

TransitionFunction Transitions::getTransition(std::string_view name) {
    Registry& registry = TransitionsRegistry::get();
    // The transparent comparator of Registry lets find take the string_view without building a
    // string. The result is a copy, so replacing a name later leaves functions already handed out
    // as they were.
    auto it = registry.find(name);
    return it == registry.end() ? TransitionFunction() : it->second;
}

void Transitions::register_(const std::string& name, TransitionFunction func) {
    TransitionsRegistry::get()[name] = std::move(func);
}

double Transitions::linear(double ratio) { return ratio; }

double Transitions::easeIn(double ratio) { return ratio * ratio * ratio; }

double Transitions::easeOut(double ratio) {
    // The cubic of easeIn turned about the centre: 0.5 gives (-0.5)^3 + 1 = 0.875, where easeIn
    // gives 0.125.
    double inv = ratio - 1.0;
    return inv * inv * inv + 1.0;
}

double Transitions::easeInOut(double ratio) { return easeCombined(&easeIn, &easeOut, ratio); }

double Transitions::easeOutIn(double ratio) { return easeCombined(&easeOut, &easeIn, ratio); }

// Dips below 0 until the ratio reaches kBackS / (kBackS + 1), about 0.63; at 0.5 it gives about
// -0.088. Callers must accept progress outside 0..1.
double Transitions::easeInBack(double ratio) { return ratio * ratio * ((kBackS + 1.0) * ratio - kBackS); }

double Transitions::easeOutBack(double ratio) {
    double inv = ratio - 1.0;
    return inv * inv * ((kBackS + 1.0) * inv + kBackS) + 1.0;
}

double Transitions::easeInOutBack(double ratio) { return easeCombined(&easeInBack, &easeOutBack, ratio); }

double Transitions::easeOutInBack(double ratio) { return easeCombined(&easeOutBack, &easeInBack, ratio); }

double Transitions::easeInElastic(double ratio) {
    // The ends are returned exactly because the formula misses at 0, where it gives about -0.0005.
    if (ratio == 0 || ratio == 1) return ratio;
    double s = kElasticPeriod / 4.0;
    double inv = ratio - 1.0;
    return -1.0 * std::pow(2.0, 10.0 * inv) * std::sin((inv - s) * (2.0 * std::numbers::pi) / kElasticPeriod);
}

double Transitions::easeOutElastic(double ratio) {
    // Here the formula misses at 1, with about 1.0005, which would leave an animated property just
    // past its end value.
    if (ratio == 0 || ratio == 1) return ratio;
    double s = kElasticPeriod / 4.0;
    return std::pow(2.0, -10.0 * ratio) * std::sin((ratio - s) * (2.0 * std::numbers::pi) / kElasticPeriod) + 1.0;
}

double Transitions::easeInOutElastic(double ratio) { return easeCombined(&easeInElastic, &easeOutElastic, ratio); }

double Transitions::easeOutInElastic(double ratio) { return easeCombined(&easeOutElastic, &easeInElastic, ratio); }

double Transitions::easeInBounce(double ratio) { return 1.0 - easeOutBounce(1.0 - ratio); }

double Transitions::easeOutBounce(double ratio) {
    const double s = 7.5625;
    const double p = 2.75;
    double l;
    // Four parabolas that meet at height 1, with low points at 0.75, 0.9375 and 0.984375 after the
    // first. At 0.5 the second applies: 0.5 - 1.5 / 2.75 is about -0.04545, and its square times
    // 7.5625 plus 0.75 is 0.765625.
    if (ratio < (1.0 / p)) {
        l = s * std::pow(ratio, 2);
    } else if (ratio < (2.0 / p)) {
        ratio -= 1.5 / p;
        l = s * std::pow(ratio, 2) + 0.75;
    } else if (ratio < 2.5 / p) {
        ratio -= 2.25 / p;
        l = s * std::pow(ratio, 2) + 0.9375;
    } else {
        ratio -= 2.625 / p;
        l = s * std::pow(ratio, 2) + 0.984375;
    }
    return l;
}

double Transitions::easeInOutBounce(double ratio) { return easeCombined(&easeInBounce, &easeOutBounce, ratio); }

double Transitions::easeOutInBounce(double ratio) { return easeCombined(&easeOutBounce, &easeInBounce, ratio); }

double Transitions::easeCombined(double (*startFunc)(double), double (*endFunc)(double), double ratio) {
    // Each half is stretched to a full 0..1 run and scaled to half height. For easeInOut, 0.25
    // gives 0.5 * 0.125 = 0.0625 and 0.75 gives 0.5 * 0.875 + 0.5 = 0.9375.
    if (ratio < 0.5) return 0.5 * startFunc(ratio * 2.0);
    return 0.5 * endFunc((ratio - 0.5) * 2.0) + 0.5;
}

}  // namespace engine::animation
