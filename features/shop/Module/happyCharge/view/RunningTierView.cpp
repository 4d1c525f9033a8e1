/*
 * Runs a cumulative tier page whose wording and tier type come from the Texts given by the
 * subclass. updateView pulls the rows and progress from HappyChargeMgr into the pack strip, labels
 * and bar. Selection travels as the strip's "select" event: onLibaoSelected stores the row in
 * _curLibaoCfg, asks for the pack's contents and refreshes the claim button, while
 * updateContentList fills the lower list. getLibao then acts on the stored row. A self-renewing
 * timeout refreshes the end time while the page is active, and the pool and dispose hooks stop it.
 */
#include "features/shop/Module/happyCharge/view/RunningTierView.h"

#include <algorithm>
#include <cmath>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/shop/Module/happyCharge/controller/HCUtils.h"
#include "features/shop/Module/happyCharge/controller/HappyChargeCtrl.h"
#include "features/shop/Module/happyCharge/model/ChargeCfgVo.h"
#include "features/shop/Module/happyCharge/model/HappyChargeMgr.h"
#include "features/shop/Module/happyCharge/view/HCContentList.h"
#include "features/shop/Module/happyCharge/view/HCLiBaoList.h"
#include "features/shop/Module/happyCharge/view/HCLibaoCell.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/utils/FilterUtils.h"

