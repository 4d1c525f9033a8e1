// The summon feature's module: what it installs at start-up.
#include <memory>

#include "features/hero/Module/YingLingNew/ZhaoHuan/controller/ZhaoHuanEventAsks.h"
#include "features/summon/Module/YingLingNew/CallActivity/controller/YLCallActivityCtrl.h"
#include "features/summon/Module/YingLingNew/CallActivity/model/YLCallActivityManager.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/entey/YLCallActivityEntry.h"
#include "features/summon/visits/CallActivityStops.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"
#include "ui/Module/sysTips/SysCallRankAsks.h"

namespace Module::YingLingNew::CallActivity {
namespace {

// The work sits in the lambdas, so this function itself touches neither the controller nor the
// manager; that happens when a step is run.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    // The returned controller is not used; asking for the instance is the whole step.
    MainHooks::install(MainStep::YLCallActivityCtrl, [] { controller::YLCallActivityCtrl::instance(); });
    MainHooks::install(MainStep::YLCallActivityManager_dispose,
                       [] { model::YLCallActivityManager::instance()->dispose(); });
}

// The summon page carries the event's entry while an activity of the event runs.
struct ZhaoHuanEventAnswers : ZhaoHuan::controller::ZhaoHuanEventAsks {
    // Each call builds a new entry and keeps no reference here, so its lifetime rests with whoever
    // holds the returned pointer.
    std::shared_ptr<engine::display::DisplayObject> eventEntry() override {
        return std::make_shared<view::entey::YLCallActivityEntry>();
    }
    // The check is static, so it can be answered before an entry has been created.
    bool eventRunning() override { return view::entey::YLCallActivityEntry::eventRunning(); }
    // The page knows the entry just as a display object, so the cast recovers the type that
    // eventEntry made. An object of another class is ignored.
    void entryActive(engine::display::DisplayObject& entry, bool active) override {
        auto* panel = dynamic_cast<view::entey::YLCallActivityEntry*>(&entry);
        if (!panel) return;
        if (active)
            panel->onActive();
        else
            panel->onDeactive();
    }
};

// A claim the server granted (its notice code) marks the kind's reward taken.
struct SysCallRankAnswers : Module::sysTips::SysCallRankAsks {
    // Writes the flag that hasGetReward reads back, which the "calleventclaim" tour stop checks
    // together with the gift count. The kind passes through unchanged, so callers must use the
    // manager's ranking kinds, not window keys.
    void setCallRewardTaken(int32_t kind, bool taken) override {
        model::YLCallActivityManager::instance()->setHasGetReward(kind, taken);
    }
};

}  // namespace
}  // namespace Module::YingLingNew::CallActivity

// Both answer objects are provided under their interface types, so the code asking needs no
// knowledge of this feature's classes. They live in an unnamed namespace, which still lets them be
// named here through the enclosing one.
VELMORA_FEATURE_MODULE(summon) {
    Module::YingLingNew::CallActivity::installMainScreenSteps();
    Module::YingLingNew::CallActivity::visits::addTourStops();
    common::Seams::Seam<Module::YingLingNew::ZhaoHuan::controller::ZhaoHuanEventAsks>::provide(
        std::make_shared<Module::YingLingNew::CallActivity::ZhaoHuanEventAnswers>());
    common::Seams::Seam<Module::sysTips::SysCallRankAsks>::provide(
        std::make_shared<Module::YingLingNew::CallActivity::SysCallRankAnswers>());
}
