#pragma once
// The local resource version map (path -> version value), read or built by the
// resource update and handed on to the game root.
#include <memory>

namespace runtime {
class Dictionary;
}

namespace GameBase::VersionMgr {

class VersionMgr {
public:
    static inline std::shared_ptr<runtime::Dictionary> versionDic;
};

}  // namespace GameBase::VersionMgr
