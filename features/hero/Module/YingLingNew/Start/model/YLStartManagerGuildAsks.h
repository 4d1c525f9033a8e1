#pragma once
// What the hero store asks of the guild: a hero's help record. Unanswered: no
// hero is lent out.
#include <cstdint>
#include <string>

#include "net/Socket/MercId.h"
#include "services/common/Seams/Seam.h"

namespace Module::YingLingNew::Start::model {

struct YLStartManagerGuildAsks {
    static constexpr const char* NAME = "YLStartManagerGuildAsks";
    // A hero's guild help record as the hero pages read it: lent out while
    // `time` (the loan's end, server seconds) is 1 or more, to `name`, for
    // `timeStr` more.
    struct GuildHelp {
        int32_t time = 0;
        std::string name = {};
        std::string timeStr = {};
    };
    virtual ~YLStartManagerGuildAsks() = default;

    virtual GuildHelp guildHelpInfo(Socket::MercId /*hero*/) {
        ::common::Seams::unanswered(NAME, "guildHelpInfo");
        return {};
    }
};

}  // namespace Module::YingLingNew::Start::model
