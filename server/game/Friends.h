#pragma once
// The local game server's friends of one role for the run, first copied from
// the data's answers: the relations (1800), the players' cards (1801, one
// reply per player) and the players a search finds (1804, the pool whose names
// hold the searched text). Stamina is given once per relation or found player
// (1807) and a waiting gift taken once (1808); blacklisting (1802) and removal
// (1803) change the relations. Each answers with what changed; a request that
// cannot be done gets the refusal code.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Socket::friendCmd {
class SCMD1800;
class SCMD1804;
class SCMDFriendInfo;
}  // namespace Socket::friendCmd

namespace server::game {

class StateReader;
class StateWriter;

class Friends {
public:
    using Frames = std::vector<std::vector<uint8_t>>;
    // The server error code (9002) of a friends request that cannot be done.
    static constexpr int32_t REFUSED = 9907;
    // Search hits answered at most.
    static constexpr size_t MAX_HITS = 20;

    struct Seed {
        std::shared_ptr<Socket::friendCmd::SCMD1800> relations;
        std::vector<std::shared_ptr<Socket::friendCmd::SCMDFriendInfo>> cards;
        std::shared_ptr<Socket::friendCmd::SCMD1804> players;
    };

    explicit Friends(const Seed& seed);
    ~Friends();

    // The stamina one friend's gift gives.
    static constexpr int32_t GIFT_STAMINA = 5;

    Frames list() const;
    // The card of that player; refused for a player without one.
    Frames card(int32_t roleId, std::string& note) const;
    Frames moveToBlack(int32_t roleId, std::string& note);
    Frames remove(int32_t roleId, std::string& note);
    Frames search(const std::string& text, std::string& note) const;
    Frames give(int32_t roleId, std::string& note);
    // `stamina`: what the taken gift gives the role (0 when refused).
    Frames take(int32_t roleId, std::string& note, int32_t& stamina);
    // Every relation's gift state (1809).
    Frames giftStates() const;
    // Friends whose gift waits.
    int32_t waitingGifts() const;

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    std::shared_ptr<Socket::friendCmd::SCMD1800> mRelations;
    std::vector<std::shared_ptr<Socket::friendCmd::SCMDFriendInfo>> mCards;
    std::shared_ptr<Socket::friendCmd::SCMD1804> mPlayers;
};

}  // namespace server::game