namespace Module::happyCharge::view {

using ::common::uiComponents::Alert;
using ::common::uiComponents::Scale9Button;
using ::common::uiComponents::utils::FilterUtils;
using engine::text::TextField;
using model::HappyChargeMgr;

namespace {

// Channels that show prices in New Taiwan dollars, five to a tenth of the unit.
bool taiwanChannel() {
    const int32_t channel = GameBase::platform::PlatformSDK::PLATFORM_NAME;
    return channel == 17 || channel == 43;
}

}  // namespace

RunningTierView::RunningTierView(int32_t key, const Texts& texts)
    : mTexts(texts), _datamgr(HappyChargeMgr::getInstance()) {
    setKey(key);
    setBtnStyle(0);
    setUiRPath(LAYOUT);
}

RunningTierView::~RunningTierView() {
    // The timeout's callback captures this directly, so it must not outlive the page.
    cancelTimer();
    mTouches.clear();
    mFirstCells.cancel();
}

void RunningTierView::onInitView() {
    if (auto* slide = find<TextField>("_N_label_huadong")) slide->setText(Config::LanguageConfig::Get(TEXT_SLIDE));
    auto* receive = find<Scale9Button>("_N_btn_receive");
    auto* purchase = find<Scale9Button>("_N_btn_purchase");
    if (receive) receive->setText(Config::LanguageConfig::Get(TEXT_RECEIVE));
    if (purchase) purchase->setText(Config::LanguageConfig::Get(TEXT_PURCHASE));
    // Taken before updateView resizes the bar, since every later width is computed from this full
    // one.
    if (auto* bar = getChildDeeply("_N_bitmap_jyt")) _chargeBarWidth = static_cast<int32_t>(bar->width());
    if (purchase) mTouches += engine::events::onTap(*purchase, [this] { goToPurchase(); });
    if (receive) mTouches += engine::events::onTap(*receive, [this] { getLibao(); });

    _libaoList = ::common::uiComponents::SimpleScroller::create<HCLiBaoList>(getChildDeeply("_N_lb_ctner"));
    if (!_libaoList->parent()) skin()->addChild(_libaoList);
    // Subscribed before the updateView call at the end, so that the default selection made there
    // already reaches onLibaoSelected.
    mTouches += _libaoList->addEventListener(
        HCLiBaoList::SELECT, engine::events::EventListener([this](engine::events::Event*, const runtime::Value& data) {
            onLibaoSelected(data);
        }));
    // A selection dispatched before the strip has built its cells finds none of them listening, so
    // the first row is announced once more when they are complete. The subscription cancels itself
    // and therefore runs once.
    mFirstCells = _libaoList->addEventListener(
        ::common::uiComponents::SimpleList::CACHECELL_COMPLETE, engine::events::EventListener([this] {
            mFirstCells.cancel();
            auto provider = _libaoList->data();
            if (!provider || provider->length() == 0) return;
            const runtime::Value first = provider->getItemAt(0);
            if (first.as<model::ChargeCfgVo>() != _curLibaoCfg)
                return _libaoList->dispatchEventWith(HCLiBaoList::SELECT, false, first);
            // Already selected (and its pack asked for): only the new cells learn of it.
            for (const auto& cell : _libaoList->getCells())
                if (auto* libao = dynamic_cast<HCLibaoCell*>(cell.get())) libao->onCellSelected(first);
        }));

    _contentList = std::make_shared<HCContentList>();
    // The placeholder only supplies the position; the real list takes its place under the skin.
    if (auto* place = getChildDeeply("_N_lb_content_ctner")) {
        _contentList->setX(place->x());
        _contentList->setY(place->y());
        place->removeFromParent();
    }
    skin()->addChild(_contentList);
    updateView();
}

// Amounts that count as money are held in tenths and cut, not rounded. A remainder of 65 gives 6
// and the unit, or NT$32 on the Taiwan channels (6.5 * 5 = 32.5); without money it reads 65 and
// the unit.
std::string RunningTierView::amountText(int32_t remain) const {
    if (!mTexts.money) return std::to_string(remain) + Config::LanguageConfig::Get(mTexts.unit);
    if (taiwanChannel()) return "NT$" + std::to_string(static_cast<int64_t>(std::trunc(remain / 10.0 * 5)));
    return std::to_string(static_cast<int64_t>(std::trunc(remain / 10.0))) + Config::LanguageConfig::Get(mTexts.unit);
}

void RunningTierView::updateView() {
    if (!layoutBuilt() || !_libaoList) return;
    const auto rows = _datamgr->getUnGetChargeVoByType(mTexts.type);
    runtime::Array items;
    items.reserve(rows.size());
    for (const auto& row : rows) items.emplace_back(row);
    _libaoList->data()->update(runtime::Value::array(std::move(items)));
    // Picks the first row when nothing is selected yet or the selected row has left the list. With
    // A selected and the rows now B and C, B is chosen; with no rows at all the old selection
    // stays.
    if (!rows.empty() && std::find(rows.begin(), rows.end(), _curLibaoCfg) == rows.end())
        _libaoList->dispatchEventWith(HCLiBaoList::SELECT, false, runtime::Value(rows.front()));

    auto* first = find<TextField>("_N_label_1");
    auto* second = find<TextField>("_N_label_2");
    auto* third = find<TextField>("_N_label_3");
    auto* bar = getChildDeeply("_N_bitmap_jyt");
    const int32_t remain = _datamgr->remainOf(mTexts.type);
    // Nothing left to reach: the amount labels are emptied and the bar is shown full.
    if (remain < 1) {
        if (first) first->setText("");
        if (second) second->setText("");
        if (third) third->setText(Config::LanguageConfig::Get(mTexts.allReached));
        if (bar) bar->setWidth(_chargeBarWidth);
    } else {
        if (first) first->setText(Config::LanguageConfig::Get(mTexts.missing));
        if (second) second->setText(amountText(remain));
        if (third)
            third->setText(Config::LanguageConfig::Get(mTexts.nextBefore) + std::to_string(_datamgr->nextLevOf(mTexts.type)) +
                           Config::LanguageConfig::Get(mTexts.nextAfter));
        // percentOf is used as a fraction: a full width of 400 and 0.25 give 100.
        if (bar) bar->setWidth(_chargeBarWidth * _datamgr->percentOf(mTexts.type));
    }
    // Needed even when the selection did not change, because fresh data can make the same row
    // claimable or not.
    showClaimState();
}

void RunningTierView::showClaimState() {
    if (!_curLibaoCfg) return;
    auto* receive = getChildDeeply("_N_btn_receive");
    // Only the button's look is set here; getLibao checks the claim again for itself.
    if (_datamgr->getCanGetByCfg(_curLibaoCfg))
        FilterUtils::clearFilter(receive);
    else
        FilterUtils::setGray(receive, false);
}

// Does nothing until onInitView has made the list. Each call installs a new provider, so an empty
// list replaces the earlier contents too.
void RunningTierView::updateContentList(const Contents& list) {
    if (!_contentList) return;
    auto items = std::make_shared<runtime::Array>();
    items->reserve(list.size());
    for (const auto& entry : list) items->emplace_back(entry);
    _contentList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
}

void RunningTierView::onLibaoSelected(const runtime::Value& payload) {
    auto row = payload.as<model::ChargeCfgVo>();
    if (!row) return;
    // Stored before showClaimState, which reads the member and not the payload.
    _curLibaoCfg = row;
    Item::Main::ItemController::getInstance()->request_bagInfo(row->goodsId, mTexts.type);
    showClaimState();
    if (auto* name = find<TextField>("_N_label_4")) {
        name->setText(controller::HCUtils::getChineseNum(_datamgr->getCfgLev(row)) + Config::LanguageConfig::Get(mTexts.levelSuffix));
        if (auto cfg = Item::Main::ItemManager::getInstance()->get_cfg(row->goodsId))
            name->setColor(::common::Consts::Color::StarColor(cfg->quality));
    }
}

// Claims the selected tier if the manager allows it. Otherwise, on a money page, a tier at or
// beyond the next one brings up a dialog with the shortfall, whose YES leads to the recharge tab;
// lower tiers and the other page do nothing.
void RunningTierView::getLibao() {
    if (!_curLibaoCfg) return;
    const int32_t lev = _datamgr->getCfgLev(_curLibaoCfg);
    if (_datamgr->getCanGetByCfg(_curLibaoCfg))
        return controller::HappyChargeCtrl::getInstance()->requestGetAward(lev, mTexts.type);
    const int32_t nextLev = _datamgr->nextLevOf(mTexts.type);
    if (lev < nextLev || !mTexts.money) return;
    // The shortfall is the distance from the next tier to the chosen one plus what the next tier
    // still lacks. With tags 100 and 300 and 40 remaining, it is 300 - 100 + 40 = 240; for the
    // next tier itself it is just the 40.
    auto next = _datamgr->getCfgVoByLev(nextLev, mTexts.type);
    // In the tiers' own unit, not the label's money.
    const int64_t missing = int64_t(_curLibaoCfg->tag) - (next ? next->tag : 0) + _datamgr->remainOf(mTexts.type);
    const std::string message =
        Config::LanguageConfig::Get(TEXT_SHORT_1) + std::to_string(missing) + Config::LanguageConfig::Get(TEXT_SHORT_2) + std::to_string(lev) + Config::LanguageConfig::Get(TEXT_SHORT_3);
    // The dialog can outlast the page, so its callback holds the page weakly and does nothing once
    // it is gone.
    std::weak_ptr<RunningTierView> self = std::static_pointer_cast<RunningTierView>(shared_from_this());
    Alert::show(
        message, Alert::YES | Alert::CANCEL,
        [self](::common::uiComponents::CloseEvent* event) {
            if (auto page = self.lock(); page && event && event->detail == Alert::YES) page->goToPurchase();
        },
        true, ALERT_WIDTH, ALERT_HEIGHT,
        runtime::Value::object({{Alert::YES_LABEL_KEY, runtime::Value(Config::LanguageConfig::Get(TEXT_SHORT_YES))}}));
}

void RunningTierView::goToPurchase() {
    ::common::Events::GameDispatcher::sendNotify(SHOW_CONTENT_5,
                                                 runtime::Value(GameBase::WindowMgr::model::PopKey::UI_WELFARE_CZ));
}

void RunningTierView::updateTime() {
    // Cancelling first leaves at most one timeout pending, however often this is called.
    cancelTimer();
    // Renewed before the notice is looked up, so a notice that is absent now does not end the
    // refreshing.
    if (_isShowTime)
        _timeID = runtime::setTimeout(
            [this] {
                // This timeout has already fired; zeroing its id keeps cancelTimer from clearing a
                // spent one.
                _timeID = 0;
                updateTime();
            },
            TIME_REFRESH_MS);
    auto notice = Module::Welfare::module::WelfareManager::getInstance()->getHDByType(mTexts.activity);
    if (!notice) return;
    if (auto* label = find<TextField>("_N_label_time"))
        label->setText(Config::LanguageConfig::Get(mTexts.timePrefix) + GameBase::TimeMgr::TimeUtil::getTimeStr(notice->endTime, 0, 0));
}

// An id of 0 means no timeout is pending, so repeated calls, as from dispose and then the
// destructor, do no harm.
void RunningTierView::cancelTimer() {
    if (_timeID) runtime::clearTimeout(_timeID);
    _timeID = 0;
}

void RunningTierView::onActive() {
    ContentView::onActive();
    if (!layoutBuilt()) return;
    _isShowTime = true;
    updateTime();
}

void RunningTierView::onDeactive() {
    ContentView::onDeactive();
    // Only the flag drops here. A pending timeout still fires once, rewrites the label and is not
    // renewed.
    _isShowTime = false;
}

void RunningTierView::OnGetFromPool() {
    // Restores the listeners that OnPutIntoPool removed; a page whose layout is not built yet has
    // none to restore.
    if (layoutBuilt() && _contentList) _contentList->AddListener();
    ContentView::OnGetFromPool();
}

void RunningTierView::OnPutIntoPool() {
    if (_contentList) _contentList->RemoveListener();
    // A pooled page keeps no clock running.
    _isShowTime = false;
    cancelTimer();
    ContentView::OnPutIntoPool();
}

void RunningTierView::dispose() {
    // The timer and the one-shot subscription go first, so neither can call back into the strip
    // once it is disposed.
    cancelTimer();
    mFirstCells.cancel();
    if (_libaoList) _libaoList->dispose();
    ContentView::dispose();
}

}  // namespace Module::happyCharge::view
