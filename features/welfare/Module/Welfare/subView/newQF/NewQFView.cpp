/*
 * Drives the draw as a state machine on one frame listener: start() empties the stored result,
 * sends the request and picks a mode, and onFrame() steps that mode until clearAllSelect() ends
 * it. While the light runs, the answer is polled from the model's result table; only after
 * giveUp() does a listener wait for it. The server's slot numbers count from 1 and serve both as
 * cell position and, less one, as index into the prize list sorted by id. Price lines are drawn
 * from the model by setInfo(), which also refreshes the ticket count that run() relies on.
 */
#include "features/welfare/Module/Welfare/subView/newQF/NewQFView.h"

#include <algorithm>
#include <cmath>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WireValue.h"
#include "features/welfare/Module/Welfare/subView/newQF/NewQFItem.h"
#include "features/welfare/Module/Welfare/vo/QFCfg.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "mainscreen/GameBase/Main/view/map/ContentType.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"
#include "net/Socket/welfareCmd/SCMD4015.h"
#include "net/Socket/welfareCmd/SCMD4016.h"
#include "net/Socket/welfareCmd/SCMD4016Info.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/Module/sysTips/tips/AwardTip3.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::Welfare::subView::newQF {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;
using controller::WelfareEvent;
using controller::WelfareRequest;
using module::WelfareManager;
using module::wireValue;

namespace {
WelfareManager& model() { return *WelfareManager::getInstance(); }
int32_t ticketId() {
    return GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(NewQFView::TICKET_VALUE).toInt();
}
void warn(int32_t text) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                       runtime::Value(LanguageConfig::Get(text)), true, -1, -1);
}
// Sorts a copy, so the model's own list keeps its order. Cells and award lines both use this
// order, which is what lets slot n be found at index n - 1; a null entry sorts as id 0.
NewQFView::Prizes sortedPrizes() {
    auto prizes = model().getQfItems(NewQFView::KIND);
    std::stable_sort(prizes.begin(), prizes.end(),
                     [](const auto& a, const auto& b) { return (a ? a->id : 0) < (b ? b->id : 0); });
    return prizes;
}
}  // namespace

NewQFView::NewQFView() {
    setKey(KEY);
    _canSplit = true;
    setBtnStyle(GameBase::Main::view::map::ContentBtnType::BTN_RETURN);
    hasReturnBtn = true;
    setBackgroundKey(BACKGROUND);
    // The cells' layout is loaded before the page's own is set, because onInitView() creates the
    // cells. The callback is bound to mLoad, so clearing mLoad in dispose() drops it.
    loadClass({NewQFItem::LAYOUT}, runtime::Delegate<>(mLoad.bind([this] { setUiRPath(LAYOUT); })));
}

// The timer and listener callbacks hold a bare this, so none of them may outlive the page.
NewQFView::~NewQFView() {
    mFrame.cancel();
    mLate.cancel();
    runtime::clearTimeout(mTakeTimer);
    runtime::clearTimeout(mQFingTimer);
}

int32_t NewQFView::tenPrice(const Socket::welfareCmd::SCMD4015& info, int32_t tickets) {
    const int32_t free = wireValue(info.c_run);
    if (free + tickets >= 10) return 0;
    return static_cast<int32_t>(static_cast<double>(wireValue(info.f_10_cost)) / 10.0 * (10 - free - tickets));
}

