#pragma once
// The arrow a wearing page plays beside an item's details: green when the item
// would raise the hero's worn one of its kind, red when it would lower it. It
// plays once and goes.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"

namespace common::Display {
class EffectMovie;
}
namespace engine::display {
class DisplayObjectContainer;
}

namespace Module::Item::view {

class CompareArrow {
public:
    static constexpr const char* UP = "Assets/Ui/item/effect/green.atf";
    static constexpr const char* DOWN = "Assets/Ui/item/effect/red.atf";
    static constexpr double X = 150, Y = 325;
    static constexpr double SECONDS = 300;
    static constexpr int32_t FRAME_RATE = 21;

    CompareArrow() = default;
    CompareArrow(const CompareArrow&) = delete;
    CompareArrow& operator=(const CompareArrow&) = delete;

    // Shows 1 the up arrow, 2 the down arrow, anything else none.
    void show(engine::display::DisplayObjectContainer& page, int32_t direction);
    // Plays `path` on `page`, unless an arrow already plays there.
    void play(engine::display::DisplayObjectContainer& page, const std::string& path);
    void stop();

    const std::shared_ptr<::common::Display::EffectMovie>& effect() const { return mEffect; }
    // The picture playing; empty with none.
    const std::string& path() const { return mPath; }

private:
    std::shared_ptr<::common::Display::EffectMovie> mEffect;
    std::string mPath;
    runtime::Subscription mEnd;
};

}  // namespace Module::Item::view
