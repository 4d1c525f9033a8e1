/*
 * Runs ServiceController operations from a table and checks that each call writes exactly one
 * expected line to the runtime trace handler.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "login/nav/harlow/service/ServiceController.h"
#include "platform/runtime/lang/Trace.h"

using nav::harlow::service::ServiceController;

TEST(ServiceControllerTest, EachOperationWritesItsTraceLine) {
    std::vector<std::string> lines;
    auto previous = runtime::setTraceHandler([&](const std::string& line) { lines.push_back(line); });
    auto controller = ServiceController::instance();
    EXPECT_EQ(ServiceController::instance(), controller);

    // The title is not part of the line, a missing message is replaced by a default text, and the
    // third argument shows as back.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { controller->init(); }, "init 1"},
        {[&] { controller->setNotification("stamina is full", "any title"); }, "send stamina is full back:false"},
        {[&] { controller->setNotification(); }, "send hei~ here is a test from harlow! back:false"},
        {[&] { controller->setNotification("m", "", true); }, "send m back:true"},
        {[&] { controller->startAndriodService(); }, "service true"},
        {[&] { controller->stopAndriodService(); }, "service false"},
        {[&] { controller->clearNotification(); }, "clear"},
        {[&] { controller->finishActivity(); }, "finish true"},
        {[&] { controller->finishActivity(false); }, "finish false"},
    };
    for (const auto& [act, expected] : cases) {
        lines.clear();
        act();
        EXPECT_EQ(lines, std::vector<std::string>{expected});
    }
    // The handler writes into the local vector, so it has to be taken out before that vector goes.
    runtime::setTraceHandler(std::move(previous));
}
