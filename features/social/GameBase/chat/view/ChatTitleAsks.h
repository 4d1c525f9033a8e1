#pragma once
// What a chat row asks of the titles: the titles shown beside a sender's name
// and beside the sender's guild, each a list of coloured runs {text, color}
// whose texts end in "· ". Unanswered: no titles.
#include <cstdint>

#include "platform/runtime/lang/Value.h"
#include "services/common/Seams/Seam.h"

namespace GameBase::chat::view {

struct ChatTitleAsks {
    static constexpr const char* NAME = "ChatTitleAsks";
    virtual ~ChatTitleAsks() = default;

    virtual runtime::Array playerTitles(int32_t /*playerId*/) {
        ::common::Seams::unanswered(NAME, "playerTitles");
        return {};
    }
    virtual runtime::Array familyTitles(int32_t /*familyId*/) {
        ::common::Seams::unanswered(NAME, "familyTitles");
        return {};
    }
};

}  // namespace GameBase::chat::view
