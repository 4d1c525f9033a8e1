#pragma once
// What the run controller asks of the dungeon screens: forget the account on
// logout, and make the hidden-dungeon list over this controller and the
// catalogue. Unanswered: nothing to forget, no list.
#include <memory>

#include "services/common/Seams/Seam.h"

namespace GameBase::WindowMgr::view {
class PopContainer;
}

namespace GameBase::MinorFight::controller {

class MinorController;

struct MinorControllerCopyAsks {
    static constexpr const char* NAME = "MinorControllerCopyAsks";
    virtual ~MinorControllerCopyAsks() = default;

    virtual void copyContentLogout() { ::common::Seams::unanswered(NAME, "copyContentLogout"); }
    virtual std::shared_ptr<WindowMgr::view::PopContainer> makeHideView(MinorController& /*battle*/) {
        ::common::Seams::unanswered(NAME, "makeHideView");
        return nullptr;
    }
};

}  // namespace GameBase::MinorFight::controller
