#pragma once
// The life cycle's alerts are the UI library's Alert boxes.
#include "services/common/Events/GlobalEventCenterUiAsks.h"

namespace velmora::answers {

class GlobalEventCenterUiAnswers : public common::Events::GlobalEventCenterUiAsks {
public:
    void showAlert(const std::string& text) override;
    void askExit(const std::string& text, std::function<void(int32_t)> answer) override;
};

}  // namespace velmora::answers
