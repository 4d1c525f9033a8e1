/*
 * Holds the three tabs of the hero bag in one pop-up and shows one at a time. All three are built
 * with the window, receive events and are refreshed together, so switching only changes
 * visibility, caption colours and button textures. The chosen tab is kept in the manager, not in
 * the window, so a newly opened bag starts on it. setIsPop is the switch for the whole window:
 * showing it subscribes and refreshes the tabs, hiding it unsubscribes them.
 */
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagMainView.h"

#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagChipView.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagDecomposeView.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagElseView.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace Module::YingLingNew::YLBag::view {

using YLCailiao::Manager::YLCailiaoMgr;

namespace {
// Slot 0 is a filler, so that a tab's number from 1 to 3 is also its index here and in the arrays
// of the view.
constexpr const char* CAPTIONS[] = {"", "_N_label_yl", "_N_label_fragile", "_N_label_else"};
constexpr const char* BUTTONS[] = {"", "_N_bitmap_yl", "_N_bitmap_fragile", "_N_bitmap_else"};
}  // namespace

// The three arguments are accepted but not used; the window always passes its own fixed values to
// the base.
YLBagMainView::YLBagMainView(int32_t, int32_t, int32_t) : PopContainer(1, 0, 0) {
    setKey(KEY);
    setUiRPath(LAYOUT);
    // Opening the bag leaves the main view open beneath it.
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(
        GameBase::WindowMgr::model::PopKey::MAINVIEW, KEY);
}

YLBagMainView::~YLBagMainView() = default;

void YLBagMainView::onInitView() {
    for (int32_t i = 1; i <= 3; ++i) {
        _tabTxtArr[i] = find<engine::text::TextField>(CAPTIONS[i]);
        _tabBgArr[i] = find<::common::uiComponents::BitmapEx>(BUTTONS[i]);
        // Captures `i` by value, so each button keeps its own tab number after the loop ends.
        if (auto* button = getChildDeeply(BUTTONS[i]))
            mTouches += engine::events::onTap(*button, [this, i] { setCurTab(i); });
    }
    _bg = getChildDeeply(BACKGROUND_CHILD);
    if (auto* button = getChildDeeply("_N_canvas_close"))
        mTouches += engine::events::onTap(*button, [this] { close(); });
    if (auto* button = getChildDeeply("_N_canvas_tujian"))
        mTouches += engine::events::onTap(*button, [this] { OpenTujian(); });
    _chipView = std::make_shared<YLBagChipView>();
    _decomposeView = std::make_shared<YLBagDecomposeView>();
    _elseView = std::make_shared<YLBagElseView>();
    // The tabs must exist before setCurTab and setIsPop below, which reach them through tabView.
    for (const std::shared_ptr<YLBagTab>& tab :
         {std::shared_ptr<YLBagTab>(_chipView), std::shared_ptr<YLBagTab>(_decomposeView),
          std::shared_ptr<YLBagTab>(_elseView)})
        skin()->addChild(tab);
    setCurTab(YLCailiaoMgr::getInstance()->_curTab);
    // Runs the part of setIsPop that is skipped while there is no skin: subscribing and filling
    // the tabs.
    setIsPop(true);
}

// May be called before the layout is built. Then only the base learns the value, and onInitView
// does the rest later.
void YLBagMainView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    if (!skin()) return;
    if (value) {
        addEvent();
        updateInfo();
        // Applied after the refresh, so a tab number stored in the manager while the window was
        // hidden takes effect.
        setCurTab(YLCailiaoMgr::getInstance()->_curTab);
    } else {
        removeEvent();
    }
}

// Gives null for an unknown number and also for a tab not created yet, so callers check the
// result.
YLBagTab* YLBagMainView::tabView(int32_t tab) const {
    switch (tab) {
        case YLCailiaoMgr::TAB_DECOMPOSE: return _decomposeView.get();
        case YLCailiaoMgr::TAB_CHIP: return _chipView.get();
        case YLCailiaoMgr::TAB_ELSE: return _elseView.get();
        default: return nullptr;
    }
}

engine::text::TextField* YLBagMainView::tabText(int32_t tab) const {
    // Slot 0 and numbers outside the arrays, such as 4, give null instead of an invalid read.
    return tab >= 1 && tab <= 3 ? _tabTxtArr[tab] : nullptr;
}

::common::uiComponents::BitmapEx* YLBagMainView::tabButton(int32_t tab) const {
    return tab >= 1 && tab <= 3 ? _tabBgArr[tab] : nullptr;
}

// Hides all tabs, records the number and then shows the chosen one. A number outside 1 to 3 is
// stored too, but leaves all tabs hidden and all captions in the off colour.
void YLBagMainView::setCurTab(int32_t tab) {
    for (int32_t i = 1; i <= 3; ++i)
        if (auto* view = tabView(i)) view->setVisible(false);
    YLCailiaoMgr::getInstance()->_curTab = tab;
    for (int32_t i = 1; i <= 3; ++i) {
        if (_tabTxtArr[i]) _tabTxtArr[i]->setColor(i == tab ? TAB_ON : TAB_OFF);
        if (_tabBgArr[i]) _tabBgArr[i]->autoSearchTexture(i == tab ? TEXTURE_ON : TEXTURE_OFF, ATLAS);
    }
    if (auto* view = tabView(tab)) view->setVisible(true);
}

// Subscribes hidden tabs as well, so their grids keep up with events while another tab is in view.
void YLBagMainView::addEvent() {
    for (int32_t tab : {YLCailiaoMgr::TAB_CHIP, YLCailiaoMgr::TAB_DECOMPOSE, YLCailiaoMgr::TAB_ELSE})
        if (auto* view = tabView(tab)) view->addEvent();
}

void YLBagMainView::removeEvent() {
    for (int32_t tab : {YLCailiaoMgr::TAB_CHIP, YLCailiaoMgr::TAB_DECOMPOSE, YLCailiaoMgr::TAB_ELSE})
        if (auto* view = tabView(tab)) view->removeEvent();
}

// Refreshes all three tabs, not just the visible one, because setCurTab does not refresh a tab
// when it shows it.
void YLBagMainView::updateInfo() {
    if (_bg) loadSingleAndFill(BACKGROUND_CHILD, BACKGROUND);
    for (int32_t tab : {YLCailiaoMgr::TAB_CHIP, YLCailiaoMgr::TAB_DECOMPOSE, YLCailiaoMgr::TAB_ELSE})
        if (auto* view = tabView(tab)) view->updateInfo();
}

// Only sends the notification; the window neither opens the other view itself nor closes.
void YLBagMainView::OpenTujian() {
    ::common::Events::GameDispatcher::sendNotify(Start::controller::YLCommonEvent::MERC_SHOW_TUJIAN);
}

void YLBagMainView::dispose() {
    // The tabs' listeners and the touch handlers capture these views, so both are released before
    // the base is disposed.
    removeEvent();
    mTouches.clear();
    PopContainer::dispose();
}

}  // namespace Module::YingLingNew::YLBag::view
