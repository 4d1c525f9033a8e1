#pragma once
// Partial: the exchange rows, the points and the layout come with the fairies' own work.
// The points-exchange page: the rows of one exchange type and the player's
// points of that type. The summoning controller makes it for the summon points
// (type 4) under the key 307.
#include <cstdint>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::Fairy::view::change {

class FairyChangeView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "fairy/fairy_change.ui";
    static constexpr const char* ITEM_LAYOUT = "fairy/fairy_change_item.ui";

    FairyChangeView(int32_t type, int32_t key);
    std::string className() const override { return "FairyChangeView"; }

    // The exchange type shown.
    int32_t TYPE = 0;
};

}  // namespace Module::Fairy::view::change
