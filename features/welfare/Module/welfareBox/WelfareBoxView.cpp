/*
 * Shows the manager's pending boxes and follows its change notification. The constructor loads the
 * layouts, onInitView() builds the list and subscribes, and from then on setInfo() refills the
 * list from the manager on each change or opening. An empty result closes the window, so setInfo()
 * and setIsPop() call each other; the closing call does not refill, which ends the loop.
 */
#include "features/welfare/Module/welfareBox/WelfareBoxView.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"
#include "features/welfare/Module/welfareBox/WelfareBoxItem.h"
#include "features/welfare/Module/welfareBox/WelfareBoxList.h"
#include "features/welfare/Module/welfareBox/WelfareBoxManager.h"
#include "net/Socket/welfareCmd/SCMD4100Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::welfareBox {

using Config::LanguageConfig;
using GameBase::WindowMgr::model::PopKey;

WelfareBoxView::WelfareBoxView() : PopContainer(1, 0, 0) {
    setKey(PopKey::WELFARE_BOX);
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW, PopKey::WELFARE_BOX);
    // The window's own layout path is set only in the load callback for the row layout.
    loadClass({WelfareBoxItem::LAYOUT}, runtime::Delegate<>(mLoad.bind([this] { setUiRPath(LAYOUT); })));
}

WelfareBoxView::~WelfareBoxView() {
    mSubs.clear();
    mLoad.clear();
}

void WelfareBoxView::onInitView() {
    setText("_btn_2", LanguageConfig::Get(TEXT_TAKE_ALL));
    setText("_btn", LanguageConfig::Get(TEXT_CLOSE));
    _List = common::uiComponents::SimpleScroller::create<WelfareBoxList>();
    _List->setX(LIST_X);
    _List->setY(LIST_Y);
    addChild(_List);
    _List->setIsShowScrollBar(true);
    setVisible(true);
    // Clearing first keeps a repeated initialisation from leaving two subscriptions that would
    // each refill the list.
    mSubs.clear();
    mSubs += ::common::Events::GameDispatcher::addNotify(Module::Welfare::controller::WelfareEvent::WELFARE_BOX_CHANGE,
                                                         runtime::Listener(mSubs.bind([this] { setInfo(); })));
    bindTouchEvent(
        "_btn", [this] { close(); }, "_btn_2", [this] { takeAll(); });
    drawBg();
    setInfo();
}

// The emptiness check waits for a skin: before that the first opening goes through, setInfo()
// returns early, and onInitView() does the first fill.
void WelfareBoxView::setIsPop(bool value) {
    // With no box the window would close again at once: it does not open.
    if (value && !isPop() && skin() && WelfareBoxManager::getInstance()->getAward().empty()) {
        ::common::Events::GameDispatcher::sendNotify(::common::Events::MGEvents::MAINPAGE_OPEN_CHANGE);
        return;
    }
    PopContainer::setIsPop(value);
    if (value) setInfo();
}

// Built once, at the stage size of that moment, and put at index 0 so it lies beneath the other
// children. The backdrop's alpha 0xD9 is 217 of 255, black at about 85 percent.
void WelfareBoxView::drawBg() {
    if (_img) return;
    auto* stage = StageManager::StageProxy::GStage();
    const int32_t w = stage ? static_cast<int32_t>(stage->stageWidth()) : DEFAULT_WIDTH;
    const int32_t h = stage ? static_cast<int32_t>(stage->stageHeight()) : DEFAULT_HEIGHT;
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(w, h, BACKDROP);
    if (_img) addChildAt(_img, 0);
}

void WelfareBoxView::setInfo() {
    if (!skin() || !_List) return;
    runtime::Array boxes;
    for (const auto& box : WelfareBoxManager::getInstance()->getAward()) boxes.push_back(runtime::Value::box(box));
    // Read before the array is moved into the list's data, since its content cannot be relied on
    // afterwards.
    const bool empty = boxes.empty();
    _List->data()->removeAll();
    _List->data()->merge(runtime::Value::array(std::move(boxes)));
    _List->setIsShowScrollBar(true);
    if (!empty) return;
    ::common::Events::GameDispatcher::sendNotify(::common::Events::MGEvents::MAINPAGE_OPEN_CHANGE);
    if (isPop()) setIsPop(false);
}

void WelfareBoxView::close() { setIsPop(false); }

// Passes 0 instead of a box id and closes at once, without waiting for the server's answer.
void WelfareBoxView::takeAll() {
    Module::Welfare::controller::WelfareRequest::getInstance()->takeBox(0);
    if (isPop()) setIsPop(false);
}

void WelfareBoxView::dispose() {
    mSubs.clear();
    mLoad.clear();
    PopContainer::dispose();
}

}  // namespace Module::welfareBox
