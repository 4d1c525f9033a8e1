#pragma once
// What the unlock rules and system values ask of the UI library: the tips and
// the module loading mask.
#include <string>

#include "platform/runtime/lang/Value.h"
#include "services/common/Seams/Seam.h"

namespace GameBase::GameMain::Model {

struct EntryMgrUiAsks {
    static constexpr const char* NAME = "EntryMgrUiAsks";
    virtual ~EntryMgrUiAsks() = default;

    // The tips manager's show(name, data, modal, x, y); -1 centres on the stage.
    virtual void showTip(const std::string& name, const runtime::Value& data, bool modal, double x, double y) {
        (void)name, (void)data, (void)modal, (void)x, (void)y;
        common::Seams::unanswered(NAME, "showTip");
    }
    // The window framework's module loading mask switch.
    virtual void setLoadMask(bool open) {
        (void)open;
        common::Seams::unanswered(NAME, "setLoadMask");
    }
};

}  // namespace GameBase::GameMain::Model
