/*
 * Runs the main window's content area: the tab row, the page shown, its background and the way
 * back. setType() chooses a type and its tabs, and a SELECT on the row sends a notification for
 * the tab's page; a page that is ready comes in through changePanel(). With an old page present
 * the swap has two steps: it splits back first, and panelSplitCompleteHandler() then pops up the
 * new one. mFollowing and mReselecting mark SELECT events sent to correct the row, so that
 * onTabSelect() does not take them for new choices.
 */
#include "mainscreen/GameBase/Main/view/MainContent.h"

#include <utility>

#include "display/events/Event.h"
#include "mainscreen/GameBase/Main/model/MainPanelHistory.h"
#include "mainscreen/GameBase/Main/model/PanelJumpJudage.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "mainscreen/GameBase/Main/view/components/TabList.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace GameBase::Main::view {

using common::Events::GameDispatcher;
using common::uiComponents::help::ScrollPanelHelp;
using engine::events::Event;
using engine::events::EventListener;
using map::ContentBtnType;
using map::ContentPopDic;
using map::TabInfo;
using model::MainPanelHistory;
using WindowMgr::model::PopKey;

namespace {

// Returned by reference so that disposeStatic() can empty the slot; the next getInstance() then
// makes a new object.
std::shared_ptr<MainContent>& contentSlot() {
    static std::shared_ptr<MainContent> instance;
    return instance;
}

// Sets a flag for the length of a call.
class Guard {
public:
    explicit Guard(bool& flag) : mFlag(flag) { mFlag = true; }
    // Sets false and not the earlier value, so guarding the same flag in nested calls would clear
    // it too soon.
    ~Guard() { mFlag = false; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    bool& mFlag;
};

}  // namespace

MainContent& MainContent::getInstance() {
    auto& instance = contentSlot();
    if (!instance) {
        instance = std::make_shared<MainContent>();
        instance->setUiRPath(LAYOUT);
    }
    return *instance;
}

bool MainContent::exists() { return contentSlot() != nullptr; }

void MainContent::disposeStatic() {
    // The slot is emptied first, so exists() is already false while dispose() runs; the local
    // pointer keeps the object alive until then.
    auto instance = std::move(contentSlot());
    if (!instance) return;
    // Left in its parent: the main window keeps a plain pointer to it.
    instance->dispose();
}

bool MainContent::lock() { return ContentView::contentLock(); }

MainContent::MainContent() = default;

MainContent::~MainContent() = default;

void MainContent::setType(int32_t type, int32_t key) {
    // A request during a swap is dropped whole, before type, title or tabs change.
    if (lock()) return;
    map::ContentEntry* entry = ContentPopDic::getTypeArr(type, key);
    if (!entry) return;
    if (type != _type) {
        // Both the page being left and the new type are recorded. Going from type 1, page 10 to
        // type 2, page 20 leaves (1, 10), (2, 20); turnBack() then drops (2, 20) as the current
        // type and reopens (1, 10). A key equal to _returnKey marks that reopening, which must not
        // be recorded as a new step.
        if (key != _returnKey) {
            if (_currentPanel) MainPanelHistory::addOpenHistory(_type, _currentPanel->key());
            MainPanelHistory::addOpenHistory(type, key);
        }
        changeHeadImg(entry->titleImage);
        _type = type;
        updateTab(entry->tabs);
    }
    // A key below 1, such as -1, stands for the type's default page.
    if (key < 1) key = entry->defaultKey;
    showPanel(key, entry->tabs);
}

void MainContent::updateTab(const map::TabInfos& tabs) {
    if (!_tabbar) {
        // The row is made once and refilled for later types. Without a layout it is created with
        // no place, and onInitView() puts it in when the layout arrives.
        _tabbar = common::uiComponents::SimpleScroller::create<components::TabList>(
            skin() ? getChildDeeply(TAB_CONTAINER) : nullptr);
        mSubs += _tabbar->addEventListener(Event::SELECT, EventListener(this, &MainContent::onTabSelect));
        if (auto* help = _tabbar->scrollHelp())
            mSubs +=
                help->addEventListener(ScrollPanelHelp::CORRECT_TARGET, EventListener(this, &MainContent::selectCard));
    }
    if (skin()) setArrows(false, false);
    const bool scrolls = tabs.size() > TABS_IN_VIEW;
    // Scrolling is locked when the tabs fit in view, that is, up to and including TABS_IN_VIEW.
    if (auto* help = _tabbar->scrollHelp()) help->isLock = !scrolls;
    if (scrolls && skin()) setArrows(true, false);
    runtime::Array items;
    items.reserve(tabs.size());
    for (const auto& tab : tabs) items.emplace_back(tab);
    _tabbar->data()->update(runtime::Value::array(std::move(items)));
}

void MainContent::showPanel(int32_t key, const map::TabInfos& tabs) {
    std::shared_ptr<TabInfo> tab;
    for (const auto& t : tabs) {
        if (t->key == key) {
            tab = t;
            break;
        }
    }
    // A key that is not among the tabs opens nothing.
    if (!tab || !_tabbar) return;
    tab->isSelected = true;
    // The page is not opened here: the event takes the same path as a choice in the row, through
    // onTabSelect() and its check.
    _tabbar->dispatchEventWith(Event::SELECT, false, runtime::Value(tab));
}

void MainContent::onTabSelect(Event* event) {
    auto tab = event ? event->data().as<TabInfo>() : nullptr;
    if (!tab || mFollowing) return;
    if (model::PanelJumpJudage::canOpen(tab->key)) {
        GameDispatcher::sendNotify(PopKey::showEvent(tab->key));
        return;
    }
    // Keeps the row's later listeners from acting on a refused tab.
    event->stopImmediatePropagation();
    // The shown page's tab refused as well: its selection stays as it is.
    if (mReselecting) return;
    tab->isSelected = false;  // the cells do the same once they exist
    if (!_currentPanel || !_tabbar) return;
    // The SELECT below comes back into this method; if the shown page's tab is refused too, the
    // flag ends it there instead of selecting again without end.
    Guard guard(mReselecting);
    map::ContentEntry* entry = ContentPopDic::getTypeArr(_type, -1);
    if (!entry) return;
    const map::TabInfos tabs = entry->tabs;  // a copy: the dispatch may rebuild the row
    const int32_t shown = _currentPanel->key();
    for (const auto& t : tabs) {
        if (t->key != shown) continue;
        t->isSelected = true;
        _tabbar->dispatchEventWith(Event::SELECT, false, runtime::Value(t));
    }
}

// Moves the row's selection to the current page without opening it: mFollowing makes onTabSelect()
// return before it notifies.
void MainContent::selectShownTab() {
    if (!_tabbar || !_currentPanel) return;
    const auto items = _tabbar->data();
    if (!items) return;
    const int32_t shown = _currentPanel->key();
    std::shared_ptr<TabInfo> tab;
    for (uint32_t i = 0; i < items->length() && !tab; ++i) {
        auto t = items->getItemAt(static_cast<int32_t>(i)).as<TabInfo>();
        if (t && t->key == shown) tab = std::move(t);
    }
    // A page without a tab of the shown type leaves the bar as it is.
    if (!tab) return;
    // Cells not made yet take their look from the records.
    for (uint32_t i = 0; i < items->length(); ++i)
        if (auto t = items->getItemAt(static_cast<int32_t>(i)).as<TabInfo>()) t->isSelected = t == tab;
    Guard guard(mFollowing);
    _tabbar->dispatchEventWith(Event::SELECT, false, runtime::Value(tab));
}

void MainContent::changePanel(ContentView& view) {
    if (lock() || _currentPanel.get() == &view) return;
    auto old = std::move(_currentPanel);
    // Set before the old page starts back, because panelSplitCompleteHandler() finds the page to
    // pop up next in _currentPanel.
    _currentPanel = std::static_pointer_cast<ContentView>(view.shared_from_this());
    // A page may be asked for by its own event, not by its tab.
    selectShownTab();
    auto& subs = mPageSubs[&view];
    // A page shown again starts with fresh subscriptions; otherwise its listeners from the last
    // showing would run a second time.
    subs.clear();
    subs += view.addEventListener(WindowMgr::view::SplitBaseView::SPLIT_COMPLETED,
                                  EventListener(this, &MainContent::panelSplitCompleteHandler));
    if (old) {
        // The new page waits here; it pops up when the old one reports SPLIT_BACK.
        old->popBack();
    } else {
        view.popUp(*this);
        showBgSkin();
    }
}

void MainContent::panelSplitCompleteHandler(Event* event) {
    auto* page = event ? dynamic_cast<ContentView*>(event->currentTarget()) : nullptr;
    if (!page) return;
    // Kept alive until the handler ends: the page's controller may have let it go.
    auto keep = page->shared_from_this();
    if (page->splitStatus() == WindowMgr::view::SplitBaseView::SPLIT_BACK) {
        // The event's page is the old one, while _currentPanel is already its successor.
        if (_currentPanel) _currentPanel->popUp(*this);
        showBgSkin();
        mPageSubs.erase(page);
        GameDispatcher::sendNotify(POPBACK_CONTAINER, page->key());
    } else {
        // Style and background changes are followed once the page is fully in; showBgSkin() reads
        // the current values, so earlier changes are not lost.
        mPageSubs[page] +=
            page->addEventListener(ContentView::DYNAMIC_VIEW_CHANGE, EventListener([this] { showBgSkin(); }));
        GameDispatcher::sendNotify(POPUP_CONTAINER, page->key());
    }
}

std::shared_ptr<MainContent::DisplayObject> MainContent::addChildAt(std::shared_ptr<DisplayObject> child,
                                                                    int32_t index) {
    auto added = ModuleBaseView::addChildAt(std::move(child), index);
    if (auto* page = dynamic_cast<ContentView*>(added.get())) placePage(*page);
    return added;
}

void MainContent::placePage(ContentView& page) {
    page.setY(_contentHeadHeight);
    const double top = page.isShowContentBg ? 0 : -_contentHeadHeight;
    // The bottom edge stays at AREA_HEIGHT either way. With a head of 100, a page without the
    // content background is clipped from -100 with a height of AREA_HEIGHT + 100, so it may draw
    // over the head.
    page.setClipRect(runtime::Rectangle(0, top, PAGE_WIDTH, AREA_HEIGHT - top));
}

void MainContent::showBgSkin() {
    if (!_currentPanel || !skin()) return;
    const bool head = _currentPanel->isShowContentBg;
    skin()->setVisible(head);
    // The event carries the opposite of the skin's visibility: true when the page does without the
    // content background.
    dispatchEventWith(SHOW_MAIN_BG, false, runtime::Value(!head));
    showReturnBtn(_currentPanel->hasReturnBtn);
    showContentBg();
}

void MainContent::showReturnBtn(bool show) {
    if (!_btn_return) return;
    _btn_return->setVisible(show);
    if (!show || !_currentPanel) return;
    // A style with no sheet leaves the button's look unchanged.
    auto sheet = ContentBtnType::TYPE_DIC(_currentPanel->btnStyle());
    auto* button = dynamic_cast<common::uiComponents::Scale9Button*>(_btn_return);
    if (sheet && button) button->setStyle(ContentBtnType::styleName(*sheet));
}

void MainContent::showContentBg() {
    auto path = _currentPanel ? _currentPanel->backgroundPath() : std::nullopt;
    // The image of an earlier page must not stay over the default background.
    if (_special_bg) _special_bg->setVisible(path.has_value());
    // Without _special_bg the default background shows, even for a page that names its own image.
    if (path && _special_bg) {
        if (_cvs_bg_m) _cvs_bg_m->setVisible(false);
        _currentPanel->loadSingleAndFill(std::static_pointer_cast<DisplayObject>(_special_bg->shared_from_this()),
                                         *path);
    } else if (_cvs_bg_m) {
        _cvs_bg_m->setVisible(true);
    }
}

void MainContent::changeHeadImg(int32_t number) {
    // Released before the load, so that the new title image is not among what is let go.
    releaseSingleFillTextures();
    loadSingleAndFill(TITLE_BG, TITLE_BG_DIR + std::to_string(number) + ".png");
}

void MainContent::returnHandler(engine::events::TouchEvent*) {
    runtime::trace("returnHandler");
    if (!_currentPanel) return;
    switch (_currentPanel->btnStyle()) {
        case ContentBtnType::BTN_RETURN_GEM_COPY_MAIN_BEFORE: GameDispatcher::sendNotify(GEM_COPY_RETURN); break;
        case ContentBtnType::BTN_RETURN:
        case ContentBtnType::BTN_SURE_RETURN:
            // turnBack() removes the history entry before setType() can refuse, so a tap during a
            // swap would lose that step.
            if (!lock()) turnBack();
            break;
        default: _currentPanel->dispatchEventWith(ContentView::EXTEND_BTN_CLICK); break;
    }
}

void MainContent::turnBack() {
    auto entry = MainPanelHistory::getPreHistory(_type);
    if (!entry) return;
    // The mark holds only during sendNotify(), so setType() has to be reached within that call to
    // recognise the return.
    _returnKey = entry->key;
    GameDispatcher::sendNotify(PopKey::contentEvent(entry->type), entry->key);
    _returnKey = NO_RETURN_KEY;
}

void MainContent::selectCard(Event*) {
    auto* help = _tabbar ? _tabbar->scrollHelp() : nullptr;
    if (!help) return;
    const int32_t old = _index;
    _index = help->currentIndex;
    // Both arrows stay hidden unless the row rests at one of its two stops. From any other index
    // it moves on the way it was going, up to SECOND_STOP or down to 0; an unchanged index starts
    // no move.
    setArrows(false, false);
    if (_index == SECOND_STOP)
        setArrows(false, true);
    else if (_index == 0)
        setArrows(true, false);
    else if (_index > old)
        _tabbar->moveTo(SECOND_STOP);
    else if (_index < old)
        _tabbar->moveTo(0);
}

void MainContent::setArrows(bool left, bool right) {
    if (auto* arrow = getChildDeeply(ARROW_L)) arrow->setVisible(left);
    if (auto* arrow = getChildDeeply(ARROW_R)) arrow->setVisible(right);
}

void MainContent::updateTabMsgNum(int32_t type, int32_t index) {
    // Only the shown type has its tabs in the row, so a count for another type has no cell to
    // refresh.
    if (type != _type || !_tabbar) return;
    // The negative check must come first, as the cast would turn -1 into a huge unsigned index.
    if (index < 0 || static_cast<uint32_t>(index) >= _tabbar->data()->length()) return;
    _tabbar->data()->invalidateItemAt(index);
}

void MainContent::activeCurrentPanel() {
    if (_currentPanel) _currentPanel->onActive();
}

void MainContent::onInitView() {
    _btn_return = getChildDeeply(BTN_RETURN);
    _cvs_bg_m = getChildDeeply(CVS_BG);
    _special_bg = getChildDeeply(CONTENT_BG);
    // A row filled before the layout existed has no parent yet and takes the placeholder's
    // position now.
    if (_tabbar && !_tabbar->parent()) {
        if (auto* place = getChildDeeply(TAB_CONTAINER)) replaceElement(_tabbar, place);
    }
    if (_btn_return) bindTouchEvent(BTN_RETURN, TouchFunction(this, &MainContent::returnHandler));
    // The default background's y gives the head's height, with any fraction dropped; placePage()
    // uses it to set pages below the head.
    if (_cvs_bg_m) _contentHeadHeight = runtime::toInt32(_cvs_bg_m->y());
    // Hidden until there is a page, so no empty frame shows; showBgSkin() below reveals it if one
    // is already in and wants it.
    if (skin()) skin()->setVisible(false);
    showReturnBtn(false);
    // A page that came in before the layout shows its head now.
    showBgSkin();
}

void MainContent::dispose() {
    // Subscriptions go first, so that disposing the row cannot call back into handlers here.
    mSubs.clear();
    mPageSubs.clear();
    if (_tabbar) _tabbar->dispose();
    _tabbar.reset();
    // The page is let go but not disposed; whoever else holds it can still use it.
    _currentPanel.reset();
    // These are plain pointers into the layout, cleared before the base class tears down.
    _btn_return = _cvs_bg_m = _special_bg = nullptr;
    ModuleBaseView::dispose();
}

}  // namespace GameBase::Main::view
