#pragma once
// The village main window's wood tool page: the header with the two running
// wood effects (as on the expedition page), every tool of the tool table with
// its count in the bag and its duration, and the selected tool large with its
// name, count, description and, for a tool that can be bought, its price and an
// auto-buy tick. Using a tool of a higher rate than the bonus still running asks
// first; using one none is owned of with the tick on asks the price ("SaleTip");
// then 5031 goes out. The tick counts only on the panel of a buyable tool and is
// cleared when another tool is chosen, so nothing is bought without the price tip.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class BitmapEx;
class Canvas;
class CloseEvent;
}  // namespace common::uiComponents
namespace engine::display {
class DisplayObjectContainer;
}
namespace engine::events {
class TouchEvent;
}
namespace engine::text {
class TextField;
}
namespace Module::village::vo {
class VillageToolCfg;
}

namespace Module::village::view {

class VillageToolItem;
class VillageToolList;

class VillageToolView : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "village/village_house.ui";
    static constexpr const char* CLASS_LAYOUT = "village/village_housegood.ui";
    static constexpr const char* BG = "Assets/singleTexture/contentbg/25.png";
    static constexpr const char* OWNED = "当前拥有: ";
    static constexpr const char* REPLACE_1 = "使用木材增产";
    static constexpr const char* REPLACE_2 = "%后，木材增产";
    static constexpr const char* REPLACE_3 = "%将失效";
    static constexpr int32_t ALERT_WIDTH = 370, ALERT_HEIGHT = 200;

    VillageToolView();
    ~VillageToolView() override;
    std::string className() const override { return "VillageToolView"; }

    // The question asked before a higher production bonus replaces the running one.
    static std::string replaceText(int32_t rate, int32_t runningRate);

    void updateInfo();
    void UpdateList();
    void clickCard(const std::shared_ptr<vo::VillageToolCfg>& row);
    void touchGou(engine::events::TouchEvent* event);
    void useTool();

    // The main window's other calls to its pages; this page has nothing for them.
    void updateEffect() {}
    void updateFrame() {}
    void hideAllEffect() {}

    VillageToolList* list() const { return _list.get(); }
    VillageToolItem* chosen() const { return _item.get(); }
    // The auto-buy tick as the player sees it: on, on a panel that is shown.
    bool tickSeen() const;

protected:
    void onInitView() override;

private:
    void confirmed(::common::uiComponents::CloseEvent* event);
    void sendUse(const std::string& button);

    std::shared_ptr<VillageToolList> _list;
    std::shared_ptr<VillageToolItem> _item;
    engine::text::TextField* _effect1 = nullptr;
    engine::text::TextField* _effectv1 = nullptr;
    engine::text::TextField* _effect2 = nullptr;
    engine::text::TextField* _effectv2 = nullptr;
    engine::text::TextField* _name = nullptr;
    engine::text::TextField* _num = nullptr;
    engine::text::TextField* _des = nullptr;
    engine::display::DisplayObjectContainer* _useTab = nullptr;
    ::common::uiComponents::Canvas* _gou = nullptr;
    engine::text::TextField* _cost = nullptr;
    ::common::uiComponents::BitmapEx* _bg = nullptr;
    int32_t _curNum = 0;
    std::string mBgShown;
    std::vector<std::shared_ptr<vo::VillageToolCfg>> mRows;
    std::vector<std::shared_ptr<vo::VillageToolCfg>> mTools;
    std::weak_ptr<vo::VillageToolCfg> mRowShown;
    int32_t mNumShown = -1;
    runtime::Subscriptions mCalls;
};

}  // namespace Module::village::view
