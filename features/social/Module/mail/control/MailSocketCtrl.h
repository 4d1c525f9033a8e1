#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The mail messages' controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::mail::control {

class MailSocketCtrl : public MVCBase::MGController {
public:
    static constexpr int32_t CMD_UNREAD_MAILS = 1407;

    static std::shared_ptr<MailSocketCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "MailSocketCtrl is a singleton!" while the instance exists.
    MailSocketCtrl();

    std::string className() const override { return "MailSocketCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the number of unread mails.
    void init();
};

}  // namespace Module::mail::control
