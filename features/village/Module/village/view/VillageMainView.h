#pragma once
// The village main window (key 358): a status bar (prosperity, wood, heroes
// out, buildings against land), two count badges, four tabs over a pager that
// only the tabs move (buildings, expeditions, tools, combos). It keeps the bar
// current on the village's events and drives the pages' refreshes: the
// building page's step every frame, the heavier refreshes every 30th frame.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace common::uiComponents {
class BitmapEx;
class Canvas;
}  // namespace common::uiComponents
namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace Module::village::view {

class VillageBuildView;
class VillageComboView;
class VillageDunView;
class VillageMainList;
class VillageToolView;

class VillageMainView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "village/village_main.ui";
    static constexpr const char* BG = "Assets/singleTexture/contentbg/23.png";
    static constexpr const char* BG1 = "Assets/singleTexture/contentbg/22.png";
    static constexpr const char* ATLAS = "main";
    // Texts after the wood figure: hundred millions and ten thousands.
    static constexpr int32_t TEXT_YI = 997, TEXT_WAN = 998;
    static constexpr int32_t REFRESH_FRAMES = 30;
    static constexpr uint32_t BACKDROP = 0xD9000000;
    static constexpr uint32_t GREEN = 0x00FF00, RED = 0xFF0000;
    static constexpr const char* MAINPAGE_OPEN_CHANGE = "mainpage_open_change";

    VillageMainView();
    ~VillageMainView() override;
    std::string className() const override { return "VillageMainView"; }

    // The wood figure of the status bar.
    static std::string woodText(int64_t wood);

    void setIsPop(bool value) override;
    void updateInfo();
    void updateByFrame();
    void select(int32_t page);
    void resetPos();
    void close();

    // The page the pager last settled on (-1: none of the four).
    int32_t index() const { return _index; }
    VillageMainList* pager() const { return _list.get(); }
    VillageBuildView* buildView() const { return _buildView.get(); }
    VillageComboView* comboView() const { return _comboView.get(); }
    VillageDunView* dunView() const { return _dunView.get(); }
    VillageToolView* toolView() const { return _toolView.get(); }

protected:
    void onInitView() override;

private:
    void addEvent();
    void removeEvent();
    void drawBg();
    void selectCard(engine::events::Event* event);

    std::shared_ptr<VillageMainList> _list;
    std::shared_ptr<VillageBuildView> _buildView;
    std::shared_ptr<VillageDunView> _dunView;
    std::shared_ptr<VillageToolView> _toolView;
    std::shared_ptr<VillageComboView> _comboView;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> _objArr;
    int32_t _index = 0;
    ::common::uiComponents::BitmapEx* _bg = nullptr;
    ::common::uiComponents::BitmapEx* _bg1 = nullptr;
    std::string mBgShown, mBg1Shown;
    std::array<::common::uiComponents::BitmapEx*, 4> _tabs{};
    engine::text::TextField* _pros = nullptr;
    engine::text::TextField* _wood = nullptr;
    engine::text::TextField* _member = nullptr;
    engine::text::TextField* _buildNum = nullptr;
    ::common::uiComponents::Canvas* _newbg = nullptr;
    ::common::uiComponents::Canvas* _newbg2 = nullptr;
    engine::text::TextField* _newDes = nullptr;
    engine::text::TextField* _newDes2 = nullptr;
    int32_t frame = 0;
    std::shared_ptr<engine::display::Image> _img;
    runtime::Subscriptions mEvents;
    runtime::Subscriptions mPager;
};

}  // namespace Module::village::view
