/*
 * Works out what the picked hero's holes show and carries out the floating button. A click stores
 * the gem's id in GemMgr::WEAR_CFG and the kind of choice in mMode; wear() later reads both, with
 * the hero picked at that moment. An inlay first recounts the holes and tests for room and kind,
 * as GemCtrl::wear() does not, while a take-off goes straight to the controller.
 */
#include "features/gem/Module/gem/view/GemInlay.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "features/gem/Module/gem/controller/GemCtrl.h"
#include "features/gem/Module/gem/manager/GemMgr.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::gem::view {

using Item::Main::ItemManager;
using manager::GemMgr;
using YingLingNew::Start::model::YLStartManager;

namespace {

void warn(int32_t n) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                       runtime::Value(Config::LanguageConfig::Get(n)), true, -1, -1);
}

std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> statsOf(int32_t hero) {
    return YLStartManager::getInstance()->getExInfoByMercId(static_cast<Socket::MercId>(hero));
}

// Gives 0 alike for an index past the list, a null stone and a stone without an id, so callers
// have one value for no gem.
int32_t stoneOf(const Socket::yinglingCmd::SCMD1501Info& stats, size_t index) {
    if (index >= stats.q_stone.size()) return 0;
    const auto& stone = stats.q_stone[index];
    return stone && stone->a_stoneId.has_value() ? stone->a_stoneId->value : 0;
}

}  // namespace

int32_t GemInlay::pickedHero() {
    auto ids =
        YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->getSelections(GemInlay::SELECT_PURPOSE);
    // Only the first selection counts.
    return ids.empty() ? 0 : static_cast<int32_t>(ids.front());
}

bool GemInlay::updateHoles() {
    auto* gems = GemMgr::getInstance().get();
    auto* heroes = YLStartManager::getInstance().get();
    const int32_t heroId = pickedHero();
    std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo> base;
    std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> stats;
    if (heroId) {
        base = heroes->getBaseInfoByMercId(static_cast<Socket::MercId>(heroId));
        stats = statsOf(heroId);
        // Leaves before mHoles is touched. It also ensures that a non-null base comes with
        // non-null stats, which the loop below relies on.
        if (!base || !stats || !heroes->getMercInitCfgVo(base->mercCfgId)) return false;
    }
    Holes next;
    std::vector<int32_t> seen;
    auto* items = ItemManager::getInstance().get();
    for (int32_t n = 1; n <= GemMgr::HOLES; ++n) {
        Hole& hole = next.holes[n - 1];
        hole.openLv = gems->getOpenLv(n);
        // A hero of level 20 finds a hole with openLv 30 locked, and one with openLv 20 or 0 open.
        // Without a hero all are locked.
        hole.locked = !base || base->mercLv < hole.openLv;
        // A locked hole counts neither as free nor towards the kinds.
        if (hole.locked) continue;
        // Stones fill the holes in list order, so hole n shows stone n - 1 and open holes past the
        // end of the list are free. Six open holes and two stones give hasHole = 4.
        if (static_cast<size_t>(n - 1) < stats->q_stone.size()) {
            hole.gem = stoneOf(*stats, n - 1);
            auto cfg = items->get_cfg(hole.gem);
            // A gem without a definition keeps its id in the hole but has no kind to count.
            if (!cfg) continue;
            // The first gem of a kind goes to seen, the later ones to gemTypes. Kinds 1, 2, 1 give
            // gemTypes = {1}, so a third gem of kind 1 is refused while a second of kind 2 is
            // still allowed.
            if (std::find(seen.begin(), seen.end(), cfg->type_2) == seen.end())
                seen.push_back(cfg->type_2);
            else
                next.gemTypes.push_back(cfg->type_2);
        } else {
            ++next.hasHole;
        }
    }
    mHoles = std::move(next);
    return true;
}

bool GemInlay::clickGem(const Item::Record::ItemBase& item) {
    if (item.world_id < 1) return false;
    GemMgr::getInstance()->WEAR_CFG = item.cfg_id;
    mMode = Mode::Inlay;
    return true;
}

bool GemInlay::clickMercGem(int32_t hole) {
    const int32_t heroId = pickedHero();
    if (!heroId || hole < 1 || hole > GemMgr::HOLES) return false;
    auto stats = statsOf(heroId);
    // Tested against the record as it is now, not against mHoles, since the list may have become
    // shorter since the holes were last shown.
    if (!stats || static_cast<size_t>(hole - 1) >= stats->q_stone.size()) return false;
    GemMgr::getInstance()->WEAR_CFG = stoneOf(*stats, hole - 1);
    mMode = Mode::TakeOff;
    return true;
}

int32_t GemInlay::caption() const {
    switch (mMode) {
        case Mode::Inlay: return TEXT_INLAY;
        case Mode::TakeOff: return TEXT_TAKEOFF;
        default: return 0;
    }
}

void GemInlay::wear() {
    const int32_t heroId = pickedHero();
    const int32_t gem = GemMgr::getInstance()->WEAR_CFG;
    // Id 0, which is also what a click on a stone without an id stores, ends here.
    if (!heroId || gem <= 0 || mMode == Mode::None) return;
    auto* ctrl = controller::GemCtrl::getInstance().get();
    if (mMode == Mode::TakeOff) {
        ctrl->takeoff(heroId, gem);
        return;
    }
    // The holes as the hero's record stands now, also after an inlay the page has not shown yet.
    updateHoles();
    // Tested before the kind, so a hero with no free hole gets this warning even when the kind is
    // full as well.
    if (mHoles.hasHole == 0) {
        warn(TEXT_NO_HOLE);
        return;
    }
    auto cfg = ItemManager::getInstance()->get_cfg(gem);
    // A gem without a definition passes this test, but GemCtrl::wear() then changes and sends
    // nothing for it.
    if (cfg && std::find(mHoles.gemTypes.begin(), mHoles.gemTypes.end(), cfg->type_2) != mHoles.gemTypes.end()) {
        warn(TEXT_KIND_FULL);
        return;
    }
    ctrl->wear(heroId, gem);
}

}  // namespace Module::gem::view
