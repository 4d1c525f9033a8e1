#pragma once
// What the platform reports about the device. The default profile is the iOS
// one, so the paths written for the shipped iOS client run; tests may select
// another profile.
#include <string>

#include "platform/runtime/ui/Mouse.h"

namespace runtime {

struct DeviceProfile {
    std::string name = "ios";
    std::string os = "iPhone OS 7.1.2 iPhone5,2";
    std::string manufacturer = "Adobe iOS";
    std::string version = "IOS 14,0,0,125";
    std::string playerType = "Desktop";
    bool isDebugger = false;
    int screenResolutionX = 640;
    int screenResolutionY = 960;
    double screenDPI = 326;
    bool supportsCursor = true;      // the desktop has a pointer
    bool supportsTouchEvents = true;
    int maxTouchPoints = 10;
    double contentsScaleFactor = 1;

    static DeviceProfile ios();
    static DeviceProfile android();
    static DeviceProfile desktop();
};

class Capabilities {
public:
    static const DeviceProfile& profile();
    static void setProfile(DeviceProfile p);
    static const std::string& os() { return profile().os; }
    static const std::string& manufacturer() { return profile().manufacturer; }
    static const std::string& version() { return profile().version; }
    static const std::string& playerType() { return profile().playerType; }
    static bool isDebugger() { return profile().isDebugger; }
    static int screenResolutionX() { return profile().screenResolutionX; }
    static int screenResolutionY() { return profile().screenResolutionY; }
    static double screenDPI() { return profile().screenDPI; }
};

// flash.ui.Multitouch
class Multitouch {
public:
    static constexpr const char* NONE = "none";
    static constexpr const char* TOUCH_POINT = "touchPoint";
    static constexpr const char* GESTURE = "gesture";
    static const std::string& inputMode();
    static void setInputMode(const std::string& mode);
    static bool supportsTouchEvents() { return Capabilities::profile().supportsTouchEvents; }
    static int maxTouchPoints() { return Capabilities::profile().maxTouchPoints; }
};

}  // namespace runtime
