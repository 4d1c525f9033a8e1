#pragma once
// The content area of the main window: the title and tab bar of the content
// type shown, the page shown below them, a return button, and the back
// history by content type. A type is shown by setType; the chosen tab raises
// the page's show event and the page, once ready, comes in through
// changePanel, the page before taking its back step first.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "mainscreen/GameBase/Main/view/map/TabInfo.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::events {
class Event;
class TouchEvent;
}  // namespace engine::events

namespace GameBase::Main::view {

class ContentView;
namespace components {
class TabList;
}

class MainContent : public WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "main/mainContainer.ui";
    static constexpr const char* SHOW_MAIN_BG = "SHOW_MAIN_BG";
    static constexpr const char* TITLE_BG_DIR = "Assets/singleTexture/contentTitleBg/";
    static constexpr const char* POPUP_CONTAINER = "POPUP_CONTAINER";
    static constexpr const char* POPBACK_CONTAINER = "POPBACK_CONTAINER";
    static constexpr const char* GEM_COPY_RETURN = "evtGemcopyReturnBtn";
    static constexpr const char* BTN_RETURN = "_M_btn_return";
    static constexpr const char* CVS_BG = "_M_cvs_bg_m_1";
    static constexpr const char* CONTENT_BG = "_M_content_bg";
    static constexpr const char* TAB_CONTAINER = "_M_tab_container";
    static constexpr const char* TITLE_BG = "_M_title_bg";
    static constexpr const char* ARROW_L = "_N_bitmap_L";
    static constexpr const char* ARROW_R = "_N_bitmap_R";
    static constexpr int32_t NO_RETURN_KEY = -99999;
    static constexpr int32_t DEFAULT_HEAD_HEIGHT = 119;
    static constexpr double PAGE_WIDTH = 640;
    static constexpr double AREA_HEIGHT = 600;
    // With more tabs than this the bar scrolls.
    static constexpr size_t TABS_IN_VIEW = 4;
    // The bar rests at the first tab or at this one.
    static constexpr int32_t SECOND_STOP = 4;

    // Made on first use (its layout starts loading then).
    static MainContent& getInstance();
    static bool exists();
    // Disposes the area and forgets it.
    static void disposeStatic();
    static void resetInstance() { disposeStatic(); }
    // True while a page is in its born or back step: requests are dropped then.
    static bool lock();

    MainContent();
    ~MainContent() override;

    void setType(int32_t type, int32_t key);
    void changePanel(ContentView& view);
    void turnBack();
    void updateTabMsgNum(int32_t type, int32_t index);
    void activeCurrentPanel();
    void showReturnBtn(bool show);
    // Pages are placed under the head and clipped to the area.
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int32_t index) override;
    void dispose() override;

    ContentView* current() const { return _currentPanel.get(); }
    // The area itself, as the display object pages are put in.
    engine::display::Sprite& container() { return *this; }
    int32_t type() const { return _type; }
    // True while a going back asks for the page it returns to.
    bool goingBack() const { return _returnKey != NO_RETURN_KEY; }
    int32_t contentHeadHeight() const { return _contentHeadHeight; }
    components::TabList* tabbar() const { return _tabbar.get(); }

    std::string className() const override { return "MainContent"; }

protected:
    void onInitView() override;

private:
    void updateTab(const map::TabInfos& tabs);
    void showPanel(int32_t key, const map::TabInfos& tabs);
    void onTabSelect(engine::events::Event* event);
    // Lights the tab of the current page, however the page was asked for.
    void selectShownTab();
    void panelSplitCompleteHandler(engine::events::Event* event);
    void showBgSkin();
    void showContentBg();
    void changeHeadImg(int32_t number);
    void returnHandler(engine::events::TouchEvent* event);
    void selectCard(engine::events::Event* event);
    void setArrows(bool left, bool right);
    void placePage(ContentView& page);

    int32_t _contentHeadHeight = DEFAULT_HEAD_HEIGHT;
    std::shared_ptr<ContentView> _currentPanel;
    std::shared_ptr<components::TabList> _tabbar;
    int32_t _type = -1;
    int32_t _index = 0;
    int32_t _returnKey = NO_RETURN_KEY;
    DisplayObject* _btn_return = nullptr;
    DisplayObject* _cvs_bg_m = nullptr;
    DisplayObject* _special_bg = nullptr;
    // Set while a refused tab puts the shown page's tab back, so a refusal of
    // that tab too ends there.
    bool mReselecting = false;
    // Set while the tab of the page swapped in is lit: that page is shown already.
    bool mFollowing = false;
    // Per page: its completion listener from the moment it becomes current,
    // and its look listener once it is in.
    std::unordered_map<ContentView*, runtime::Subscriptions> mPageSubs;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::Main::view
