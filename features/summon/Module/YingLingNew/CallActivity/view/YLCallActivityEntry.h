#pragma once
// Partial: the panel's layout, its countdown and the event check come with the summon event's work.
// The summon event's entry on the summon page: shown while a summon event runs,
// it leads to the event's pages.
#include <string>

#include "display/display/Sprite.h"

namespace Module::YingLingNew::CallActivity::view {

class YLCallActivityEntry : public engine::display::Sprite {
public:
    YLCallActivityEntry() { setVisible(false); }
    std::string className() const override { return "YLCallActivityEntry"; }
    void onActive() {}
    void onDeactive() {}
};

}  // namespace Module::YingLingNew::CallActivity::view
