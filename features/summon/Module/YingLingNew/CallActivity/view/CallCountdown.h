#pragma once
// The summon event's countdown, one label for the event page, the ranking page
// and the entry: the time left to the end moment in the time text's form 2,
// and the end text once nothing is left (a past, missing or unknown moment).
// The text is formed again only when the whole second left changes, so a frame
// that shows the same second allocates nothing.
#include <climits>
#include <cstdint>
#include <functional>
#include <string>

namespace Module::YingLingNew::CallActivity::view {

class CallCountdown {
public:
    static constexpr const char* END_TEXT = "时间到了！！";
    static constexpr int32_t FORM = 2;

    // `show` receives each new text.
    explicit CallCountdown(std::function<void(const std::string&)> show) : mShow(std::move(show)) {}

    // The end moment in server seconds; NaN or -1 for none.
    void setEnd(double seconds);
    double end() const { return mEnd; }
    // Shows the text for the server time now.
    void tick();
    // Forgets the text shown, so the next tick shows it again.
    void reset() { mShown = kNothing; }

    // Milliseconds from `nowMs` to `endSec`, in 64 bits; 0 or less when ended,
    // and 0 for an unknown or missing moment.
    static int64_t msLeft(double endSec, double nowMs);

private:
    static constexpr int64_t kNothing = INT64_MIN;

    std::function<void(const std::string&)> mShow;
    double mEnd = -1;
    int64_t mShown = kNothing;
};

}  // namespace Module::YingLingNew::CallActivity::view
