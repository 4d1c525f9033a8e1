// The store's owned-hero side: counts, lists, line-ups and formulas. Every
// query is a pass over the base map in ascending hero id; a hero whose
// definition, breakthrough or experience row is missing is skipped (or counts
// the missing row as zero).
#include <algorithm>
#include <cmath>
#include <set>

#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManagerLevelUpAsks.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercAttCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercExpCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercTuPoCfgVo.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/lang/Convert.h"

namespace Module::YingLingNew::Start::model {

namespace {

// floor(x + 0.5) as a 32-bit integer: halves go up.
int32_t roundHalfUp(double x) { return runtime::toInt32(std::floor(x + 0.5)); }

}  // namespace

// Any nonzero value counts, a negative one too, while getTeamMember(0) and getCanLevelUpMerc(1)
// want a value above zero. The two tests differ for a negative isChuZhan.
bool YLStartManager::inLineUp(const vo::MercBaseInfo& merc) const { return merc.isChuZhan != 0; }

// The loan's end is not compared with a clock: the hero counts as lent out for as long as the
// guild's record has a time of 1 or more.
bool YLStartManager::lentOut(MercId id) const {
    return ::common::Seams::Seam<YLStartManagerGuildAsks>::ask().guildHelpInfo(id).time >= 1;
}

bool YLStartManager::isMainRole(int32_t mainId) const {
    return std::find(_mainRole.begin(), _mainRole.end(), mainId) != _mainRole.end();
}

// Material ids come from two places: the fixed _mainTpRole list, tried first, and the tpId of each
// star's breakthrough row. parseXMLTupo has to run before _ylTpCfgDic is walked. Rows with a tpId
// below 1 name no material, so asking about id 0 does not match them.
bool YLStartManager::isMaterialCfg(int32_t cfgId) {
    if (std::find(_mainTpRole.begin(), _mainTpRole.end(), cfgId) != _mainTpRole.end()) return true;
    parseXMLTupo();
    for (const auto& [star, row] : _ylTpCfgDic)
        if (row->tpId >= 1 && row->tpId == cfgId) return true;
    return false;
}

// ---- counts ----

int32_t YLStartManager::GetMercNum_Diff() const {
    // The set folds repeated definitions: heroes with definitions 5, 5 and 8 count as 2. One
    // family owned at two stars counts twice, since each star has its own definition id.
    std::set<int32_t> cfgs;
    for (const auto& [id, merc] : _baseMercDic) cfgs.insert(merc->mercCfgId);
    return static_cast<int32_t>(cfgs.size());
}

int32_t YLStartManager::GetHighestLev() const {
    int32_t highest = 0;
    for (const auto& [id, merc] : _baseMercDic) highest = std::max(highest, merc->mercLv);
    return highest;
}

int32_t YLStartManager::get_num_by_cfg_id(int32_t cfgId) const {
    int32_t n = 0;
    for (const auto& [id, merc] : _baseMercDic) n += merc->mercCfgId == cfgId;
    return n;
}

int32_t YLStartManager::get_num_by_cfg_id_no_loan_or_battle(int32_t cfgId) const {
    int32_t n = 0;
    // The guild is asked last, so only about heroes that have the right definition and stand in no
    // line-up.
    for (const auto& [id, merc] : _baseMercDic) n += merc->mercCfgId == cfgId && !inLineUp(*merc) && !lentOut(id);
    return n;
}

int32_t YLStartManager::get_stuff_num_by_cfg(int32_t cfgId) const {
    int32_t n = 0;
    for (int32_t cfg : getgetZuanZhiIds(cfgId)) n += get_num_by_cfg_id_no_loan_or_battle(cfg);
    return n;
}

int32_t YLStartManager::get_main_id_star(int32_t mainId) {
    int32_t star = 0;
    for (const auto& [id, merc] : _baseMercDic) {
        auto cfg = getMercInitCfgVo(merc->mercCfgId);
        if (cfg && cfg->mainId == mainId) star = std::max(star, cfg->star);
    }
    return star;
}

// Gives each family's highest star in one pass: stars 3, 5, 4 for one family store 3, raise it to
// 5 and keep 5. A family without heroes is absent from the map, where get_main_id_star would
// answer 0.
std::unordered_map<int32_t, int32_t> YLStartManager::starsByFamily(const BaseDic& heroes) {
    std::unordered_map<int32_t, int32_t> stars;
    for (const auto& [id, merc] : heroes) {
        auto cfg = getMercInitCfgVo(merc->mercCfgId);
        if (!cfg) continue;
        auto [it, added] = stars.try_emplace(cfg->mainId, cfg->star);
        if (!added) it->second = std::max(it->second, cfg->star);
    }
    return stars;
}

int32_t YLStartManager::get_lead_skill_num(int32_t skillId) const {
    int32_t n = 0;
    for (const auto& [id, merc] : _baseMercDic) {
        // Line-up 1 only, which is narrower than inLineUp. A hero without a stats record, or whose
        // lead skill is null, adds nothing.
        if (merc->isChuZhan != 1) continue;
        auto ex = getExInfoByMercId(id);
        n += ex && !ex->r_lead_skill.isNull() && ex->r_lead_skill->value == skillId;
    }
    return n;
}

// ---- lists ----

YLStartManager::BaseList YLStartManager::getMercArr() const {
    BaseList list;
    list.reserve(_baseMercDic.size());
    for (const auto& [id, merc] : _baseMercDic) list.push_back(merc);
    return list;
}

std::vector<Socket::MercId> YLStartManager::getMercIdArr() const {
    std::vector<MercId> ids;
    ids.reserve(_baseMercDic.size());
    for (const auto& [id, merc] : _baseMercDic) ids.push_back(id);
    return ids;
}

YLStartManager::BaseList YLStartManager::getMercArrByMercCfgId(int32_t cfgId) const {
    BaseList list;
    for (const auto& [id, merc] : _baseMercDic)
        if (merc->mercCfgId == cfgId) list.push_back(merc);
    return list;
}

std::vector<runtime::Value> YLStartManager::getMerInitValuesByKey(const std::string& key, const BaseDic* dic) {
    std::vector<runtime::Value> values;
    for (const auto& [id, merc] : dic ? *dic : _baseMercDic) {
        auto cfg = getMercInitCfgVo(merc->mercCfgId);
        // A missing definition yields an empty value instead of being skipped, so entry i still
        // belongs to the i-th hero of the map walked. Callers can pair the two by position.
        values.push_back(cfg ? cfg->getField(key) : runtime::Value());
    }
    return values;
}

// Tests the definition id alone, so a hero whose definition row is missing stays in this list.
// getMercArrNo0 drops such a hero.
YLStartManager::BaseList YLStartManager::getMercArrNoSuper() {
    BaseList list;
    for (const auto& [id, merc] : _baseMercDic)
        if (!isMaterialCfg(merc->mercCfgId)) list.push_back(merc);
    return list;
}

YLStartManager::BaseList YLStartManager::getMercArrNo0() {
    BaseList list;
    for (const auto& [id, merc] : _baseMercDic) {
        auto cfg = getMercInitCfgVo(merc->mercCfgId);
        if (cfg && cfg->star >= 1 && cfg->star <= MAX_HERO_STAR && !isMaterialCfg(merc->mercCfgId))
            list.push_back(merc);
    }
    return list;
}

YLStartManager::BaseList YLStartManager::getCanLevelUpMerc(int32_t type) {
    // The fodder list is fetched once, before the loop, so every hero is checked against the same
    // selection.
    const auto food = ::common::Seams::Seam<YLStartManagerLevelUpAsks>::ask().xishengMerc();
    BaseList list;
    for (const auto& merc : getMercArrNo0()) {
        if (std::find(food.begin(), food.end(), merc->mercId) != food.end()) continue;
        // Type 1 keeps only heroes with isChuZhan above zero; other types do not filter on the
        // line-up.
        if (type == 1 && merc->isChuZhan <= 0) continue;
        list.push_back(merc);
    }
    return list;
}

YLStartManager::BaseList YLStartManager::getCanXiShengMerc() {
    const MercId upgraded = ::common::Seams::Seam<YLStartManagerLevelUpAsks>::ask().curMercId();
    BaseList list;
    for (const auto& merc : getMercArrNoSuper()) {
        if (merc->mercId == upgraded || inLineUp(*merc)) continue;
        auto cfg = getMercInitCfgVo(merc->mercCfgId);
        // Heroes of the main-role families may not be fodder. Without a definition the family is
        // unknown, and the hero stays in the list.
        if (cfg && isMainRole(cfg->mainId)) continue;
        list.push_back(merc);
    }
    return list;
}

// Type 0 lists heroes of star 3 and up; type 1 also wants the materials at hand and room left
// below the final level limit. Any other type gives an empty list.
YLStartManager::BaseList YLStartManager::getCanTupoArr(int32_t type) {
    BaseList list;
    if (type != 0 && type != 1) return list;
    for (const auto& merc : getMercArrNo0()) {
        auto cfg = getMercInitCfgVo(merc->mercCfgId);
        if (!cfg || cfg->star <= 2) continue;
        if (type == 1) {
            auto tp = getTpVoByStar(cfg->star);
            // The current cap must still be below lvLimit. With defaultLvLimit 40, lvGrap 10 and
            // lvLimit 60, a hero with tupoNum 1 has cap 50 and stays; with tupoNum 2 it has 60 and
            // drops out. checkCanTuPo walks the whole roster again for each hero that gets this
            // far.
            if (!tp || !checkCanTuPo(*cfg) || tp->defaultLvLimit + merc->tupoNum * tp->lvGrap >= tp->lvLimit) continue;
        }
        list.push_back(merc);
    }
    return list;
}

// ---- line-ups ----

YLStartManager::BaseList YLStartManager::getTeamMember(int32_t number) const {
    BaseList list;
    // 0 asks for the members of all line-ups with a number above zero, a positive number for that
    // line-up alone, and a negative one gets an empty list.
    if (number < 0) return list;
    for (const auto& [id, merc] : _baseMercDic)
        if (number == 0 ? merc->isChuZhan > 0 : merc->isChuZhan == number) list.push_back(merc);
    return list;
}

std::vector<int32_t> YLStartManager::getTeamMemberCfgId() const {
    std::vector<int32_t> ids;
    for (const auto& [id, merc] : _baseMercDic)
        if (inLineUp(*merc)) ids.push_back(merc->mercCfgId);
    return ids;
}

std::vector<int32_t> YLStartManager::getTeamMemberMainId() {
    std::vector<int32_t> ids;
    for (const auto& [id, merc] : _baseMercDic) {
        if (!inLineUp(*merc)) continue;
        auto cfg = getMercInitCfgVo(merc->mercCfgId);
        // Heroes without a definition are left out, so positions here need not match those of
        // getTeamMemberCfgId.
        if (cfg) ids.push_back(cfg->mainId);
    }
    return ids;
}

std::vector<YLStartManager::TeamMainInfo> YLStartManager::getTeamMemberMainInfo() {
    std::vector<TeamMainInfo> infos;
    for (const auto& [id, merc] : _baseMercDic) {
        if (!inLineUp(*merc)) continue;
        auto cfg = getMercInitCfgVo(merc->mercCfgId);
        if (cfg) infos.push_back({cfg->mainId, cfg->star});
    }
    return infos;
}

// The line-up number is not looked at: if several line-ups have a hero at pos 1, the lowest hero
// id wins. Null when there is none.
YLStartManager::BaseRecord YLStartManager::getCaptain() const {
    for (const auto& [id, merc] : _baseMercDic)
        if (inLineUp(*merc) && merc->pos == 1) return merc;
    return nullptr;
}

std::shared_ptr<vo::MercInitCfgVo> YLStartManager::getCaptainCfg() {
    auto captain = getCaptain();
    return captain ? getMercInitCfgVo(captain->mercCfgId) : nullptr;
}

// Falls back to the line-up hero with the lowest id when nobody stands at pos 1; null only when no
// hero is in a line-up.
YLStartManager::BaseRecord YLStartManager::getCaptainOROne() const {
    if (auto captain = getCaptain()) return captain;
    for (const auto& [id, merc] : _baseMercDic)
        if (inLineUp(*merc)) return merc;
    return nullptr;
}

// Averages line-up 1 only and drops the fraction: levels 10, 11 and 11 give 32 / 3, so 10. An
// empty line-up answers 0 before the division.
int32_t YLStartManager::getTeamAvgLv() const {
    double total = 0;
    int32_t count = 0;
    for (const auto& merc : getTeamMember(1)) {
        total += merc->mercLv;
        ++count;
    }
    return count == 0 ? 0 : runtime::toInt32(std::trunc(total / count));
}

// Looks for a line-up hero of the same family, whatever its star or vocation, and returns that
// hero's own definition id, which may differ from cfgId. 0 means the family is not fielded or
// cfgId is unknown.
int32_t YLStartManager::checkChuZhan(int32_t cfgId) {
    auto cfg = getMercInitCfgVo(cfgId);
    if (!cfg) return 0;
    const int32_t family = cfg->mainId;
    for (const auto& [id, merc] : _baseMercDic) {
        if (!inLineUp(*merc)) continue;
        auto own = getMercInitCfgVo(merc->mercCfgId);
        if (own && own->mainId == family) return merc->mercCfgId;
    }
    return 0;
}

// ---- formulas ----

YLStartManager::ExRecord YLStartManager::get_cfg_attri(int32_t cfgId, int32_t lv) {
    auto stats = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
    auto growth = getAttCfgByMercId(cfgId);
    auto cfg = getMercInitCfgVo(cfgId);
    // A missing row gives a fresh record, not null; getAfterAttri relies on that when it reads
    // both results unchecked.
    if (!growth || !cfg) return stats;
    // The level difference wraps as a 32-bit integer before it becomes a double.
    const double d = static_cast<int32_t>(static_cast<int64_t>(lv) - cfg->initLv);
    // With attValue 100, attFactor 2.5 and a level 3 above initLv, the sum is 107.5 and rounds to
    // 108. A level below initLv makes d negative and lowers the stat.
    stats->h_att = roundHalfUp(growth->attValue + growth->attFactor * d);
    stats->i_def = roundHalfUp(growth->defValue + growth->defFactor * d);
    stats->d_hp = roundHalfUp(growth->hpValue + growth->hpFactor * d);
    stats->e_maxHp = stats->d_hp;
    return stats;
}

// Moves the current stats by the difference between two formula results, so whatever they hold
// beyond the formula is kept: 500 now, with a formula going from 300 to 340, becomes 540. Only
// attack, defence, hp and max hp are filled in the result.
YLStartManager::ExRecord YLStartManager::getAfterAttri(const Socket::yinglingCmd::SCMD1501Info& current, int32_t lvFrom,
                                                       int32_t lvTo, int32_t cfgFrom, int32_t cfgTo) {
    auto a = get_cfg_attri(cfgFrom, lvFrom);
    auto b = get_cfg_attri(cfgTo, lvTo);
    auto moved = [](int32_t now, int32_t from, int32_t to) {
        // Summing as double keeps now + to from overflowing 32 bits before from is taken off.
        return runtime::toInt32(std::trunc(static_cast<double>(now) + to - from));
    };
    auto result = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
    result->h_att = moved(current.h_att, a->h_att, b->h_att);
    result->i_def = moved(current.i_def, a->i_def, b->i_def);
    result->d_hp = moved(current.d_hp, a->d_hp, b->d_hp);
    result->e_maxHp = moved(current.e_maxHp, a->e_maxHp, b->e_maxHp);
    return result;
}

int32_t YLStartManager::getLvLimit(const vo::MercBaseInfo& merc) {
    auto cfg = getMercInitCfgVo(merc.mercCfgId);
    auto tp = cfg ? getTpVoByStar(cfg->star) : nullptr;
    if (!tp) return 0;
    // Unsigned arithmetic makes an overflow wrap, where signed arithmetic would be undefined. The
    // result is not held to lvLimit, and 0 above means that the definition or star row is missing.
    return static_cast<int32_t>(static_cast<uint32_t>(tp->defaultLvLimit) +
                                static_cast<uint32_t>(merc.tupoNum) * static_cast<uint32_t>(tp->lvGrap));
}

// The level loops stop at a level without an experience row: the table cannot
// be passed there, and a cap from the table never makes them run unbounded.
double YLStartManager::calculate_up_exp_scale(int32_t star, int32_t lv, int32_t cap, int32_t exp) {
    double left = exp;
    for (int32_t level = lv; level < cap; ++level) {
        auto row = getExpCfgByMercIdAndLv(star, level);
        if (!row) return 0;
        // The share of the next level already covered. With needs of 100 and 150 and 175 exp, the
        // first level leaves 75, and 75 / 150 gives 0.5. Exp that exactly meets a need passes the
        // level; reaching the cap gives 0.
        if (row->needExp > left) return left / row->needExp;
        left -= row->needExp;
    }
    return 0;
}

int32_t YLStartManager::calculate_up_lv(int32_t star, int32_t lv, int32_t cap, int32_t exp) {
    int32_t n = 0;
    double left = exp;
    // The 64-bit sum keeps the comparison from overflowing; once it is below cap, lv + n in the
    // body fits 32 bits as well.
    while (lv + static_cast<int64_t>(n) < cap) {
        auto row = getExpCfgByMercIdAndLv(star, lv + n);
        if (!row || row->needExp > left) break;
        ++n;
        left -= row->needExp;
    }
    return n;
}

int32_t YLStartManager::calculate_exp_can_take(int32_t star, int32_t lv, int32_t cap, int32_t start) {
    // Start is added to the needs of the levels from lv up to, but not including, cap: 20 plus
    // needs of 100 and 150 gives 270. The 64-bit total is narrowed only at the end.
    int64_t total = start;
    for (int32_t level = lv; level < cap; ++level) {
        auto row = getExpCfgByMercIdAndLv(star, level);
        if (!row) break;
        total += row->needExp;
    }
    return runtime::toInt32(static_cast<double>(total));
}

// Each record is worth the killExp of its star and level; the mercExp it has gathered is not
// added. Null records are skipped, and a record listed twice counts twice.
int32_t YLStartManager::calculate_eat_exp(const BaseList& records) {
    int64_t total = 0;
    for (const auto& merc : records) {
        auto cfg = merc ? getMercInitCfgVo(merc->mercCfgId) : nullptr;
        auto row = cfg ? getExpCfgByMercIdAndLv(cfg->star, merc->mercLv) : nullptr;
        if (row) total += row->killExp;
    }
    return runtime::toInt32(static_cast<double>(total));
}

// Counts heroes of the vocation ids plus the breakthrough materials, and wants one more than num:
// a num of 2 needs 3. Line-up and lent heroes count here, because get_num_by_cfg_id does not
// filter them.
bool YLStartManager::checkCanTuPo(const vo::MercInitCfgVo& row) {
    auto tp = getTpVoByStar(row.star);
    if (!tp) return false;
    int64_t count = 0;
    for (int32_t cfg : getgetZuanZhiIds(row.id)) count += get_num_by_cfg_id(cfg);
    // Main-role families draw on the shared _mainTpRole materials, other families on the tpId of
    // their star's row.
    if (!isMainRole(row.mainId)) {
        count += get_num_by_cfg_id(tp->tpId);
    } else {
        for (int32_t cfg : _mainTpRole) count += get_num_by_cfg_id(cfg);
    }
    return count >= static_cast<int64_t>(tp->num) + 1;
}

int32_t YLStartManager::get_zz_cfgId(int32_t cfgId, int32_t lv) {
    // A chain that comes back to a row it passed ends there.
    std::set<int32_t> seen;
    for (;;) {
        auto cfg = getMercInitCfgVo(cfgId);
        // Follows zzId1 for as long as lv meets each row's zzLv. If 10 leads to 11 at level 30 and
        // 11 to 12 at level 60, level 45 ends at 11. An id without a definition is returned
        // unchanged. The insert comes last, so only rows about to be left are marked as passed.
        if (!cfg || cfg->zzId1 == 0 || lv < cfg->zzLv || !seen.insert(cfgId).second) return cfgId;
        cfgId = cfg->zzId1;
    }
}

}  // namespace Module::YingLingNew::Start::model
