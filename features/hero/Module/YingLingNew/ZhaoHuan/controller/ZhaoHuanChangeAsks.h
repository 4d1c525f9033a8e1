#pragma once
// What the summoning controller asks the fairies, which come after the hero
// library: a new points-exchange page. Without an answer there is none.
#include <cstdint>
#include <memory>

#include "services/common/Seams/Seam.h"

namespace GameBase::Main::view {
class ContentView;
}

namespace Module::YingLingNew::ZhaoHuan::controller {

struct ZhaoHuanChangeAsks {
    static constexpr const char* NAME = "ZhaoHuanChangeAsks";
    virtual ~ZhaoHuanChangeAsks() = default;
    // A new points-exchange page of exchange type `type`, pooled under `key`.
    virtual std::shared_ptr<GameBase::Main::view::ContentView> changeView(int32_t /*type*/, int32_t /*key*/) {
        ::common::Seams::unanswered(NAME, "changeView");
        return nullptr;
    }
};

}  // namespace Module::YingLingNew::ZhaoHuan::controller
