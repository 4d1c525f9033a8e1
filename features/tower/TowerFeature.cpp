// The tower feature's module: what it installs at start-up.
#include "battle/GameBase/MinorFight/controller/MinorControllerTowerAsks.h"
#include "battle/GameBase/MinorFight/view/MinorSceneHallAsks.h"
#include "features/guildbattle/Module/GuildBattle/controller/GuildBattleCtrlTowerAsks.h"
#include "features/tower/Module/gemcopy/controller/GemcopyCtrl.h"
#include "features/tower/Module/gemcopy/model/GemCopyMgr.h"
#include "features/tower/Module/huizhangcopy/controller/HZCopyCtrl.h"
#include "features/tower/Module/huizhangcopy/model/YingLingDianMgr.h"
#include "features/tower/Module/huizhangcopy/vo/YLDRandomMonsterVo.h"
#include "features/tower/visits/TowerStops.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/Module/mainpage/controller/MainpageTowerAsks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::gemcopy {
namespace {

using huizhangcopy::model::YingLingDianMgr;

// Every step is a captureless lambda that looks its controller up when the main screen runs it, so
// installing the steps creates no controller. Keep the getInstance calls inside the lambdas: moved
// out, they would run during module start-up.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    // The returned instance is dropped on purpose: this step asks only that the controller be
    // there, while the next one asks it for data.
    MainHooks::install(MainStep::GemcopyCtrl, [] { controller::GemcopyCtrl::getInstance(); });
    MainHooks::install(MainStep::GemcopyCtrl_reqAutoInfo,
                       [] { controller::GemcopyCtrl::getInstance()->reqAutoInfo(); });
    MainHooks::install(MainStep::HZCopyCtrl, [] { Module::huizhangcopy::controller::HZCopyCtrl::getInstance(); });
    MainHooks::install(MainStep::HZCopyCtrl_toGetTimeAndCD,
                       [] { Module::huizhangcopy::controller::HZCopyCtrl::getInstance()->toGetTimeAndCD(); });
    MainHooks::install(MainStep::HZCopyCtrl_toGetYingLingDianInfo,
                       [] { Module::huizhangcopy::controller::HZCopyCtrl::getInstance()->toGetYingLingDianInfo(); });
}

// The home page's tower button: hall entries left and the automatic run's end.
struct MainpageTowerAnswers : mainpage::controller::MainpageTowerAsks {
    // One numeric answer serves both queries, hence the double: the hall's count is passed on as
    // it stands, and the automatic run's end time is cast.
    double count(mainpage::controller::MainpageQuery query) override {
        using mainpage::controller::MainpageQuery;
        if (query == MainpageQuery::HeroHallLeftTime) return YingLingDianMgr::getInstance()->leftTime;
        if (query == MainpageQuery::GemAutoEndTime)
            return static_cast<double>(model::GemCopyMgr::getInstance()->AutoEndTime());
        // A query the tower doesn't answer falls through to the interface's own default, so a new
        // MainpageQuery value needs no change here until the tower has a figure for it.
        return MainpageTowerAsks::count(query);
    }
};

// The pages of a logged-out account go with it.
struct TowerLogoutAnswers : GameBase::MinorFight::controller::MinorControllerTowerAsks {
    void gemcopyLogout() override {
        // Goes through slot() and not getInstance(), because the result may be empty: with no
        // controller held, logout has nothing to dispose and passes quietly.
        if (auto ctrl = ::common::Singleton<controller::GemcopyCtrl>::slot()) ctrl->disposeWhenLogout();
    }
};

// The battle scene of a hall fight shows the hall's enemy of each vocation.
struct HallSceneAnswers : GameBase::MinorFight::view::MinorSceneHallAsks {
    // The hall's row is looked up by enemy type and vocation together. A pair without a row gives
    // nullopt, so the scene must handle an absent monster; otherwise only the model id and the
    // name are handed over.
    std::optional<HallMonster> hallMonster(int32_t type, int32_t zhuanzhi) override {
        auto row = YingLingDianMgr::getInstance()->getMonsterVoByTypeAndZhuanzhi(type, zhuanzhi);
        if (!row) return std::nullopt;
        return HallMonster{row->monsterModelId, row->monsterName};
    }
    std::pair<int32_t, int32_t> hallState() override {
        auto hall = YingLingDianMgr::getInstance();
        // The order is part of the contract: selected type first, difficulty second. Both are
        // int32_t, so a swap would still compile.
        return {hall->selectType, hall->difficuleType};
    }
};

// A tower or hero hall run the guild battle pushes is the tower's to enter.
struct GuildBattleTowerAnswers : Module::GuildBattle::controller::GuildBattleCtrlTowerAsks {
    void setSceneID(int32_t scene) override {
        Module::huizhangcopy::controller::HZCopyCtrl::getInstance()->setSceneID(scene);
    }
};

}  // namespace
}  // namespace Module::gemcopy

// Each answer is registered under the interface its asker knows, not under its own struct, which
// lets the other features reach the tower without including it. The answer objects have no fields
// of their own and read the managers and controllers on each call, so one shared instance of each
// is enough.
VELMORA_FEATURE_MODULE(tower) {
    using ::common::Seams::Seam;
    Module::gemcopy::installMainScreenSteps();
    Module::huizhangcopy::visits::addTourStops();
    Seam<Module::mainpage::controller::MainpageTowerAsks>::provide(
        std::make_shared<Module::gemcopy::MainpageTowerAnswers>());
    Seam<GameBase::MinorFight::controller::MinorControllerTowerAsks>::provide(
        std::make_shared<Module::gemcopy::TowerLogoutAnswers>());
    Seam<GameBase::MinorFight::view::MinorSceneHallAsks>::provide(
        std::make_shared<Module::gemcopy::HallSceneAnswers>());
    Seam<Module::GuildBattle::controller::GuildBattleCtrlTowerAsks>::provide(
        std::make_shared<Module::gemcopy::GuildBattleTowerAnswers>());
}
