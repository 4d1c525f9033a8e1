/*
 * Fills the expedition page from VillageMgr: the effect header, the heroes-out line, the backdrop
 * and the list of mines. updateInfo is the entry for refreshes and ends in UpdateList, which
 * rebuilds the list's provider only when the set of records differs and otherwise updates the
 * slots on screen. Touches go the other way: a selected slot becomes a collect request or an event
 * that opens the crew choice, and a finished scroll asks the slots for their pictures.
 */
#include "features/village/Module/village/view/VillageDunView.h"

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/village/Module/village/controller/VillageCtrl.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "features/village/Module/village/view/VillageDunList.h"
#include "features/village/Module/village/vo/VillageInstance.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace Module::village::view {

using manager::VillageMgr;
using vo::VillageInstance;

VillageDunView::VillageDunView() {
    // The page's own layout is set from the load callback, so the slot layout is there before
    // onInitView builds the list.
    loadClass({CLASS_LAYOUT}, runtime::Delegate<>(mCalls.bind([this] { setUiRPath(LAYOUT); })));
}

VillageDunView::~VillageDunView() = default;

void VillageDunView::onInitView() {
    using engine::text::TextField;
    _list = std::make_shared<VillageDunList>();
    if (auto* placeholder = find<engine::display::DisplayObject>("item_list"))
        replaceElement(_list, placeholder);
    else
        skin()->addChild(_list);
    mCalls += _list->addEventListener(
        ::common::uiComponents::LMList::LMList::SELECT,
        engine::events::EventListener(
            [this](engine::events::Event*, const runtime::Value& data) { clickCard(VillageDunList::recordOf(data)); }));
    mCalls += skin()->addEventListener(engine::events::TouchEvent::TOUCH,
                                       engine::events::EventListener([this](engine::events::Event* e) {
                                           seeInfo(dynamic_cast<engine::events::TouchEvent*>(e));
                                       }));
    _effect1 = find<TextField>("_N_label_name");
    _effect2 = find<TextField>("_N_label_name2");
    _effectv1 = find<TextField>("_N_label_time");
    _effectv2 = find<TextField>("_N_label_time2");
    bindTouchEvent("_N_btn_award", [this] { takeAll(); });
    if (auto* member = find<TextField>("_N_label_member"); member && member->parent())
        _des = ::common::Consts::ColorTxt::create(member, MEMBER_GAP);
    // The first refresh comes last, because it writes to the fields found above.
    _bg = find<::common::uiComponents::BitmapEx>("_bg");
    updateInfo();
}

void VillageDunView::effectTexts(engine::text::TextField* bonus, engine::text::TextField* bonusLeft,
                                 engine::text::TextField* autoCollect, engine::text::TextField* autoLeft) {
    using GameBase::TimeMgr::TimeUtil;
    auto& mgr = *VillageMgr::getInstance();
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTimeSec();
    // Written into a kept buffer: a refresh that reads as before changes nothing.
    std::string& text = textBuffer();
    // The lines share one buffer, so each must reach its field through putText before the next
    // assign overwrites it.
    auto timeLeft = [&](engine::text::TextField* field, int32_t end) {
        text.assign(LEFT);
        TimeUtil::appendTimeStr(text, end, 0, 0);
        putText(field, text);
    };
    // The comparison is strict: with an end time of 1000 the bonus still shows at 999 and is
    // emptied at 1000. The automatic collection below follows the same rule.
    if (mgr._tool_add_time > now) {
        text.assign(BONUS);
        appendNumber(text, mgr._tool_add_rate);
        text += '%';
        putText(bonus, text);
        timeLeft(bonusLeft, mgr._tool_add_time);
    } else {
        putText(bonus, "");
        putText(bonusLeft, "");
    }
    if (now < mgr._tool_auto_time) {
        putText(autoCollect, AUTO_COLLECT);
        timeLeft(autoLeft, mgr._tool_auto_time);
    } else {
        putText(autoCollect, "");
        putText(autoLeft, "");
    }
}

// For 2 out of 5 this builds "当前可派出#2/5#0x00ff00#人同时探索"; 5 of 5 fails out < most and takes the red
// ending instead, as does 0 of 0.
void VillageDunView::membersText(std::string& into, int32_t out, int32_t most) {
    into.assign(OUT);
    appendNumber(into, out);
    into += '/';
    appendNumber(into, most);
    into += out < most ? OUT_BELOW : OUT_FULL;
}

void VillageDunView::updateInfo() {
    if (!skin()) return;
    auto& mgr = *VillageMgr::getInstance();
    effectTexts(_effect1, _effectv1, _effect2, _effectv2);
    // Taken after effectTexts has returned, since that writes its lines through textBuffer() as
    // well.
    std::string& members = textBuffer();
    membersText(members, mgr.getCurMinerNum(), mgr._miner_num);
    // The line is laid out again only when it reads differently.
    if (members != mDesShown) {
        if (_des) _des->setTxt(members);
        mDesShown = members;
    }
    fillOnce(*this, _bg, BG, mBgShown);
    UpdateList();
}

void VillageDunView::UpdateList() {
    if (!_list) return;
    auto& mgr = *VillageMgr::getInstance();
    // Gathered into kept storage: the refresh of every second makes no vector.
    mgr.getDunInfo(mRecords);
    mgr.appendNextOpenDunArr(mRecords);
    // The model keeps its records: the same ones only refresh the slots on the stage,
    // as an equal provider would.
    if (mRecords == mRows && _list->DataProvider()) return _list->UpdateDisplayedItems();
    auto rows = std::make_shared<runtime::Array>();
    for (const auto& record : mRecords) rows->emplace_back(record);
    // A copy, not a move: mRecords is refilled on the next refresh and compared with mRows. The
    // comparison is by pointer, so a record changed in place counts as the same row and reaches
    // its slot through UpdateDisplayedItems.
    mRows = mRecords;
    _list->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(rows));
}

// The waiting reward is tested first, so it wins over the other states: f_award_num 2 sends
// takeAward whatever the start time. With no reward, b_start_time -1 stops here as locked, while 0
// or more goes on to the crew choice.
void VillageDunView::clickCard(const std::shared_ptr<Socket::villageCmd::SCMD5000Info>& record) {
    if (!record) return;
    const int32_t id = val(record->a_id);
    if (record->f_award_num >= 1) return controller::VillageCtrl::getInstance()->takeAward(id);
    if (record->b_start_time < 0) return;
    // Stored before the event is raised, so a handler that reads _curDun finds the mine just
    // tapped.
    VillageMgr::getInstance()->_curDun = id;
    raiseOnBus(VillageInstance::VILLAGE_CHOOSE_YL_VIEW_OPEN);
}

void VillageDunView::takeAll() { controller::VillageCtrl::getInstance()->takeAward(0); }

void VillageDunView::seeInfo(engine::events::TouchEvent* event) {
    if (!event || !skin() || !event->getTouch(skin().get(), engine::events::TouchPhase::ENDED)) return;
    // A slot that took another record while scrolling has new texts but its old pictures, as
    // setInfo loads none. Raising DUN_INFO_CHANGE once the finger lifts lets the slots load them;
    // a plain tap skips this.
    if (::common::uiComponents::LMList::LMScroller::IsMoved()) raiseOnBus(VillageInstance::DUN_INFO_CHANGE);
}

}  // namespace Module::village::view
