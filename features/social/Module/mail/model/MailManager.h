#pragma once
// Turns the current mail list into display records and hands them to the mail
// window's controller at every list change.
#include <memory>
#include <string>
#include <vector>

#include "features/social/Module/mail/model/vo/MailTitleInfo.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::mail::model {

class MailManager : public MVCBase::MGManager {
    VELMORA_SINGLETON_WITH_TEXT(MailManager, Shared, getInstance, Account, "Duplicate MailManager")
public:
    using Titles = std::vector<std::shared_ptr<vo::MailTitleInfo>>;

    MailManager();
    ~MailManager() override;

    std::string className() const override { return "MailManager"; }
    void dispose() override;

    void parseCmdMailList();
    const Titles& titleInfoList() const { return _titleInfoList; }

private:
    void updateMailListHandler();

    Titles _titleInfoList;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::mail::model
