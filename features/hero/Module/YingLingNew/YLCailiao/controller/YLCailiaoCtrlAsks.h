#pragma once
// What the hero materials controller asks of the library that holds its pages:
// the four material pages and the hero bag need the item store, which lives
// above the hero library. Unanswered: no page is made, and the level-up mode is
// left alone.
#include <cstdint>
#include <memory>

#include "services/common/Seams/Seam.h"

namespace GameBase::Main::view {
class ContentView;
}
namespace GameBase::WindowMgr::view {
class PopContainer;
}

namespace Module::YingLingNew::YLCailiao::controller {

struct YLCailiaoCtrlAsks {
    static constexpr const char* NAME = "YLCailiaoCtrlAsks";
    virtual ~YLCailiaoCtrlAsks() = default;

    // A new material page of content key 50, 51, 52 or 65.
    virtual std::shared_ptr<GameBase::Main::view::ContentView> makePage(int32_t /*key*/) {
        ::common::Seams::unanswered(NAME, "makePage");
        return nullptr;
    }
    // The hero bag window, made once.
    virtual std::shared_ptr<GameBase::WindowMgr::view::PopContainer> makeBag() {
        ::common::Seams::unanswered(NAME, "makeBag");
        return nullptr;
    }
    // The hero level-up screen's mode (1 levels up).
    virtual void setLevelUpMode(int32_t /*mode*/) { ::common::Seams::unanswered(NAME, "setLevelUpMode"); }
};

}  // namespace Module::YingLingNew::YLCailiao::controller
