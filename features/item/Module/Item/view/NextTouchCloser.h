#pragma once
// Closes what a wearing page showed beside a touch (an action button, a panel)
// at the end of the stage's next touch: the touch that showed it bubbles on to
// the stage and counts as the first, so the second ended touch closes it.
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/runtime/lang/Subscription.h"

namespace engine::events {
class TouchEvent;
}

namespace Module::Item::view {

class NextTouchCloser {
public:
    explicit NextTouchCloser(std::function<void()> close) : mClose(std::move(close)) {}
    NextTouchCloser(const NextTouchCloser&) = delete;
    NextTouchCloser& operator=(const NextTouchCloser&) = delete;

    // Counts the stage's touches from none again and watches them.
    void restart() {
        mTouches = 0;
        watch();
    }
    // Watches the stage's touches, unless it watches already; the count goes on.
    void watch();
    // Stops watching; `forget` also counts from none again.
    void cancel(bool forget = false);
    bool active() const { return mWatch.active(); }

private:
    void onTouch(engine::events::TouchEvent* event);

    std::function<void()> mClose;
    int32_t mTouches = 0;
    runtime::Subscription mWatch;
};

}  // namespace Module::Item::view
