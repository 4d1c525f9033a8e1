/*
 * Gives the home page its figures and actions by filling MainpageMrg's static neighbours with
 * lambdas over the hero, item, battle and socket singletons. Those singletons are looked up at
 * each call, so the page reads the state of that moment and nothing is kept here. Most hooks pass
 * one value through; teamMember builds a list by joining each hero with its configuration row. The
 * hooks must be installed before the page asks through them.
 */
#include "app/MainpageNeighbours.h"

#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "core/Config/AccountInfo.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"
#include "features/hero/Module/YingLingNew/YLMate/controller/YLMateCtrl.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/smshop/CCMD1231.h"

namespace app {

void installMainpageNeighbours() {
    using Module::mainpage::controller::LineUpHero;
    using Module::YingLingNew::Start::model::YLStartManager;
    // A reference, so the assignments below land in the shared neighbours and not in a local copy.
    auto& n = Module::mainpage::controller::MainpageMrg::neighbours;
    n.teamMember = [](int32_t team) {
        auto store = YLStartManager::getInstance();
        std::vector<LineUpHero> heroes;
        for (const auto& merc : store->getTeamMember(team)) {
            // Empty entries are dropped, so an index in the result is not a team position; pos
            // carries that. A team of hero, null, hero gives two entries.
            if (!merc) continue;
            LineUpHero hero{merc->pos, merc->mercLv, merc->advanLv, store->getLvLimit(*merc)};
            // A hero without a configuration row stays in the list with its levels. hasCfg is set
            // only here, so check it before relying on star, resId or rank.
            if (auto row = store->getMercInitCfgVo(merc->mercCfgId)) {
                hero.hasCfg = true;
                hero.star = row->star;
                hero.resId = row->resId;
                hero.rank = row->rank;
            }
            heroes.push_back(hero);
        }
        return heroes;
    };
    n.nowCost = [] { return YLStartManager::getInstance()->get_now_cost(); };
    n.costByLv = [](int32_t level) {
        return Module::YingLingNew::YLChuzhanManager::getInstance()->get_cost_by_lv(level);
    };
    n.heroPoint = [] { return Module::YingLingNew::Start::controller::YLStartController::getInstance()->_point; };
    n.newHeroes = [] { return YLStartManager::getInstance()->new_mun(); };
    n.mateSlotLevel = [](int32_t slot) -> std::optional<int32_t> {
        auto row = Module::YingLingNew::YLMate::controller::YLMateCtrl::getInstance()->getCfg(slot);
        // Nullopt keeps a slot without a row apart from a slot whose level is 0.
        if (!row) return std::nullopt;
        return row->lv;
    };
    n.setSelectType = [](int32_t type) {
        Module::YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->setTYPE(type);
    };
    n.query = [](Module::mainpage::controller::MainpageQuery q) -> double {
        using Module::mainpage::controller::MainpageQuery;
        switch (q) {
            case MainpageQuery::NewItems: return Module::Item::Main::ItemManager::getInstance()->get_new_num();
            // A query with no case above answers 0, so a new MainpageQuery value reads as nothing
            // to show until it gets its own case.
            default: return 0;
        }
    };
    // The mystery shop's list, asked for each time the page is shown, until the shop's controller lands.
    n.requestShopList = [] {
        // The command number and the message type must agree; nothing is filled in on the message
        // before it is sent.
        Socket::CustomSocket::getInstance().sendMessage(1231, std::make_shared<Socket::smshop::CCMD1231>());
    };
    n.copyDispatcher = []() -> std::shared_ptr<runtime::EventDispatcher> {
        return GameBase::MinorFight::event::MinorDispatcher::getInstance();
    };
}

}  // namespace app
