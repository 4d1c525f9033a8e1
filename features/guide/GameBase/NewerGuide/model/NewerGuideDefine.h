/*
 * Holds the codes that SingleGuide compares with a parsed row to choose its view and its ending;
 * they must match what the table contains.
 */
#pragma once
// The guide table's kinds of step, force and die trigger.
#include <cstdint>

namespace GameBase::NewerGuide::model {

class NewerGuideDefine {
public:
    NewerGuideDefine() = delete;

    static constexpr int32_t GUIDE_TYPE_BTN = 1;
    static constexpr int32_t GUIDE_TYPE_DIALOG = 2;
    static constexpr int32_t FORCE_TYPE_FORCE = 1;
    static constexpr int32_t FORCE_TYPE_OPTIONAL = 0;
    static constexpr const char* DIE_TRIGGER_TYPE_CLICK = "click";
    static constexpr const char* DIE_TRIGGER_TYPE_PANEL_CLOSE = "PanelClose";
    static constexpr const char* DIE_TRIGGER_TYPE_PANEL_OPEN = "PanelOpen";
    // Read only with the click trigger; for the panel triggers dieTriggerV holds a window key.
    static constexpr const char* DIE_TRIGGER_VALUE_TARGET = "target";
    static constexpr const char* DIE_TRIGGER_VALUE_SCREEN = "screen";
};

}  // namespace GameBase::NewerGuide::model
