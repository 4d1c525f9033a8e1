#pragma once
// The unlock rules' tips are the tips manager's, and system value 77 opens the
// module load queue's loading mask.
#include "core/GameBase/GameMain/Model/EntryMgrUiAsks.h"

namespace velmora::answers {

class EntryMgrUiAnswers : public GameBase::GameMain::Model::EntryMgrUiAsks {
public:
    void showTip(const std::string& name, const runtime::Value& data, bool modal, double x, double y) override;
    void setLoadMask(bool open) override;
};

}  // namespace velmora::answers
