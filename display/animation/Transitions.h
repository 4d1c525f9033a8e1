/*
 * Declares the names under which easing curves are found, the two calls that read and extend the
 * table, and the built-in curves themselves. The curves are protected, so other code gets them by
 * name through getTransition, which returns a callable it can keep and run once per step. A tween
 * does this when its transition is set, so it does no lookup while advancing.
 */
#pragma once
// Registry of named easing functions: ratio (0..1 over one cycle) to progress.
#include <functional>
#include <string>
#include <string_view>

namespace engine::animation {

using TransitionFunction = std::function<double(double)>;

class Transitions {
public:
    // These strings are the lookup keys. Matching is exact and case-sensitive, so "easein" finds
    // nothing.
    static constexpr const char* LINEAR = "linear";
    static constexpr const char* EASE_IN = "easeIn";
    static constexpr const char* EASE_OUT = "easeOut";
    static constexpr const char* EASE_IN_OUT = "easeInOut";
    static constexpr const char* EASE_OUT_IN = "easeOutIn";
    static constexpr const char* EASE_IN_BACK = "easeInBack";
    static constexpr const char* EASE_OUT_BACK = "easeOutBack";
    static constexpr const char* EASE_IN_OUT_BACK = "easeInOutBack";
    static constexpr const char* EASE_OUT_IN_BACK = "easeOutInBack";
    static constexpr const char* EASE_IN_ELASTIC = "easeInElastic";
    static constexpr const char* EASE_OUT_ELASTIC = "easeOutElastic";
    static constexpr const char* EASE_IN_OUT_ELASTIC = "easeInOutElastic";
    static constexpr const char* EASE_OUT_IN_ELASTIC = "easeOutInElastic";
    static constexpr const char* EASE_IN_BOUNCE = "easeInBounce";
    static constexpr const char* EASE_OUT_BOUNCE = "easeOutBounce";
    static constexpr const char* EASE_IN_OUT_BOUNCE = "easeInOutBounce";
    static constexpr const char* EASE_OUT_IN_BOUNCE = "easeOutInBounce";

    // Holds only static members: throws AbstractClassError.
    Transitions();

    // The function registered under name; an empty function when there is none.
    static TransitionFunction getTransition(std::string_view name);
    // Stores func under name, replacing any function of that name (built-in ones included).
    static void register_(const std::string& name, TransitionFunction func);

protected:
    // Each built-in curve starts at 0 and ends at 1, but the back and elastic ones leave that
    // range in between.
    static double linear(double ratio);
    static double easeIn(double ratio);
    static double easeOut(double ratio);
    static double easeInOut(double ratio);
    static double easeOutIn(double ratio);
    static double easeInBack(double ratio);
    static double easeOutBack(double ratio);
    static double easeInOutBack(double ratio);
    static double easeOutInBack(double ratio);
    static double easeInElastic(double ratio);
    static double easeOutElastic(double ratio);
    static double easeInOutElastic(double ratio);
    static double easeOutInElastic(double ratio);
    static double easeInBounce(double ratio);
    static double easeOutBounce(double ratio);
    static double easeInOutBounce(double ratio);
    static double easeOutInBounce(double ratio);
    // Runs startFunc over the first half of the ratio and endFunc over the second; exactly 0.5
    // belongs to endFunc. It takes plain function pointers, so a capturing lambda or a
    // TransitionFunction cannot be passed.
    static double easeCombined(double (*startFunc)(double), double (*endFunc)(double), double ratio);
};

}  // namespace engine::animation
