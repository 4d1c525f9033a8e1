#pragma once
// Requests to the shared effect controllers, and window effects.

namespace common::Events {

class EffectMessage {
public:
    static constexpr const char* CommonFlutterEffect = "CommonFlutterEffect";
    static constexpr const char* FlutterWordEffect = "FlutterWordEffect";
    static constexpr const char* PlaySoundEffect = "PlaySoundEffect";
    static constexpr const char* WindowOpenEffect = "WindowOpenEffect";
    static constexpr const char* WindowFadeEffect = "WinDowFadeEffect";
    static constexpr const char* WIN_OPEN_EFFEC_END = "WinOpenEffEnd";
};

}  // namespace common::Events
