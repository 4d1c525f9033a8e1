#pragma once
// The return to the foreground: the channel SDK is told to leave its pause first.
#include <functional>

namespace common::Events {

class GlobalEventAction {
public:
    GlobalEventAction() = delete;
    static constexpr const char* PAUSE = "pause";

    static bool beforeActivity(const std::function<void()>& action);
};

}  // namespace common::Events