// Expects prizes sorted by id, as sortedPrizes() returns them. Amounts of zero or less give no
// line, and neither does a won slot outside the list.
std::vector<NewQFView::Award> NewQFView::awardLines(const Socket::welfareCmd::SCMD4016& result, const Prizes& prizes) {
    std::vector<Award> lines;
    auto add = [&lines](int32_t type, int32_t cfg, int64_t num) {
        auto line = std::make_shared<Socket::itemCmd::SCMD1299Info>();
        line->a_type = Socket::Int8(type);
        line->b_cfg = Socket::Int16(cfg);
        line->c_num = static_cast<int32_t>(num);
        lines.push_back(std::move(line));
    };
    if (wireValue(result.c_diamond) > 0) add(AWARD_DIAMOND, 0, wireValue(result.c_diamond));
    if (wireValue(result.d_crystal) > 0) add(AWARD_CRYSTAL, 0, wireValue(result.d_crystal));
    if (result.e_gold > 0) add(AWARD_GOLD, 0, result.e_gold);
    if (result.f_exp > 0) add(AWARD_EXP, 0, result.f_exp);
    for (const auto& won : result.b_list) {
        if (!won) continue;
        const int32_t slot = wireValue(won->a_id);
        if (slot < 1 || static_cast<size_t>(slot) > prizes.size() || !prizes[slot - 1]) continue;
        const auto& prize = *prizes[slot - 1];
        // The slot's amount counts once per win: a prize of 5 won 3 times is listed as 15.
        const int64_t num = static_cast<int64_t>(prize.num) * wireValue(won->b_times);
        if (prize.type == NewQFItem::TYPE_HERO) {
            if (Module::YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(prize.value))
                add(AWARD_HERO, prize.value, num);
        } else if (prize.type == NewQFItem::TYPE_ITEM) {
            // Items of type_1 3 are left out of the list, and those of type_1 2 appear only when
            // is_stack is above 0.
            auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(prize.value);
            if (cfg && cfg->type_1 != 3 && !(cfg->type_1 == 2 && cfg->is_stack <= 0)) add(AWARD_ITEM, prize.value, num);
        }
    }
    return lines;
}

void NewQFView::onInitView() {
    setText("_N_btn", LanguageConfig::Get(TEXT_RUN1));
    setText("_N_btn_2", LanguageConfig::Get(TEXT_RUN10));
    setText("_N_btn_3", LanguageConfig::Get(TEXT_MARKET));
    if (auto* icon = q("_N_bitmap_goodicon")) icon->setTouchable(true);
    bindTouchEvent(
        "_N_btn", [this] { run(); }, "_N_btn_2", [this] { run10(); }, "_N_btn_3", [this] { jumpMarket(); },
        "_N_bitmap_goodicon", [this] { showItemInfo(); });
    // Index 0 of _itemArr stays empty, so that a position from the server is used without
    // conversion.
    for (int32_t i = 1; i <= CELLS; ++i) {
        auto cell = std::make_shared<NewQFItem>();
        _itemArr[i] = cell;
        replaceElement(cell, q("_N_item" + std::to_string(i)));
    }
    UpdateData();
}

// Gives null for a position outside 1 to 16, which makes light() ignore such a slot in a result.
NewQFItem* NewQFView::cell(int32_t position) const {
    return position >= 1 && position <= CELLS ? _itemArr[position].get() : nullptr;
}

std::string NewQFView::line1() const {
    auto* field = t("_N_fee1");
    return field ? field->text() : std::string();
}

std::string NewQFView::line2() const {
    auto* field = t("_N_fee2");
    return field ? field->text() : std::string();
}

// Draws what the model already holds, then asks the server for fresh figures; the prize list is
// requested only while the model has none. The replies reach the page through the listeners of
// addEvent().
void NewQFView::UpdateData() {
    setInfo();
    setItems();
    clearAllSelect();
    WelfareRequest::getInstance()->getQFInfo(KIND);
    if (model().getQfItems(KIND).empty()) WelfareRequest::getInstance()->getQFItems(KIND);
    setIsRunning(false);
}

// Recounts the tickets into _itemNum as a side effect, so the price and the stored count agree.
int32_t NewQFView::getTenTimeMoney(const Socket::welfareCmd::SCMD4015& info) {
    _itemNum = Module::Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(ticketId());
    return tenPrice(info, _itemNum);
}

