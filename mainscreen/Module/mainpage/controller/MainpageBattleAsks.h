#pragma once
// What the home page asks the battle: to free the battle, and the battle's own
// dispatcher that raises "COPY_INFO_CHANGE". Nothing there without an answer.
#include <memory>

#include "mainscreen/Module/mainpage/controller/MainpageTypes.h"
#include "services/common/Seams/Seam.h"

namespace Module::mainpage::controller {

struct MainpageBattleAsks {
    static constexpr const char* NAME = "MainpageBattleAsks";
    virtual ~MainpageBattleAsks() = default;
    virtual void setBattleFree() { common::Seams::unanswered(NAME, "setBattleFree"); }
    virtual std::shared_ptr<runtime::EventDispatcher> copyDispatcher() {
        common::Seams::unanswered(NAME, "copyDispatcher");
        return nullptr;
    }
};

}  // namespace Module::mainpage::controller
