#pragma once
// The recharge rewards' world for tests: the four layouts of the feature's
// sample, numbered texts "T<n>", gift packs and rewards in the item table
// (one a hero card of a ranked hero), the activity notices 33 and 34, and a
// connection to the loopback peer with the shop module installed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/FeatureStage.h"
#include "tests/support/ServerSession.h"

namespace rechargetest {

// Gift packs of the recharge tiers and of the consumption tiers; rewards.
constexpr int32_t PACK1 = 31001, PACK2 = 31002, PACK3 = 31003, SACK1 = 31004;
constexpr int32_t SWORD = 1001, MAIL = 1003, GOLD = 530, HERO_CARD = 7001, PLAIN_CARD = 7002, LOST = 4999;
// Hero definitions: RANKED (rank 1, star 4) and PLAIN (rank 0, star 3), career 2.
constexpr int32_t RANKED = 11, PLAIN = 12;
constexpr double NOW_S = 1'700'000'000;

class RechargeEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    // Rows 60/300/980 (PACK1-3) and 100/500/2000 (SACK1 and two more); first
    // recharge rows of careers 0, 1, 0 and 2.
    void rows();
    void progress(int32_t type, int32_t remain, int32_t next, const std::vector<int32_t>& gets);
    static void activity(int32_t id, double endS);
    // The item table, also with a row keyed 0; read at the first look-up.
    void itemTable(bool zeroRow);
    std::vector<std::string> sent() { return session.takeSentText(); }

    testsupport::ServerSession session;
};

}  // namespace rechargetest
