/*
 * Reads hero composition recipes and their material groups on first use and checks whether a hero
 * can be composed. A recipe is found by the hero's config id, and its `stuff_id` leads to the
 * materials, which are counted in the bag or among the owned heroes. get_compose_cfg triggers the
 * read, while get_compose_stuff only looks in the loaded map and so needs get_compose_cfg or
 * init_compose_cfg called before it.
 */
#include "features/hero/Module/YingLingNew/YLCompose/YLCPManager.h"

#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MerCpStuffVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercCpVo.h"
#include "features/hero/Module/YingLingNew/YLCompose/MercUpstarStuffRow.h"
#include "features/hero/Module/YingLingNew/YLCompose/YLCPManagerItemAsks.h"
#include "features/hero/Module/YingLingNew/common/TableRows.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"

namespace Module::YingLingNew::YLCompose {

using Start::model::YLStartManager;
using Start::model::vo::MerCpStuffVo;
using Start::model::vo::MercCpVo;

YLCPManager::YLCPManager() = default;

void YLCPManager::init_compose_cfg() {
    if (_hasInitCfg) return;
    // Set before the tables are read, so the read is attempted once, whatever its outcome.
    _hasInitCfg = true;
    // emplace keeps the first recipe when two rows share `mer1`.
    common::readTableRows<MercCpVo>(CFG_FILE, ROW, [this](const Recipe& row) { cpCfgDic.emplace(row->mer1, row); });
    // The rows name the material `item_id`; the material record keeps it as `id`.
    common::readTableRows<MercUpstarStuffRow>(STUFF_FILE, ROW, [this](const std::shared_ptr<MercUpstarStuffRow>& row) {
        auto stuff = std::make_shared<MerCpStuffVo>();
        stuff->id = row->item_id;
        stuff->num = row->num;
        stuff->type = row->type;
        // Rows sharing an `id` gather into one group, in the order they are read.
        _stuffDic[row->id].push_back(std::move(stuff));
    });
}

YLCPManager::Recipe YLCPManager::get_compose_cfg(int32_t cfgId) {
    init_compose_cfg();
    auto it = cpCfgDic.find(cfgId);
    return it == cpCfgDic.end() ? nullptr : it->second;
}

std::vector<YLCPManager::Stuff> YLCPManager::get_compose_stuff(int32_t id) const {
    auto it = _stuffDic.find(id);
    return it == _stuffDic.end() ? std::vector<Stuff>{} : it->second;
}

bool YLCPManager::checkCp(const Start::model::vo::MercBaseInfo& merc) { return get_compose_cfg(merc.mercCfgId) != nullptr; }

bool YLCPManager::checkCanCp(const Start::model::vo::MercBaseInfo& merc) {
    auto recipe = get_compose_cfg(merc.mercCfgId);
    // A hero without a recipe or below its level fails here, before any material is counted.
    if (!recipe || merc.mercLv < recipe->lv) return false;
    bool enough = true;
    for (const auto& stuff : get_compose_stuff(recipe->stuff_id)) {
        // The hero being composed counts among the heroes of its own config.
        const int64_t owned = stuff->type == STUFF_ITEM
                                  ? ::common::Seams::Seam<YLCPManagerItemAsks>::ask().itemCount(stuff->id)
                                  : static_cast<int64_t>(YLStartManager::getInstance()->getMercArrByMercCfgId(stuff->id).size());
        // Each material must reach its own amount: 2 owned of 3 needed makes the result false,
        // however plentiful the others are.
        if (owned < stuff->num) enough = false;
    }
    return enough;
}

std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> YLCPManager::getAfterAttri(const Socket::yinglingCmd::SCMD1501Info& cmd,
                                                                              int32_t lv1, int32_t lv2, int32_t mer1,
                                                                              int32_t mer2) {
    // The store works out the result, then both skill fields are overwritten with those of `cmd`,
    // so they match the hero passed in whatever the store put there.
    auto result = YLStartManager::getInstance()->getAfterAttri(cmd, lv1, lv2, mer1, mer2);
    result->r_lead_skill = cmd.r_lead_skill;
    result->s_aoyi_skill = cmd.s_aoyi_skill;
    return result;
}

}  // namespace Module::YingLingNew::YLCompose
