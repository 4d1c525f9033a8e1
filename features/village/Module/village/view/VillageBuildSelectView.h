#pragma once
// Partial: the list of buildings to put up comes with the village pages' own work.
// The building choice (key 360) for the selected empty position.
#include <string>

#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace Module::village::view {

class VillageBuildSelectView : public GameBase::WindowMgr::view::PopContainer {
public:
    VillageBuildSelectView();
    std::string className() const override { return "VillageBuildSelectView"; }
};

}  // namespace Module::village::view
