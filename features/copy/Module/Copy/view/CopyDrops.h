#pragma once
// What the two dungeon information pages share: the drop row (heroes then
// items, from the drop table) in its holder, and the start button's lock.
#include <cstdint>
#include <memory>

#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class DisplayObject;
class Sprite;
}  // namespace engine::display
namespace GameBase::MinorFight::view::ui {
class IconBar;
}

namespace Module::Copy::view {

class CopyDrops {
public:
    static constexpr double HOLDER_X = 124;
    static constexpr double HOLDER_Y = 106;

    // Fills the row with the dungeon's drops; the row and its holder are made on
    // first use and put on the skin.
    void show(engine::display::Sprite& skin, int32_t copyId);
    GameBase::MinorFight::view::ui::IconBar* bar() const { return _iconBar.get(); }
    void dispose();

private:
    std::shared_ptr<GameBase::MinorFight::view::ui::IconBar> _iconBar;
    std::shared_ptr<engine::display::Sprite> _mercContainer;
};

// Greys a button and makes it untouchable for LOCK_MS, or until unlocked.
class ButtonLock {
public:
    static constexpr double LOCK_MS = 2000;

    void lock(engine::display::DisplayObject* button);
    // Also ends the pending unlock.
    void unlock();
    bool locked() const { return mTime != 0; }

private:
    engine::display::DisplayObject* mButton = nullptr;
    // The pending unlock (0: none).
    uint32_t mTime = 0;
};

}  // namespace Module::Copy::view
