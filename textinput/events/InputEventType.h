#pragma once
// Names of the events the text-input controls dispatch (none bubbles, none
// carries data).
namespace textinput::events {

struct InputEventType {
    InputEventType() = delete;
    static constexpr const char* INITIALIZE = "initialize";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* ENTER = "enter";
    static constexpr const char* CLEAR = "clear";
    static constexpr const char* SCROLL_START = "scrollStart";
    static constexpr const char* SCROLL_COMPLETE = "scrollComplete";
    static constexpr const char* BEGIN_INTERACTION = "beginInteraction";
    static constexpr const char* END_INTERACTION = "endInteraction";
    static constexpr const char* TRANSITION_START = "transitionStart";
    static constexpr const char* TRANSITION_COMPLETE = "transitionComplete";
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    static constexpr const char* RENDERER_ADD = "rendererAdd";
    static constexpr const char* RENDERER_REMOVE = "rendererRemove";
    static constexpr const char* ERROR = "error";
    static constexpr const char* LAYOUT_DATA_CHANGE = "layoutDataChange";
    // Also dispatched: "change" (text), which the engine names Event::CHANGE.
};

}  // namespace textinput::events
