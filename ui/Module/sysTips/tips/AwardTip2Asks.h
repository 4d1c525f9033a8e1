#pragma once
// What the two-line tip asks the guild: to send the answer (1 accept, 0
// reject) to a member's help request.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace Module::sysTips::tips {

struct AwardTip2Asks {
    static constexpr const char* NAME = "AwardTip2Asks";
    virtual ~AwardTip2Asks() = default;

    virtual void answerHelp(int32_t /*answer*/, int32_t /*accountId*/) {
        common::Seams::unanswered(NAME, "answerHelp");
    }
};

}  // namespace Module::sysTips::tips
