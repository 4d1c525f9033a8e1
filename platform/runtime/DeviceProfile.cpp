#include "platform/runtime/DeviceProfile.h"

#include <cstdlib>

namespace runtime {

namespace {
std::string& chosen() {
    static std::string s;
    return s;
}
std::string fromProfile(const std::string& v) {
    if (v == "ios") return DeviceProfile::IOS;
    if (v == "android") return DeviceProfile::ANDROID;
    if (v == "windows") return DeviceProfile::WINDOWS;
    if (v == "other") return DeviceProfile::OTHER;
    return v;
}
}  // namespace

std::string DeviceProfile::os() {
    if (!chosen().empty()) return chosen();
    if (const char* env = std::getenv("VELMORA_DEVICE_OS"); env && *env) return fromProfile(env);
    return IOS;
}

void DeviceProfile::setOs(const std::string& osOrProfile) { chosen() = fromProfile(osOrProfile); }

}  // namespace runtime
