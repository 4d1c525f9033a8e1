#pragma once
// What the life cycle asks of the UI library: its alerts.
#include <cstdint>
#include <functional>
#include <string>

#include "services/common/Seams/Seam.h"

namespace common::Events {

struct GlobalEventCenterUiAsks {
    static constexpr const char* NAME = "GlobalEventCenterUiAsks";
    virtual ~GlobalEventCenterUiAsks() = default;

    // An OK alert with the text.
    virtual void showAlert(const std::string& text) {
        (void)text;
        Seams::unanswered(NAME, "showAlert");
    }
    // The YES/NO exit question; the answer's flag goes to `answer` (1: YES).
    virtual void askExit(const std::string& text, std::function<void(int32_t)> answer) {
        (void)text, (void)answer;
        Seams::unanswered(NAME, "askExit");
    }
};

}  // namespace common::Events
