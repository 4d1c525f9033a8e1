/*
 * Keeps the mail state that the server reports and sends the mail requests. List messages become
 * the current pack and are also filed by type in _mailHistory; new mail headers and the unread
 * count are held separately. Handlers store the data first and notify afterwards, so a listener
 * can read the fresh state through the getters. Reading a mail updates the local copies at once,
 * while a deletion waits for the server's message. The constructor subscribes everything through
 * mSubs, and dispose drops it.
 */
#include "features/social/Module/mail/control/MailSocketCtrl.h"

#include "core/Config/AccountInfo.h"
#include "features/social/Module/WireFields.h"
#include "features/social/Module/mail/TestUnit.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "net/Socket/mailCmd/CCMD1400.h"
#include "net/Socket/mailCmd/SCMD1400.h"
#include "net/Socket/mailCmd/SCMD1400Mail.h"
#include "net/Socket/mailCmd/SCMD1402.h"
#include "net/Socket/mailCmd/SCMD1406.h"
#include "net/Socket/mailCmd/SCMD1406NewMail.h"
#include "net/Socket/mailCmd/SCMD1407.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::mail::control {

using Module::social::num;
using ::common::Events::GameDispatcher;
using Socket::mailCmd::SCMD1400;

MailSocketCtrl::MailSocketCtrl() { startListen(); }

MailSocketCtrl::~MailSocketCtrl() = default;

void MailSocketCtrl::dispose() {
    mSubs.clear();
    MGController::dispose();
}

void MailSocketCtrl::startListen() {
    mSubs += on(this, &MailSocketCtrl::updateMailHandler);
    mSubs += on(this, &MailSocketCtrl::newmailHandler);
    mSubs += on(this, &MailSocketCtrl::unReadMailHandler);
    mSubs += on(this, &MailSocketCtrl::deleteMailHandler);
    // Lists fed through TestUnit take the same path as those from the connection. The cast filters
    // out a message of another class, which is then ignored.
    mSubs += TestUnit::getInstance()->addCmdListener(CMD_MAIL_LIST, [this](const std::shared_ptr<Socket::Message>& m) {
        if (auto list = std::dynamic_pointer_cast<SCMD1400>(m)) updateMailHandler(list);
    });
}

void MailSocketCtrl::init() { send(CMD_UNREAD_MAILS); }

void MailSocketCtrl::requestMailist(int32_t type) { send(std::make_shared<Socket::mailCmd::CCMD1400>(type, 1)); }

void MailSocketCtrl::requestCurrentList() { requestMailist(generalType()); }

void MailSocketCtrl::readMail(int32_t mailId) {
    _Socket->sendMessage(CMD_READ, mailId);
    // The local copies are updated without waiting for an answer, and no event is dispatched here,
    // so a view that shows them must refresh itself.
    deleteFromNewList(mailId);
    if (!_mailPack) return;
    for (const auto& mail : _mailPack->c_mails)
        if (mail && mail->a_id == mailId) mail->f_stauts = Socket::Int8(1);
}

// Nothing is removed locally yet; deleteMailHandler does that when the server's message names the
// deleted id.
void MailSocketCtrl::deleteMail(int32_t mailId) { _Socket->sendMessage(CMD_DELETE, mailId); }

void MailSocketCtrl::deleteFromNewList(int32_t mailId) {
    if (!_mailNew) return;
    auto& headers = _mailNew->mailList;
    for (auto it = headers.begin(); it != headers.end(); ++it)
        if (*it && num((*it)->a_id) == mailId) {
            // Erasing invalidates the iterator, so the search ends with the first match.
            headers.erase(it);
            return;
        }
}

MailSocketCtrl::Mails MailSocketCtrl::mailList() const { return _mailPack ? _mailPack->c_mails : Mails(); }

int32_t MailSocketCtrl::page() const { return _mailPack ? num(_mailPack->a_cPage) : -1; }

// -1 means that no list has arrived yet, as it does for the page getters.
int32_t MailSocketCtrl::generalType() const { return _mailPack ? num(_mailPack->b_type) : -1; }

MailSocketCtrl::NewMails MailSocketCtrl::newList() const { return _mailNew ? _mailNew->mailList : NewMails(); }

MailSocketCtrl::Mails MailSocketCtrl::getMailListByType(int32_t type) const {
    auto found = _mailHistory.find(type);
    return found != _mailHistory.end() ? found->second->c_mails : Mails();
}

int32_t MailSocketCtrl::getMailPageByType(int32_t type) const {
    auto found = _mailHistory.find(type);
    // A type that was never received gives -1 here and an empty list in getMailListByType; neither
    // lookup adds an entry to the history.
    return found != _mailHistory.end() ? num(found->second->a_cPage) : -1;
}

void MailSocketCtrl::dispatchPlain(const char* type) {
    // The event carries nothing but its type, so listeners fetch the data through the getters.
    runtime::Event event(type);
    dispatchEvent(event);
}

void MailSocketCtrl::updateMailHandler(const std::shared_ptr<SCMD1400>& msg) {
    _mailPack = msg;
    // The current list and the list of its type are one object, so a deletion reaches both.
    _mailHistory[num(msg->b_type)] = msg;
    dispatchPlain(UPDATE_MAILLIST);
}

void MailSocketCtrl::newmailHandler(const std::shared_ptr<Socket::mailCmd::SCMD1406>& msg) {
    _mailNew = msg;
    dispatchPlain(NEW_MESSAGES);
}

void MailSocketCtrl::unReadMailHandler(const std::shared_ptr<Socket::mailCmd::SCMD1407>& msg) {
    _unReadNum = num(msg->a_unReadNum);
    // The account's count is set before the notice goes out, so a listener that reads it sees the
    // new number. A count of 3 shows the badge and 0 hides it.
    Config::AccountInfo::unReadMail = _unReadNum;
    GameDispatcher::sendNotify(
        GameBase::Main::event::MainStatusEvent::MAINPAGE_NEW_TIP_STATUS_CHANGE,
        runtime::Value::object({{"type", runtime::Value(BADGE_TYPE)}, {"show", runtime::Value(_unReadNum > 0)}}));
}

void MailSocketCtrl::deleteMailHandler(const std::shared_ptr<Socket::mailCmd::SCMD1402>& msg) {
    if (_mailPack) {
        auto& mails = _mailPack->c_mails;
        for (auto it = mails.begin(); it != mails.end(); ++it)
            if (*it && (*it)->a_id == msg->a_deleteId) {
                mails.erase(it);
                break;
            }
    }
    // Listeners are told even if no list is held or the id was not found in it.
    dispatchPlain(UPDATE_MAILLIST);
}

}  // namespace Module::mail::control
