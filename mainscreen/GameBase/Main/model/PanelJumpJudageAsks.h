#pragma once
// What the page check asks the chat: its guild check (alert 1161 when false).
// Without an answer the guild chat tab is not refused here.
#include "services/common/Seams/Seam.h"

namespace GameBase::Main::model {

struct PanelJumpJudageAsks {
    static constexpr const char* NAME = "PanelJumpJudageAsks";
    virtual ~PanelJumpJudageAsks() = default;
    virtual bool checkGuildExist(bool /*showTip*/) {
        common::Seams::unanswered(NAME, "checkGuildExist");
        return true;
    }
};

}  // namespace GameBase::Main::model
