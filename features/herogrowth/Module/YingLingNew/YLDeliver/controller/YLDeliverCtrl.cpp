/*
 * Opens the transfer page when its show event is raised and turns the page's choices into the
 * outgoing request. The constructor subscribes, and the subscription lives in mSubs until
 * dispose() clears it. Showing, closing and releasing the page are passed on to the pooled holder
 * _view.
 */
#include "features/herogrowth/Module/YingLingNew/YLDeliver/controller/YLDeliverCtrl.h"

#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverView.h"
#include "net/Socket/yinglingCmd/CCMD1541.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"

namespace Module::YingLingNew::YLDeliver::controller {

using ::common::Events::GameDispatcher;

YLDeliverCtrl::YLDeliverCtrl() { addEventListeners(); }

YLDeliverCtrl::~YLDeliverCtrl() = default;

void YLDeliverCtrl::addEventListeners() {
    mSubs += GameDispatcher::addNotify(::common::Events::MGUIEvent::EVENT_SHOW_UI_YINGLING_DELIVER,
                                       runtime::Listener(this, &YLDeliverCtrl::showView));
}

void YLDeliverCtrl::showView() { _view.show(); }

void YLDeliverCtrl::OnViewClosed() { _view.onClosed(); }

void YLDeliverCtrl::disposeViewResource() { _view.dispose(); }

// The listener goes first, so a late show event can no longer reach this controller while the base
// class is taken down.
void YLDeliverCtrl::dispose() {
    mSubs.clear();
    MGController::dispose();
}

// The arguments are plain integers in the page's order, so a swapped pair would compile unnoticed.
// `normal` comes third here but fills h_normal, after the other five options.
void YLDeliverCtrl::req_deliver(int32_t takeId, int32_t giveId, int32_t normal, int32_t aoyi, int32_t lead,
                                int32_t talent, int32_t advance, int32_t vocationAwake, int32_t autoBuy) {
    auto message = std::make_shared<Socket::yinglingCmd::CCMD1541>();
    message->a_id = takeId;
    message->b_id = giveId;
    message->c_aoyi = Socket::Int8(aoyi);
    message->d_lead = Socket::Int8(lead);
    message->e_talent = Socket::Int8(talent);
    message->f_advance = Socket::Int8(advance);
    message->g_vocationAwake = Socket::Int8(vocationAwake);
    message->h_normal = Socket::Int8(normal);
    message->i_autoBuy = Socket::Int8(autoBuy);
    send(message);
}

}  // namespace Module::YingLingNew::YLDeliver::controller
