#pragma once
// Partial: the hero list and the expedition display come with the village windows' own work.
// The expedition hero choice (key 359) of the selected mine.
#include <string>

#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace Module::village::view {

class VillageDunChooseView : public GameBase::WindowMgr::view::PopContainer {
public:
    VillageDunChooseView();
    std::string className() const override { return "VillageDunChooseView"; }
};

}  // namespace Module::village::view
