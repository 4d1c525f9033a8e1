// The world chat's answers: the history, and a posted line pushed to every role logged in (WorldChat.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/WorldChat.h"
namespace Socket::chatCmd {
class CCMD4402;
}  // namespace Socket::chatCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    // The world chat's history, asked without a body.
    static constexpr int32_t WORLD_CHAT = 4400;

private:
    // The world chat (WorldChat.h): the history, and a posted line pushed to every role logged in.
    void onWorldChat(Session& session);
    void onWorldSay(Session& session, const Socket::chatCmd::CCMD4402& request);
    WorldChat mWorldChat;
    void installAnswersChat();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
