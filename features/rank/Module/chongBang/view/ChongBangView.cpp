/*
 * Keeps the open tab's rows in step with the list and runs the countdown to the activity's end.
 * Rows may be set before the layout is there; they wait in _arrData until onInitView fills the
 * list. The countdown rearms a one-shot timer from updateTimeStr and runs only while the page is
 * active, with the activity read from ChongBangCtrl on each tick.
 */
#include "features/rank/Module/chongBang/view/ChongBangView.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/text/TextField.h"
#include "features/rank/Module/chongBang/controller/ChongBangCtrl.h"
#include "features/rank/Module/chongBang/model/ChongBangVo.h"
#include "features/rank/Module/chongBang/view/ChongBangCell.h"
#include "features/rank/Module/chongBang/view/ChongBangList.h"
#include "net/Socket/chongbangCmd/SCMD4602.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::chongBang::view {

using Config::LanguageConfig;
using controller::ChongBangCtrl;

namespace {

runtime::Value rowsValue(const ChongBangView::Rows& rows) {
    runtime::Array items;
    items.reserve(rows.size());
    for (const auto& row : rows) items.push_back(runtime::Value(row));
    return runtime::Value::array(std::move(items));
}

}  // namespace

ChongBangView::ChongBangView() {
    hasReturnBtn = true;
    // The row layout first, then the page's own.
    loadClass({ChongBangCell::LAYOUT}, runtime::Delegate<>(mSubs.bind([this] { init(); })));
}

ChongBangView::~ChongBangView() { cancelTimer(); }

void ChongBangView::init() { setUiRPath(LAYOUT); }

void ChongBangView::onInitView() {
    setText("_N_lbl_sjbq", LanguageConfig::Get(TEXT_TIME_LEFT));
    _tfTime = t("_N_lbl_sj");
    // If the page became active before its layout was ready, the earlier call found no time field,
    // so the countdown starts here.
    updateTimeStr();
    _gridList = ::common::uiComponents::SimpleScroller::create<ChongBangList>(q("_N_gridlist_chongbang"));
    if (!_gridList) return;
    if (auto data = _gridList->data()) {
        data->removeAll();
        data->merge(rowsValue(_arrData));
    }
}

// Going from 8 rows to 5 replaces the first five and removes the last three; going from 3 to 5
// replaces three and adds two. Surplus rows are removed by the row object, not by index, so
// positions that shift during the loop do no harm.
void ChongBangView::updateListCfgData(const Rows& newArrData) {
    auto data = _gridList ? _gridList->data() : nullptr;
    if (!data) {
        _arrData = newArrData;
        return;
    }
    const size_t oldCount = _arrData.size();
    const size_t newCount = newArrData.size();
    for (size_t i = 0; i < oldCount; ++i) {
        if (i < newCount)
            data->replaceItemAt(runtime::Value(newArrData[i]), static_cast<int32_t>(i));
        else
            data->removeItem(runtime::Value(_arrData[i]));
    }
    for (size_t i = oldCount; i < newCount; ++i) data->addItem(runtime::Value(newArrData[i]));
    _arrData = newArrData;
    _gridList->moveTo(0);
}

// Writes into the row objects the list already shares, matched by id, then passes them to the list
// again for display. A missing number counts as 0, so itegration becomes the text "0" rather than
// staying unset.
void ChongBangView::updateListServerData(const std::vector<std::shared_ptr<Socket::chongbangCmd::SCMD4602>>& arrScmd) {
    for (const auto& state : arrScmd) {
        if (!state) continue;
        const int32_t id = state->a_id ? state->a_id->value : 0;
        for (const auto& row : _arrData) {
            if (row->id != id) continue;
            row->prizeState = state->b_prizeState ? state->b_prizeState->value : 0;
            row->playerName = state->c_playerName;
            row->itegration = std::to_string(state->d_itegration ? state->d_itegration->value : 0);
        }
    }
    if (_gridList && _gridList->data()) _gridList->data()->update(rowsValue(_arrData));
}

// On an inactive page the request is only noted, and onActive carries it out.
void ChongBangView::resetTime() {
    cancelTimer();
    if (!_isActive) {
        _countdownDue = true;
        return;
    }
    updateTimeStr();
}

void ChongBangView::cancelTimer() {
    if (_timerId != 0) runtime::clearTimeout(_timerId);
    // Zero marks that no tick is pending, which countdownPending relies on.
    _timerId = 0;
}

void ChongBangView::updateTimeStr() {
    if (!_isActive || !_tfTime) return;
    auto ctrl = ChongBangCtrl::Instance();
    const int32_t activity = ctrl->currentSelecteActivityId;
    const double end = ChongBangCtrl::getEndTimestampById(activity);
    // Cancelled before a new tick is set, so repeated calls never leave two timers running.
    cancelTimer();
    if (end > 0 && ChongBangCtrl::isActivityOpenById(activity)) {
        _tfTime->setText(GameBase::TimeMgr::TimeUtil::getTimeStr(end, 0, 0));
        _timerId = runtime::setTimeout(mSubs.bind([this] {
            _timerId = 0;
            updateTimeStr();
        }),
                                       TICK_MS);
        return;
    }
    // The end is reached: both numbers show 0, no further tick is set, and the main page is told
    // that something changed.
    _tfTime->setText("0" + LanguageConfig::Get(TEXT_ENDED_MINUTES) + "0" + LanguageConfig::Get(TEXT_ENDED_SECONDS));
    ::common::Events::GameDispatcher::sendNotify(::common::Events::MGEvents::MAINPAGE_NEW_CHANGE);
}

std::string ChongBangView::timeText() const { return _tfTime ? _tfTime->text() : std::string(); }

void ChongBangView::onActive() {
    _isActive = true;
    if (!_countdownDue) return;
    _countdownDue = false;
    updateTimeStr();
}

void ChongBangView::onDeactive() {
    _isActive = false;
    _countdownDue = false;
    cancelTimer();
    ContentView::onDeactive();
}

void ChongBangView::dispose() {
    cancelTimer();
    // The layout and tick callbacks are bound through mSubs, so it is cleared before the list and
    // time field they work with.
    mSubs.clear();
    _gridList.reset();
    _tfTime = nullptr;
    ContentView::dispose();
}

}  // namespace Module::chongBang::view
