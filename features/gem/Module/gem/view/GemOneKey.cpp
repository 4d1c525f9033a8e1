/*
 * Picks gems for a hero from the bag and sends them one at a time. choose reads the hero's career
 * order into _typeArr, sorts the bag with sortGem, which depends on that order, and walks the
 * result while tracking the kinds already on the hero. onekeyWear feeds it the picker's first hero
 * and passes each chosen gem to the controller.
 */
#include "features/gem/Module/gem/view/GemOneKey.h"

#include <algorithm>

#include "features/gem/Module/gem/controller/GemCtrl.h"
#include "features/gem/Module/gem/manager/GemMgr.h"
#include "features/gem/Module/gem/vo/GemTypeCfg.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/lang/CompareSort.h"

namespace Module::gem::view {

using Item::Main::ItemManager;
using manager::GemMgr;
using YingLingNew::Start::model::YLStartManager;

namespace {

bool holds(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A kind met once is seen; every further one of the kind is full.
void meet(std::vector<int32_t>& seen, std::vector<int32_t>& full, int32_t kind) {
    if (holds(seen, kind))
        full.push_back(kind);
    else
        seen.push_back(kind);
}

}  // namespace

int32_t GemOneKey::getOpenNum(const YingLingNew::Start::model::vo::MercBaseInfo* hero) {
    if (!hero) return 0;
    auto* gems = GemMgr::getInstance().get();
    // Counting down finds the highest hole first: if holes 1 to 3 open at levels 10, 20 and 30,
    // level 25 fails hole 3 and returns 2.
    for (int32_t n = GemMgr::HOLES; n >= 1; --n)
        if (hero->mercLv >= gems->getOpenLv(n)) return n;
    return 0;
}

int32_t GemOneKey::sortGem(const Item::Record::ItemBase& a, const Item::Record::ItemBase& b) const {
    auto* items = ItemManager::getInstance().get();
    auto ca = items->get_cfg(a.cfg_id), cb = items->get_cfg(b.cfg_id);
    if (!ca || !cb) return ca ? -1 : 1;
    if (ca->level == cb->level) {
        auto position = [this](int32_t kind) {
            auto it = std::find(_typeArr.begin(), _typeArr.end(), kind);
            return it == _typeArr.end() ? -1 : static_cast<int32_t>(it - _typeArr.begin());
        };
        return position(ca->type_2) < position(cb->type_2) ? -1 : 1;
    }
    return ca->level > cb->level ? -1 : 1;
}

std::vector<int32_t> GemOneKey::choose(int32_t heroId) {
    std::vector<int32_t> chosen;
    auto* heroes = YingLingNew::Start::model::YLStartManager::getInstance().get();
    const auto id = static_cast<Socket::MercId>(heroId);
    auto base = heroes->getBaseInfoByMercId(id);
    auto stats = heroes->getExInfoByMercId(id);
    if (!base || !stats) return chosen;
    // The order belongs to one hero's career, so the one left by an earlier call has to go before
    // the new row is looked up.
    _typeArr.clear();
    // Without a career row the kinds keep no order and only the levels decide.
    if (auto kind = heroes->getMercInitCfgVo(base->mercCfgId))
        if (auto row = GemMgr::getInstance()->getTypeCfg(kind->career))
            _typeArr = {row->type1, row->type2, row->type3, row->type4, row->type5};
    auto* items = ItemManager::getInstance().get();
    auto bag = items->get_jewel();
    runtime::sortByComparator(bag, [this](const auto& a, const auto& b) { return sortGem(*a, *b); });
    // Each entry of q_stone counts as a filled hole, even one without an id: 4 open holes and 3
    // entries leave 1. Zero or less stops the bag loop at once.
    int32_t free = getOpenNum(base.get()) - static_cast<int32_t>(stats->q_stone.size());
    std::vector<int32_t> seen, full;
    for (const auto& stone : stats->q_stone) {
        if (!stone || !stone->a_stoneId.has_value()) continue;
        // A gem the item table lacks still fills its hole but has no kind.
        if (auto cfg = items->get_cfg(stone->a_stoneId->value)) meet(seen, full, cfg->type_2);
    }
    // Suppose 3 holes are free, the hero wears one gem of kind 3 and the sorted bag has kinds 3, 3
    // and 5. The first 3 is chosen and makes the kind full, the second is skipped, and 5 is
    // chosen, which leaves one hole free.
    for (const auto& gem : bag) {
        if (free <= 0) break;
        auto cfg = gem ? items->get_cfg(gem->cfg_id) : nullptr;
        if (!cfg || holds(full, cfg->type_2)) continue;
        meet(seen, full, cfg->type_2);
        chosen.push_back(gem->cfg_id);
        --free;
    }
    return chosen;
}

void GemOneKey::onekeyWear() {
    auto selected = YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->getSelections(SELECT_PURPOSE);
    if (selected.empty()) return;
    // Reset only after a hero is found, so a press without one keeps the page's chosen gem.
    GemMgr::getInstance()->WEAR_CFG = 0;
    const auto heroId = static_cast<int32_t>(selected.front());
    // choose runs once, before the first wear, so the list stays fixed while the inlays are sent.
    for (int32_t gem : choose(heroId)) controller::GemCtrl::getInstance()->wear(heroId, gem);
}

}  // namespace Module::gem::view
