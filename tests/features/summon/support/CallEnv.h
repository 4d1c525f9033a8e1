#pragma once
// The summon event's world: the reward table, two item definitions, the
// activity notices 48 to 50, the player (id PLAYER) and a connection to the
// test peer; the server clock stays where a test puts it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/FeatureStage.h"
#include "tests/support/ServerSession.h"

namespace Socket::rankCmd {
class SCMD1306;
}

namespace calltest {

constexpr int32_t PLAYER = 7;
constexpr int32_t GEM = 501;  // "Gem", a gift with a definition
// Reward rows of the fixture table, by id: 1 kind 9 band 1-1 (48); 2 kind 9
// band 2-5 (48, 49); 3 kind 6 (48); 4 kind 7 (49); 5 kind 8 (50, gift without
// definition); 6 no usable activity ("0,x"); 7 kind 9 band 6-10 (" 50").

class CallEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;

    // An entry of a ranking reply; `user` 0 leaves the player id out.
    struct Entry {
        int32_t rank;
        int32_t user;
        std::string name;
        int32_t value = 0;
    };
    static std::shared_ptr<Socket::rankCmd::SCMD1306> ranking(int32_t kind, int32_t taken,
                                                              const std::vector<Entry>& entries);
    // The server answers with the ranking; true once the client has it.
    bool serverRanks(int32_t kind, int32_t taken, const std::vector<Entry>& entries);
    // The activities run from second 0 until `endSec` each; 0 ends nothing there.
    static void runActivities(const std::vector<std::pair<int32_t, uint32_t>>& activities);
    static void serverTimeAt(double ms);

    testsupport::ServerSession session;
};

}  // namespace calltest
