// The arena's answers: standing, rivals, ranking, servers, records, cheers, challenges (Arena.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/Arena.h"
namespace Socket::arena {
class CCMD5100;
class CCMD5101;
class CCMD5102;
class CCMD5103;
class CCMD5104;
class CCMD5105;
class CCMD5106;
class CCMD5108;
}  // namespace Socket::arena
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
    // The arena (Arena.h): standing, rivals, ranking, records, challenges, clearing the cool-down.
    Arena& arenaOf(const Session& session);
    // The role's row of the arena as its state shows it (nothing without a role).
    Arena::Self arenaRowOf(Session& role);
    // The role's arena with its own row as the role now is: its server, power, level and name;
    // the rows of the other roles of this server as theirs are.
    Arena& arenaFor(Session& session);
    void onArenaStanding(Session& session, const Socket::arena::CCMD5100& request);
    void onArenaRivals(Session& session, const Socket::arena::CCMD5101& request);
    void onArenaRanking(Session& session, const Socket::arena::CCMD5102& request);
    void onArenaServers(Session& session, const Socket::arena::CCMD5103& request);
    void onArenaRecords(Session& session, const Socket::arena::CCMD5104& request);
    // A cheer, counted by the role's arena; its award (the data's 5106 items) is paid.
    void onArenaCheer(Session& session, const Socket::arena::CCMD5106& request);
    void onArenaChallenge(Session& session, const Socket::arena::CCMD5105& request);
    void onArenaClear(Session& session, const Socket::arena::CCMD5108& request);
    void fightArena(Session& session, int32_t copy);
    std::map<std::string, std::unique_ptr<Arena>> mArenas;
    void installAnswersArena();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
