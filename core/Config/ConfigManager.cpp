/*
 * Fills the static configuration fields from the XML document and the operating-system string, and
 * builds the folder paths. InitOSInfo() has to run before OSType is used.
 */
#include "core/Config/ConfigManager.h"

#include <pugixml.hpp>

#include <cstdlib>

#include "platform/runtime/system/Capabilities.h"
#include "platform/runtime/filesystem/File.h"

namespace Config {

// Runs when WebServRoot is initialised, so changing the variable later has no effect. An empty
// variable counts as unset.
std::string ConfigManager::defaultWebRoot() {
    const char* env = std::getenv("VELMORA_WEB_ROOT");
    return (env && *env) ? env : "http://127.0.0.1:8080/res/";
}

void ConfigManager::InitData(const pugi::xml_node& xml) {
    // A document node is not its root element; the search skips declarations and comments to reach
    // it.
    pugi::xml_node root =
        xml.type() == pugi::node_document
            ? xml.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; })
            : xml;
    // pugixml answers lookups on a null node with empty text, so even a document without a root
    // sets all six fields to "" instead of leaving them null.
    auto read = [&root](const char* name) { return std::optional<std::string>(root.child(name).text().get()); };
    logUrl = read("logUrl");
    ListServer = read("ListServer");
    WebServRootPointer = read("WebRootPointer");
    KernalVerPointer = read("KernalVerPointer");
    AppStoreLogin = read("AppStoreLogin");
    DownLoadUrl = read("DownLoadUrl");
}

// Matches case-sensitive substrings: "iPhone OS" gives OS_IOS (2), and any string with "Linux"
// counts as Android (1).
int32_t ConfigManager::osTypeOf(const std::string& os) {
    if (os.find("Windows") != std::string::npos) return OS_WINDOWS;
    if (os.find("Linux") != std::string::npos) return OS_ANDROID;
    if (os.find("iPhone") != std::string::npos) return OS_IOS;
    return OS_OTHER;
}

void ConfigManager::InitOSInfo() {
    if (_IsOSInfoInited) return;
    OSType = osTypeOf(runtime::Capabilities::os());
    _IsOSInfoInited = true;
}

std::string ConfigManager::localStoreFolder() {
    return runtime::File::cacheDirectory().nativePath() + runtime::File::separator + "qtrvlocalstore" +
           runtime::File::separator;
}

std::string ConfigManager::dataFolder() {
    return runtime::File::cacheDirectory().nativePath() + runtime::File::separator + "Velmora" +
           runtime::File::separator;
}

}  // namespace Config
