// The hero feature's module: what it installs at start-up.
#include <memory>

#include "core/GameBase/GameMain/Model/EntryMgrHeroAsks.h"
#include "features/hero/Module/YingLingNew/SelectHelper/controller/YLSelectCtrl.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/YLCailiao/controller/YLCailiaoCtrl.h"
#include "features/hero/Module/YingLingNew/YLCompose/controller/YLCPCtrl.h"
#include "features/hero/Module/YingLingNew/YLMate/controller/YLMateCtrl.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/controller/YLSeeOtherCtrl.h"
#include "features/hero/Module/YingLingNew/YLZhuanZhi/controller/YLZhuanZhiCtrl.h"
#include "features/hero/Module/YingLingNew/YLZhuanZhi/model/MercZhuanzhiVo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/controller/YLZhaoHuanController.h"
#include "features/hero/Module/YingLingNew/Ziliao/controller/YLZiLiaoCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::YingLingNew {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::YLSelectCtrl, [] { SelectHelper::controller::YLSelectCtrl::getInstance(); });
    MainHooks::install(MainStep::YLZiLiaoCtrl, [] { Ziliao::controller::YLZiLiaoCtrl::getInstance(); });
    MainHooks::install(MainStep::YLCailiaoCtrl, [] { YLCailiao::controller::YLCailiaoCtrl::getInstance(); });
    MainHooks::install(MainStep::YLCPCtrl, [] { YLCompose::controller::YLCPCtrl::getInstance(); });
    MainHooks::install(MainStep::YLZhuanZhiCtrl, [] { YLZhuanZhi::controller::YLZhuanZhiCtrl::getInstance(); });
    MainHooks::install(MainStep::YLZhaoHuanController, [] { ZhaoHuan::controller::YLZhaoHuanController::getInstance(); });
    MainHooks::install(MainStep::YLSeeOtherCtrl, [] { YLSeeOther::controller::YLSeeOtherCtrl::getInstance(); });
    MainHooks::install(MainStep::YLMateCtrl, [] { YLMate::controller::YLMateCtrl::getInstance(); });
    MainHooks::install(MainStep::YLZhaoHuanController_InitServerData,
                       [] { ZhaoHuan::controller::YLZhaoHuanController::getInstance()->InitServerData(); });
    MainHooks::install(MainStep::YLStartManager_dispose, [] { Start::model::YLStartManager::getInstance()->dispose(); });
    MainHooks::install(MainStep::YLStartController_initMercInfo,
                       [] { Start::controller::YLStartController::getInstance()->initMercInfo(); });
}

// The core's figure indexes follow the roster's vocation lines.
struct VocationAnswers : GameBase::GameMain::Model::EntryMgrHeroAsks {
    std::vector<VocationGroup> vocationGroups() override {
        std::vector<VocationGroup> groups;
        for (const auto& [key, row] : Start::model::YLStartManager::getInstance()->getZhuanZhiVo())
            groups.push_back({key, std::vector<int32_t>(row->gvocations.begin(), row->gvocations.end())});
        return groups;
    }
};

}  // namespace
}  // namespace Module::YingLingNew

VELMORA_FEATURE_MODULE(hero) {
    Module::YingLingNew::installMainScreenSteps();
    common::Seams::Seam<GameBase::GameMain::Model::EntryMgrHeroAsks>::provide(
        std::make_shared<Module::YingLingNew::VocationAnswers>());
}
