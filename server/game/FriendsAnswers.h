// The friends' and mail answers: the list, cards, blacklist, search, stamina gifts, and the mailbox (Friends.h,
// Mailbox.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/Friends.h"
#include "server/game/Mailbox.h"
namespace Socket::mailCmd {
class CCMD1400;
}  // namespace Socket::mailCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    // The friends' asks: the list (an Int8), a player's card, blacklisting and
    // removal (a role id), the search (a string), giving and taking stamina (an
    // Int32 role id) and the gift states (no body).
    static constexpr int32_t FRIEND_LIST = 1800, FRIEND_CARD = 1801, FRIEND_BLACK = 1802, FRIEND_REMOVE = 1803;
    static constexpr int32_t FRIEND_SEARCH = 1804, FRIEND_GIVE = 1807, FRIEND_TAKE = 1808, FRIEND_GIFTS = 1809;
    // The mail asks without a request class: read and delete (a mail id), the unread count (no body).
    static constexpr int32_t MAIL_READ = 1401, MAIL_DELETE = 1402, MAIL_UNREAD = 1407;

private:
    // The role's friends and mailbox for the run (Friends.h, Mailbox.h); null
    // (answered 9002) before the login.
    Friends* friendsOf(Session& session);
    Mailbox* mailboxOf(Session& session);
    void onFriendList(Session& session, int32_t);
    void onFriendCard(Session& session, int32_t roleId);
    void onFriendBlack(Session& session, int32_t roleId);
    void onFriendRemove(Session& session, int32_t roleId);
    void onFriendSearch(Session& session, const std::string& text);
    void onFriendGive(Session& session, int32_t roleId);
    void onFriendTake(Session& session, int32_t roleId);
    void onFriendGifts(Session& session);
    void onMailList(Session& session, const Socket::mailCmd::CCMD1400& request);
    void onMailRead(Session& session, int32_t mailId);
    void onMailDelete(Session& session, int32_t mailId);
    void onMailUnread(Session& session);
    std::map<std::string, std::unique_ptr<Friends>> mFriends;
    std::map<std::string, std::unique_ptr<Mailbox>> mMailboxes;
    void installAnswersFriends();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
