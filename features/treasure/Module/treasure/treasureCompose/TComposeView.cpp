/*
 * Keeps the list of possible compositions in step with the bag and announces finished ones.
 * updateList reads the composition table from TreasureMgr, drops rows without pieces, sorts the
 * rest and hands them boxed to the list. Bag, hero and guild help notices run it again while the
 * listeners in mBus are held; they are taken on activation or on leaving the pool and dropped on
 * the way out. The success notice goes to showSuccess, which relies on the id and count that
 * TComposeItem::compose stored in YLStartManager.
 */
#include "features/treasure/Module/treasure/treasureCompose/TComposeView.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "features/gem/Module/treasure/manager/TreasureMgr.h"
#include "features/gem/Module/treasure/vo/TreasureCpCfg.h"
#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/treasure/Module/treasure/treasureCompose/TComposeItem.h"
#include "features/treasure/Module/treasure/treasureCompose/TComposeList.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/SysController.h"
#include "ui/Module/sysTips/tips/AwardTip.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::treasure::treasureCompose {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using manager::TreasureMgr;

namespace {
// Position of the list inside the page's skin.
constexpr double LIST_X = 22, LIST_Y = 30;
}  // namespace

TComposeView::TComposeView()
    : _ylManager(YingLingNew::Start::model::YLStartManager::getInstance()),
      _itemManager(Module::Item::Main::ItemManager::getInstance()) {
    setKey(PopKey::UI_TREASURE_COMPOSE);
    _canSplit = true;
    hasReturnBtn = true;
    loadClass({TComposeItem::LAYOUT});
    init();
}

// The notice listeners capture this, so they must not outlive the page.
TComposeView::~TComposeView() { removeEvent(); }

void TComposeView::init() { setUiRPath(LAYOUT); }

// The first fill happens here, because an updateList that ran earlier had no list to give its rows
// to.
void TComposeView::onInitView() {
    _list = std::make_shared<TComposeList>();
    _list->setX(LIST_X);
    _list->setY(LIST_Y);
    skin()->addChild(_list);
    updateList();
}

void TComposeView::addEvent() {
    // Both onActive and OnGetFromPool come through here; clearing first keeps a notice from
    // running its listener twice.
    removeEvent();
    auto refresh = [this] { updateList(); };
    mBus += GameDispatcher::addNotify(Module::Item::ItemEvent::ITEM_CHANGE, runtime::Listener(refresh));
    mBus += GameDispatcher::addNotify(YingLingNew::Start::controller::YLCommonEvent::MERC_INFO_CHANGE,
                                      runtime::Listener(refresh));
    mBus +=
        GameDispatcher::addNotify(Module::Guild::event::GuildEvent::GUILD_HELP_TIME_END, runtime::Listener(refresh));
    mBus += GameDispatcher::addNotify(YingLingNew::Start::controller::YLCommonEvent::MERC_STUFF_CP_SUCCESS,
                                      runtime::Listener([this] { showSuccess(); }));
}

void TComposeView::removeEvent() { mBus.clear(); }

// A null row counts as 0. updateList drops results of 0 and puts higher ones first, and
// showSuccess counts the rows that give 2.
int32_t TComposeView::isEnough(const Row& row) const { return row ? TreasureMgr::getInstance()->isEnough(*row) : 0; }

bool TComposeView::sortStuff(const Row& a, const Row& b) const { return sortByKeys(isEnough(a), a, isEnough(b), b); }

// Both rows must be non-null, because the last comparison reads their cfg; updateList ensures
// this, as a null row gives 0 and is dropped. A key of 2 with quality 3 comes before a key of 1
// with quality 6, since quality matters only between equal keys. A treasure without a config sorts
// as quality 0 and level 0.
bool TComposeView::sortByKeys(int32_t ea, const Row& a, int32_t eb, const Row& b) const {
    if (ea != eb) return ea > eb;
    auto ta = _itemManager->get_cfg(a->cfg), tb = _itemManager->get_cfg(b->cfg);
    const int32_t qa = ta ? ta->quality : 0, qb = tb ? tb->quality : 0;
    if (qa != qb) return qa > qb;
    const int32_t la = ta ? ta->level : 0, lb = tb ? tb->level : 0;
    if (la != lb) return la > lb;
    return a->cfg < b->cfg;
}

void TComposeView::updateList() {
    // Each row's count is read once: it walks the whole bag.
    std::vector<std::pair<int32_t, Row>> keyed;
    for (const auto& row : TreasureMgr::getInstance()->getCpList())
        if (const int32_t enough = isEnough(row); enough > 0) keyed.emplace_back(enough, row);
    // The keys travel with their rows, so the comparisons do not call isEnough again.
    std::stable_sort(keyed.begin(), keyed.end(), [this](const auto& a, const auto& b) {
        return sortByKeys(a.first, a.second, b.first, b.second);
    });
    mRows.clear();
    for (auto& [enough, row] : keyed) mRows.push_back(std::move(row));
    // mRows is filled even before the list exists, so rows() is current either way.
    if (!_list) return;
    auto items = std::make_shared<runtime::Array>();
    items->reserve(mRows.size());
    for (const auto& row : mRows) items->push_back(TComposeList::box(row));
    _list->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
}

// Shows the tip for the stored composition, then counts again how many rows can be composed and
// sends that number to the main screen's tab. It does not rebuild the list; that is left to the
// notices bound to updateList.
void TComposeView::showSuccess() {
    if (_ylManager->_cp_id > 0)
        ::Module::sysTips::tips::AwardTip::getInstance().showTip(::Module::sysTips::tips::AwardTip::ITEM,
                                                                 _ylManager->_cp_id, _ylManager->_cp_num,
                                                                 Config::LanguageConfig::Get(TEXT_AWARD_TITLE));
    // Only rows that give 2 count here, so the tab's number can be smaller than the number of rows
    // in the list.
    int32_t enough = 0;
    for (const auto& row : TreasureMgr::getInstance()->getCpList())
        if (isEnough(row) == 2) ++enough;
    auto badge = runtime::Value::object();
    badge.set("type", runtime::Value(TAB_TYPE));
    badge.set("key", runtime::Value(PopKey::UI_TREASURE_COMPOSE));
    badge.set("msgNum", runtime::Value(enough));
    GameDispatcher::sendNotify(::Module::sysTips::SysController::EVENT_TAB_MSG, badge);
}

// Changes made while the page was not listening are caught by refreshing before the listeners are
// taken again.
void TComposeView::onActive() {
    ContentView::onActive();
    updateList();
    addEvent();
}

void TComposeView::onDeactive() {
    ContentView::onDeactive();
    removeEvent();
}

void TComposeView::OnGetFromPool() {
    addEvent();
    // A page taken from the pool before its layout was built has no list yet; onInitView fills it
    // later.
    if (layoutBuilt() && _list) {
        updateList();
        _list->AddListener();
    }
    ContentView::OnGetFromPool();
}

// The counterpart of OnGetFromPool: the page's notices and the list's own listeners are both
// released, so a pooled page does not refresh.
void TComposeView::OnPutIntoPool() {
    removeEvent();
    if (layoutBuilt() && _list) _list->RemoveListener();
    ContentView::OnPutIntoPool();
}

void TComposeView::dispose() {
    removeEvent();
    ContentView::dispose();
}

}  // namespace Module::treasure::treasureCompose
