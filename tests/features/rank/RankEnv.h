#pragma once
// The rankings' world: the title and band tables, texts for the attributes,
// the player (id PLAYER) and a connection to the test peer.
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
namespace Socket::title {
class SCMD4800;
class SCMD4803;
}  // namespace Socket::title

namespace ranktest {

constexpr int32_t PLAYER = 7;
constexpr int32_t GUILD = 70;

class RankEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;

    struct Entry {
        int32_t rank;
        int32_t user;  // 0 leaves the player id out
        std::string name;
        int32_t value = 0;
    };
    static std::shared_ptr<Socket::rankCmd::SCMD1306> ranking(int32_t kind, const std::vector<Entry>& entries);
    struct Own {
        int32_t type;
        int32_t id;
    };
    static std::shared_ptr<Socket::title::SCMD4800> ownTitles(const std::vector<Own>& titles);
    struct Holder {
        int32_t type;
        int32_t rank;
        int32_t id;
        int32_t player;
        std::string name;
    };
    static std::shared_ptr<Socket::title::SCMD4803> holders(const std::vector<Holder>& rows);
    // Activities run from second 0 until their end each.
    static void runActivities(const std::vector<std::pair<int32_t, uint32_t>>& activities);

    testsupport::ServerSession session;
};

// The texts of a list of runs {text, color}.
std::vector<std::string> textsOf(const runtime::Array& runs);

}  // namespace ranktest
