/*
 * Shows the goods rows and a sale banner, and refreshes each in its own way. updateList rebuilds
 * the rows from MarketMgr, on the bus events that OnGetFromPool subscribes to. updateDes rewrites
 * the banner and arms its own timer again as long as _isShowTime is set. onInitView and
 * dataBuilder raise that flag; onDeactive and OnPutIntoPool lower it and cancel the timer.
 */
#include "features/market/Module/market/view/MarketView.h"

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/market/Module/market/manager/MarketMgr.h"
#include "features/market/Module/market/view/MarketList.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::market::view {

using ::common::Events::GameDispatcher;
using manager::MarketMgr;

namespace {
constexpr const char* PAGE_BANNER = "_N_label_time";
constexpr const char* PAGE_BANNER_BG = "_N_bitmap_bg";
constexpr double PAGE_LINE_GAP = 3;
constexpr uint32_t PAGE_WHITE = 0xFFFFFF, PAGE_MAGENTA = 0xFF00FF, PAGE_GOLD = 0xFFCC00;

// One coloured piece of the banner, in the form that setTxtArr is given.
runtime::Value run(const std::string& text, uint32_t color) {
    return runtime::Value::object({{"text", text}, {"color", runtime::Value(color)}});
}
}  // namespace

MarketView::MarketView() {
    setKey(KEY);
    _canSplit = true;
    hasReturnBtn = true;
    setDataRequester([this] { dataBuilder(); });
    setUiRPath(LAYOUT);
}

MarketView::~MarketView() {
    // The timer's callback holds a bare this, so it must be cancelled before the object goes.
    cancelTimer();
    mBus.clear();
}

void MarketView::onInitView() {
    _scroll = std::make_shared<MarketList>();
    _scroll->setX(LIST_X);
    _scroll->setY(LIST_Y);
    skin()->addChild(_scroll);
    // Without the label or its parent _des stays null, and updateDes then leaves the banner alone.
    if (auto* field = t(PAGE_BANNER); field && field->parent()) {
        _des = ::common::Consts::ColorTxt::create(field, PAGE_LINE_GAP);
        _des->setTxtArr({});
    }
    updateList();
    _isShowTime = true;
    updateDes();
}

void MarketView::dataBuilder() {
    // Before the layout is built there is nothing to fill; onInitView does the same work later, so
    // only completion is reported.
    if (layoutBuilt()) {
        updateList();
        _isShowTime = true;
        updateDes();
    }
    onDataCompleted();
}

void MarketView::updateList() {
    // A change event may come before onInitView has made the list. Nothing is lost, as onInitView
    // calls this itself.
    if (!_scroll) return;
    auto goods = std::make_shared<runtime::Array>();
    for (const auto& good : MarketMgr::getInstance()->sortedGoods()) goods->push_back(MarketList::box(good));
    _scroll->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(goods));
}

void MarketView::cancelTimer() {
    // An id of 0 stands for no pending timer.
    if (_timeID != 0) runtime::clearTimeout(_timeID);
    _timeID = 0;
}

void MarketView::updateDes() {
    // Cancelling first keeps a single timer pending, however often this is called from outside the
    // timer.
    cancelTimer();
    if (_isShowTime) _timeID = runtime::setTimeout([this] {
        // This timeout has just fired, so its id is forgotten before updateDes would try to cancel
        // it.
        _timeID = 0;
        updateDes();
    }, BANNER_MS);
    if (!layoutBuilt() || !_des) return;
    auto welfare = Module::Welfare::module::WelfareManager::getInstance();
    const int32_t value = MarketMgr::saleValue();
    const std::string figure = std::to_string(MarketMgr::saleFigure(value)) + WORD_OFF;
    auto notice = welfare->getHDByType(SALE_ACTIVITY);
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    runtime::Array runs;
    // endTime is in seconds and the server time in milliseconds, hence the factor 1000. A notice
    // still running shows the figure with its time; otherwise a value below 100 shows the figure
    // alone, so 85 gives 8. With neither, runs stays empty and the background is hidden.
    if (notice && static_cast<double>(notice->endTime) * 1000.0 > now) {
        runs = {run(WORD_ALL, PAGE_WHITE), run(figure, PAGE_MAGENTA), run(WORD_LEFT, PAGE_WHITE),
                run(GameBase::TimeMgr::TimeUtil::getTimeStr(notice->endTime, 0, 0), PAGE_GOLD)};
    } else if (value < 100) {
        runs = {run(WORD_ALL, PAGE_WHITE), run(figure, PAGE_MAGENTA)};
    }
    mBanner.clear();
    for (const auto& r : runs) mBanner += r.get("text").toString();
    _des->setTxtArr(runs);
    if (runs.empty()) {
        setVisible({PAGE_BANNER_BG}, false);
        return;
    }
    auto* engine = engine::core::Engine::current();
    const double stageWidth = engine && engine->stage() ? engine->stage()->stageWidth() : 640;
    // Centred after setTxtArr, because the width follows the new text: 200 wide on a stage of 640
    // gives x 220.
    _des->setX((stageWidth - _des->_width) / 2);
    setVisible({PAGE_BANNER_BG}, true);
}

std::string MarketView::bannerText() const { return mBanner; }

void MarketView::OnGetFromPool() {
    // Cleared first, so that taking the page twice without a return doesn't subscribe it twice.
    mBus.clear();
    mBus += GameDispatcher::addNotify(Module::Item::ItemEvent::MARKET_CHANGE,
                                      runtime::Listener(this, &MarketView::updateList));
    // Rows take their price from the sale value when filled, so a change in the welfare data has
    // to refill them.
    mBus += GameDispatcher::addNotify(Module::Welfare::controller::WelfareEvent::WELFARE_GG_CHANGE,
                                      runtime::Listener(this, &MarketView::updateList));
    if (layoutBuilt() && _scroll) _scroll->AddListener();
    ContentView::OnGetFromPool();
}

void MarketView::OnPutIntoPool() {
    mBus.clear();
    // The banner's timer ends with the page.
    _isShowTime = false;
    cancelTimer();
    if (_scroll) _scroll->RemoveListener();
    ContentView::OnPutIntoPool();
}

void MarketView::onDeactive() {
    // Cancelling alone would not be enough: with the flag still set, a later updateDes would arm
    // the timer again.
    _isShowTime = false;
    cancelTimer();
    ContentView::onDeactive();
}

void MarketView::dispose() {
    cancelTimer();
    mBus.clear();
    // Moving the pointer out leaves _scroll null before the list is disposed, so an updateList
    // during the teardown returns at once.
    if (auto list = std::move(_scroll)) list->dispose();
    ContentView::dispose();
}

}  // namespace Module::market::view
