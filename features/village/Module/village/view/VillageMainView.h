#pragma once
// Partial: the grid, the mine list and the tool page come with the village windows' own work.
// The village main window (key 358), opened and closed by the village controller.
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace Module::village::view {

class VillageMainView : public GameBase::WindowMgr::view::PopContainer {
public:
    VillageMainView();
    std::string className() const override { return "VillageMainView"; }

private:
    runtime::Subscriptions mTouch;
};

}  // namespace Module::village::view
