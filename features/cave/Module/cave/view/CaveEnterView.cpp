/*
 * Shows the run's counters from CaveMgr and offers the way into the cave and back to its first
 * floor. Entering just sends SHOW_CAVE_VIEW, and a reset goes from the tap through the entry check
 * and a question to CaveCtrl. The page listens for CAVE_BLOCK_CHANGE between onActive and
 * onDeactive.
 */
#include "features/cave/Module/cave/view/CaveEnterView.h"

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/cave/Module/cave/controller/CaveCtrl.h"
#include "features/cave/Module/cave/manager/CaveMgr.h"
#include "features/cave/Module/cave/vo/CaveInstance.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"

namespace Module::cave::view {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using engine::text::TextField;
using manager::CaveMgr;
using vo::CaveInstance;

CaveEnterView::CaveEnterView() {
    setKey(GameBase::WindowMgr::model::PopKey::UI_CAVE_ENTER);
    _canSplit = true;
    hasReturnBtn = true;
    isShowContentBg = true;
    setBackgroundKey(BACKGROUND_KEY);
    setUiRPath(LAYOUT);
}

// The callbacks capture this, so they are let go before the page is gone.
CaveEnterView::~CaveEnterView() {
    mChange.cancel();
    mTouches.clear();
}

void CaveEnterView::onInitView() {
    _lv = find<TextField>("_N_lbl_cs1");
    _max_lv = find<TextField>("_N_lbl_cs2");
    _mon = find<TextField>("_N_lbl_monster1");
    _max_mon = find<TextField>("_N_lbl_monster2");
    _times = find<TextField>("_N_lbl_refresh_time");
    if (auto* button = getChildDeeply("_N_btn_refresh"))
        mTouches += engine::events::onTap(*button, [this] { reset(); });
    if (auto* button = getChildDeeply("_N_btn_enter")) mTouches += engine::events::onTap(*button, [this] { enter(); });
    updateInfo();
}

// Each label is tested, so a call before onInitView has found them writes nothing; onInitView then
// fills them itself.
void CaveEnterView::updateInfo() {
    auto model = CaveMgr::getInstance();
    if (_lv) _lv->setText(std::to_string(model->_level));
    if (_max_lv) _max_lv->setText(std::to_string(model->_max_level));
    if (_mon) _mon->setText(std::to_string(model->_mon));
    if (_max_mon) _max_mon->setText(std::to_string(model->_max_mon));
    if (_times) _times->setText(RESETS_LEFT + std::to_string(model->_reset_times));
}

void CaveEnterView::enter() {
    if (!GameBase::GameMain::Model::EntryMgr::getInstance()->checkOpenAndShowTip(CAVE_ENTRY)) return;
    GameDispatcher::sendNotify(CaveInstance::SHOW_CAVE_VIEW);
}

// Nothing is sent to the server here; the request waits for the answer in do_click.
void CaveEnterView::reset() {
    if (!GameBase::GameMain::Model::EntryMgr::getInstance()->checkOpenAndShowTip(CAVE_ENTRY)) return;
    Alert::show(RESET_QUESTION, Alert::OK | Alert::CANCEL,
                Alert::CloseHandler(mAlerts.bind([this](CloseEvent* e) { do_click(e); })), true, ALERT_WIDTH,
                ALERT_HEIGHT,
                runtime::Value::object({{Alert::OK_LABEL_KEY, runtime::Value(std::string(OK_LABEL))},
                                        {Alert::CANCEL_LABEL_KEY, runtime::Value(std::string(CANCEL_LABEL))}}));
}

// Cancel, any other close reason or a null event leaves the run as it is.
void CaveEnterView::do_click(CloseEvent* event) {
    if (event && event->detail == Alert::OK) controller::CaveCtrl::getInstance()->reset();
}

void CaveEnterView::onActive() {
    ContentView::onActive();
    // Changes sent while the page was inactive were not heard, so the counters are read afresh
    // before listening again.
    updateInfo();
    mChange = GameDispatcher::addNotify(CaveInstance::CAVE_BLOCK_CHANGE, runtime::Listener([this] { updateInfo(); }));
}

void CaveEnterView::onDeactive() {
    ContentView::onDeactive();
    mChange.cancel();
}

}  // namespace Module::cave::view
