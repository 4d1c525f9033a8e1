/*
 * Shows the daily awards as a list of days plus three larger cells for the selected day, and
 * claims that day. DAList's data provider carries only day numbers; its cells look up the full
 * record in mDays through dayOf. In the page, updateList reloads the days from LoginAwardDataMgr
 * and ends in setCurrent, which is also where a touched day arrives; _current is the day that
 * getAward claims. The page listens for WELFARE_DA_CHANGE only while it is out of the pool.
 */
#include "features/welfare/Module/Welfare/subView/NewDAView.h"

#include "core/Config/LanguageConfig.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/subView/DAItem.h"
#include "features/welfare/Module/Welfare/subView/DAList.h"
#include "mainscreen/GameBase/LoginAward/control/DailyAwardCtr.h"
#include "mainscreen/GameBase/LoginAward/model/LoginAwardDataMgr.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::Welfare::subView {

using Config::LanguageConfig;
using GameBase::LoginAward::model::LoginAwardDataMgr;

void DAList::setDays(std::vector<GameBase::LoginAward::model::DWItemVo> days) {
    // The records must be in place before the provider is set, since fillCell and updateCell read
    // them by day number.
    mDays = std::move(days);
    auto data = std::make_shared<runtime::Array>();
    for (const auto& day : mDays) data->emplace_back(day.dayTh);
    setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(data));
}

namespace {
std::optional<GameBase::LoginAward::model::DWItemVo> dayOf(
    const std::vector<GameBase::LoginAward::model::DWItemVo>& days, int32_t day) {
    // Days count from 1 and the vector from 0, so day 3 is element 2; this relies on the records
    // being in day order. Day 0 or a day past the end gives an empty record instead of reading
    // outside the vector.
    if (day < 1 || static_cast<size_t>(day) > days.size()) return std::nullopt;
    return days[static_cast<size_t>(day) - 1];
}
}  // namespace

DAList::DisplayObjectPtr DAList::fillCell(const runtime::Value& day) {
    return std::make_shared<DAItem>(dayOf(mDays, day.toInt()));
}

void DAList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& day) {
    if (auto* item = dynamic_cast<DAItem*>(cell.get())) item->setInfo(dayOf(mDays, day.toInt()));
}

NewDAView::NewDAView() {
    setKey(KEY);
    setBtnStyle(GameBase::Main::view::map::ContentBtnType::BTN_RETURN);
    hasReturnBtn = true;
    setDataRequester([this] { dataBuild(); });
    // The page's own layout is set only after the cell layout has loaded, because onInitView
    // creates DAItem cells straight away.
    loadClass({DAItem::LAYOUT}, runtime::Delegate<>(mLoad.bind([this] { setUiRPath(LAYOUT); })));
}

void NewDAView::onInitView() {
    setText("_N_label_qd", LanguageConfig::Get(TEXT_TITLE));
    setText("_N_lbl_di", LanguageConfig::Get(TEXT_DI));
    setText("_N_lbl_tian", LanguageConfig::Get(TEXT_TIAN));
    setText("_N_lbl_tian_0", LanguageConfig::Get(TEXT_TIAN));
    setText("_N_btn_lq", LanguageConfig::Get(TEXT_TAKE));
    bindTouchEvent("_N_btn_lq", [this] { getAward(); });
    _daList = std::make_shared<DAList>();
    if (auto* place = q("_N_list_big")) {
        replaceElement(_daList, place);
    } else {
        skin()->addChild(_daList);
    }
    mList += _daList->addEventListener(
        DAList::SELECT,
        engine::events::EventListener([this](engine::events::Event*, const runtime::Value& data) { touchItem(data); }));
    // Slots are numbered from 1 to match the names _item_r_1 to _item_r_3 and _pos, so element 0
    // stays unused.
    for (int32_t i = 1; i <= 3; ++i) {
        auto cell = std::make_shared<DAItem>(std::nullopt);
        cell->_pos = i;
        cell->_showNum = true;
        if (auto* place = q("_item_r_" + std::to_string(i)))
            replaceElement(cell, place);
        else
            skin()->addChild(cell);
        _itemArr2[static_cast<size_t>(i)] = cell;
    }
    updateList();
}

void NewDAView::dataBuild() {
    // The page does not wait for the answer: it draws what the model already holds.
    GameBase::LoginAward::control::DailyAwardCtr::getInstance()->requestAwardInfo();
    if (skin()) updateList();
    onDataCompleted();
}

void NewDAView::updateList() {
    if (!skin() || !_daList) return;
    auto days = LoginAwardDataMgr::getInstance()->getAwards();
    // Counts the days that are past or can be claimed: four past and one claimable give 5. This
    // has to happen before the vector is moved into the list.
    int32_t reached = 0;
    for (const auto& day : days)
        if (day.isGone || day.canGet) ++reached;
    _daList->setDays(std::move(days));
    setText("_N_lbl_16_2", std::to_string(module::WelfareManager::getInstance()->awardDay()));
    if (reached > PAGE_DAYS) _daList->MoveToIndex(PAGE_DAYS + 1);
    int32_t day = _current;
    // Only the first filling selects the latest day reached; later refreshes keep the day the
    // player chose.
    if (_firstIn) {
        _firstIn = false;
        day = reached;
    }
    setCurrent(day);
}

void NewDAView::setCurrent(int32_t day) {
    // The record is looked up afresh, so a claim or a change in the model shows in the cells and
    // the button.
    const auto record = dayOf(LoginAwardDataMgr::getInstance()->getAwards(), day);
    for (size_t i = 1; i < _itemArr2.size(); ++i)
        if (_itemArr2[i]) _itemArr2[i]->setInfo(record);
    _current = day;
    setText("_N_lbl_16_1", std::to_string(day));
    // Without a record, such as day 0 when no day is reached yet, the cells are emptied and the
    // button keeps its state.
    if (!record) return;
    if (auto* btn = b("_N_btn_lq")) {
        btn->setTouchable(record->canGet);
        btn->setFontColor(record->canGet ? CLAIM_COLOR : WAIT_COLOR);
    }
}

// The day passed in is ignored; the selected day is redrawn, then the list with its new states.
void NewDAView::getDaySucess(int32_t) {
    setCurrent(_current);
    updateList();
}

::common::uiComponents::Scale9Button* NewDAView::claimButton() { return skin() ? b("_N_btn_lq") : nullptr; }

void NewDAView::getAward() { GameBase::LoginAward::control::DailyAwardCtr::getInstance()->requestGetAward(_current); }

void NewDAView::touchItem(const runtime::Value& day) {
    // A selection that comes while the list is being scrolled is not taken as a choice of day.
    if (::common::uiComponents::LMList::LMScroller::IsMoved() || day.isNullish()) return;
    setCurrent(day.toInt());
}

void NewDAView::OnGetFromPool() {
    mChange.clear();
    mChange += ::common::Events::GameDispatcher::addNotify(controller::WelfareEvent::WELFARE_DA_CHANGE,
                                                           runtime::Listener(mChange.bind([this] { updateList(); })));
    ContentView::OnGetFromPool();
}

void NewDAView::OnPutIntoPool() {
    mChange.clear();
    ContentView::OnPutIntoPool();
}

void NewDAView::dispose() {
    mChange.clear();
    // Drops the pending layout callback, so a load that ends later does not set up a disposed
    // page.
    mLoad.clear();
    mList.clear();
    ContentView::dispose();
}

}  // namespace Module::Welfare::subView
