#pragma once
// The local game server's mailbox of one role for the run, first copied from
// the data's list answer (1400, the mails of every type). A list ask (1400)
// gets the mails of its type (0: all) on the asked page; reading (1401) marks
// a mail read and tells the new unread count (1407); only a read mail is
// deleted (1402); the unread count ask (1407) first sends the headers of the
// unread mails as new mail (1406).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Socket::mailCmd {
class CCMD1400;
class SCMD1400;
}  // namespace Socket::mailCmd

namespace server::game {

class StateReader;
class StateWriter;

class Mailbox {
public:
    using Frames = std::vector<std::vector<uint8_t>>;
    static constexpr int32_t REFUSED = 9908;
    static constexpr int32_t ALL = 0;
    static constexpr int32_t READ = 1;

    explicit Mailbox(const std::shared_ptr<Socket::mailCmd::SCMD1400>& seed);
    ~Mailbox();

    Frames list(const Socket::mailCmd::CCMD1400& request) const;
    Frames read(int32_t mailId, std::string& note);
    Frames remove(int32_t mailId, std::string& note);
    Frames unread() const;
    int32_t unreadCount() const;

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    std::vector<uint8_t> countFrame() const;

    std::shared_ptr<Socket::mailCmd::SCMD1400> mMails;
};

}  // namespace server::game
