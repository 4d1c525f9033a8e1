#pragma once
// Fixture tables for the battle models in a temporary bundle, fresh singletons,
// the scene dispatcher's events recorded in order and preloads recorded.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "tests/support/TempDir.h"

namespace battletest {

constexpr int32_t kAccount = 77;
// Heroes: resId in brackets.
constexpr int32_t kAyla = 101;   // (11)
constexpr int32_t kBrann = 102;  // (12)
constexpr int32_t kHero = 901;   // (19), main role
// Monsters: head id in brackets.
constexpr int32_t kWolf = 3001;   // (31)
constexpr int32_t kOgre = 3002;   // (32), boss
constexpr int32_t kElite = 3003;  // (33), elite
// Skills: plain (attack 5), bullet (attack 5, bullet 7), ultimate (effect 1, attack 6), ultimate (effect 2).
constexpr int32_t kPlain = 1;
constexpr int32_t kBullet = 2;
constexpr int32_t kAoyi = 3;
constexpr int32_t kAoyi2 = 4;
constexpr int32_t kTurned = 5;  // a plain attack whose movie a monster turns over

class BattleEnv : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Scene-dispatcher events since the last call: "type" or "type id".
    std::vector<std::string> takeEvents();
    // Every preload file so far.
    std::vector<std::string> preloads;
    // Replaces a binary table of the bundle (rows keyed by "id"); before its first read.
    void writeBinTable(const std::string& name, const std::vector<runtime::Value>& rows);

    testsupport::TempDir bundle;
    testsupport::TempDir user;

private:
    std::vector<std::string> mEvents;
    runtime::Subscriptions mSubs;
};

}  // namespace battletest
