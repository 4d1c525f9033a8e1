/*
 * Shows today's date and the day's slots, which it reads from DailyActivityManager and never
 * changes. onInitView writes the date and puts the list in place. From onActive to onDeactive the
 * page listens for rebuilt slots and changed welfare notices, and both redraw the list through
 * updateList. The subscriptions live in mEvents, and m_isActive keeps them from being added twice.
 */
#include "features/rewards/Module/dailyActivity/view/DailyActivityView.h"

#include <cmath>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/rewards/Module/dailyActivity/controller/DailyActivityCtl.h"
#include "features/rewards/Module/dailyActivity/model/DailyActivityManager.h"
#include "features/rewards/Module/dailyActivity/model/LocalCalendar.h"
#include "features/rewards/Module/dailyActivity/view/DailyActivityList.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::dailyActivity::view {

using Config::LanguageConfig;
using model::DailyActivityManager;

DailyActivityView::DailyActivityView() {
    setKey(GameBase::WindowMgr::model::PopKey::DAILY_ACTIVITY);
    hasReturnBtn = true;
    _atlasName = ATLAS;
    setDataRequester([this] { dataBuilder(); });
    setUiRPath(LAYOUT);
}

DailyActivityView::~DailyActivityView() { mEvents.clear(); }

void DailyActivityView::onInitView() {
    m_label_txt = t("_N_label_time");
    m_list_bg = find<::common::uiComponents::BitmapEx>("_dailylist");
    showLabel();
    initList();
}

void DailyActivityView::showLabel() {
    if (!m_label_txt) return;
    const double ms = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    // The fraction of a second is cut off, and a clock value that is not finite falls back to
    // second 0.
    const std::tm today =
        model::LocalCalendar::local(std::isfinite(ms) ? static_cast<int64_t>(std::floor(ms / 1000)) : 0);
    // tm_mon counts from 0, so 15 March has tm_mon 2 and is written as 3, the month word, 15, the
    // day word and the weekday.
    m_label_txt->setText(std::to_string(today.tm_mon + 1) + LanguageConfig::Get(TEXT_MONTH) +
                         std::to_string(today.tm_mday) + LanguageConfig::Get(TEXT_DAY) + " " +
                         GameBase::TimeMgr::TimeUtil::getDay(today.tm_wday));
}

void DailyActivityView::initList() {
    // The bitmap only marks where the list goes. Without it no list is made, which is why the
    // other methods check m_list.
    if (!m_list_bg) return;
    m_list = std::make_shared<DailyActivityList>();
    m_list->setX(m_list_bg->x());
    m_list->setY(m_list_bg->y());
    skin()->addChild(m_list);
    updateList();
}

void DailyActivityView::updateList() {
    const auto& slots = DailyActivityManager::instance()->itemVoArr();
    // Before the first reply there are no slots and the list stays as it is; an empty array does
    // go on and gives the list an empty provider.
    if (!m_list || !slots) return;
    auto items = std::make_shared<runtime::Array>();
    items->reserve(slots->size());
    for (const auto& slot : *slots) items->push_back(DailyActivityList::box(slot));
    m_list->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
}

void DailyActivityView::dataBuilder() {
    // Before the list exists there is nothing to redraw, since initList fills it itself.
    if (m_list) updateList();
    // The page never waits for the server.
    onDataCompleted();
}

void DailyActivityView::popView() {
    ContentView::popView();
    dispatchEventWith(engine::events::Event::COMPLETE);
}

void DailyActivityView::onActive() {
    // A second run would subscribe again, and one event would then redraw the list twice.
    if (m_isActive) return;
    m_isActive = true;
    // The date may have changed since the page was last active.
    showLabel();
    addEvent();
    ContentView::onActive();
}

void DailyActivityView::onDeactive() {
    if (!m_isActive) return;
    m_isActive = false;
    removeEvent();
    ContentView::onDeactive();
}

// Both listeners capture this, so mEvents has to be emptied before the view goes; onDeactive,
// dispose and the destructor do so.
void DailyActivityView::addEvent() {
    mEvents += DailyActivityManager::instance()->addEventListener(DailyActivityManager::EVENT_DAILY_LIST_CHANGE,
                                                                  runtime::Listener([this] { updateList(); }));
    mEvents += ::common::Events::GameDispatcher::addNotify(Module::Welfare::controller::WelfareEvent::WELFARE_GG_CHANGE,
                                                           runtime::Listener([this] { activityStateChange(); }));
}

void DailyActivityView::removeEvent() { mEvents.clear(); }

void DailyActivityView::activityStateChange() {
    // Redraws from the slots already held. Slots rebuilt by a later reply arrive through
    // EVENT_DAILY_LIST_CHANGE.
    updateList();
    controller::DailyActivityCtl::instance()->reqActivityList(true);
}

void DailyActivityView::OnGetFromPool() {
    // Undoes the RemoveListener of OnPutIntoPool, so a page in the pool keeps no list listeners.
    if (m_list) m_list->AddListener();
    ContentView::OnGetFromPool();
}

void DailyActivityView::OnPutIntoPool() {
    if (m_list) m_list->RemoveListener();
    ContentView::OnPutIntoPool();
}

void DailyActivityView::dispose() {
    removeEvent();
    ContentView::dispose();
}

}  // namespace Module::dailyActivity::view
