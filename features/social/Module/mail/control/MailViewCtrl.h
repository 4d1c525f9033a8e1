#pragma once
// Partial: the mail window is not built yet; it keeps the display records it is handed.
// The mail window's controller.
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::mail::model::vo {
class MailTitleInfo;
}

namespace Module::mail::control {

class MailViewCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(MailViewCtrl, Shared, getInstance, Account)
public:
    using Titles = std::vector<std::shared_ptr<model::vo::MailTitleInfo>>;

    // Brings up the mail model, so every mail handler listens before the first request.
    MailViewCtrl();

    std::string className() const override { return "MailViewCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<MailViewCtrl>::endIfCurrent(this); }

    void updateMailListView(const Titles& titles) { _titles = titles; }
    const Titles& shownTitles() const { return _titles; }

private:
    Titles _titles;
};

}  // namespace Module::mail::control
