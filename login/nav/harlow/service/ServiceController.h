#pragma once
// The notification service extension's game side. This edition carries only
// its placeholder: no extension context, no native call, no event; each
// operation writes one trace line and returns.
#include <memory>
#include <string>

#include "platform/runtime/events/EventDispatcher.h"

namespace nav::harlow::service {

class ServiceController : public runtime::EventDispatcher {
public:
    static constexpr const char* DEFAULT_MESSAGE = "hei~ here is a test from harlow!";

    static std::shared_ptr<ServiceController> instance();

    void setNotification(const std::string& msg = DEFAULT_MESSAGE, const std::string& title = "",
                         bool keepBack = false);
    void init(const std::string& style = "1");
    void startAndriodService();
    void stopAndriodService();
    void clearNotification();
    void finishActivity(bool moveBack = true);

    std::string className() const override { return "ServiceController"; }
};

}  // namespace nav::harlow::service
