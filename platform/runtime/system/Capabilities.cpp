/*
 * Holds the active device profile and the multitouch input mode in two separate statics, so
 * changing the profile leaves the mode as it was.
 */
#include "platform/runtime/system/Capabilities.h"

namespace runtime {

DeviceProfile DeviceProfile::ios() { return DeviceProfile(); }

// Fields not assigned here keep the iOS defaults, among them the 640 by 960 screen and ten touch
// points.
DeviceProfile DeviceProfile::android() {
    DeviceProfile p;
    p.name = "android";
    p.os = "Linux 3.4.0";
    p.manufacturer = "Android Linux";
    p.version = "AND 14,0,0,125";
    return p;
}

DeviceProfile DeviceProfile::desktop() {
    DeviceProfile p;
    p.name = "desktop";
    p.os = "Linux";
    p.manufacturer = "Adobe Linux";
    p.version = "LNX 14,0,0,125";
    p.supportsTouchEvents = false;
    p.maxTouchPoints = 0;
    return p;
}

namespace {
DeviceProfile& current() {
    static DeviceProfile p;
    return p;
}
std::string& inputModeValue() {
    static std::string m = Multitouch::GESTURE;
    return m;
}
}  // namespace

const DeviceProfile& Capabilities::profile() { return current(); }
void Capabilities::setProfile(DeviceProfile p) { current() = std::move(p); }

const std::string& Multitouch::inputMode() { return inputModeValue(); }
void Multitouch::setInputMode(const std::string& mode) {
    // An unknown mode is ignored and the previous one stays. The comparison is by content, since
    // `mode` is a std::string.
    if (mode == NONE || mode == TOUCH_POINT || mode == GESTURE) inputModeValue() = mode;
}

}  // namespace runtime
