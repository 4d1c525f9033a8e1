#pragma once
// Partial: the levels, combos and actions come with the village windows' own work.
// The information window (key 361) of the selected building.
#include <string>

#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace Module::village::view {

class VillageBuildInfoView : public GameBase::WindowMgr::view::PopContainer {
public:
    VillageBuildInfoView();
    std::string className() const override { return "VillageBuildInfoView"; }
};

}  // namespace Module::village::view
