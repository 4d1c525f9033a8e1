#pragma once
// The recharge pages' shared pieces: the detail window of a reward (the
// equipment detail for an item, the hero details for a hero card) and the
// frame, mark and name colour of a reward grid.
#include <cstdint>
#include <memory>

namespace common::uiComponents {
class Canvas;
}
namespace engine::display {
class DisplayObject;
}
namespace engine::text {
class TextField;
}
namespace Module::Item::Record {
class ItemCfg;
}

namespace Module::happyCharge::view {

class HCDetail {
public:
    // The item's detail: nothing without a definition.
    static void openItem(int32_t itemId);
    static void openHero(int32_t heroCfgId);
    // An ordinary item: its quality frame, no mark. A hero card whose hero is known:
    // the hero's star frame and colour, the mark when its rank is 1 or more; an unknown
    // hero leaves frame, mark and colour as they are.
    static void styleReward(const Item::Record::ItemCfg& cfg, ::common::uiComponents::Canvas* tab,
                            engine::display::DisplayObject* mark, engine::text::TextField* name);
};

}  // namespace Module::happyCharge::view
