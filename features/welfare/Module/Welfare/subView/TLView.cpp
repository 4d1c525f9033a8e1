/*
 * Runs the stamina page: a status line for the current hour and a list of rows sorted around the
 * player's VIP level. The list is created only in the callback of loading the row layout, so it
 * can appear later than the page itself, and the methods that use it check for it. Taking the page
 * from the pool subscribes it to stamina and VIP changes, both of which end in updateList;
 * returning it to the pool or deactivating it unsubscribes. The rows themselves stay in
 * WelfareManager, and the list holds just their ids.
 */
#include "features/welfare/Module/Welfare/subView/TLView.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"
#include "features/welfare/Module/Welfare/module/DeviceClock.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/subView/TLItem.h"
#include "features/welfare/Module/Welfare/subView/TLList.h"
#include "features/welfare/Module/Welfare/vo/TLCfg.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::Welfare::subView {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;
using module::WelfareManager;

namespace {
constexpr const char* VIP_CHANGE = "evt_vip_change";
// Returns null for an id the manager does not hold; TLItem stores that and leaves its drawing
// unchanged.
std::shared_ptr<vo::TLCfg> tlRow(int32_t id) {
    for (const auto& row : WelfareManager::getInstance()->getTLCfg())
        if (row && row->id == id) return row;
    return nullptr;
}
}  // namespace

TLList::DisplayObjectPtr TLList::fillCell(const runtime::Value& id) {
    return std::make_shared<TLItem>(tlRow(id.toInt()));
}

void TLList::updateCell(const DisplayObjectPtr& item, const runtime::Value& id) {
    if (auto* row = dynamic_cast<TLItem*>(item.get())) row->setInfo(tlRow(id.toInt()));
}

TLView::TLView() {
    setKey(KEY);
    _canSplit = true;
    setBtnStyle(GameBase::Main::view::map::ContentBtnType::BTN_RETURN);
    hasReturnBtn = true;
    setDataRequester([this] { dataBuilder(); });
    setUiRPath(LAYOUT);
}

TLView::~TLView() { mSubs.clear(); }

int32_t TLView::timeText(bool open, bool taken, int32_t hour) {
    // An award that is open and not yet taken wins over the hour.
    if (open && !taken) return TEXT_OPEN;
    // Only the whole hour counts: 17:59 is hour 17 and still gives TEXT_NOON, while 18:00 gives
    // TEXT_CLOSED.
    return hour >= FIRST_HOUR && hour <= LAST_HOUR ? TEXT_NOON : TEXT_CLOSED;
}

void TLView::sortRows(Rows& rows, int32_t vip) {
    // The own level first, then by level: a strict order, so equal levels keep their places.
    std::stable_sort(rows.begin(), rows.end(), [vip](const auto& a, const auto& b) {
        // A null row sorts as level 0, so the comparison never dereferences it.
        const int32_t la = a ? a->lv : 0, lb = b ? b->lv : 0;
        // With vip 3, the levels 1, 2, 3, 4 become 3, 1, 2, 4.
        if ((la == vip) != (lb == vip)) return la == vip;
        return la < lb;
    });
}

void TLView::onInitView() {
    setText("_N_Label_miaoshu1", LanguageConfig::Get(1574));
    setText("_N_Label_miaoshu2", LanguageConfig::Get(1575));
    setText("_N_Label_miaoshu4", LanguageConfig::Get(1576));
    setText("_N_Label_look1", LanguageConfig::Get(1564));
    loadClass({TLItem::LAYOUT}, runtime::Delegate<>(mLoad.bind([this] { initList(); })));
}

void TLView::initList() {
    _scroll = std::make_shared<TLList>();
    _scroll->setX(LIST_X);
    _scroll->setY(LIST_Y);
    addChild(_scroll);
    // OnGetFromPool may have run before the list existed and so could not add its listener; mShown
    // remembers that, and it is made up for here.
    if (mShown) _scroll->AddListener();
    bindTouchEvent("_N_Canvas_VIP", [this] { showVip(); });
    controller::WelfareRequest::getInstance()->requestTiLIInfo();
    updateList();
}

void TLView::showVip() {
    GameDispatcher::sendNotify(GameBase::WindowMgr::model::PopKey::showEvent(VIP_KEY), runtime::Value::null());
}

void TLView::updateList() {
    // An event can arrive before the layout is built. The status line needs only the skin, while
    // the rows also need the list, which is checked separately below.
    if (!skin()) return;
    auto& model = *WelfareManager::getInstance();
    const int32_t hour = module::DeviceClock::now().hours;
    setText("_N_Label_time", LanguageConfig::Get(timeText(model._is_time, model._is_take, hour)));
    if (!_scroll) return;
    // This sorts the manager's own array in place, not a copy, so the new order is seen by whoever
    // reads that array.
    sortRows(model._tlCfgArr, GameBase::vip::model::VipManager::getInstance()->vipLev());
    auto data = std::make_shared<runtime::Array>();
    for (const auto& row : model._tlCfgArr)
        if (row) data->push_back(runtime::Value(row->id));
    _scroll->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(data));
}

void TLView::dataBuilder() {
    if (skin()) {
        updateList();
        // The stored data is shown at once, and the request then asks for fresh data.
        controller::WelfareRequest::getInstance()->requestTiLIInfo();
    }
    onDataCompleted();
}

void TLView::addEvent() {
    // Dropping the old listeners first means that repeated calls never make one event refresh the
    // page twice.
    mSubs.clear();
    // A VIP change matters as well, because it moves the claim button to another row and changes
    // which row comes first.
    for (const char* type : {controller::WelfareEvent::WELFARE_TILI_CHANGE, VIP_CHANGE})
        mSubs += GameDispatcher::addNotify(type, runtime::Listener(mSubs.bind([this] { updateList(); })));
}

void TLView::removeEvent() { mSubs.clear(); }

void TLView::OnGetFromPool() {
    mShown = true;
    addEvent();
    // If the list is not there yet, initList adds the listener later.
    if (skin() && _scroll) _scroll->AddListener();
    ContentView::OnGetFromPool();
}

void TLView::OnPutIntoPool() {
    mShown = false;
    removeEvent();
    if (skin() && _scroll) _scroll->RemoveListener();
    ContentView::OnPutIntoPool();
}

void TLView::onDeactive() {
    ContentView::onDeactive();
    // Only the event subscriptions end here; the list's listener stays until the page goes back to
    // the pool.
    removeEvent();
}

void TLView::dispose() {
    mSubs.clear();
    // Also drops the layout callback, which would otherwise run initList on a disposed page.
    mLoad.clear();
    ContentView::dispose();
}

}  // namespace Module::Welfare::subView
