/*
 * Builds the paid summon page and keeps its kinds, luck bar, points and event entry up to date.
 * onInitView creates these parts once; after that each notification subscribed in setupEvents
 * redraws one of them. The subscriptions are made both on leaving the pool and on activation, and
 * dropped on deactivation and on return to the pool. onActive therefore redraws points, luck and
 * entry, which may have changed while nothing was listening.
 */
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanView.h"

#include <cmath>

#include "core/Config/LanguageConfig.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/controller/ZhaoHuanEventAsks.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/SummonKinds.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/YLZhaoHuanList.h"
#include "mainscreen/Module/Economy/EconomyEvent.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::YingLingNew::ZhaoHuan::view {

using ::common::Events::GameDispatcher;
using engine::text::TextField;
using model::YLZhaoHuanManager;

namespace summon_page {
constexpr const char* EXCHANGE_BUTTON = "_N_btn_jf";
constexpr const char* LUCK_BAR = "_N_canvas_lucky_green";
constexpr const char* LUCK_RATE = "_N_label_lucky_rate";
constexpr const char* LUCK_TEXT = "_N_label_lucky";
constexpr const char* POINTS = "_N_label_jf";
constexpr double KINDS_X = 20, KINDS_Y = 26;
constexpr double ENTRY_X = 153, ENTRY_Y = 390;

controller::ZhaoHuanEventAsks& pages() { return ::common::Seams::Seam<controller::ZhaoHuanEventAsks>::ask(); }
}  // namespace summon_page
using namespace summon_page;

ZhaoHuanView::ZhaoHuanView() {
    setKey(KEY);
    hasReturnBtn = true;
    _canSplit = true;
    setDataRequester([this] { dataBuilder(); });
    loadClass({ZhaoHuanItem::LAYOUT});
    setUiRPath(LAYOUT);
}

// The listeners capture this page, so none may outlive it.
ZhaoHuanView::~ZhaoHuanView() { clearEvents(); }

void ZhaoHuanView::onInitView() {
    if (auto* button = find<::common::uiComponents::Scale9Button>(EXCHANGE_BUTTON)) {
        button->setText(Config::LanguageConfig::Get(TEXT_EXCHANGE));
        mExchange = engine::events::onTap(*button, [this] { openChange(); });
    }
    if (auto* bar = getChildDeeply(LUCK_BAR)) {
        // The layout's width counts as the full bar and must be read before it is set to 0;
        // UpdateLucky scales from it.
        _ProgressOrigWidth = static_cast<int32_t>(bar->width());
        bar->setWidth(0);
    }
    _ZhaoHuanList = std::make_shared<YLZhaoHuanList>();
    _ZhaoHuanList->setX(KINDS_X);
    _ZhaoHuanList->setY(KINDS_Y);
    skin()->addChild(_ZhaoHuanList);
    updateList();
    setVisible(true);
    _des = find<TextField>(LUCK_TEXT);
    // UpdateLucky leaves the text alone while the maximum is 0, so the layout's own text is
    // cleared first.
    if (_des) _des->setText("");
    UpdateLucky();
    _point = find<TextField>(POINTS);
    updatePoint();
    // May be null; the page then works without an entry, and later uses check for it.
    _callActivityEntry = pages().eventEntry();
    if (_callActivityEntry) {
        _callActivityEntry->setX(ENTRY_X);
        _callActivityEntry->setY(ENTRY_Y);
        skin()->addChild(_callActivityEntry);
        checkActiveState();
    }
}

// Copes with being asked before onInitView has made the list: it then only reports completion, and
// onInitView fills the page.
void ZhaoHuanView::dataBuilder() {
    if (_ZhaoHuanList) {
        updateList();
        UpdateLucky();
    }
    onDataCompleted();
}

void ZhaoHuanView::updateList() {
    if (!_ZhaoHuanList) return;
    auto kinds = model::SummonKinds::sorted(Start::model::YLStartManager::getInstance()->getZhVoArray(false));
    auto items = std::make_shared<runtime::Array>();
    items->reserve(kinds.size());
    for (const auto& kind : kinds) items->push_back(YLZhaoHuanList::box(kind));
    _ZhaoHuanList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
}

