/*
 * Exercises a notification centre that maps names to observer callbacks, each filed under an owner
 * pointer. The first test posts a fixed sequence and compares one log of what was heard, while the
 * second compares thread ids to show that a post runs its callbacks on the caller's thread.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/ios/NotificationCenter.h"

using ios::Notification;
using ios::NotificationCenter;

TEST(NotificationCenterTest, ObserversHearTheirNamesUntilRemoved) {
    NotificationCenter center;
    std::vector<std::string> heard;
    int a = 0, b = 0;
    center.addObserver(&a, "open", [&](const Notification& n) { heard.push_back("a " + n.name); });
    center.addObserver(&a, "close", [&](const Notification& n) { heard.push_back("a " + n.name); });
    center.addObserver(&b, "open", [&](const Notification& n) {
        heard.push_back("b " + n.userInfo.get("result").toString());
        // b drops out while its own callback runs, so the second post of "open" reaches a alone.
        center.removeObserver(&b);  // an observer may leave during a post
    });

    center.postNotification("open", runtime::Value::object({{"result", "ok"}}));
    center.postNotification("open");
    center.removeObserver(&a, "open");
    center.postNotification("open");
    center.postNotification("close");
    center.removeObserver(&a);
    center.postNotification("close");

    EXPECT_EQ(heard, (std::vector<std::string>{"a open", "b ok", "a open", "a close"}));
    EXPECT_EQ(center.observerCount("open"), 0u);
    EXPECT_EQ(center.observerCount("close"), 0u);
}

TEST(NotificationCenterTest, ObserversRunOnThePostingThread) {
    NotificationCenter center;
    std::thread::id ranOn;
    int owner = 0;
    center.addObserver(&owner, "result", [&](const Notification&) { ranOn = std::this_thread::get_id(); });
    std::thread poster([&] { center.postNotification("result"); });
    // The id has to be read before join, which leaves the thread object with an empty id.
    std::thread::id posterId = poster.get_id();
    poster.join();
    EXPECT_EQ(ranOn, posterId);
}
