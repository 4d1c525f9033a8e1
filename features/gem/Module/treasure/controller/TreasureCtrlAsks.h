#pragma once
// What the treasure controller asks of the library that holds its pages: the
// strengthening, washing and composition pages need the equipment screens,
// which live above the gem library. Unanswered: no page is made.
#include <cstdint>
#include <memory>

#include "services/common/Seams/Seam.h"

namespace GameBase::Main::view {
class ContentView;
}

namespace Module::treasure::controller {

struct TreasureCtrlAsks {
    static constexpr const char* NAME = "TreasureCtrlAsks";
    virtual ~TreasureCtrlAsks() = default;

    // A new treasure page of window key 118, 119 or 121.
    virtual std::shared_ptr<GameBase::Main::view::ContentView> makePage(int32_t /*key*/) {
        ::common::Seams::unanswered(NAME, "makePage");
        return nullptr;
    }
};

}  // namespace Module::treasure::controller
