/*
 * Joins relative resource paths to a root: the local store, the SD card folder or the bundle's
 * "app:/". truePath first asks isSafeRelative and then the disk, and falls back to the bundle when
 * either says no; the other functions are plain string work, with inExtendDic reading the shared
 * prefix list _extendDic.
 */
#include "core/GameBase/VersionMgr/GetPath.h"

#include <string_view>

#include "core/Config/ConfigManager.h"
#include "platform/runtime/filesystem/File.h"

namespace GameBase::VersionMgr {

using Config::ConfigManager;

bool GetPath::isSafeRelative(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos || path.find(':') != std::string::npos)
        return false;
    // Only a whole part between slashes counts: "a/../b" is refused, "a..b/c" passes.
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    // The last part names the file: empty or "." would name the folder itself.
    const std::string_view last = std::string_view(path).substr(path.rfind('/') + 1);
    // Without a slash, npos + 1 wraps to 0, so the whole path was taken as the last part.
    return !last.empty() && last != ".";
}

std::string GetPath::truePath(const std::string& path) {
    if (isSafeRelative(path) && !ConfigManager::RUN_TIME_HOME_DIR.empty()) {
        std::string local = ConfigManager::RUN_TIME_HOME_DIR + path;
        try {
            if (runtime::File(local).exists()) return local;
        } catch (...) {
            // not a usable path: the bundle copy is the answer
        }
    }
    return "app:/" + path;
}

std::string GetPath::relativelyPath(const std::string& path) {
    auto at = path.find("Assets");
    return at == std::string::npos ? path : path.substr(at);
}

std::string GetPath::SDCardPath(const std::string& path) { return ConfigManager::EXTERNAL_SD_CARD + path; }

std::string GetPath::nativePath(const std::string& path) { return ConfigManager::RUN_TIME_HOME_DIR + path; }

bool GetPath::inExtendDic(const std::string& path) {
    // rfind with position 0 tries only the start, which makes it a prefix test.
    for (const std::string& f : _extendDic)
        if (path.rfind(f, 0) == 0) return true;
    return false;
}

}  // namespace GameBase::VersionMgr
