/*
 * Builds the page in two stages and keeps its rows in step with the goods the controller's manager
 * holds. Once the skin is up, onInitView loads the row layout, and that load's callback creates
 * the list, fills it and asks for fresh goods. From then on a goods-change event rebuilds the rows
 * through updateList. mPooled gates the requests, while mBus holds the event subscription only
 * between leaving the pool and returning to it.
 */
#include "features/shop/Module/smshop/view/SmShopView.h"

#include "core/Config/LanguageConfig.h"
#include "features/shop/Module/smshop/SmShopEvent.h"
#include "features/shop/Module/smshop/controller/SmShopCtrl.h"
#include "features/shop/Module/smshop/manager/SmShopMgr.h"
#include "features/shop/Module/smshop/view/ShopItem.h"
#include "features/shop/Module/smshop/view/SmShopList.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::smshop::view {

using ::common::Events::GameDispatcher;
using controller::SmShopCtrl;

SmShopView::SmShopView() {
    setKey(KEY);
    _canSplit = true;
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
}

SmShopView::~SmShopView() {
    mLoad.clear();
    mBus.clear();
}

void SmShopView::onInitView() {
    setText("_N_lbl_speak", Config::LanguageConfig::Get(TEXT_SPEAK));
    if (auto* banner = q("_N_bitmap_1")) banner->setWidth(banner->width() + BANNER_WIDEN);
    loadClass({ShopItem::LAYOUT}, runtime::Delegate<>(mLoad.bind([this] { _initView(); })));
}

void SmShopView::_initView() {
    // A second callback finds the list already built, and without a skin there is nothing to
    // attach it to.
    if (_scroll || !skin()) return;
    _scroll = std::make_shared<SmShopList>();
    _scroll->setX(LIST_X);
    _scroll->setY(LIST_Y);
    skin()->addChild(_scroll);
    updateList();
    // The layout load can finish while the page is pooled; the list is still built then, but no
    // request goes out.
    if (!mPooled) SmShopCtrl::getInstance()->toGetShopList();
}

void SmShopView::updateList() {
    // A change event may arrive before the row layout has loaded; nothing is lost, as _initView
    // fills the new list from the same goods.
    if (!_scroll) return;
    auto goods = std::make_shared<runtime::Array>();
    for (const auto& good : SmShopCtrl::getInstance()->datManager()->goods()) goods->push_back(SmShopList::box(good));
    _scroll->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(goods));
}

void SmShopView::onActive() {
    // A pooled page asks for nothing.
    if (!mPooled) SmShopCtrl::getInstance()->toGetShopList();
}

void SmShopView::OnGetFromPool() {
    mPooled = false;
    // Clearing first keeps a repeated call from subscribing twice and rebuilding the rows twice
    // for one event.
    mBus.clear();
    mBus +=
        GameDispatcher::addNotify(SmShopEvent::SM_SHOP_GOODS_CHANGE, runtime::Listener(this, &SmShopView::updateList));
    if (layoutBuilt() && _scroll) {
        _scroll->AddListener();
        // The rows count down again from the list as it is now.
        updateList();
    }
    ContentView::OnGetFromPool();
}

void SmShopView::OnPutIntoPool() {
    mPooled = true;
    mBus.clear();
    if (_scroll) {
        _scroll->RemoveListener();
        _scroll->stopCountdowns();
    }
    ContentView::OnPutIntoPool();
}

void SmShopView::dispose() {
    mLoad.clear();
    mBus.clear();
    // Moving the pointer out empties _scroll before the teardown, so a later updateList or second
    // dispose finds no list to touch.
    if (auto list = std::move(_scroll)) {
        list->stopCountdowns();
        list->dispose();
    }
    ContentView::dispose();
}

}  // namespace Module::smshop::view
