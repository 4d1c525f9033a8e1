/*
 * Requests a change of a hero's configuration id and applies the server's answer. zhuanZhi1564
 * only sends; the account's creat_cfg and the hero store are updated in handle1564, once the
 * server has replied.
 */
#include "features/hero/Module/YingLingNew/YLZhuanZhi/controller/YLZhuanZhiCtrl.h"

#include "core/Config/AccountInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/YLZhuanZhi/view/YLZhuanZhiView.h"
#include "net/Socket/yinglingCmd/CCMD1564.h"
#include "net/Socket/yinglingCmd/SCMD1564.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"

namespace Module::YingLingNew::YLZhuanZhi::controller {

using ::common::Events::GameDispatcher;

YLZhuanZhiCtrl::YLZhuanZhiCtrl() {
    mSubs += GameDispatcher::addNotify(::common::Events::MGUIEvent::EVENT_SHOW_UI_YINGLING_ZHUANZHI,
                                       runtime::Listener(this, &YLZhuanZhiCtrl::showView));
    mSubs += on(this, &YLZhuanZhiCtrl::handle1564);
}

YLZhuanZhiCtrl::~YLZhuanZhiCtrl() = default;

void YLZhuanZhiCtrl::showView() {
    // Read before take(), which may fill the page. A page already held is only popped again, and
    // one without a skin is left to its own building.
    const bool held = _view.page() != nullptr;
    auto& page = _view.take();
    // A page back from the pool is built already: it finds the hero again now.
    if (!held && page.skin()) page.showZhuanZhi();
    page.popView();
}

void YLZhuanZhiCtrl::zhuanZhi1564(int32_t heroId, int32_t cfgId) {
    auto message = std::make_shared<Socket::yinglingCmd::CCMD1564>();
    message->a_worldId = Socket::Int32(heroId);
    // The id travels in a 16-bit field, so a value above 32767 does not fit.
    message->b_mercCfgId = Socket::Int16(cfgId);
    send(message);
}

void YLZhuanZhiCtrl::handle1564(const std::shared_ptr<Socket::yinglingCmd::SCMD1564>& message) {
    const int32_t heroId = message->a_worldId ? message->a_worldId->value : 0;
    const int32_t cfgId = message->b_mercCfgId ? message->b_mercCfgId->value : 0;
    // Set before the store is told, so code that the store sets off already reads the new id. A
    // field absent from the answer counts as 0.
    Config::AccountInfo::creat_cfg = cfgId;
    Start::model::YLStartManager::getInstance()->zhuanZhi(heroId, cfgId);
}

void YLZhuanZhiCtrl::disposeViewResource() { _view.dispose(); }

void YLZhuanZhiCtrl::dispose() {
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::YingLingNew::YLZhuanZhi::controller
