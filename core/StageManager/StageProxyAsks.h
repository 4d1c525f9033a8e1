#pragma once
// The device-information facility of the platform: none on iOS, and none here
// unless a test or a platform stand-in provides one.
#include <memory>

#include "core/StageManager/StageProxy.h"
#include "services/common/Seams/Seam.h"

namespace StageManager {

struct StageProxyAsks {
    static constexpr const char* NAME = "StageProxyAsks";
    virtual ~StageProxyAsks() = default;

    virtual std::shared_ptr<StageProxy::SystemInfo> systemInfo() {
        common::Seams::unanswered(NAME, "systemInfo");
        return nullptr;
    }
};

}  // namespace StageManager
