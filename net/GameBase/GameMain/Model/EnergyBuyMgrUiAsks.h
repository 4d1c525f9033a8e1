#pragma once
// What the stamina purchase asks of the UI library: its alert box.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/lang/Value.h"
#include "services/common/Seams/Seam.h"

namespace GameBase::GameMain::Model {

struct EnergyBuyMgrUiAsks {
    static constexpr const char* NAME = "EnergyBuyMgrUiAsks";
    virtual ~EnergyBuyMgrUiAsks() = default;

    // What the alert hands its close handler: the pressed button and the copy
    // of the labels object (absent when none was given).
    struct AlertClose {
        int32_t detail = 0;
        runtime::Value param;
    };
    // Null: closed without an event.
    using CloseHandler = std::function<void(const AlertClose*)>;

    // Alert.show(text, flags, closeHandler, modal, width, height, labels).
    // Unprovided, no alert shows (and the purchase knows it: see EnergyBuyMgr).
    virtual void showAlert(const std::string& text, int32_t flags, CloseHandler onClose, bool modal, double width,
                           double height, const runtime::Value& labels) {
        (void)text, (void)flags, (void)onClose, (void)modal, (void)width, (void)height, (void)labels;
        common::Seams::unanswered(NAME, "showAlert");
    }
};

}  // namespace GameBase::GameMain::Model
