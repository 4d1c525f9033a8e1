/*
 * Keeps one role's mails in a single 1400 message and answers the mail asks with encoded frames.
 * The list, read marks, deletions and unread count all work on that one message, so a change shows
 * in the next answer. The unread count is not stored but counted from the marks each time. Methods
 * that take a note fill it with a line on what was done, for the caller to use.
 */
#include "server/game/Mailbox.h"

#include <algorithm>
#include <limits>

#include "net/Socket/mailCmd/CCMD1400.h"
#include "net/Socket/mailCmd/SCMD1400.h"
#include "net/Socket/mailCmd/SCMD1400Mail.h"
#include "net/Socket/mailCmd/SCMD1402.h"
#include "net/Socket/mailCmd/SCMD1406.h"
#include "net/Socket/mailCmd/SCMD1406NewMail.h"
#include "net/Socket/mailCmd/SCMD1407.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "server/game/AccountState.h"
#include "server/game/MessageData.h"

namespace server::game {

using namespace Socket::mailCmd;

// Without a seed the mailbox starts empty. Null entries are dropped here; the other methods
// dereference each mail unchecked, so the list must stay free of them.
Mailbox::Mailbox(const std::shared_ptr<SCMD1400>& seed) : mMails(std::make_shared<SCMD1400>()) {
    mMails->c_mails.clear();
    if (!seed) return;
    // Own copies: read marks and deletions are this role's.
    for (const auto& mail : seed->c_mails)
        if (mail) mMails->c_mails.push_back(std::make_shared<SCMD1400Mail>(*mail));
}

Mailbox::~Mailbox() = default;

Mailbox::Frames Mailbox::list(const CCMD1400& request) const {
    const int32_t type = valueOf(request.a_type);
    auto answer = std::make_shared<SCMD1400>();
    // The asked page is only echoed; the type alone picks the mails.
    answer->a_cPage = Socket::Int16(valueOf(request.b_page));
    answer->b_type = Socket::Int8(type);
    answer->c_mails.clear();
    for (const auto& mail : mMails->c_mails)
        if (type == ALL || valueOf(mail->c_type) == type) answer->c_mails.push_back(mail);
    return {frameOf(answer)};
}

// An unknown id changes no mail and shows only in the note; the count frame is sent either way.
Mailbox::Frames Mailbox::read(int32_t mailId, std::string& note) {
    bool found = false;
    for (const auto& mail : mMails->c_mails)
        if (mail->a_id == mailId) {
            mail->f_stauts = Socket::Int8(READ);
            found = true;
        }
    note = found ? "mail " + std::to_string(mailId) + " read" : "read of an unknown mail " + std::to_string(mailId);
    return {countFrame()};
}

Mailbox::Frames Mailbox::remove(int32_t mailId, std::string& note) {
    auto& mails = mMails->c_mails;
    auto at = std::find_if(mails.begin(), mails.end(), [mailId](const auto& mail) { return mail->a_id == mailId; });
    // Serves as both the refusal flag and its wording. The end test has to come first, since the
    // status may only be read from a found mail.
    const char* why = at == mails.end() ? "no mail " : valueOf((*at)->f_stauts) != READ ? "unread mail " : nullptr;
    if (why) {
        note = std::string("mail deletion refused: ") + why + std::to_string(mailId);
        auto error = std::make_shared<Socket::sysCmd::SCMD9002>();
        error->a_ErrCode = Socket::Int16(REFUSED);
        error->b_Content = std::string("只能删除已读的邮件。");
        return {frameOf(error)};
    }
    mails.erase(at);
    note = "mail " + std::to_string(mailId) + " deleted";
    auto deleted = std::make_shared<SCMD1402>();
    deleted->a_deleteId = mailId;
    return {frameOf(deleted)};
}

Mailbox::Frames Mailbox::unread() const {
    auto headers = std::make_shared<SCMD1406>();
    headers->mailList.clear();
    for (const auto& mail : mMails->c_mails) {
        // Any status other than READ counts as unread, the same test as in unreadCount, so the
        // headers and the count agree.
        if (valueOf(mail->f_stauts) == READ) continue;
        auto header = std::make_shared<SCMD1406NewMail>();
        header->a_id = Socket::Int32(mail->a_id);
        header->b_fromName = mail->b_fromName;
        header->c_type = mail->c_type;
        header->cz_type = mail->cz_mininType;
        header->d_title = mail->d_title;
        headers->mailList.push_back(header);
    }
    return {frameOf(headers), countFrame()};
}

int32_t Mailbox::unreadCount() const {
    return static_cast<int32_t>(std::count_if(mMails->c_mails.begin(), mMails->c_mails.end(),
                                              [](const auto& mail) { return valueOf(mail->f_stauts) != READ; }));
}

std::vector<uint8_t> Mailbox::countFrame() const {
    auto count = std::make_shared<SCMD1407>();
    // The field has 16 bits, so 40000 unread mails are told as 32767.
    count->a_unReadNum = Socket::Int16(std::min<int32_t>(unreadCount(), std::numeric_limits<int16_t>::max()));
    return frameOf(count);
}

void Mailbox::save(StateWriter& out) const { out.message(mMails); }

// When reading throws, the assignment does not happen and the old mails stay.
void Mailbox::load(StateReader& in) { mMails = in.message<Socket::mailCmd::SCMD1400>(); }

}  // namespace server::game
