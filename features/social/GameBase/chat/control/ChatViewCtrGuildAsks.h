#pragma once
// What the chat views ask the guild: whether the player belongs to one, to open
// the joining page, the guild requests the chat pages send, and the player's
// call-for-help cool-down.
#include <cstdint>
#include <string>
#include <vector>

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
    // Posts a chat line (1136).
    virtual void send1136(const std::string&) { ::common::Seams::unanswered(NAME, "send1136"); }
    // Asks for the chat lines (1130).
    virtual void send1130() { ::common::Seams::unanswered(NAME, "send1130"); }
    // Accepts (1122) or rejects (1125) applicants.
    virtual void send1122(const std::vector<int32_t>&) { ::common::Seams::unanswered(NAME, "send1122"); }
    virtual void send1125(const std::vector<int32_t>&) { ::common::Seams::unanswered(NAME, "send1125"); }
    // Server seconds from which the player may call for help again (0: now, or no record).
    virtual double callTime() {
        ::common::Seams::unanswered(NAME, "callTime");
        return 0;
    }
    // The cool-down line of the membership record ("" without one).
    virtual std::string callTimeText() {
        ::common::Seams::unanswered(NAME, "callTimeText");
        return "";
    }
};

}  // namespace GameBase::chat::control
