/*
 * Holds two maps keyed by tier type, one of reward rows and one of the last progress message, and
 * answers queries by joining them. The join is the level: a row's 1-based place in its list is
 * matched with the levels the server names. Either map may be filled first; until both are,
 * queries fall back to empty lists, zero, false or a full bar.
 */
#include "features/shop/Module/happyCharge/model/HappyChargeMgr.h"

#include <algorithm>
#include <cmath>

#include "features/shop/Module/happyCharge/model/ChargeCfgVo.h"
#include "net/Socket/welfareCmd/SCMD4102.h"
#include "net/Socket/welfareCmd/SCMD4104.h"

namespace Module::happyCharge::model {

namespace {

template <class T>
int32_t valueOf(const runtime::Nullable<T>& field) {
    // An absent field reads as 0, which is no valid level and, for a career, means all.
    return field.has_value() ? field->value : 0;
}

}  // namespace

HappyChargeMgr::HappyChargeMgr() = default;
HappyChargeMgr::~HappyChargeMgr() = default;

void HappyChargeMgr::setItems(const Socket::welfareCmd::SCMD4104& msg) {
    // New row objects replace the old ones, so a row kept from before this call has level 0 in
    // getCfgLev, even if its contents are the same.
    _cfgDic.clear();
    auto add = [this](int32_t type, const auto& infos) {
        auto& rows = _cfgDic[type];
        for (const auto& info : infos) {
            // A null entry takes no place in the list, so it uses up no level.
            if (!info) continue;
            auto row = std::make_shared<ChargeCfgVo>();
            row->type = type;
            row->tag = info->a_tar;
            row->goodsId = valueOf(info->b_cfg);
            row->des = info->c_des.value_or("");
            row->career = valueOf(info->d_career);
            row->name = info->f_name.value_or("");
            row->num = info->g_num;
            rows.push_back(std::move(row));
        }
    };
    add(TYPE_FIRST_CHARGE, msg.a_firsh_charge_items);
    add(TYPE_RUNNING_CHARGE, msg.b_charge_items);
    add(TYPE_RUNNING_CONSUMPTION, msg.c_consume_items);
}

void HappyChargeMgr::setAwardInfo(const std::shared_ptr<Socket::welfareCmd::SCMD4102>& msg) {
    if (!msg) return;
    // A message without a type lands under 0, which none of the three tier types uses.
    _scmdDic[valueOf(msg->a_type)] = msg;
}

HappyChargeMgr::Rows HappyChargeMgr::getChargeCfgVoByType(int32_t type) const {
    auto it = _cfgDic.find(type);
    // The list is copied but the rows are shared, so callers may reorder or filter their list
    // without touching the model's.
    return it == _cfgDic.end() ? Rows{} : it->second;
}

HappyChargeMgr::Row HappyChargeMgr::getCfgVoByLev(int32_t lev, int32_t type) const {
    auto it = _cfgDic.find(type);
    if (it == _cfgDic.end() || lev < 1 || lev > static_cast<int32_t>(it->second.size())) return nullptr;
    return it->second[static_cast<size_t>(lev - 1)];
}

int32_t HappyChargeMgr::getCfgLev(const Row& vo) const {
    if (!vo) return 0;
    auto it = _cfgDic.find(vo->type);
    if (it == _cfgDic.end()) return 0;
    // Compares pointers, not contents, so two rows with equal fields still get their own levels.
    auto pos = std::find(it->second.begin(), it->second.end(), vo);
    return pos == it->second.end() ? 0 : static_cast<int32_t>(pos - it->second.begin()) + 1;
}

bool HappyChargeMgr::canGet(int32_t lev, int32_t type) const {
    auto msg = progressOf(type);
    if (!msg) return false;
    // An entry without a level counts as level 0 here.
    return std::any_of(msg->d_gets.begin(), msg->d_gets.end(),
                       [lev](const auto& get) { return get && valueOf(get->a_lev) == lev; });
}

bool HappyChargeMgr::getCanGetByCfg(const Row& vo) const {
    const int32_t lev = getCfgLev(vo);
    // Level 0 must be ruled out first: for an unlisted row, canGet(0) could match an entry that
    // has no level.
    return lev > 0 && canGet(lev, vo->type);
}

HappyChargeMgr::Rows HappyChargeMgr::getUnGetChargeVoByType(int32_t type) const {
    // With next at 0 every level passes the test below, which is how the first-recharge type, or a
    // type without progress, returns all its rows. With five rows, next 4 and level 2 claimable,
    // rows 2, 4 and 5 are returned.
    const int32_t next = type == TYPE_RUNNING_CHARGE || type == TYPE_RUNNING_CONSUMPTION ? nextLevOf(type) : 0;
    Rows out;
    const Rows rows = getChargeCfgVoByType(type);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t lev = static_cast<int32_t>(i) + 1;
        if (lev >= next || canGet(lev, type)) out.push_back(rows[i]);
    }
    return out;
}

HappyChargeMgr::Rows HappyChargeMgr::getFirstChargeAwardByCareerId(int32_t career) const {
    Rows out;
    for (const auto& row : getChargeCfgVoByType(TYPE_FIRST_CHARGE))
        if (row->career == career || row->career == 0) out.push_back(row);
    return out;
}

std::shared_ptr<Socket::welfareCmd::SCMD4102> HappyChargeMgr::progressOf(int32_t type) const {
    auto it = _scmdDic.find(type);
    return it == _scmdDic.end() ? nullptr : it->second;
}

int32_t HappyChargeMgr::remainOf(int32_t type) const {
    auto msg = progressOf(type);
    return msg ? msg->b_remainCharge : 0;
}

int32_t HappyChargeMgr::nextLevOf(int32_t type) const {
    auto msg = progressOf(type);
    return msg ? valueOf(msg->c_nextlev) : 0;
}

int32_t HappyChargeMgr::claimableOf(int32_t type) const {
    auto msg = progressOf(type);
    if (!msg) return 0;
    // Counts the non-null entries of the server's list without checking that a row exists for
    // each.
    return static_cast<int32_t>(
        std::count_if(msg->d_gets.begin(), msg->d_gets.end(), [](const auto& get) { return get != nullptr; }));
}

// The share of the step from the previous tier to the next one that is already covered. With
// thresholds 100 and 300, next level 2 and 50 remaining, the span is 200 and the result is 150 /
// 200 = 0.75. Without progress, or when the next level has no row, the bar is full.
double HappyChargeMgr::percentOf(int32_t type) const {
    auto msg = progressOf(type);
    if (!msg) return 1;
    const int32_t next = valueOf(msg->c_nextlev);
    auto row = getCfgVoByLev(next, type);
    if (!row) return 1;
    double span = row->tag;
    if (next > 1)
        if (auto before = getCfgVoByLev(next - 1, type)) span -= before->tag;
    // Two tiers on one threshold (or thresholds out of order) leave nothing to fill.
    if (span <= 0) return 0;
    // The clamp keeps the bar within its ends when the remaining amount and the thresholds
    // disagree.
    return std::clamp(std::fabs(span - msg->b_remainCharge) / span, 0.0, 1.0);
}

void HappyChargeMgr::dispose() {
    _cfgDic.clear();
    _scmdDic.clear();
}

}  // namespace Module::happyCharge::model
