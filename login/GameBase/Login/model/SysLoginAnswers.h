#pragma once
// The login's answer to the system messages: the notice list's text goes to
// the login data.
#include "ui/Module/sysTips/SysLoginAsks.h"

namespace GameBase::Login::model {

class SysLoginAnswers : public Module::sysTips::SysLoginAsks {
public:
    void noticeText(const std::string& json) override;
};

}  // namespace GameBase::Login::model
