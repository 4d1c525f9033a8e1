#pragma once
// The gem tower's overview page (window key 75): the tower as two pictures of
// four floors, the current stage's floor lit, the stage's name, and the way
// into the stage page.
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "ui/common/uiComponents/cycle/CyclePanelCell.h"

namespace common::uiComponents::cycle {
class CycleScrollPanel;
}

namespace Module::gemcopy::view {

// One tower picture of four floors.
class GemCopyMainBeforeCell : public ::common::uiComponents::cycle::CyclePanelCell {
public:
    static constexpr const char* LAYOUT = "copy/main_before_tower.ui";
    static constexpr const char* ATLAS = "copy";
    static constexpr const char* FLOOR_LIT = "copy_gem_tower1";
    static constexpr const char* FLOOR_DARK = "copy_gem_tower2";
    static constexpr int32_t FLOORS = 4;
    static constexpr int32_t TEXT_FLOOR = 676;
    static constexpr int32_t TEXT_FLOOR_END = 677;

    GemCopyMainBeforeCell();
    std::string className() const override { return "GemCopyMainBeforeCell"; }
    void initTowerView();
    void updateTowerView();
    // Sets the floor pictures again (once the atlas has come).
    void reapply();
    // The picture name of each floor (for checks).
    const std::vector<std::string>& shown() const { return mShown; }
    void removeEvent() override;
    const std::vector<engine::display::DisplayObjectContainer*>& floors() const { return _vecParent; }

protected:
    void onInitView() override;

private:
    std::vector<engine::display::DisplayObjectContainer*> _vecParent;
    std::vector<std::string> mShown;
    runtime::Subscriptions mChange;
};

class GemCopyMainBeforeView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "copy/main_before.ui";
    static constexpr int32_t BACKGROUND = 4;
    static constexpr int32_t TEXT_OPEN = 1308;

    GemCopyMainBeforeView();
    ~GemCopyMainBeforeView() override;
    std::string className() const override { return "GemCopyMainBeforeView"; }
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;
    // The gem tower state or the stage table arrived.
    void updateView(const runtime::Value& param = runtime::Value::null());
    void openGemCopyView();

    ::common::uiComponents::cycle::CycleScrollPanel* cyclePanel() const { return _cyclePanel.get(); }

protected:
    void onInitView() override;

private:
    std::shared_ptr<::common::uiComponents::cycle::CycleScrollPanel> _cyclePanel;
    runtime::Subscriptions mModel;
    runtime::Subscriptions mLoad;
};

}  // namespace Module::gemcopy::view
