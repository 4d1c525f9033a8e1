#pragma once
// The runtime's mouse cursor setting. The window back end shows the named
// cursor; headless runs only keep the name.
#include <string>

namespace runtime {

class MouseCursor {
public:
    MouseCursor() = delete;
    static constexpr const char* ARROW = "arrow";
    static constexpr const char* AUTO = "auto";
    static constexpr const char* BUTTON = "button";
    static constexpr const char* HAND = "hand";
    static constexpr const char* IBEAM = "ibeam";
};

class Mouse {
public:
    Mouse() = delete;
    static const std::string& cursor();
    static void setCursor(const std::string& value);
    // Whether the device has a pointer (the device profile says).
    static bool supportsCursor();
};

}  // namespace runtime
