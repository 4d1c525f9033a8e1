// The hero feature's module: what it installs at start-up.
#include <memory>

#include "core/GameBase/GameMain/Model/EntryMgrHeroAsks.h"
#include "features/hero/Module/YingLingNew/SelectHelper/controller/YLSelectCtrl.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercAttCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "features/hero/Module/YingLingNew/YLCailiao/controller/YLCailiaoCtrl.h"
#include "features/hero/Module/YingLingNew/YLMate/controller/YLMateCtrl.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/controller/YLSeeOtherCtrl.h"
#include "features/hero/Module/YingLingNew/YLZhuanZhi/controller/YLZhuanZhiCtrl.h"
#include "features/hero/Module/YingLingNew/YLZhuanZhi/model/MercZhuanzhiVo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/controller/YLZhaoHuanController.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"
#include "features/hero/Module/YingLingNew/Ziliao/controller/YLZiLiaoCtrl.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/hero/Module/YingLingNew/common/MainScreenAnswers.h"
#include "features/hero/visits/HeroStops.h"
#include "login/GameBase/Login/view/SelectRolePicAsks.h"
#include "login/GameBase/backNotify/model/NotifyHeroAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"
#include "ui/Module/sysTips/tips/AwardHeroAsks.h"
#include "ui/Module/sysTips/tips/AwardTip3Asks.h"

namespace Module::YingLingNew {
namespace {

// Registers one callback for each main screen step. Nothing in the callbacks runs here: every
// getInstance() sits inside a lambda, so the singletons are reached only when their step is
// carried out. The lambdas capture nothing, so they stay valid however long the hooks keep them.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    // The returned controller is dropped on purpose, since reaching the singleton is all this step
    // does. The other callbacks with a bare getInstance() work the same way.
    MainHooks::install(MainStep::YLSelectCtrl, [] { SelectHelper::controller::YLSelectCtrl::getInstance(); });
    MainHooks::install(MainStep::YLZiLiaoCtrl, [] { Ziliao::controller::YLZiLiaoCtrl::getInstance(); });
    MainHooks::install(MainStep::YLCailiaoCtrl, [] { YLCailiao::controller::YLCailiaoCtrl::getInstance(); });
    MainHooks::install(MainStep::YLZhuanZhiCtrl, [] { YLZhuanZhi::controller::YLZhuanZhiCtrl::getInstance(); });
    MainHooks::install(MainStep::YLZhaoHuanController,
                       [] { ZhaoHuan::controller::YLZhaoHuanController::getInstance(); });
    MainHooks::install(MainStep::YLSeeOtherCtrl, [] { YLSeeOther::controller::YLSeeOtherCtrl::getInstance(); });
    MainHooks::install(MainStep::YLMateCtrl, [] { YLMate::controller::YLMateCtrl::getInstance(); });
    // A second step for the controller of the step YLZhaoHuanController. It has its own key, so
    // the main screen can reach the controller and ask for its server data at different moments.
    MainHooks::install(MainStep::YLZhaoHuanController_InitServerData,
                       [] { ZhaoHuan::controller::YLZhaoHuanController::getInstance()->InitServerData(); });
    // This one disposes the shared roster manager, the same instance that the answer classes below
    // read their tables from.
    MainHooks::install(MainStep::YLStartManager_dispose,
                       [] { Start::model::YLStartManager::getInstance()->dispose(); });
    MainHooks::install(MainStep::YLStartController_initMercInfo,
                       [] { Start::controller::YLStartController::getInstance()->initMercInfo(); });
}

// The core's figure indexes follow the roster's vocation lines.
struct VocationAnswers : GameBase::GameMain::Model::EntryMgrHeroAsks {
    // Builds a fresh list on every call, so the caller owns the result and may change it without
    // touching the manager's table. An empty table gives an empty list.
    std::vector<VocationGroup> vocationGroups() override {
        std::vector<VocationGroup> groups;
        // Each row becomes one group made of its key and a copy of its vocations. For example, a
        // row under key 2 with vocations 4, 5 and 6 becomes {2, {4, 5, 6}}. The groups keep the
        // table's iteration order, and every row must be non-null because it is dereferenced
        // directly.
        for (const auto& [key, row] : Start::model::YLStartManager::getInstance()->getZhuanZhiVo())
            groups.push_back({key, std::vector<int32_t>(row->gvocations.begin(), row->gvocations.end())});
        return groups;
    }
};

}  // namespace
}  // namespace Module::YingLingNew

