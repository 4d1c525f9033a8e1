#pragma once
// What the chat views' controller asks the guild: whether the player belongs
// to one, and to open the joining page.
#include "services/common/Seams/Seam.h"

namespace GameBase::chat::control {

struct ChatViewCtrGuildAsks {
    static constexpr const char* NAME = "ChatViewCtrGuildAsks";
    virtual ~ChatViewCtrGuildAsks() = default;
    virtual bool hasGuild() {
        ::common::Seams::unanswered(NAME, "hasGuild");
        return false;
    }
    virtual void openJoinGuild() { ::common::Seams::unanswered(NAME, "openJoinGuild"); }
};

}  // namespace GameBase::chat::control
