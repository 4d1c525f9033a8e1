#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The welfare requests.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::Welfare::controller {

class WelfareRequest : public MVCBase::MGController {
    VELMORA_SINGLETON(WelfareRequest, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_RECHARGE_AWARDS = 4105;
    static constexpr int32_t CMD_REWARD_ENTRIES = 4000;
    static constexpr int32_t CMD_DIAMOND_DRAW = 4006;
    static constexpr int32_t CMD_ZF_STATE = 4002;
    static constexpr int32_t CMD_DRAW_POOL = 4015;
    static constexpr int32_t CMD_SW_ENTRIES = 4004;
    static constexpr int32_t CMD_ACTIVITIES = 4200;
    static constexpr int32_t CMD_NEWCOMER_CARD = 4010;
    static constexpr int32_t CMD_STAMINA_GIFT = 4012;
    static constexpr int32_t CMD_FIRST_RECHARGE = 4203;
    static constexpr int32_t CMD_AWARD_BOXES = 4100;
    static constexpr int32_t CMD_ACTIVITY_VALUES = 4210;

    WelfareRequest();

    std::string className() const override { return "WelfareRequest"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<WelfareRequest>::endIfCurrent(this); }

    // Asks for the recharge awards.
    void reqCZAwardInfo();

    // Asks for every welfare activity's first data.
    void init();
    // Asks for the award boxes the server holds for the player.
    void getBoxInfo();
};

}  // namespace Module::Welfare::controller
