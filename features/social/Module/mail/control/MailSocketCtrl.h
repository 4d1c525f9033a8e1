#pragma once
// The mail messages' controller: sends every mail request, keeps the last list
// received (the current list), the last list of each type, the last new-mail
// notice and the unread count. The lists are one answer each: every request
// asks for page 1 and the whole answer is kept.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::mailCmd {
class SCMD1400;
class SCMD1400Mail;
class SCMD1402;
class SCMD1406;
class SCMD1406NewMail;
class SCMD1407;
}  // namespace Socket::mailCmd

namespace Module::mail::control {

class MailSocketCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(MailSocketCtrl, Shared, getInstance, Account)
public:
    using Mails = std::vector<std::shared_ptr<Socket::mailCmd::SCMD1400Mail>>;
    using NewMails = std::vector<std::shared_ptr<Socket::mailCmd::SCMD1406NewMail>>;

    static constexpr int32_t CMD_MAIL_LIST = 1400;
    static constexpr int32_t CMD_READ = 1401;
    static constexpr int32_t CMD_DELETE = 1402;
    static constexpr int32_t CMD_UNREAD_MAILS = 1407;
    static constexpr const char* UPDATE_MAILLIST = "UPDATE_MAILLIST";
    static constexpr const char* NEW_MESSAGES = "NEW_MESSAGES";
    // The bus payload's `type` for the home page's mail badge.
    static constexpr const char* BADGE_TYPE = "mail";

    MailSocketCtrl();
    ~MailSocketCtrl() override;

    std::string className() const override { return "MailSocketCtrl"; }
    void dispose() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<MailSocketCtrl>::endIfCurrent(this); }

    // Asks for the number of unread mails.
    void init();
    void requestMailist(int32_t type);
    void requestCurrentList();
    // Sends 1401; marks the mail read locally (every copy in the current list)
    // and drops its new-mail header. The unread count waits for the server.
    void readMail(int32_t mailId);
    void deleteMail(int32_t mailId);
    void deleteFromNewList(int32_t mailId);

    // The current list's mails (empty before any list).
    Mails mailList() const;
    int32_t page() const;
    int32_t generalType() const;
    NewMails newList() const;
    Mails getMailListByType(int32_t type) const;
    int32_t getMailPageByType(int32_t type) const;
    int32_t unReadNum() const { return _unReadNum; }

    void updateMailHandler(const std::shared_ptr<Socket::mailCmd::SCMD1400>& msg);
    void newmailHandler(const std::shared_ptr<Socket::mailCmd::SCMD1406>& msg);
    void unReadMailHandler(const std::shared_ptr<Socket::mailCmd::SCMD1407>& msg);
    void deleteMailHandler(const std::shared_ptr<Socket::mailCmd::SCMD1402>& msg);

private:
    void startListen();
    void dispatchPlain(const char* type);

    std::shared_ptr<Socket::mailCmd::SCMD1400> _mailPack;
    std::shared_ptr<Socket::mailCmd::SCMD1406> _mailNew;
    std::map<int32_t, std::shared_ptr<Socket::mailCmd::SCMD1400>> _mailHistory;
    int32_t _unReadNum = 0;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::mail::control
