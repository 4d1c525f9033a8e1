/*
 * Shows one exchange type's points and offers, reading both again whenever the page becomes active
 * or the player's currencies change. Refreshes go through updatePoint, which writes the points and
 * then hands a fresh provider to the list that onInitView created. The currency subscription lasts
 * from OnGetFromPool to OnPutIntoPool, and held presses are stopped both on deactivation and on
 * return to the pool.
 */
#include "features/fairy/Module/Fairy/view/change/FairyChangeView.h"

#include "core/Config/LanguageConfig.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "features/fairy/Module/Fairy/view/FairyCfgItem.h"
#include "features/fairy/Module/Fairy/view/change/FairyChangeItem.h"
#include "features/fairy/Module/Fairy/view/change/FairyChangeList.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemChangeVo.h"
#include "mainscreen/Module/Economy/EconomyEvent.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::Fairy::view::change {

using ::common::Events::GameDispatcher;

FairyChangeView::FairyChangeView(int32_t type, int32_t key) : TYPE(type) {
    setKey(key);
    _canSplit = true;
    hasReturnBtn = true;
    loadClass({ITEM_LAYOUT, FairyCfgItem::LAYOUT});
    setUiRPath(LAYOUT);
}

FairyChangeView::~FairyChangeView() = default;

void FairyChangeView::onInitView() {
    setText("_N_label_jifen_1", Config::LanguageConfig::Get(TEXT_POINTS));
    _point = find<engine::text::TextField>("_N_label_jifen_2");
    _scroll = std::make_shared<FairyChangeList>();
    _scroll->setX(LIST_X);
    _scroll->setY(LIST_Y);
    skin()->addChild(_scroll);
    _scroll->AddTouchableLayer();
    updatePoint();
}

void FairyChangeView::updatePoint() {
    if (!layoutBuilt()) return;
    if (_point) _point->setText(std::to_string(manager::FairyMgr::getInstance()->getTypePoint(TYPE)));
    updateList();
}

void FairyChangeView::updateList() {
    if (!_scroll) return;
    auto rows = std::make_shared<runtime::Array>();
    for (const auto& offer : *Item::Main::ItemManager::getInstance()->get_change_item(TYPE))
        rows->push_back(FairyChangeList::box(offer));
    // Clearing the manager's dictionary before the provider is set keeps rows filled from it free
    // of entries left by the previous offers.
    manager::FairyMgr::getInstance()->clearBuyNumDic();
    _scroll->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(rows));
}

void FairyChangeView::onActive() {
    ContentView::onActive();
    if (layoutBuilt()) updatePoint();
}

void FairyChangeView::onDeactive() {
    stopRows();
    ContentView::onDeactive();
}

// Covers only the rows the list has on stage; FairyChangeList::unfillCell stops a row that the
// list itself drops.
void FairyChangeView::stopRows() {
    if (!_scroll) return;
    for (const auto& item : _scroll->onStageItems())
        if (auto* row = dynamic_cast<FairyChangeItem*>(item.DisplayItem.get())) row->stopRoll();
}

void FairyChangeView::OnGetFromPool() {
    // Clearing first keeps a repeated call from subscribing twice, which would rebuild the list
    // twice per currency change.
    mBus.clear();
    mBus +=
        GameDispatcher::addNotify(Economy::EconomyEvent::ECONOMY_CHANGE, runtime::Listener([this] { updatePoint(); }));
    if (layoutBuilt() && _scroll) _scroll->AddListener();
    ContentView::OnGetFromPool();
}

void FairyChangeView::OnPutIntoPool() {
    mBus.clear();
    stopRows();
    if (_scroll) _scroll->RemoveListener();
    ContentView::OnPutIntoPool();
}

}  // namespace Module::Fairy::view::change