namespace Module::YingLingNew {
namespace {

// The award tips show heroes from the hero table.
class AwardHeroAnswers : public Module::sysTips::tips::AwardHeroAsks {
public:
    // Looks the hero up anew on each call and keeps no copy, so the tips follow whatever the
    // manager holds at that moment.
    std::optional<Module::sysTips::tips::AwardHeroRecord> hero(int32_t id) override {
        auto vo = Start::model::YLStartManager::getInstance()->getMercInitCfgVo(id);
        // An id without a table row is reported as an empty optional, which the caller has to
        // check before reading the record.
        if (!vo) return std::nullopt;
        // The record is filled by position, so name, resId, star and rank must stay in the order
        // in which AwardHeroRecord declares its fields.
        return Module::sysTips::tips::AwardHeroRecord{vo->name, vo->resId, vo->star, vo->rank};
    }
};

// A hero among the rewards opens its details as a table hero.
class AwardTip3Answers : public Module::sysTips::tips::AwardTip3Asks {
public:
    void openHeroInfo(int32_t heroId) override { Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(heroId, 0); }
};

// The login screens show starting heroes from the hero tables.
class SelectRolePicAnswers : public GameBase::Login::view::SelectRolePicAsks {
public:
    // Joins two tables for one hero: the init row gives picture, star and name, the attribute row
    // gives the fighting numbers. Only the init row is required, and without it the answer is
    // empty.
    std::optional<GameBase::Login::view::StartingHero> heroOf(int32_t cfg) override {
        auto store = Start::model::YLStartManager::getInstance();
        auto init = store->getMercInitCfgVo(cfg);
        if (!init) return std::nullopt;
        GameBase::Login::view::StartingHero hero;
        hero.resId = init->resId;
        hero.star = init->star;
        hero.name = init->name;
        // A hero without an attribute row is still returned. Its three values and three factors
        // then stay as StartingHero initialises them, so a caller cannot tell from the optional
        // that they were not filled in.
        if (auto att = store->getAttCfgByMercId(cfg)) {
            hero.attValue = att->attValue, hero.defValue = att->defValue, hero.hpValue = att->hpValue;
            hero.attFactor = att->attFactor, hero.defFactor = att->defFactor, hero.hpFactor = att->hpFactor;
        }
        return hero;
    }
};

// The reminders time the free summons of every summon kind.
class NotifyHeroAnswers : public GameBase::backNotify::model::NotifyHeroAsks {
public:
    // Returns one number for each summon kind, in the order the manager lists the kinds. The kind
    // itself is not passed on, so callers can rely only on the position.
    std::vector<double> freeSummonMoments() override {
        std::vector<double> moments;
        for (const auto& kind : Start::model::YLStartManager::getInstance()->getZhVoArray(true))
            moments.push_back(ZhaoHuan::model::YLZhaoHuanManager::getInstance()->GetRemainTime(kind->type));
        return moments;
    }
};

}  // namespace
}  // namespace Module::YingLingNew

// Runs the feature's whole start-up: first the main screen steps, then the tour stops, then one
// answer object for each interface through which other modules ask about heroes. Those modules
// depend only on the interface, so a new question needs an asks class on their side and a provide
// call here.
VELMORA_FEATURE_MODULE(hero) {
    Module::YingLingNew::installMainScreenSteps();
    Module::YingLingNew::visits::addTourStops();
    using common::Seams::Seam;
    Seam<Module::mainpage::controller::MainpageHeroAsks>::provide(
        std::make_shared<Module::YingLingNew::MainpageHeroAnswers>());
    Seam<GameBase::Login::controller::LoginHeroAsks>::provide(
        std::make_shared<Module::YingLingNew::LoginHeroAnswers>());
    Seam<GameBase::vip::view::VipHeroAsks>::provide(std::make_shared<Module::YingLingNew::VipHeroAnswers>());
    Seam<GameBase::role::RoleHeroAsks>::provide(std::make_shared<Module::YingLingNew::RoleHeroAnswers>());
    // The answer classes sit in an unnamed namespace, yet the qualified name still finds them
    // because this function is in the same source file. The shared_ptr converts to the interface
    // type, which the public inheritance allows.
    common::Seams::Seam<Module::sysTips::tips::AwardHeroAsks>::provide(
        std::make_shared<Module::YingLingNew::AwardHeroAnswers>());
    common::Seams::Seam<Module::sysTips::tips::AwardTip3Asks>::provide(
        std::make_shared<Module::YingLingNew::AwardTip3Answers>());
    common::Seams::Seam<GameBase::Login::view::SelectRolePicAsks>::provide(
        std::make_shared<Module::YingLingNew::SelectRolePicAnswers>());
    common::Seams::Seam<GameBase::backNotify::model::NotifyHeroAsks>::provide(
        std::make_shared<Module::YingLingNew::NotifyHeroAnswers>());
    // VocationAnswers is a struct, so it inherits publicly by default and converts to its
    // interface like the classes above.
    common::Seams::Seam<GameBase::GameMain::Model::EntryMgrHeroAsks>::provide(
        std::make_shared<Module::YingLingNew::VocationAnswers>());
}
