#pragma once
// The local game server's village of one role for the run: its buildings and
// expeditions, first copied from the data's answers (5020, 5000). Moves (5026)
// and crew changes (5001, 5002) change it and answer with what changed; the
// asks for buildings (5020) and expeditions (5000) answer with all of it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Socket::villageCmd {
class CCMD5001;
class CCMD5002;
class CCMD5026;
class SCMD5000;
class SCMD5000Info;
class SCMD5020;
class SCMD5020Info;
}  // namespace Socket::villageCmd

namespace server::game {

class Village {
public:
    static constexpr int32_t GRID_SIZE = 12;
    // The server error code (9002) of a move or crew change that cannot be done.
    static constexpr int32_t REFUSED = 9904;

    Village(const Socket::villageCmd::SCMD5020* buildings, const Socket::villageCmd::SCMD5000* mines);

    std::vector<std::vector<uint8_t>> buildings() const;
    std::vector<std::vector<uint8_t>> mines() const;
    // A building onto a grid position; onto an occupied one the two swap. An
    // unknown building or a position off the grid changes nothing and is answered 9002.
    std::vector<std::vector<uint8_t>> move(const Socket::villageCmd::CCMD5026& request, std::string& note);
    // A hero joins or leaves a mine's crew; an unknown mine is answered 9002.
    std::vector<std::vector<uint8_t>> addMiner(const Socket::villageCmd::CCMD5001& request, std::string& note);
    std::vector<std::vector<uint8_t>> subMiner(const Socket::villageCmd::CCMD5002& request, std::string& note);

private:
    std::vector<uint8_t> mineFrame(const std::shared_ptr<Socket::villageCmd::SCMD5000Info>& mine) const;
    std::map<int32_t, std::shared_ptr<Socket::villageCmd::SCMD5020Info>> mBuildings;
    std::map<int32_t, std::shared_ptr<Socket::villageCmd::SCMD5000Info>> mMines;
};

}  // namespace server::game