void NewQFView::setInfo() {
    auto info = model().getQFInfo(KIND);
    if (!info || !skin()) return;
    std::string one = LanguageConfig::Get(TEXT_ONE_PRICE) + std::to_string(wireValue(info->e_1_cost)) +
                      LanguageConfig::Get(TEXT_ONE_UNIT);
    // This call must come before _itemNum is read below, since it is what refreshes the count.
    std::string ten = LanguageConfig::Get(TEXT_TEN_PRICE) + std::to_string(getTenTimeMoney(*info)) +
                      LanguageConfig::Get(TEXT_TEN_UNIT);
    if (auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(ticketId())) {
        if (auto* tab = c("_N_canvas_goodtab")) tab->setStyle(::common::Consts::Color::StarHeadTab(cfg->quality));
        loadSingleAndFill("_N_bitmap_goodicon", cfg->IconPath());
    }
    setText("_N_canvas_num", std::to_string(_itemNum));
    const int32_t free = wireValue(info->c_run);
    // A free run goes before a ticket, and a ticket before diamonds, so the line names what is
    // used first.
    if (free > 0)
        one = LanguageConfig::Get(TEXT_FREE) + std::to_string(free) + LanguageConfig::Get(TEXT_FREE_UNIT);
    else if (_itemNum > 0)
        one = LanguageConfig::Get(TEXT_TICKET);
    // Only tickets count here: 9 tickets and 1 free run keep the price text, with a price of 0.
    if (_itemNum >= 10) ten = LanguageConfig::Get(TEXT_TEN_TICKETS);
    setText("_N_fee1", one);
    setText("_N_fee2", ten);
}

// Prizes past the sixteenth are dropped, and cells past the end of a shorter list keep what they
// showed.
void NewQFView::setItems() {
    const auto prizes = sortedPrizes();
    for (size_t i = 0; i < prizes.size() && i < CELLS; ++i)
        if (_itemArr[i + 1]) _itemArr[i + 1]->setInfo(prizes[i]);
}

void NewQFView::run() {
    if (_isRunning) return;
    auto info = model().getQFInfo(KIND);
    // Diamonds matter only when neither a free run nor a ticket covers the draw. Until the info
    // has arrived nothing is checked here and the request is sent.
    if (info && wireValue(info->c_run) == 0 && _itemNum == 0 &&
        Config::AccountInfo::diamond < wireValue(info->e_1_cost))
        return warn(TEXT_NO_DIAMONDS);
    start(1, Frame::Run1);
}

void NewQFView::run10() {
    if (_isRunning) return;
    auto info = model().getQFInfo(KIND);
    if (info && Config::AccountInfo::diamond < getTenTimeMoney(*info)) return warn(TEXT_NO_DIAMONDS_TEN);
    start(10, Frame::Run10);
}

// The order matters: clearAllSelect() stops the frame listener, so setFrame() comes last, and the
// old result is emptied before the request so that the light can't land on the previous run's
// prize.
void NewQFView::start(int32_t times, Frame mode) {
    clearAllSelect();
    setIsRunning(true);
    _runCounter = 0;
    _showCounter = 1;
    model()._welfareQfResultDic[KIND] = nullptr;
    WelfareRequest::getInstance()->runNewQF(KIND, times);
    setFrame(mode);
}

void NewQFView::jumpMarket() {
    GameDispatcher::sendNotify(GameBase::Main::event::ShowContentEvent::EVENT_SHOW_CONTENT +
                                   std::to_string(GameBase::Main::view::map::ContentType::TYPE_5),
                               runtime::Value(MARKET_KEY));
}

void NewQFView::showItemInfo() { warn(TEXT_TICKET_INFO); }

// Null means either that no entry exists or that start() emptied it; the lookup adds no entry.
std::shared_ptr<Socket::welfareCmd::SCMD4016> NewQFView::result() const {
    auto it = model()._welfareQfResultDic.find(KIND);
    return it == model()._welfareQfResultDic.end() ? nullptr : it->second;
}

void NewQFView::setFrame(Frame mode) {
    mFrameMode = mode;
    if (mode == Frame::None) return mFrame.cancel();
    // A change of mode keeps the running listener, so there is never a second one stepping the
    // counters twice per frame.
    if (!mFrame.active())
        mFrame =
            addEventListener(engine::events::Event::ENTER_FRAME, engine::events::EventListener([this] { onFrame(); }));
}

