/*
 * Listens for the socket controller's UPDATE_MAILLIST, rebuilds the display records from its
 * current list and pushes them to the view controller.
 */
#include "features/social/Module/mail/model/MailManager.h"

#include "features/social/Module/mail/control/MailSocketCtrl.h"
#include "features/social/Module/mail/control/MailViewCtrl.h"
#include "net/Socket/mailCmd/SCMD1400Mail.h"

namespace Module::mail::model {

using control::MailSocketCtrl;

MailManager::MailManager() {
    mSubs += MailSocketCtrl::getInstance()->addEventListener(
        MailSocketCtrl::UPDATE_MAILLIST, runtime::Listener(this, &MailManager::updateMailListHandler));
}

MailManager::~MailManager() = default;

void MailManager::dispose() { mSubs.clear(); }

void MailManager::updateMailListHandler() {
    parseCmdMailList();
    control::MailViewCtrl::getInstance()->updateMailListView(_titleInfoList);
}

void MailManager::parseCmdMailList() {
    Titles titles;
    for (const auto& mail : MailSocketCtrl::getInstance()->mailList())
        if (mail) titles.push_back(std::make_shared<vo::MailTitleInfo>(*mail));
    // Every rebuild makes new records and replaces the old list whole, so a readStatus set on an
    // earlier record is lost unless the mail itself carries it.
    _titleInfoList = std::move(titles);
}

}  // namespace Module::mail::model