void ZhaoHuanView::UpdateLucky() {
    if (!layoutBuilt()) return;
    auto state = YLZhaoHuanManager::getInstance();
    const int32_t current = state->GetLuckCurr(), full = state->GetLuckMax();
    // Guards the division below; bar and texts stay as they are.
    if (full <= 0) return;
    const double ratio = current * 100.0 / full;
    // Any progress shows as at least 1%: 1 of 300 is 0.33 and gives 1. Otherwise the fraction is
    // cut off, so 299 of 300 gives 99 and a bar short of its maximum never reads 100%. A negative
    // value gives 0.
    const int32_t percent = ratio > 0 && ratio < 1 ? 1 : static_cast<int32_t>(std::trunc(std::fmax(ratio, 0)));
    // With a full width of 250, 40 percent gives 100.
    if (auto* bar = getChildDeeply(LUCK_BAR)) bar->setWidth(percent * static_cast<double>(_ProgressOrigWidth) / 100);
    if (auto* rate = find<TextField>(LUCK_RATE)) rate->setText(std::to_string(percent) + "%");
    if (!_des) return;
    using Config::LanguageConfig;
    // Below the maximum the text names what is still missing: 30 of 100 puts 70 between head and
    // tail.
    _des->setText(current < full ? LanguageConfig::Get(TEXT_LUCK_HEAD) + std::to_string(full - current) +
                                       LanguageConfig::Get(TEXT_LUCK_TAIL)
                                 : LanguageConfig::Get(TEXT_LUCK_FULL));
}

void ZhaoHuanView::updatePoint() {
    if (!_point) return;
    _point->setText(std::string(POINTS_HEAD) +
                    std::to_string(Module::Economy::EconomyManager::getInstance().economy().call_point));
}

void ZhaoHuanView::openChange() { GameDispatcher::sendNotify(EVENT_SHOW_CHANGE, runtime::Value(CHANGE_PAGE)); }

void ZhaoHuanView::checkActiveState() {
    if (!_callActivityEntry) return;
    const bool running = pages().eventRunning();
    _callActivityEntry->setVisible(running);
    // The entry is switched on only while the event runs; otherwise it is just hidden.
    if (running) pages().entryActive(*_callActivityEntry, true);
}

void ZhaoHuanView::setupEvents() {
    // Both OnGetFromPool and onActive come here, so without clearing first each change would be
    // handled twice.
    clearEvents();
    mEvents += GameDispatcher::addNotify(MERC_ZHAOHUAN_CHANGE, runtime::Listener([this] { updateList(); }));
    mEvents += GameDispatcher::addNotify(WELFARE_GG_CHANGE, runtime::Listener([this] { checkActiveState(); }));
    mEvents += GameDispatcher::addNotify(Module::Economy::EconomyEvent::ECONOMY_CHANGE,
                                         runtime::Listener([this] { updatePoint(); }));
    mEvents += YLZhaoHuanManager::getInstance()->addEventListener(YLZhaoHuanManager::EVENT_LUCY_V_CHG,
                                                                  runtime::Listener([this] { UpdateLucky(); }));
}

void ZhaoHuanView::clearEvents() { mEvents.clear(); }

void ZhaoHuanView::OnGetFromPool() {
    setupEvents();
    // The page can leave the pool before its layout is built, when there is no list yet.
    if (layoutBuilt() && _ZhaoHuanList) _ZhaoHuanList->AddListener();
    ContentView::OnGetFromPool();
}

void ZhaoHuanView::OnPutIntoPool() {
    clearEvents();
    if (layoutBuilt() && _ZhaoHuanList) _ZhaoHuanList->RemoveListener();
    ContentView::OnPutIntoPool();
}

void ZhaoHuanView::onActive() {
    ContentView::onActive();
    setupEvents();
    updatePoint();
    UpdateLucky();
    if (_callActivityEntry) checkActiveState();
}

void ZhaoHuanView::onDeactive() {
    ContentView::onDeactive();
    clearEvents();
    // Sent without asking whether the event still runs, since it may have ended while the entry
    // was active.
    if (_callActivityEntry) pages().entryActive(*_callActivityEntry, false);
}

void ZhaoHuanView::dispose() {
    clearEvents();
    mExchange.cancel();
    ContentView::dispose();
}

}  // namespace Module::YingLingNew::ZhaoHuan::view
