#pragma once
// Partial: the bag grid, the slots, wearing, taking off and selling come with the page's own work.
// The emblem wearing page (window key 91): a hero's three worn emblems and the bag's unworn ones.
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::emblem::wear {

class EmblemWearView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "emblem/emblem_wear.ui";

    EmblemWearView();
    std::string className() const override { return "EmblemWearView"; }
};

}  // namespace Module::emblem::wear
