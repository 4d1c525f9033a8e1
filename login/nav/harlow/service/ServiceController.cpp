/*
 * Stands in for the notification service by writing one trace line per operation, with flags
 * spelled out as true or false; nothing is stored between calls.
 */
#include "login/nav/harlow/service/ServiceController.h"

#include "platform/runtime/lang/Trace.h"

namespace nav::harlow::service {
namespace {

std::string serviceFlagText(bool b) { return b ? "true" : "false"; }

}  // namespace

std::shared_ptr<ServiceController> ServiceController::instance() {
    // Made on the first call and shared by all callers until the process ends.
    static const auto shared = std::make_shared<ServiceController>();
    return shared;
}

// The title is accepted but not traced.
void ServiceController::setNotification(const std::string& msg, const std::string&, bool keepBack) {
    runtime::trace("send " + msg + " back:" + serviceFlagText(keepBack));
}

void ServiceController::init(const std::string& style) { runtime::trace("init " + style); }

// Start and stop share the "service" line and differ only in its flag.
void ServiceController::startAndriodService() { runtime::trace("service " + serviceFlagText(true)); }

void ServiceController::stopAndriodService() { runtime::trace("service " + serviceFlagText(false)); }

void ServiceController::clearNotification() { runtime::trace("clear"); }

void ServiceController::finishActivity(bool moveBack) { runtime::trace("finish " + serviceFlagText(moveBack)); }

}  // namespace nav::harlow::service
