#pragma once
// A hero in a guild loan: the other member (lender or borrower), the loan's end
// and the hero.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Object.h"

namespace Module::Guild::model {

class GuildMercVo : public runtime::Object {
public:
    std::string className() const override { return "GuildMercVo"; }

    // The other member's account; 0 for an own hero not on loan.
    int32_t id = 0;
    std::string name;
    // End of the loan in server seconds; 0: no loan.
    int32_t time = 0;
    int32_t mercId = 0;
    int32_t mercCfgId = 0;
    int32_t lev = 0;
    // One of the player's heroes, lent out now.
    bool isHelp = false;
    int32_t hasAcceptHelp = 1;

    // The hero configuration's cost and star (0 without a configuration).
    int32_t cost() const;
    int32_t star() const;
    // The time left until `time`, in the shared formatter's layout 0.
    std::string timeStr() const;
    // The end has passed (never for time 0), on the server clock or at `nowMs`.
    bool timeEnd() const;
    bool timeEnd(double nowMs) const { return time != 0 && time * 1000.0 < nowMs; }
};

}  // namespace Module::Guild::model
