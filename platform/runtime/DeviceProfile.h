#pragma once
// The device the runtime reports to the game: its operating-system string (the
// runtime's Capabilities.os). iOS unless a setting or $VELMORA_DEVICE_OS
// ("ios", "android", "windows", "other" or a full string) selects another.
#include <string>

namespace runtime {

class DeviceProfile {
public:
    static constexpr const char* IOS = "iPhone OS 7.1 iPhone6,1";
    static constexpr const char* ANDROID = "Linux 3.4.67";
    static constexpr const char* WINDOWS = "Windows 7";
    static constexpr const char* OTHER = "Mac OS 10.9.2";

    static std::string os();
    // "" restores the default; a profile name or a full os string.
    static void setOs(const std::string& osOrProfile);
};

}  // namespace runtime
