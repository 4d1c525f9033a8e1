#pragma once
// The line-up windows' world: the feature stage, the bundle with the hero,
// bond, small-mate and cost tables and the sample layouts, a connection to the
// loopback peer, and the hero singletons fresh.
//
// The fixture line-up (hero id: definition, star, family, place):
//   team 1: 12 Luna (3, 7, 1), 11 Kai (3, 5, 2), 13 Orin (4, 6, 3)
//   team 2: 15 Nova (4, 4, 1), 14 Miro (2, 3, 2)
// Bonds: 7 "Twins" (5, 7; star 3), 9 "Trio" (5, 7, 6; star 3), 2 "Pair" (3, 4;
// star 2), 4 "Far" (5, 8; star 3, family 8 not owned): active 7, 9, 2.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/Socket/MercId.h"
#include "platform/runtime/lang/Subscription.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ServerSession.h"

namespace engine::display {
class DisplayObject;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace lineuptest {

constexpr int32_t KAI = 101;      // star 3, family 5, cost 10
constexpr int32_t KAI_V = 102;    // star 5, family 5, cost 12
constexpr int32_t LUNA = 201;     // star 3, family 7, cost 8, rank 2
constexpr int32_t LUNA_IV = 202;  // star 4, family 7, cost 8
constexpr int32_t MIRO = 301;     // star 2, family 3, cost 6
constexpr int32_t NOVA = 401;     // star 4, family 4, cost 9
constexpr int32_t ORIN = 501;     // star 4, family 6, cost 7
constexpr int32_t PLAYER_LEVEL = 10;

class LineUpEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    // An owned hero put into the store, with a stats record unless told otherwise.
    std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> own(Socket::MercId id, int32_t cfgId,
                                                                             int32_t team, int32_t pos,
                                                                             bool stats = true);
    // The fixture line-up above.
    void ownLineUp();
    static bool until(const std::function<bool()>& done);
    // One touch of `phase` on `target` at a stage point, coming from (fromX, fromY).
    static void touch(engine::display::DisplayObject& target, const std::string& phase, double x = 0, double y = 0,
                      double fromX = 0, double fromY = 0);
    // The requests the peer got, after waiting for `n` of them.
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> sent(size_t n);
    std::vector<std::string> takeEvents();

    testsupport::ServerSession session;

private:
    std::vector<std::string> mEvents;
    runtime::Subscriptions mEventSubs;
};

}  // namespace lineuptest
