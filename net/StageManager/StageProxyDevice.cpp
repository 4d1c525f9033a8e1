// The device description of StageManager::StageProxy lives beside the message
// class it fills (net comes after core in the library order).
#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/StageManager/StageProxy.h"
#include "core/StageManager/StageProxyAsks.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/Capabilities.h"

namespace StageManager {

namespace {

// A missing record or entry fails as reading through null would.
runtime::Value entry(const runtime::Value& record, const std::string& key) {
    if (record.isNullish())
        throw runtime::TypeError("Error #1009: Cannot access a property or method of a null object reference.", 1009);
    return record.get(key);
}

std::string text(const runtime::Value& v) { return v.toString(); }

}  // namespace

std::shared_ptr<Socket::loginCmd::CCMD101> StageProxy::getCCMD101Info() {
    auto info = std::make_shared<Socket::loginCmd::CCMD101>();
    if (Config::ConfigManager::OSType == Config::ConfigManager::OS_WINDOWS) return info;
    try {
        std::shared_ptr<SystemInfo> facility = common::Seams::Seam<StageProxyAsks>::ask().systemInfo();
        if (!facility) throw runtime::Error("no device-information facility");
        runtime::Value net = facility->connectivityInfo();
        runtime::Value build = facility->buildInfo();
        runtime::Value display = facility->displayMetrics();
        runtime::Value phone = facility->telephonyInfo();
        info->a_mobileSys = runtime::Capabilities::os();
        runtime::Value version = entry(build, "VERSION");
        info->b_ver = text(entry(version, "RELEASE"));
        info->c_deviceName = text(entry(build, "BRAND"));
        info->d_deviceType = text(entry(build, "DEVICE"));
        info->e_screen = text(entry(display, "widthPixels")) + "*" + text(entry(display, "heightPixels"));
        info->f_operator = text(entry(phone, "networkOperatorName"));
        info->g_netModel = text(entry(net, "typeName"));
        info->h_bindPhone = common::BaseData::Int8(Config::AccountInfo::bindphone);
        info->i_deviceId = text(entry(phone, "deviceId"));
    } catch (const std::exception& e) {
        // Debug output only: the message goes out with what was filled.
        runtime::trace(std::string("[StageProxy] device description: ") + e.what());
    }
    return info;
}

}  // namespace StageManager
