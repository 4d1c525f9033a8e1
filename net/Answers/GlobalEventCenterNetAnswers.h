#pragma once
// The life cycle closes and watches the one connection.
#include "services/common/Events/GlobalEventCenterNetAsks.h"

namespace velmora::answers {

class GlobalEventCenterNetAnswers : public common::Events::GlobalEventCenterNetAsks {
public:
    void socketClose() override;
    void socketMonitor() override;
};

}  // namespace velmora::answers