void NewQFView::onFrame() {
    switch (mFrameMode) {
        case Frame::Run1: return cycleRun();
        case Frame::Run10: return cycleRun10();
        case Frame::Blink: return doshowSelect();
        case Frame::None: return;
    }
}

void NewQFView::light(int32_t position, bool on) {
    if (auto* item = cell(position)) item->setIsSelect(on);
}

void NewQFView::addShowConter() { _showCounter = _showCounter >= CELLS ? 1 : _showCounter + 1; }

// Moves one cell per frame for 20 frames, then one cell every second frame once a result is there,
// and stops on the first won slot. With the result in early and slot 7 won, the light is on cell 5
// at frame 20, on 6 at frame 22, and lands on 7 at frame 24.
void NewQFView::cycleRun() {
    ++_runCounter;
    auto res = result();
    const int32_t step = res && _runCounter > RunResultCount ? 2 : 1;
    if (_runCounter % step == 0) {
        light(_showCounter, false);
        addShowConter();
        light(_showCounter, true);
    }
    if (_runCounter >= RunResultCount && res && !res->b_list.empty() && res->b_list.front() &&
        wireValue(res->b_list.front()->a_id) == _showCounter)
        return showSelects();
    if (_runCounter >= MaxCount) giveUp();
}

// Lights a whole column of the 4 by 4 grid and moves every second frame: _showCounter 1 gives
// column 2, cells 2, 6, 10 and 14. It needn't land on a prize, so it stops at frame 35 or as soon
// after that as the result is in.
void NewQFView::cycleRun10() {
    ++_runCounter;
    auto res = result();
    if (_runCounter % 2 == 0) {
        const int32_t column = _showCounter % 4 + 1;
        for (int32_t row = 0; row < 4; ++row) light(column + row * 4, false);
        addShowConter();
        const int32_t next = _showCounter % 4 + 1;
        for (int32_t row = 0; row < 4; ++row) light(next + row * 4, true);
    }
    if (_runCounter >= TEN_RESULT_COUNT && res) return showSelects();
    if (_runCounter >= MaxCount) giveUp();
}

void NewQFView::giveUp() {
    clearAllSelect();
    setIsRunning(false);
    // The server has decided the run all the same: its answer is shown and taken when it comes.
    mLate = GameDispatcher::addNotify(WelfareEvent::WELFARE_QF_RESULT, runtime::Listener([this] { lateResult(); }));
}

void NewQFView::lateResult() {
    // Cancelled first, so one late answer is handled once.
    mLate.cancel();
    if (_isRunning || !result()) return;
    if (mShown) {
        // Locks the run buttons again while the won cells blink.
        setIsRunning(true);
        showSelects();
    } else {
        // Off screen there are no frames to blink in, so the award is taken directly.
        takeAward();
    }
}

void NewQFView::showSelects() {
    clearAllSelect();
    BlickCounter = 0;
    setFrame(Frame::Blink);
}

void NewQFView::doshowSelect() {
    ++BlickCounter;
    auto res = result();
    if (BlickCounter <= MaxBlickCounter) {
        // Frames 1 and 2 are lit (1 / 3 and 2 / 3 are 0), frames 3 to 5 dark; frame 6 falls
        // through and lights the cells for good.
        const bool on = (BlickCounter / BlickTimes) % 2 == 0;
        if (res)
            for (const auto& won : res->b_list)
                if (won) light(wireValue(won->a_id), on);
        return;
    }
    // Also ends the blink mode, so the code below runs once per result. It zeroes the counts too
    // and must therefore precede setGotNum().
    clearAllSelect();
    if (res) {
        for (const auto& won : res->b_list) {
            if (!won) continue;
            light(wireValue(won->a_id), true);
            if (auto* item = cell(wireValue(won->a_id))) item->setGotNum(wireValue(won->b_times));
        }
        runtime::clearTimeout(mTakeTimer);
        mTakeTimer = runtime::setTimeout(
            [this] {
                mTakeTimer = 0;
                takeAward();
            },
            TAKE_DELAY_MS);
    }
    setIsRunning(false);
}

