#pragma once
// The welfare requests to the game server, one operation each; init() sends
// the first welfare requests after an entry into the game or a reconnection.
// It also holds the recharge order waiting for its payment order code: the
// goods a page stores go with the next order only, and the order is used up
// once the login controller has handed it to the payment.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Value.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::Welfare::controller {

class WelfareRequest : public MVCBase::MGController {
    VELMORA_SINGLETON_WITH_TEXT(WelfareRequest, Shared, getInstance, Account, "single instance error ! WelfareRequest")
public:
    static constexpr int32_t CMD_REWARD_ENTRIES = 4000;
    static constexpr int32_t CMD_TAKE_REWARD = 4001;
    static constexpr int32_t CMD_ZF_STATE = 4002;
    static constexpr int32_t CMD_ZF_RUN = 4003;
    static constexpr int32_t CMD_SW_ENTRIES = 4004;
    static constexpr int32_t CMD_SW_TAKE = 4005;
    static constexpr int32_t CMD_DIAMOND_DRAW = 4006;
    static constexpr int32_t CMD_DIAMOND_RUN = 4007;
    static constexpr int32_t CMD_QF_RUN = 4009;
    static constexpr int32_t CMD_NEWCOMER_CARD = 4010;
    static constexpr int32_t CMD_STAMINA_GIFT = 4012;
    static constexpr int32_t CMD_STAMINA_TAKE = 4013;
    static constexpr int32_t CMD_DRAW_ITEMS = 4014;
    static constexpr int32_t CMD_DRAW_POOL = 4015;
    static constexpr int32_t CMD_DRAW_TAKE = 4017;
    static constexpr int32_t CMD_AWARD_BOXES = 4100;
    static constexpr int32_t CMD_TAKE_BOX = 4101;
    static constexpr int32_t CMD_RECHARGE_AWARDS = 4105;
    static constexpr int32_t CMD_ACTIVITIES = 4200;
    static constexpr int32_t CMD_FIRST_RECHARGE = 4203;
    static constexpr int32_t CMD_ACTIVITY_VALUES = 4210;
    // The lucky draw kind init() asks for.
    static constexpr int32_t FIRST_DRAW_KIND = 1;

    WelfareRequest();

    std::string className() const override { return "WelfareRequest"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<WelfareRequest>::endIfCurrent(this); }

    // The goods of the next order: a record with `id`, `desc` (and the row's
    // other fields); null until a page stores one. getPayCode takes them along.
    const runtime::Value& goods() const { return _goods; }
    void setGoods(const runtime::Value& goods) { _goods = goods; }
    // The order waiting for its pay code: the goods' fields with `money`, the
    // amount asked; null when none waits. An order placed without goods
    // carries only its amount.
    const runtime::Value& pendingOrder() const { return _order; }
    // The order went to the payment: nothing waits any more.
    void orderHandedOver() { _order = runtime::Value::null(); }

    void init();

    void requestWelfareInfo();
    void requestJLInfo();
    void requestZFInfo();
    void runZF(int32_t id);
    void requestSWInfo();
    void runSW(int32_t id);
    void getSWAward(int32_t id);
    void requestMjInfo();
    void runMj();
    void runQF(int32_t kind);
    void requestCardInfo();
    void requestCardAward(int32_t kind, const std::string& code);
    void requestTiLIInfo();
    void requestTiLiAward();
    void getQFItems(int32_t kind);
    void getQFInfo(int32_t kind);
    void runNewQF(int32_t kind, int32_t times);
    void takeQFAward(int32_t kind);
    void getBoxInfo();
    // 0 takes every box: the local list empties before the frame goes out.
    void takeBox(int32_t id);
    void reqCZAwardInfo();
    void requestHDGGInfo();
    void requesetFirstCharge();
    void getPayCode(int32_t money);
    void requesetHDValue();

private:
    runtime::Value _goods = runtime::Value::null();
    runtime::Value _order = runtime::Value::null();
};

}  // namespace Module::Welfare::controller
