// The account's answers: login, device, role data and creation, head picture, rename, bug reports, developer
// commands.
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
namespace Socket::gmCmd {
class CCMD2801;
}  // namespace Socket::gmCmd
namespace Socket::loginCmd {
class CCMD100;
class CCMD101;
class CCMD102;
class CCMD104;
class CCMD114;
}  // namespace Socket::loginCmd
namespace Socket::sysCmd {
class CCMD9010;
}  // namespace Socket::sysCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
    bool mDeveloperMode = false;
    std::vector<std::string> mDeveloperCommands;
    std::vector<std::string> mBugReports;
    void onLogin(Session& session, const Socket::loginCmd::CCMD100& request);
    // Under the limit of accounts made here, after forgetting one when it is reached;
    // false when every one is held.
    bool roomForNewAccount();
    void onDeviceInfo(Session& session, const Socket::loginCmd::CCMD101& request);
    void sendRoleData(Session& session);
    void onCreateRole(Session& session, const Socket::loginCmd::CCMD102& request);
    void onHeadIcon(Session& session, const Socket::loginCmd::CCMD104& request);
    void onRename(Session& session, const Socket::loginCmd::CCMD114& request);
    void onBugReport(Session& session, const Socket::sysCmd::CCMD9010& request);
    void onDeveloperCommand(Session& session, const Socket::gmCmd::CCMD2801& request);
    void installAnswersAccount();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
