/*
 * Fetches another player's heroes and shows them. seeOtherInfo sends the request; handle1540 turns
 * the answer into records in YLSeeOtherMgr and then asks for the content area, while a separate
 * notification leads to showView. The window reads the manager and not the message, so the manager
 * has to be filled first.
 */
#include "features/hero/Module/YingLingNew/YLSeeOther/controller/YLSeeOtherCtrl.h"

#include <utility>

#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/manager/YLSeeOtherMgr.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/view/YLSeeOtherView.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "net/Socket/yinglingCmd/SCMD1540.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::YingLingNew::YLSeeOther::controller {

using ::common::Events::GameDispatcher;
using manager::YLSeeOtherMgr;
namespace msg = Socket::yinglingCmd;

namespace {

// An unset field reads as 0; for d_chuzhan this puts the hero in no team.
template <class T>
int32_t bitsOf(const runtime::Nullable<T>& field) {
    return field.isNull() ? 0 : field->value;
}

}  // namespace

YLSeeOtherCtrl::YLSeeOtherCtrl() { addEventListeners(); }

YLSeeOtherCtrl::~YLSeeOtherCtrl() = default;

void YLSeeOtherCtrl::addEventListeners() {
    mSubs += on(this, &YLSeeOtherCtrl::handle1540);
    mSubs += GameDispatcher::addNotify(::common::Events::MGUIEvent::EVENT_SHOW_UI_YINGLING_OTHER_MATE,
                                       runtime::Listener(this, &YLSeeOtherCtrl::showView));
}

void YLSeeOtherCtrl::seeOtherInfo(int32_t playerId) { _Socket->sendMessage(CMD_SEE_OTHER, playerId); }

void YLSeeOtherCtrl::handle1540(const std::shared_ptr<msg::SCMD1540>& message) {
    auto model = YLSeeOtherMgr::getInstance();
    // The previous player's heroes go first, or their ids would remain among the new ones.
    model->clearDic();
    for (const auto& info : message->a_mercList) {
        if (!info) continue;
        auto record = std::make_shared<Start::model::vo::MercBaseInfo>();
        record->mercId = info->a_mercId;
        record->mercCfgId = bitsOf(info->b_mercCfgId);
        record->mercLv = bitsOf(info->c_lv);
        record->isChuZhan = bitsOf(info->d_chuzhan);
        record->pos = bitsOf(info->e_pos);
        record->mercExp = info->f_exp;
        record->tupoNum = bitsOf(info->g_tupo);
        record->isLock = bitsOf(info->h_lock);
        // The advancement level is not taken: another player's heroes show level 0.
        model->_mercDic[record->mercId] = record;
    }
    // These entries stay shared with the message, unlike the base records, which are built anew
    // above.
    for (const auto& info : message->b_exList)
        if (info) model->_mercExDic[info->a_mercId] = info;
    model->_name = message->f_name.value_or("");
    model->_point = message->c_point;
    model->_cost = bitsOf(message->d_cost);
    model->_tot_cost = bitsOf(message->e_tot_cost);
    // Sent last, so a listener that reads the manager at once finds heroes, name, power and costs
    // of the same player.
    GameDispatcher::sendNotify(GameBase::Main::event::ShowContentEvent::EVENT_SHOW_CONTENT_YINGLING_OTHER_MATE,
                               runtime::Value(GameBase::WindowMgr::model::PopKey::YINGLING_OTHER_MATE));
}

void YLSeeOtherCtrl::showView() { _view.retake().popView(); }

void YLSeeOtherCtrl::OnViewClosed() { _view.onClosed(); }

void YLSeeOtherCtrl::disposeViewResource() { _view.dispose(); }

void YLSeeOtherCtrl::dispose() {
    // The listeners go before the base class is torn down, so none of them runs on a half-disposed
    // controller.
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::YingLingNew::YLSeeOther::controller