// The request doesn't depend on a held result; only the list of awards does.
void NewQFView::takeAward() {
    WelfareRequest::getInstance()->takeQFAward(KIND);
    auto res = result();
    if (!res) return;
    Module::sysTips::tips::AwardTip3::getInstance().showTip(awardLines(*res, sortedPrizes()),
                                                            LanguageConfig::Get(TEXT_AWARD));
}

// Stops the light as well as wiping the cells, so a caller that wants frames to go on must call
// setFrame() afterwards.
void NewQFView::clearAllSelect() {
    setFrame(Frame::None);
    for (int32_t i = 1; i <= CELLS; ++i) {
        if (!_itemArr[i]) continue;
        _itemArr[i]->setIsSelect(false);
        _itemArr[i]->setGotNum(0);
    }
}

void NewQFView::setQFing() { model()._isQFing = false; }

void NewQFView::setIsRunning(bool value) {
    if (value) {
        // A reset left over from the previous run must not clear this run's flag.
        runtime::clearTimeout(std::exchange(mQFingTimer, 0));
        // A new run gives up waiting for the late answer of the one before.
        mLate.cancel();
        model()._isQFing = true;
    } else {
        // Clearing first keeps at most one reset pending, and repeated calls just push it back to
        // a full second from now.
        runtime::clearTimeout(mQFingTimer);
        mQFingTimer = runtime::setTimeout(
            [this] {
                mQFingTimer = 0;
                setQFing();
            },
            QFING_DELAY_MS);
    }
    _isRunning = value;
    for (const char* name : {"_N_btn", "_N_btn_2"})
        if (auto* btn = b(name)) {
            btn->setTouchable(!value);
            btn->setFontColor(value ? BUSY_COLOR : IDLE_COLOR);
        }
}

void NewQFView::addEvent() {
    // Makes a repeated call harmless: each event keeps a single listener.
    mSubs.clear();
    auto listen = [this](const char* type, void (NewQFView::*fn)()) {
        mSubs += GameDispatcher::addNotify(type, runtime::Listener(mSubs.bind([this, fn] { (this->*fn)(); })));
    };
    listen(WelfareEvent::WELFARE_QF_CHANGE, &NewQFView::setInfo);
    listen(WelfareEvent::WELFARE_QF_ITEMS_CHANGE, &NewQFView::setItems);
    listen(WelfareEvent::WELFARE_QF_INFO_CHANGE, &NewQFView::setInfo);
    listen(Module::Item::ItemEvent::ITEM_CHANGE, &NewQFView::setInfo);
}

// mLate is not part of mSubs, so a late result is still heard while the page is hidden.
void NewQFView::removeEvent() { mSubs.clear(); }

void NewQFView::OnGetFromPool() {
    mShown = true;
    addEvent();
    ContentView::OnGetFromPool();
}

void NewQFView::OnPutIntoPool() {
    mShown = false;
    removeEvent();
    // No timer outlives the showing: what was due happens now.
    if (mTakeTimer) {
        runtime::clearTimeout(std::exchange(mTakeTimer, 0));
        takeAward();
    }
    // The model's flag outlives the page's showing, so it is reset now rather than left set.
    if (mQFingTimer) {
        runtime::clearTimeout(std::exchange(mQFingTimer, 0));
        setQFing();
    }
    ContentView::OnPutIntoPool();
}

void NewQFView::onDeactive() {
    mShown = false;
    ContentView::onDeactive();
    removeEvent();
}

// Redraws from the model, because changes that came after onDeactive() removed the listeners were
// not drawn.
void NewQFView::onActive() {
    setInfo();
    setItems();
}

void NewQFView::dispose() {
    // Listeners and the load callback go before the base class tears the view down, so none of
    // them reaches a disposed page.
    mSubs.clear();
    mLoad.clear();
    mFrame.cancel();
    mLate.cancel();
    ContentView::dispose();
}

}  // namespace Module::Welfare::subView::newQF
