#include "features/hero/Module/YingLingNew/YLSeeOther/controller/YLSeeOtherCtrl.h"

#include <utility>

#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/manager/YLSeeOtherMgr.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/view/YLSeeOtherView.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "net/Socket/yinglingCmd/SCMD1540.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"

namespace Module::YingLingNew::YLSeeOther::controller {

using ::common::Events::GameDispatcher;
using GameBase::Main::model::ViewPool;
using GameBase::WindowMgr::view::SplitBaseView;
using manager::YLSeeOtherMgr;
namespace msg = Socket::yinglingCmd;

namespace {

std::shared_ptr<YLSeeOtherCtrl>& yLSeeOtherCtrlSlot() {
    static std::shared_ptr<YLSeeOtherCtrl> instance;
    return instance;
}

template <class T>
int32_t bitsOf(const runtime::Nullable<T>& field) {
    return field.isNull() ? 0 : field->value;
}

}  // namespace

std::shared_ptr<YLSeeOtherCtrl> YLSeeOtherCtrl::getInstance() {
    auto& instance = yLSeeOtherCtrlSlot();
    if (!instance) instance = std::make_shared<YLSeeOtherCtrl>();
    return instance;
}

void YLSeeOtherCtrl::resetInstance() {
    if (auto instance = std::exchange(yLSeeOtherCtrlSlot(), nullptr)) {
        instance->disposeViewResource();
        instance->dispose();
    }
}

YLSeeOtherCtrl::YLSeeOtherCtrl() {
    if (yLSeeOtherCtrlSlot()) throw runtime::Error("YLSeeOtherCtrl is a singleton!");
    addEventListeners();
}

YLSeeOtherCtrl::~YLSeeOtherCtrl() = default;

void YLSeeOtherCtrl::addEventListeners() {
    mSubs += on(this, &YLSeeOtherCtrl::handle1540);
    mSubs += GameDispatcher::addNotify(::common::Events::MGUIEvent::EVENT_SHOW_UI_YINGLING_OTHER_MATE,
                                       runtime::Listener(this, &YLSeeOtherCtrl::showView));
}

void YLSeeOtherCtrl::seeOtherInfo(int32_t playerId) { _Socket->sendMessage(CMD_SEE_OTHER, playerId); }

void YLSeeOtherCtrl::handle1540(const std::shared_ptr<msg::SCMD1540>& message) {
    auto model = YLSeeOtherMgr::getInstance();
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
    for (const auto& info : message->b_exList)
        if (info) model->_mercExDic[info->a_mercId] = info;
    model->_name = message->f_name.value_or("");
    model->_point = message->c_point;
    model->_cost = bitsOf(message->d_cost);
    model->_tot_cost = bitsOf(message->e_tot_cost);
    GameDispatcher::sendNotify(GameBase::Main::event::ShowContentEvent::EVENT_SHOW_CONTENT_YINGLING_OTHER_MATE,
                               runtime::Value(GameBase::WindowMgr::model::PopKey::YINGLING_OTHER_MATE));
}

void YLSeeOtherCtrl::showView() {
    if (!_view) {
        _view =
            std::dynamic_pointer_cast<view::YLSeeOtherView>(ViewPool::GetInstance().GetView(view::YLSeeOtherView::KEY));
        if (!_view) _view = std::make_shared<view::YLSeeOtherView>();
    }
    _view->OnGetFromPool();
    mClosed.cancel();
    mClosed = _view->addEventListener(SplitBaseView::SPLIT_COMPLETED,
                                      engine::events::EventListener(this, &YLSeeOtherCtrl::OnViewClosed));
    _view->popView();
}

void YLSeeOtherCtrl::OnViewClosed() {
    if (!_view || _view->splitStatus() != SplitBaseView::SPLIT_BACK) return;
    mClosed.cancel();
    auto page = std::exchange(_view, nullptr);
    page->OnPutIntoPool();
    ViewPool::GetInstance().PushView(page);
}

void YLSeeOtherCtrl::disposeViewResource() {
    mClosed.cancel();
    if (auto page = std::exchange(_view, nullptr)) page->dispose();
}

void YLSeeOtherCtrl::disposeStatic() {
    if (yLSeeOtherCtrlSlot().get() == this) resetInstance();
}

void YLSeeOtherCtrl::dispose() {
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::YingLingNew::YLSeeOther::controller
