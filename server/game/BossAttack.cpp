/*
 * Keeps one role's attack bosses, their remaining power and the cool-down between fights. A fight
 * passes through two calls: fight() grants it and remembers its boss in mWaiting, then result()
 * accepts just that boss and lowers its power. Beaten and departed bosses stay in the list and are
 * told apart by power and leaving time. The messages handed out are copies, so a caller cannot
 * change the stored state through them.
 */
#include "server/game/BossAttack.h"

#include <algorithm>

#include "net/Socket/bossAttackCmd/SCMD2201.h"
#include "net/Socket/bossAttackCmd/SCMD2202.h"
#include "net/Socket/bossAttackCmd/SCMD2207.h"
#include "net/Socket/bossAttackCmd/SCMD2207Node.h"
#include "server/game/AccountState.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace boss = Socket::bossAttackCmd;

BossAttack::BossAttack(const boss::SCMD2202* cooldown, const boss::SCMD2207* bosses) {
    // Only the role's own fights start a cool-down: the data's end time is none of them.
    if (cooldown) mCost = std::max(0, cooldown->b_cdCostDiamond);
    // Null nodes are dropped here and in load, which lets the other methods use each node without
    // a check.
    if (bosses)
        for (const auto& node : bosses->a_recordList)
            if (node) mBosses.push_back(std::make_shared<boss::SCMD2207Node>(*node));
}

// The pointer is not owning and allows changes to the stored node, even though the method is
// const. It is good only while the node stays in mBosses.
boss::SCMD2207Node* BossAttack::find(int32_t id) const {
    for (const auto& node : mBosses)
        if (node->a_bossId == id) return node.get();
    return nullptr;
}

std::shared_ptr<boss::SCMD2202> BossAttack::cooldown() const {
    auto out = std::make_shared<boss::SCMD2202>();
    out->a_time = mCooldown;
    out->b_cdCostDiamond = mCost;
    return out;
}

std::shared_ptr<boss::SCMD2207> BossAttack::bosses() const {
    auto out = std::make_shared<boss::SCMD2207>();
    out->a_recordList.clear();
    for (const auto& node : mBosses) out->a_recordList.push_back(std::make_shared<boss::SCMD2207Node>(*node));
    return out;
}

std::shared_ptr<boss::SCMD2201> BossAttack::shown(const boss::SCMD2201& data) const {
    auto out = std::make_shared<boss::SCMD2201>(data);
    // For a boss the role does not have, the data's power and time go out unchanged.
    if (const auto* node = find(data.a_bossId)) {
        out->d_power = std::max(0, node->c_power);
        out->e_totalPower = node->d_totalPower;
        out->c_time = node->e_time;
    }
    return out;
}

int32_t BossAttack::openCount(uint32_t now) const {
    return int32_t(std::count_if(mBosses.begin(), mBosses.end(), [now](const auto& node) {
        // A boss is still open in the very second of its leaving time, the same limit that fight()
        // uses. Both sides are widened to 64 bits, so a signed time and an unsigned clock compare
        // by value.
        return node->c_power > 0 && int64_t(node->e_time) >= int64_t(now);
    }));
}

int32_t BossAttack::powerOf(int32_t id) const {
    const auto* node = find(id);
    return node ? node->c_power : -1;
}

bool BossAttack::discover(const boss::SCMD2201& appearance, const std::string& by, int32_t icon) {
    // Id 0 is refused because mWaiting uses 0 for no fight, and a boss with that id could never
    // get a result.
    if (appearance.a_bossId == 0 || find(appearance.a_bossId)) return false;
    auto node = std::make_shared<boss::SCMD2207Node>();
    node->a_bossId = appearance.a_bossId;
    node->b_mgId = appearance.b_monsterGroupId;
    node->d_totalPower = std::max(0, appearance.e_totalPower);
    node->c_power = node->d_totalPower;
    node->e_time = appearance.c_time;
    node->f_round = Socket::Int16(1);
    node->g_discoverName = by;
    // The icon field holds 16 bits, so an icon of 40000 is stored as 32767 and a negative one as
    // 0.
    node->h_icon = Socket::Int16(static_cast<int16_t>(std::clamp(icon, 0, 32767)));
    node->i_ksName = std::string();
    node->j_bosstype = appearance.f_bosstype;
    mBosses.push_back(std::move(node));
    return true;
}

BossAttack::Grant BossAttack::fight(int32_t id, uint32_t now) {
    Grant out;
    const std::string asked = "fight of attack boss " + std::to_string(id);
    const auto* node = find(id);
    // The cool-down is tested first, so during it even an unknown or beaten boss gets the cooling
    // answer. A fight granted at 1000 sets the end to 2500: at 2499 the next one is refused with 1
    // s left, at 2500 it is allowed.
    if (int64_t(mCooldown) > int64_t(now)) {
        out.refusal = COOLING;
        out.note = asked + " refused: cooling down for " + std::to_string(int64_t(mCooldown) - now) + " s";
    } else if (!node) {
        out.refusal = "没有这个首领。";
        out.note = asked + " refused: no such boss";
    } else if (node->c_power <= 0) {
        out.refusal = "这个首领已经被击败了。";
        out.note = asked + " refused: beaten";
    } else if (int64_t(node->e_time) < int64_t(now)) {
        out.refusal = "这个首领已经离开了。";
        out.note = asked + " refused: gone";
    } else {
        out.granted = true;
        mWaiting = id;
        mCooldown = int32_t(now) + COOLDOWN_SECONDS;
        out.note = asked + " granted";
    }
    return out;
}

bool BossAttack::result(int32_t id, const std::string& by, std::string& note) {
    auto* node = id != 0 && id == mWaiting ? find(id) : nullptr;
    // The waiting fight is used up whatever the outcome, so a result can't be counted twice. A
    // result for the wrong boss uses it up as well.
    mWaiting = 0;
    if (!node) {
        note = "result of attack boss " + std::to_string(id) + " refused: no fight of it waits";
        return false;
    }
    // The share is rounded down but is at least 1, so each fight makes progress. A full power of
    // 1000 loses 200 a fight and falls in five; 1099 loses 219, has 4 left after five and needs a
    // sixth. The product is taken in 64 bits because the power times 20 may not fit in 32.
    const int32_t share = std::max(1, int32_t(int64_t(std::max(0, node->d_totalPower)) * SHARE_PER_FIGHT / 100));
    node->c_power = std::max(0, node->c_power - share);
    if (node->c_power == 0) node->i_ksName = by;
    note = "attack boss " + std::to_string(id) + " fought: power " + std::to_string(node->c_power) + "/" +
           std::to_string(node->d_totalPower) + (node->c_power == 0 ? ", beaten" : "");
    return true;
}

int64_t BossAttack::clearPrice(uint32_t now) const { return int64_t(mCooldown) > int64_t(now) ? mCost : 0; }

void BossAttack::save(StateWriter& out) const {
    // load reads the fields in exactly this order; a change here must be made there too.
    out.number(mCooldown);
    out.number(mCost);
    out.number(mWaiting);
    out.messages(mBosses);
}

void BossAttack::load(StateReader& in) {
    mCooldown = in.int32();
    mCost = in.int32();
    mWaiting = in.int32();
    mBosses.clear();
    for (auto& node : in.messageList<boss::SCMD2207Node>())
        if (node) mBosses.push_back(std::move(node));
}

}  // namespace server::game
