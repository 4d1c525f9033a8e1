#pragma once
// The notification service of the second native extension, which only Android
// has: on a system whose description names Windows or an iPhone it stays inert
// for the whole run. Elsewhere it starts the service before its first
// notification and stops it once one was delivered.
#include <memory>
#include <string>

#include "platform/runtime/events/EventDispatcher.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"

namespace nav::harlow::service {
class ServiceController;
}

namespace GameBase::NEMgr {

class NotificationMgr : public runtime::EventDispatcher {
    VELMORA_SINGLETON(NotificationMgr, Ref, getInstance, Process)
public:
    // Ending only drops it.
    void endSingleton() {}
    static constexpr const char* DELIVERED = "hasSend";

    NotificationMgr();
    ~NotificationMgr() override;
    std::string className() const override { return "NotificationMgr"; }

    virtual void nativeStatusChangeHandler(runtime::StatusEvent* event);
    virtual void sendNativeNotification(const std::string& text, const std::string& title, bool flag);
    virtual void stopService();
    virtual void clearNotification();

    bool serviceStarted() const { return _serviceStart; }
    bool hasController() const { return _ctr != nullptr; }

private:
    bool _serviceStart = false;
    std::string _os;
    std::shared_ptr<nav::harlow::service::ServiceController> _ctr;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::NEMgr
