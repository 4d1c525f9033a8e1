// The invitations' answers: the data, a friend's code, the claims, share reports.
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/Invitations.h"
namespace Socket::loginCmd {
class CCMD108;
class CCMD109;
}  // namespace Socket::loginCmd
namespace Socket::welfareCmd {
class CCMD4205;
}  // namespace Socket::welfareCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    static constexpr int32_t INVITE_DATA = 107;
    // A role made here has the invitation code of this prefix and its account id.
    static constexpr const char* INVITE_CODE_PREFIX = "VLM-";
    // A friend's code that is no role's here, the role's own, or a second one.
    static constexpr int32_t ERROR_INVITE_CODE_REFUSED = 9939;

private:
    // Share reports (4205) by kind, counted for the run.
    std::map<int32_t, int32_t> mShareReports;
    // Null (answered 9002) without a role.
    Invitations* invitationsOf(Session& session);
    void onInviteData(Session& session);
    // The role whose invitation code that is; empty for none.
    std::string accountOfInviteCode(const std::string& code);
    void onInviteCode(Session& session, const Socket::loginCmd::CCMD108& request);
    void countInvitation(Session& session);
    void onInviteClaim(Session& session, const Socket::loginCmd::CCMD109& request);
    void onShareReport(Session& session, const Socket::welfareCmd::CCMD4205& request);
    std::map<std::string, std::unique_ptr<Invitations>> mInvitations;
    void installAnswersInvitations();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
