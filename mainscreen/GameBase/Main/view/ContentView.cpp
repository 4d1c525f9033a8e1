/*
 * Carries a page from the request to show it until it has gone again. pop(true) asks for data if
 * there is a requester, textures load once layout and data are in, and onResCompleted() hands the
 * page to MainContent, which calls popUp() and popBack(). While a page splits in or out it sits in
 * a lock list shared by all pages, and pop() does nothing until that list is empty. onDeactive()
 * clears the flags, so the next showing starts from the beginning.
 */
#include "mainscreen/GameBase/Main/view/ContentView.h"

#include <algorithm>

#include "display/events/Event.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "platform/runtime/system/System.h"

namespace GameBase::Main::view {

namespace {
// A list and not a flag, so one page finishing its split does not open the lock while another
// still moves. It holds plain pointers and keeps no page alive.
std::vector<ContentView*>& lockViews() {
    static std::vector<ContentView*> views;
    return views;
}
}  // namespace

ContentView::ContentView() {
    mComplete = addEventListener(engine::events::Event::COMPLETE,
                                 engine::events::EventListener([this] { uiLoadCompleteHandler(); }));
}

// A page destroyed in the middle of a split would otherwise leave a dangling entry and keep the
// lock shut for good.
ContentView::~ContentView() { unRegistLock(this); }

void ContentView::setBtnStyle(int32_t value) {
    _btnStyle = value;
    hasReturnBtn = map::ContentBtnType::TYPE_DIC(value).has_value();
    dispatchEventWith(DYNAMIC_VIEW_CHANGE);
}

void ContentView::setBackgroundKey(int32_t value) {
    if (value == _backgroundKey) return;
    _backgroundKey = value;
    dispatchEventWith(DYNAMIC_VIEW_CHANGE);
}

std::optional<std::string> ContentView::backgroundPath() const {
    if (_backgroundKey == -1) return std::nullopt;
    return std::string(BG_DIR) + std::to_string(_backgroundKey) + ".png";
}

void ContentView::pop(bool show) {
    if (show == _isPop || contentLock()) return;
    _isPop = show;
    if (!show) return;
    if (_dataRequester) {
        auto requester = _dataRequester;  // the request may replace it
        requester();
    } else if (layoutBuilt()) {
        // Without a layout nothing starts here; uiLoadCompleteHandler() picks it up when COMPLETE
        // arrives.
        buildTextures();
    }
}

void ContentView::onDataCompleted() {
    if (_dataCompleted) return;
    _dataCompleted = true;
    if (layoutBuilt()) buildTextures();
}

void ContentView::uiLoadCompleteHandler() {
    // Covers the layout arriving last: a page with a requester still waits for onDataCompleted(),
    // which builds the textures itself if the layout came first.
    if (_isPop && (!_dataRequester || _dataCompleted)) buildTextures();
}

void ContentView::buildTextures() {
    // Subscribed once and before the reload starts, so a completion sent during reloadTextures()
    // is heard too.
    if (!mReloaded.active()) {
        mReloaded =
            addEventListener(ALL_TEXTUREALTAS_RELOADED, engine::events::EventListener([this] { onResCompleted(); }));
    }
    // False means there is no reload to wait for, so the page goes on at once.
    if (!reloadTextures()) onResCompleted();
}

void ContentView::onResCompleted() {
    // A page deactivated while its textures were loading is not handed over.
    if (_isPop) MainContent::getInstance().changePanel(*this);
}

void ContentView::popUp(engine::display::DisplayObjectContainer& container) {
    if (!container.contains(this)) {
        container.addChild(std::static_pointer_cast<engine::display::DisplayObject>(shared_from_this()));
    }
    // Lock and listener come before splitBorn(), so even a split that completes at once finds both
    // in place and releases them.
    registLock(this);
    mSplit = addEventListener(SPLIT_COMPLETED, engine::events::EventListener([this] { onSplitUpCompleted(); }));
    splitBorn();
}

void ContentView::onSplitUpCompleted() {
    unRegistLock(this);
    mSplit.cancel();
    onActive();
}

void ContentView::popBack() {
    registLock(this);
    mSplit = addEventListener(SPLIT_COMPLETED, engine::events::EventListener([this] { onSplitBackCompleted(); }));
    splitBack();
}

void ContentView::onSplitBackCompleted() {
    unRegistLock(this);
    mSplit.cancel();
    removeFromParent();
    onDeactive();
    runtime::System::returnFreedMemorySoon();
}

void ContentView::onDeactive() {
    _isPop = false;
    _dataCompleted = false;
    releaseTextures();
}

void ContentView::registLock(ContentView* view) {
    auto& views = lockViews();
    if (std::find(views.begin(), views.end(), view) == views.end()) views.push_back(view);
}

void ContentView::unRegistLock(ContentView* view) {
    auto& views = lockViews();
    views.erase(std::remove(views.begin(), views.end(), view), views.end());
}

std::vector<std::shared_ptr<engine::display::DisplayObject>> ContentView::GetChildrens(
    const engine::display::DisplayObjectContainer& container) {
    std::vector<std::shared_ptr<engine::display::DisplayObject>> children;
    const int32_t count = container.numChildren();
    children.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        children.push_back(
            std::static_pointer_cast<engine::display::DisplayObject>(container.getChildAt(i)->shared_from_this()));
    return children;
}

bool ContentView::contentLock() { return !lockViews().empty(); }

}  // namespace GameBase::Main::view
