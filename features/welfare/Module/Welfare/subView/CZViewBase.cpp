/*
 * Fills the recharge page once its cell layout has loaded: a list of tiers on the skin and two
 * text columns of running activities. updateList rebuilds the rows from the welfare manager, and
 * showTxt rewrites the columns against the server time. The pool hooks and the activation hooks
 * share addEvent and removeEvent, which keep the first-charge listener and the timer in one
 * subscription set.
 */
#include "features/welfare/Module/Welfare/subView/CZViewBase.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/module/WelfareChargeVo.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "features/welfare/Module/Welfare/subView/CZList.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Time/TimerManage.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::Welfare::subView {

using ::common::Events::GameDispatcher;
using module::WelfareManager;

CZViewBase::CZViewBase(int32_t listX) : mListX(listX) {
    setKey(KEY);
    setBtnStyle(GameBase::Main::view::map::ContentBtnType::BTN_RETURN);
    hasReturnBtn = true;
    // dataBuilder is pure virtual here, so the request may only run once the derived page is fully
    // constructed.
    setDataRequester([this] { dataBuilder(); });
}

std::pair<std::string, std::string> CZViewBase::activityColumns(
    const std::vector<std::shared_ptr<module::WelfareNoticeVo>>& notices, int64_t now, const std::string& separator) {
    std::pair<std::string, std::string> columns;
    for (size_t i = 0; i < notices.size(); ++i) {
        if (!notices[i]) continue;
        const int64_t left = static_cast<int64_t>(notices[i]->endTime) - now;
        // A notice that ends exactly now counts as ended: endTime 1000 at now 1000 leaves 0 and is
        // skipped, while 1001 still shows with one second left.
        if (left <= 0) continue;
        const std::string line =
            notices[i]->title + separator +
            GameBase::TimeMgr::TimeUtil::getBeyondTimeLabel(static_cast<int32_t>(left), TIME_STYLE) + "\n";
        (i % 2 ? columns.second : columns.first) += line;
    }
    return columns;
}

void CZViewBase::onInitView() {
    // Bound to mLoad and not to mEvents, because addEvent and removeEvent clear mEvents while the
    // load may still be under way.
    loadClass({CELL_LAYOUT}, runtime::Delegate<>(mLoad.bind([this] { _initView(); })));
}

void CZViewBase::_initView() {
    _scroll = std::make_shared<CZList>(nullptr);
    _scroll->setX(mListX);
    _scroll->setY(LIST_Y);
    skin()->addChild(_scroll);
    updateList();
    showTxt();
}

void CZViewBase::updateList() {
    // The first-charge event can arrive before _initView has made the list; _initView then fills
    // it itself.
    if (!_scroll) return;
    auto* model = WelfareManager::getInstance().get();
    auto data = std::make_shared<runtime::Array>();
    // Which rows show depends on the first-charge flag, so a change of it needs a new provider and
    // not just a redraw.
    for (const auto& row : CZList::shownRows(model->getCZCfgs(), model->_is_first_charge))
        data->push_back(runtime::Value(row));
    _scroll->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(data));
}

void CZViewBase::showTxt() {
    if (!skin()) return;
    // A server time that is not finite cannot be converted to an integer, so 0 stands in; every
    // notice with a positive end time then counts as running.
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTimeSec();
    const auto columns = activityColumns(WelfareManager::getInstance()->getCurWelfareActiveList(),
                                         std::isfinite(now) ? static_cast<int64_t>(now) : 0,
                                         Config::LanguageConfig::Get(TEXT_SEPARATOR));
    if (t("_N_label_act1")) setText("_N_label_act1", columns.first);
    if (t("_N_label_act2")) setText("_N_label_act2", columns.second);
    // Each background follows its own column, so a side whose notices have all ended shows no
    // empty panel.
    setVisible({"_N_activitybg1"}, !columns.first.empty());
    setVisible({"_N_activitybg2"}, !columns.second.empty());
}

void CZViewBase::addEvent() {
    // Both OnGetFromPool and onActive come here; clearing first leaves one listener and one timer
    // however often it is called.
    mEvents.clear();
    mEvents += GameDispatcher::addNotify(controller::WelfareEvent::WELFARE_FIRST_CZ_CHANGE,
                                         runtime::Listener(mEvents.bind([this] { updateList(); })));
    mEvents += ::common::Time::TimerManage::getInstance().Add(
        TIMER_MS, ::common::Time::TimerManage::Callback(mEvents.bind([this] { onTimer(); })));
}

void CZViewBase::removeEvent() { mEvents.clear(); }

void CZViewBase::OnGetFromPool() {
    addEvent();
    if (_scroll) _scroll->AddListener();
    ContentView::OnGetFromPool();
}

void CZViewBase::OnPutIntoPool() {
    removeEvent();
    if (_scroll) _scroll->RemoveListener();
    ContentView::OnPutIntoPool();
}

void CZViewBase::onActive() {
    ContentView::onActive();
    addEvent();
}

void CZViewBase::onDeactive() {
    ContentView::onDeactive();
    removeEvent();
}

void CZViewBase::dispose() {
    removeEvent();
    // Cleared only here, since the layout load belongs to the page's whole life and not to one
    // showing.
    mLoad.clear();
    ContentView::dispose();
}

}  // namespace Module::Welfare::subView
