#pragma once
// Resource path resolution: the writable local store first, else the bundle.
#include <string>
#include <vector>

namespace GameBase::VersionMgr {

class GetPath {
public:
    static inline std::vector<std::string> _extendDic;

    // The local-store path when a file exists there, else "app:/" + path. A path
    // that could climb out of the store (absolute, "..", backslashes) is never
    // looked up there.
    static std::string truePath(const std::string& path);
    // From the first "Assets" to the end; the path unchanged when it has none.
    static std::string relativelyPath(const std::string& path);
    static std::string SDCardPath(const std::string& path);
    static std::string nativePath(const std::string& path);
    static bool inExtendDic(const std::string& path);
    // A relative resource path naming a file strictly inside whatever root it is
    // joined to: no "..", and a last part that is neither empty nor "." (which
    // would name a folder, the root itself for "Assets/.").
    static bool isSafeRelative(const std::string& path);
};

}  // namespace GameBase::VersionMgr
