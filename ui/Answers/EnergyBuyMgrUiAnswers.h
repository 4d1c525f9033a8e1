#pragma once
// The stamina offers are Alert boxes; the alert hands back a copy of the labels,
// as the offers expect.
#include "net/GameBase/GameMain/Model/EnergyBuyMgrUiAsks.h"

namespace velmora::answers {

class EnergyBuyMgrUiAnswers : public GameBase::GameMain::Model::EnergyBuyMgrUiAsks {
public:
    void showAlert(const std::string& text, int32_t flags, CloseHandler onClose, bool modal, double width,
                   double height, const runtime::Value& labels) override;
};

}  // namespace velmora::answers
