#pragma once
// The composition page's requests: compose the chosen gem once or as often as
// the bag allows, and compose by level (every kind of at most a level, in one
// burst, counting what earlier compositions of the burst will make). While a
// burst's replies are awaited the page leaves the bag alone; a failed reply or
// a server error ends the burst as surely as its last success.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/runtime/lang/Subscription.h"

namespace Module::Item::Record {
class ItemBase;
}

namespace Module::gem::composeView {

class GemCompose {
public:
    // Warnings: the picked gem cannot be composed, too few for once, none chosen
    // for once, too few for all, none chosen for all.
    static constexpr int32_t TEXT_NO_PRODUCT = 697, TEXT_FEW_ONCE = 698, TEXT_NONE_ONCE = 699, TEXT_FEW_ALL = 700,
                             TEXT_NONE_ALL = 701;

    // Listens to the composition replies until destroyed; `burstEnded` runs
    // when a burst ends (the page then refreshes and follows the bag again).
    explicit GemCompose(std::function<void()> burstEnded = {});
    ~GemCompose();
    GemCompose(const GemCompose&) = delete;
    GemCompose& operator=(const GemCompose&) = delete;

    // Chooses the gem's kind unless it has no product (warning 697). Placeholders do nothing.
    void clickGem(const Item::Record::ItemBase& item);
    void composeOnce();
    void composeAll();
    // Button 1, 2 or 3: every kind of level at most 3, 4 or 5.
    void composeSome(int32_t button);

    // Replies of the running burst still awaited (may go below 0: every
    // success counts, also those of other screens).
    int32_t counter() const { return _updateConter; }
    bool inBurst() const { return mInBurst; }

    void updateCounter();

    // Definitions first, then higher quality, higher level, lower kind, lower
    // career, higher id, higher world id.
    static int32_t sort_equip(const Item::Record::ItemBase& a, const Item::Record::ItemBase& b);

private:
    void compose(bool all);
    void endBurst();

    int32_t _updateConter = 0;
    bool mInBurst = false;
    std::function<void()> mBurstEnded;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::gem::composeView
