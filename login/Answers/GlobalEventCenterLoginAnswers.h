#pragma once
// The life cycle's channel SDK calls, notifications, reminders and login progress.
#include "services/common/Events/GlobalEventCenterLoginAsks.h"

namespace velmora::answers {

class GlobalEventCenterLoginAnswers : public common::Events::GlobalEventCenterLoginAsks {
public:
    void sdkSpecialCall(const std::string& name) override;
    void sdkAppActive() override;
    void sdkAppDeActive() override;
    bool sdkShowExitAlert() override;
    void clearNotification() override;
    void setBackNotify() override;
    int32_t loginProgress() override;
};

}  // namespace velmora::answers
