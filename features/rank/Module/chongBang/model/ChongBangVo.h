#pragma once
// One reward row of a ranking race tab: the table's fields and the player's
// state the server reports for it. The page and its list share the same rows.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/lang/Object.h"

namespace Module::chongBang::model {

struct ChongBangVo : runtime::Object {
    int32_t id = 0;
    int32_t biaoQianId = 0;
    int32_t goodsId = 0;
    int32_t prizeState = 0;
    int32_t activityId = 0;
    int32_t severId = 0;
    std::string tiaoJianStr;
    // Coloured-text markup of the server.
    std::string prizeStr;
    std::optional<std::string> playerName;
    std::optional<std::string> itegration;
};

}  // namespace Module::chongBang::model
