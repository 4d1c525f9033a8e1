/*
 * Gives the home page one place to ask about other features. Counts go through ask, which picks
 * the feature's seam by query; unlock questions and system values go through entries(), which
 * turns an unreadable table into a null pointer. Each caller of entries() then chooses its own
 * fallback, so a broken table leaves the page usable. Apart from dispose, these methods are static
 * and touch no state of the model.
 */
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/GameMain/vo/OpenCfg.h"
#include "core/GameBase/Log/controller/Log.h"
#include "mainscreen/Module/mainpage/controller/MainpageBossAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageGemAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageGuildBattleAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageHeroAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageItemAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageRankAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageRewardsAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageShopAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageSkillAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageSocialAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageTowerAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageVillageAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageWelfareAsks.h"
#include "platform/runtime/lang/Error.h"

namespace Module::mainpage::controller {

namespace {
// Nothing is remembered between calls: each question tries the table again, and each failure logs
// another warning. Only runtime::Error is caught; other exceptions pass through to the caller.
std::shared_ptr<GameBase::GameMain::Model::EntryMgr> entries() {
    try {
        return GameBase::GameMain::Model::EntryMgr::getInstance();
    } catch (const runtime::Error& e) {
        GameBase::Log::controller::Log::Add(std::string("mainpage: no unlock table: ") + e.what(),
                                            GameBase::Log::controller::Log::WARN);
        return nullptr;
    }
}
}  // namespace

// Counts, 1-or-0 flags and times share the double result, so the query decides how to read it.
double MainpageMrg::ask(MainpageQuery q) {
    using common::Seams::Seam;
    // With no default case, a compiler that checks enum switches can warn when a new query has no
    // route here.
    switch (q) {
        case MainpageQuery::WelfareBoxAwards:
        case MainpageQuery::FirstCharge:
        case MainpageQuery::DoubleChargeRunning: return Seam<MainpageWelfareAsks>::ask().count(q);
        case MainpageQuery::ActiveRewardCanGet:
        case MainpageQuery::ActiveRewardAllGot:
        case MainpageQuery::AchievementsCanGet: return Seam<MainpageRewardsAsks>::ask().count(q);
        case MainpageQuery::DiamondActivity:
        case MainpageQuery::ChongBangActivity: return Seam<MainpageRankAsks>::ask().count(q);
        case MainpageQuery::BossNum:
        case MainpageQuery::AirBossOpen: return Seam<MainpageBossAsks>::ask().count(q);
        case MainpageQuery::GuildBossFight:
        case MainpageQuery::GuildBattleOpen: return Seam<MainpageGuildBattleAsks>::ask().count(q);
        case MainpageQuery::SmShopGoods:
        case MainpageQuery::InvestReward:
        case MainpageQuery::InvestActivity:
        case MainpageQuery::InvestHasPlan:
        case MainpageQuery::HappyChargeCanGet: return Seam<MainpageShopAsks>::ask().count(q);
        case MainpageQuery::TalentUpgrades: return Seam<MainpageSkillAsks>::ask().count(q);
        case MainpageQuery::NewItems: return Seam<MainpageItemAsks>::ask().count(q);
        // The names can mislead: TreasureEnough goes to the gem seam, while GemAutoEndTime goes to
        // the tower seam below.
        case MainpageQuery::TreasureEnough: return Seam<MainpageGemAsks>::ask().count(q);
        case MainpageQuery::ChatType3: return Seam<MainpageSocialAsks>::ask().count(q);
        case MainpageQuery::CailiaoNew: return Seam<MainpageHeroAsks>::ask().count(q);
        case MainpageQuery::HeroHallLeftTime:
        case MainpageQuery::GemAutoEndTime: return Seam<MainpageTowerAsks>::ask().count(q);
        case MainpageQuery::VillageDunAwards: return Seam<MainpageVillageAsks>::ask().count(q);
    }
    // Reached only by a value that matches none of the cases.
    return 0;
}

// Null can mean an unreadable table as well as whatever getOpenVo returns, so callers must test
// the result before using it.
std::shared_ptr<GameBase::GameMain::vo::OpenCfg> MainpageMrg::openVo(int32_t sys) {
    auto table = entries();
    return table ? table->getOpenVo(sys) : nullptr;
}

bool MainpageMrg::checkOpen(int32_t sys) {
    auto table = entries();
    // A missing table counts as open, so a load failure does not lock features. The order matters
    // too: the null test must come first, as it stops the call through a null pointer.
    return !table || table->checkOpen(sys);
}

// Without a table this returns true and shows no tip, since the tip comes from the table's own
// call.
bool MainpageMrg::checkOpenAndShowTip(int32_t sys) {
    auto table = entries();
    return !table || table->checkOpenAndShowTip(sys);
}

// A result of 0 may be a stored value or a missing table; the caller cannot tell which.
int32_t MainpageMrg::sysValue(int32_t id) {
    auto table = entries();
    return table ? table->getSysValue(id).toInt() : 0;
}

// Removing the keys differs from setting them to false: a button stored as locked would otherwise
// seem to have just opened if it is next seen unlocked.
void MainpageMrg::dispose() { _openDic.clear(); }

}  // namespace Module::mainpage::controller
