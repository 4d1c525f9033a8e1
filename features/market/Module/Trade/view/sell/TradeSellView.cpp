/*
 * Shows the player's own listings and lets a new one be started. Building the layout, or a data
 * request once it is built, asks TradeController for the listings, and the TRADE_MY_INFO_CHANGE
 * notification redraws them through refreshInfo2. Both that notification and a change of sort end
 * in showInfo2, which stores the count that sellTouch later compares with the limit. The
 * subscription is made on leaving the pool and dropped on return.
 */
#include "features/market/Module/Trade/view/sell/TradeSellView.h"

#include "core/Config/LanguageConfig.h"
#include "features/market/Module/Trade/Record/TradeInfo.h"
#include "features/market/Module/Trade/TradeController.h"
#include "features/market/Module/Trade/TradeEvent.h"
#include "features/market/Module/Trade/TradeManager.h"
#include "features/market/Module/Trade/view/TradeList.h"
#include "features/market/Module/Trade/view/TradeViewKit.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::Trade::view::sell {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;

namespace {
constexpr const char* SELL_INFO = "_N_label_info";
constexpr const char* SELL_SELL = "_N_btn";
constexpr const char* SELL_HEADERS[] = {"_N_label_name", "_N_label_lv", "_N_label_time", "_N_label_price"};
constexpr const char* SELL_ARROW = "_N_sort";
constexpr double SELL_LIST_X = 25, SELL_LIST_Y = 60;
}  // namespace

TradeSellView::TradeSellView() {
    setKey(KEY);
    _canSplit = true;
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
    setDataRequester([this] { dataBuild(); });
}

TradeSellView::~TradeSellView() { mBus.clear(); }

void TradeSellView::onInitView() {
    for (int32_t n = 1; n <= 8; ++n) setVisible({SELL_ARROW + std::to_string(n)}, false);
    for (const char* header : SELL_HEADERS)
        if (auto* label = q(header)) label->setTouchable(true);
    _scroll1 = std::make_shared<TradeList2>();
    _scroll1->setX(SELL_LIST_X);
    _scroll1->setY(SELL_LIST_Y);
    // Index 1 puts the list just above the layout's bottom child; on an empty skin the index falls
    // to 0, because 1 would lie past the end.
    skin()->addChildAt(_scroll1, std::min(1, skin()->numChildren()));
    // Draws what the manager already holds, so the page has content before the request below is
    // answered.
    showInfo2();
    bindTouchEvent(SELL_SELL, [this] { sellTouch(); }, SELL_HEADERS[0], [this] { sortColumn(1); }, SELL_HEADERS[1],
                   [this] { sortColumn(2); }, SELL_HEADERS[2], [this] { sortColumn(3); }, SELL_HEADERS[3],
                   [this] { sortColumn(4); });
    TradeController::getInstance()->askOwn();
}

void TradeSellView::dataBuild() {
    // Before the layout exists the request is skipped, since onInitView sends it itself.
    // Completion is reported either way, without waiting for the answer.
    if (layoutBuilt()) TradeController::getInstance()->askOwn();
    onDataCompleted();
}

void TradeSellView::setSort(int32_t value) {
    _sort = value;
    // At most one arrow stays visible: 3 shows the third, while 0 hides all eight.
    for (int32_t n = 1; n <= 8; ++n) setVisible({SELL_ARROW + std::to_string(n)}, n == value);
    showInfo2();
}

void TradeSellView::sortColumn(int32_t column) { setSort(toggledSort(_sort, column)); }

void TradeSellView::showInfo2() {
    // The list is null before onInitView and after dispose.
    if (!_scroll1) return;
    _sellNum = showListings(*_scroll1, TradeManager::getInstance()->myTradeDic(), _sort);
    setText(SELL_INFO, LanguageConfig::Get(TEXT_IN_USE) + std::to_string(_sellNum) + "/" +
                      std::to_string(TradeManager::MAX_LISTINGS));
}

void TradeSellView::refreshInfo2() {
    if (layoutBuilt()) showInfo2();
}

void TradeSellView::sellTouch() {
    // With a limit of five, a stored count of 4 opens the picker and 5 gives the warning.
    if (_sellNum < TradeManager::MAX_LISTINGS)
        GameDispatcher::sendNotify(SHOW_SELECT);
    else
        warnTip(LanguageConfig::Get(TEXT_FULL));
}

void TradeSellView::OnGetFromPool() {
    // Clearing first keeps a repeated call from subscribing twice.
    mBus.clear();
    mBus += GameDispatcher::addNotify(TradeEvent::TRADE_MY_INFO_CHANGE,
                                      runtime::Listener(this, &TradeSellView::refreshInfo2));
    if (_scroll1) _scroll1->AddListener();
    ContentView::OnGetFromPool();
}

void TradeSellView::OnPutIntoPool() {
    mBus.clear();
    if (_scroll1) _scroll1->RemoveListener();
    ContentView::OnPutIntoPool();
}

void TradeSellView::dispose() {
    mBus.clear();
    // Moving the pointer out makes the member null before the list is torn down, so a second
    // dispose skips it.
    if (auto list = std::move(_scroll1)) list->dispose();
    ContentView::dispose();
}

}  // namespace Module::Trade::view::sell
