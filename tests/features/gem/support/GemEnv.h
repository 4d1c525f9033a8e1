#pragma once
// The gems' world for tests: gem definitions of three kinds and levels 1 to 5,
// the three gem tables (a tier with a second row of its id), three heroes (two
// in line-up 1) with stats records, and a connection to the loopback peer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/FeatureStage.h"
#include "tests/support/ServerSession.h"

namespace Socket::yinglingCmd {
class SCMD1501Info;
}

namespace gemtest {

// Gem definitions: RUBY1/RUBY3/RUBY5 attack gems of levels 1, 3 and 5; JADE3
// a health gem of level 3; ONYX4 a defence gem of level 4; LOST has no definition.
constexpr int32_t RUBY1 = 4001, RUBY3 = 4003, RUBY5 = 4005, JADE3 = 4103, ONYX4 = 4204, LOST = 4999;
// Heroes: KNIGHT and MAGE in line-up 1, SCOUT outside it.
constexpr int32_t KNIGHT = 1, MAGE = 2, SCOUT = 3;

class GemEnv : public testsupport::FeatureStage {
protected:
    void SetUp() override;

    void writeXml(const std::string& file, const std::string& rows);
    // A gem stack in the bag.
    static void own(int32_t worldId, int32_t cfgId, int32_t count);
    static int32_t owned(int32_t cfgId);
    static void hero(int32_t id, int32_t team, int32_t lv);
    // Gives the hero a stats record with these gems in its holes.
    static std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> stats(int32_t id, int32_t att, int32_t def, int32_t maxHp,
                                                                    const std::vector<int32_t>& gems = {});
    static std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> statsOf(int32_t id);
    static std::vector<int32_t> gemsOf(int32_t id);
    // Connects to the loopback peer and installs the module (its controller).
    void connect();

    testsupport::ServerSession session;
};

}  // namespace gemtest
