#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The mail messages' controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::mail::control {

class MailSocketCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(MailSocketCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_UNREAD_MAILS = 1407;

    MailSocketCtrl();

    std::string className() const override { return "MailSocketCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<MailSocketCtrl>::endIfCurrent(this); }

    // Asks for the number of unread mails.
    void init();
};

}  // namespace Module::mail::control
