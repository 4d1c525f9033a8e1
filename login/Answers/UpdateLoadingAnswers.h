#pragma once
// The update screen's channel SDK is the platform SDK facade.
#include "core/GameBase/StartGame/UpdateLoadingAsks.h"

namespace velmora::answers {

class UpdateLoadingAnswers : public GameBase::StartGame::UpdateLoadingAsks {
public:
    void createSDK() override;
    void setLogFunc(std::function<void(const std::string&)> log) override;
    void spicialCall(const std::string& name) override;
    void updateVersion() override;
    bool showExitAlert() override;
};

}  // namespace velmora::answers
