#pragma once
// The battle's answers to the system messages: the entry terms of the copy
// under way (its last 2013) and whether the copy scene is up.
#include "ui/Module/sysTips/SysCopyAsks.h"

namespace GameBase::MinorFight::model {

class SysCopyAnswers : public Module::sysTips::SysCopyAsks {
public:
    std::optional<Module::sysTips::CopyOffer> copyOffer() override;
    bool copySceneUp() override;
};

}  // namespace GameBase::MinorFight::model
