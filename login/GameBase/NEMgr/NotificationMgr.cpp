/*
 * Drives the native service through a controller whose presence decides whether sending, stopping
 * and clearing do anything. A notification goes out only while the game is not active, and the
 * first one starts the service. A delivery status event or a direct stop ends it and resets the
 * started flag, so a later notification starts it again.
 */
#include "login/GameBase/NEMgr/NotificationMgr.h"

#include "core/Config/ConfigManager.h"
#include "login/GameBase/NEMgr/NotificationMgrAsks.h"
#include "login/nav/harlow/service/ServiceController.h"
#include "platform/runtime/system/Capabilities.h"

namespace GameBase::NEMgr {

namespace {


}  // namespace

NotificationMgr::NotificationMgr() : _os(runtime::Capabilities::os()) {
    // Returning here leaves _ctr null, which is the inert state the other methods test for.
    if (_os.find("Windows") != std::string::npos || _os.find("iPhone") != std::string::npos) return;
    _ctr = nav::harlow::service::ServiceController::instance();
    _ctr->init("1");
    mSubs += _ctr->addEventListener(runtime::StatusEvent::STATUS,
                                    runtime::Listener(this, &NotificationMgr::nativeStatusChangeHandler));
}

NotificationMgr::~NotificationMgr() { mSubs.clear(); }

void NotificationMgr::nativeStatusChangeHandler(runtime::StatusEvent* event) {
    if (event->code() == DELIVERED) stopService();
}

void NotificationMgr::sendNativeNotification(const std::string& text, const std::string& title, bool flag) {
    std::string shown = title.empty() ? Config::ConfigManager::APP_DISP_NAME : title;
    // The inert service asks nothing.
    if (!_ctr || common::Seams::Seam<NotificationMgrAsks>::ask().isGameActive()) return;
    if (!_serviceStart) {
        _ctr->startAndriodService();
        _serviceStart = true;
    }
    _ctr->setNotification(text, shown, flag);
}

void NotificationMgr::stopService() {
    if (!_ctr) return;
    _ctr->stopAndriodService();
    _serviceStart = false;
}

void NotificationMgr::clearNotification() {
    if (_ctr) _ctr->clearNotification();
}

}  // namespace GameBase::NEMgr
