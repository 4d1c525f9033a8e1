/*
 * Keeps a sideways strip of area pages in step with the catalogue's area list, and turns a settled
 * swipe into the catalogue's selected area. The skin is built one turn after construction;
 * onInitView then subscribes to area changes and fills the list, and until then the area setter
 * only stores its value. An area event also marks the front area as newly opened, and the next
 * activation scrolls to it after a delay. A page's position in the strip is its index in the
 * catalogue's list, which both moveTo and selectArea rely on.
 */
#include "features/copy/Module/Copy/view/CopyFlagListView.h"

#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/AreaVo.h"
#include "features/copy/Module/Copy/view/CopyFlagItem.h"
#include "features/copy/Module/Copy/view/CopyFlagList.h"
#include "features/copy/Module/Copy/view/CopyFlagView.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/ByteArray.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::Copy::view {

using GameBase::MinorFight::event::MinorDispatcher;
using GameBase::MinorFight::event::SceneEvent;
using GameBase::MinorFight::model::MSSceneManger;

namespace {
// The page has no layout file: its skin is an empty sprite.
constexpr const char* EMPTY_LAYOUT = R"(<view><component type="Sprite" name="copy_flaglist" x="0" y="0"/></view>)";
}  // namespace

CopyFlagListView::CopyFlagListView() {
    setKey(KEY);
    hasReturnBtn = true;
    // The cell layouts are asked for at once; the page's own (empty) skin is
    // built on the next turn, when the page is held by its owner.
    loadClass({CopyFlagItem::LAYOUT, CopyFlagView::LAYOUT});
    runtime::setTimeout(mLoads.bind([this] { init(); }), 0);
}

CopyFlagListView::~CopyFlagListView() = default;

void CopyFlagListView::init() {
    // A skin that is already there is kept, so a second call builds nothing.
    if (skin()) return;
    runtime::ByteArray bytes;
    bytes.writeUTFBytes(EMPTY_LAYOUT);
    bytes.compress();
    initView(bytes);
}

void CopyFlagListView::onInitView() {
    mAreaInfo = MinorDispatcher::getInstance()->addEventListener(SceneEvent::AREA_INFO_CHANGE,
                                                                 runtime::Listener([this] { updateAreaList(true); }));
    // This first fill is not an event, so it marks no area as new; only an area event does.
    updateAreaList();
}

// Compares references, not ids: an area object that is not the one in the catalogue's list gives
// -1, and the callers then do not scroll.
int32_t CopyFlagListView::indexOf(const Area& area) const {
    const auto areas = MSSceneManger::getInstance()->getAreaList();
    for (size_t i = 0; i < areas.size(); ++i)
        if (areas[i] == area) return static_cast<int32_t>(i);
    return -1;
}

void CopyFlagListView::areaVo(Area value) {
    _areaVo = std::move(value);
    // Before the list exists the value is only kept; updateAreaList sends it through here again
    // once the cells are filled.
    if (!_areaVo || !_itemList) return;
    const int32_t index = indexOf(_areaVo);
    if (index >= 0) _itemList->moveTo(index);
}

void CopyFlagListView::updateAreaList(bool fromEvent) {
    if (!skin()) return;
    const auto areas = MSSceneManger::getInstance()->getAreaList();
    if (fromEvent && !areas.empty()) _newOpenArea = areas.front();
    // The list and its scroll listener are made once; later calls only replace the data.
    if (!_itemList) {
        auto holder = std::make_shared<engine::display::Sprite>();
        skin()->addChild(holder);
        _itemList = ::common::uiComponents::SimpleScroller::create<CopyFlagList>(nullptr);
        holder->addChild(_itemList);
        mSelect = _itemList->addScrollEventListener(::common::uiComponents::help::ScrollPanelHelp::CORRECT_TARGET,
                                                    engine::events::EventListener([this] { selectArea(); }));
    }
    auto data = _itemList->data();
    data->removeAll();
    auto list = runtime::Value::array({});
    for (const auto& area : areas) list.getArray()->push_back(runtime::Value(area));
    data->merge(list);
    // Scrolls back to the stored area at its new index: when one area is added in front, the page
    // at 0 is now at 1.
    areaVo(_areaVo);
}

void CopyFlagListView::selectArea() {
    if (!_itemList || !_itemList->scrollHelp()) return;
    const auto areas = MSSceneManger::getInstance()->getAreaList();
    const int32_t index = _itemList->scrollHelp()->currentIndex;
    if (index >= 0 && index < static_cast<int32_t>(areas.size())) MSSceneManger::getInstance()->areaVo(areas[index]);
}

void CopyFlagListView::onActive() {
    ContentView::onActive();
    // The mark stays set until the delay has run out. If the page goes to the pool first, the wait
    // is dropped and the next activation starts it anew.
    if (_newOpenArea) runtime::setTimeout(mTimers.bind([this] { playNewAreaOpenEffect(); }), NEW_AREA_DELAY_MS);
    if (_itemList) _itemList->data()->invalidate();
}

void CopyFlagListView::playNewAreaOpenEffect() {
    if (!_newOpenArea) return;
    const int32_t index = indexOf(_newOpenArea);
    if (_itemList && index >= 0) _itemList->moveTo(index);
    // Dropped even when the area was not found, so a mark is used once.
    _newOpenArea.reset();
}

void CopyFlagListView::OnPutIntoPool() {
    // Waits started while shown end here: a late one would act on a page in the pool.
    mTimers.clear();
    if (_itemList && _itemList->data())
        for (int32_t i = 0; i < static_cast<int32_t>(_itemList->data()->length()); ++i)
            if (auto* page = dynamic_cast<CopyFlagView*>(_itemList->getCellAt(i).get())) page->cancelTimers();
    ContentView::OnPutIntoPool();
}

void CopyFlagListView::dispose() {
    mAreaInfo.cancel();
    mSelect.cancel();
    mTimers.clear();
    mLoads.clear();
    ContentView::dispose();
}

}  // namespace Module::Copy::view
