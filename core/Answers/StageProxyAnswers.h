#pragma once
// The device-information facility of the platform the client runs on. The
// iOS device this client stands in for has no such extension, and neither has
// the platform layer here: the answer is none, so the device description goes
// out with empty strings, as on the device.
#include "core/StageManager/StageProxyAsks.h"

namespace velmora::answers {

class StageProxyAnswers : public StageManager::StageProxyAsks {
public:
    std::shared_ptr<StageManager::StageProxy::SystemInfo> systemInfo() override { return nullptr; }
};

}  // namespace velmora::answers
