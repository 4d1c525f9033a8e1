#pragma once
// The diamond pages' countdown: the time left to the activity's end in the
// time text's form 2, text 1826 once nothing is left (past, missing or unknown
// end). The text is formed and laid out again only when the whole second left
// changes, so the frames between allocate nothing.
#include <climits>
#include <cstdint>
#include <functional>
#include <string>

namespace Module::diamondRankReward::view {

class DiamondCountdown {
public:
    static constexpr int32_t TEXT_ENDED = 1826;
    static constexpr int32_t FORM = 2;

    explicit DiamondCountdown(std::function<void(const std::string&)> show) : mShow(std::move(show)) {}

    // The end in server seconds; NaN for none.
    void setEnd(double seconds);
    double end() const { return mEnd; }
    void tick();
    // The next tick shows its text again.
    void reset() { mShown = kNothing; }
    // How many texts were formed, and the last one.
    int64_t formed() const { return mFormed; }
    const std::string& text() const { return mText; }

private:
    static constexpr int64_t kNothing = INT64_MIN;
    std::function<void(const std::string&)> mShow;
    double mEnd = __builtin_nan("");
    int64_t mShown = kNothing;
    int64_t mFormed = 0;
    std::string mText;
};

}  // namespace Module::diamondRankReward::view
