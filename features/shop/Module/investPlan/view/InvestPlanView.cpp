/*
 * Lets the player pick one of three plans and buy it, with the activity's remaining time above.
 * The buy button's enabled state doubles as the lock: updateUI disables it once a plan is bought,
 * and both tap handlers test it through locked(). A selection is written to this page and to the
 * shared model, where the rewards page finds it. The countdown is a chain of one-shot timers that
 * starts in onActive and has to be cancelled when the page is pooled, disposed or destroyed.
 */
#include "features/shop/Module/investPlan/view/InvestPlanView.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/shop/Module/investPlan/controller/InvestPlanCtr.h"
#include "features/shop/Module/investPlan/model/InvestPlanMgr.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "platform/runtime/system/EventLoop.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::investPlan::view {

using Config::LanguageConfig;
using model::InvestPlanMgr;

namespace {
constexpr const char* PLANS_TIME = "_N_label_sj02";
constexpr const char* PLANS_SUMMARY = "_N_label_djzh";
constexpr const char* PLANS_BUTTON = "n_btn_buy";

// Builds a numbered element name: "_N_label_tz0" with id 2 gives "_N_label_tz02".
std::string plansNamed(const char* stem, int32_t id) { return stem + std::to_string(id); }

void plansWarn(const std::string& text) {
    ::common::uiComponents::manager::TipsManager::show(InvestPlanView::WARN_TIP, runtime::Value(text), true, -1, -1);
}
}  // namespace

InvestPlanView::InvestPlanView() {
    setKey(KEY);
    setBtnStyle(0);
    setBackgroundKey(BACKGROUND);
    setUiRPath(LAYOUT);
}

// A pending timer's callback captures this page, so it must not outlive it.
InvestPlanView::~InvestPlanView() { cancelTimer(); }

// The price and name texts set here are only initial ones; updateUI replaces them for each plan
// the model has defined.
void InvestPlanView::onInitView() {
    setText("_N_label_sj01", LanguageConfig::Get(1460));
    setText("_N_label_sj03", LanguageConfig::Get(1461));
    // Both arrays are indexed by plan id minus 1, so they must have an entry for each id the loop
    // visits.
    const int32_t prices[] = {1463, 1464, 1465}, names[] = {1466, 1466, 1467};
    for (int32_t id = 1; id <= 3; ++id) {
        setText(plansNamed("_N_label_tz0", id), LanguageConfig::Get(1462));
        setText(plansNamed("_N_label_fl0", id), LanguageConfig::Get(1468));
        setText(plansNamed("_N_label_zs0", id), LanguageConfig::Get(prices[id - 1]));
        setText(plansNamed("_N_label_jh0", id), LanguageConfig::Get(names[id - 1]));
        if (auto* picture = q(plansNamed("_N_bitmap_tz", id))) {
            picture->setTouchable(true);
            mTaps += engine::events::onTap(*picture, [this, id] { onTochHandler(id); });
        }
    }
    setText(PLANS_SUMMARY, LanguageConfig::Get(1469));
    setText(PLANS_TIME, "");
    _btn = b(PLANS_BUTTON);
    if (_btn) {
        setText(PLANS_BUTTON, LanguageConfig::Get(TEXT_INVEST));
        mTaps += engine::events::onTap(*_btn, [this] { investPlanBtnTouchHalder(); });
    }
    updateUI();
}

void InvestPlanView::clearAllSelected() { setVisible({"_N_canvas_xz1", "_N_canvas_xz2", "_N_canvas_xz3"}, false); }

// A layout without the button counts as not locked.
bool InvestPlanView::locked() const { return _btn && !_btn->enabled(); }

void InvestPlanView::updateUI() {
    if (!layoutBuilt()) return;
    clearAllSelected();
    auto model = InvestPlanMgr::getInstance();
    // -1 means that nothing is bought. The map runs in ascending id, so with several bought plans
    // the highest id stays.
    int32_t bought = -1;
    for (const auto& [id, plan] : model->plans()) {
        setText(plansNamed("_N_label_zs0", id),
                std::to_string(plan->diamondNum) + LanguageConfig::Get(TEXT_DIAMOND_UNIT));
        setText(plansNamed("_N_label_jh0", id), plan->investName);
        setText(plansNamed("_N_label_bfb0", id), plan->scaleStr);
        if (model->isHasPlan(id)) bought = id;
    }
    // Any bought plan disables buying for all of them.
    if (_btn) _btn->setEnabled(bought == -1);
    // Without the plan to select (definitions not here yet) nothing is selected.
    auto plan = model->plan(bought == -1 ? DEFAULT_PLAN : bought);
    if (plan) {
        updateSelectedInfo(plan);
    } else {
        // Both copies of the selection are cleared together: the page's, which the buy handler
        // tests, and the model's, which the rewards page reads.
        _selecteInfo.reset();
        model->selectedPlanId = 0;
    }
}

