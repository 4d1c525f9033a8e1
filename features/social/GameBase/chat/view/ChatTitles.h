#pragma once
// The titles beside a chat sender's name: the sender's own titles followed by
// those of the sender's guild, framed by "[ " and " ]", the last one without
// its trailing "· ". Drawn in the titles' colours right after the name.
#include <cstdint>
#include <memory>

#include "platform/runtime/lang/Value.h"

namespace engine::text {
class TextField;
}
namespace common::Consts {
class ColorTxt;
}

namespace GameBase::chat::view {

struct ChatTitles {
    static constexpr const char* OPEN = "[ ";
    static constexpr const char* CLOSE = " ]";
    static constexpr const char* DOT = "\u00B7";
    // Between the end of the name and the titles.
    static constexpr double GAP = 6;

    // The runs to show; empty when the sender and the guild hold no title.
    static runtime::Array runsOf(int32_t playerId, int32_t familyId);
    // Shows the runs in `titles` (made on first use, beside `name` in its
    // parent) right after the name's text; nothing without a name field.
    static void show(std::shared_ptr<::common::Consts::ColorTxt>& titles, engine::text::TextField* name,
                     int32_t playerId, int32_t familyId);
};

}  // namespace GameBase::chat::view