// The one place that selects a plan. It sets the page's and the model's selection together, so the
// buy handler can check the price on one and send the id of the other.
void InvestPlanView::updateSelectedInfo(const std::shared_ptr<vo::InvestPlanVo>& plan) {
    if (!plan) return;
    _selecteInfo = plan;
    InvestPlanMgr::getInstance()->selectedPlanId = plan->id;
    clearAllSelected();
    setVisible({plansNamed("_N_canvas_xz", plan->id)}, true);
    auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(plan->goodsId);
    // The summary joins total diamonds, gold and the item's name; an item without a configuration
    // leaves the name empty.
    setText(PLANS_SUMMARY, LanguageConfig::Get(TEXT_GIVES_DIAMONDS) + std::to_string(plan->allDiamondNum) + "，" +
                               LanguageConfig::Get(TEXT_GIVES_GOLD) + std::to_string(plan->goldNum) + "," +
                               (cfg ? cfg->name : std::string()));
}

// A touch that scrolled the list selects nothing. Once a plan is bought the selection stays on it
// and a tap only brings a warning.
void InvestPlanView::onTochHandler(int32_t planId) {
    if (::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    if (locked()) {
        plansWarn(LanguageConfig::Get(TEXT_LOCKED));
        return;
    }
    // A picture whose plan is not defined yet leaves the current selection as it is.
    if (auto plan = InvestPlanMgr::getInstance()->plan(planId)) updateSelectedInfo(plan);
}

// Each test returns at once, so the player sees one warning at a time: lock, then VIP level, then
// diamonds.
void InvestPlanView::investPlanBtnTouchHalder() {
    if (::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    if (locked()) {
        plansWarn(LanguageConfig::Get(TEXT_LOCKED));
        return;
    }
    const auto needed = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(VIP_VALUE);
    // Reaching the required level exactly is enough; the same value is put into the warning text.
    if (GameBase::vip::model::VipManager::getInstance()->vipLev() < needed.toInt()) {
        plansWarn(LanguageConfig::substitute(TEXT_VIP, {needed}));
        return;
    }
    // Nothing selected (no definitions yet): nothing to buy.
    if (!_selecteInfo) return;
    // Having exactly the price is enough: 500 diamonds buy a plan that costs 500.
    if (Config::AccountInfo::diamond < _selecteInfo->diamondNum) {
        plansWarn(LanguageConfig::Get(TEXT_DIAMONDS));
        return;
    }
    // A repeated tap may come this far again; toInvest drops it while an earlier purchase waits
    // for its answer.
    controller::InvestPlanCtr::getInstance()->toInvest(InvestPlanMgr::getInstance()->selectedPlanId);
}

// An id of 0 means no timer is pending, so repeated calls do nothing more.
void InvestPlanView::cancelTimer() {
    if (_timeID != 0) runtime::clearTimeout(_timeID);
    _timeID = 0;
}

void InvestPlanView::updateTimeDes() {
    // Cancelling first keeps a single chain of timers, even if the page becomes active twice in a
    // row.
    cancelTimer();
    _timeID = runtime::setTimeout(
        [this] {
            // This timer has fired, so its id is forgotten before the next round; otherwise
            // cancelTimer would clear a spent id.
            _timeID = 0;
            updateTimeDes();
        },
        COUNTDOWN_MS);
    // Tested after the timer is set, so the chain goes on while the layout is still being built
    // and a later round fills in the text.
    if (!layoutBuilt()) return;
    auto notice = Module::Welfare::module::WelfareManager::getInstance()->getHDByType(ACT_ID);
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    // The end time is in seconds and the server time in milliseconds, hence the factor: 5 becomes
    // 5000. Converting to double first keeps the product from overflowing an integer.
    if (notice && static_cast<double>(notice->endTime) * 1000.0 > now)
        setText(PLANS_TIME, GameBase::TimeMgr::TimeUtil::getTimeStr(notice->endTime, 2, 0));
}

void InvestPlanView::onActive() { updateTimeDes(); }

void InvestPlanView::OnPutIntoPool() {
    // A pooled page counts nothing down; it starts again when active.
    cancelTimer();
    ContentView::OnPutIntoPool();
}

// The timer and the tap handlers both call into this page, so they go before the base class
// disposes of it.
void InvestPlanView::dispose() {
    cancelTimer();
    mTaps.clear();
    ContentView::dispose();
}

}  // namespace Module::investPlan::view
