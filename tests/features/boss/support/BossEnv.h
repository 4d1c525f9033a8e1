#pragma once
// The boss trial's world for tests: the feature stage with tips, window and
// content layers, the trial's sample layouts, a dungeon table with three
// dungeons, a boss table, an item table, a line-up, the player's money, the
// boss module installed and a connection to the test peer.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ServerSession.h"

namespace engine::display {
class DisplayObject;
}

namespace bosstest {

// Dungeons: {id, stamina cost}.
constexpr int32_t kCheapCopy = 301;  // 5 stamina
constexpr int32_t kDearCopy = 302;   // 50 stamina
constexpr int32_t kNoCopy = 399;     // no record
// Items of the item table: quality 3 and 5.
constexpr int32_t kSword = 5001;
constexpr int32_t kShield = 5002;
// The monster group of the attack and world bosses.
constexpr int32_t kBossGroup = 4;

class BossEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    // The boss table's rows as XML elements.
    void bossTable(const std::string& rows);
    // Owned heroes, all in line-up 1.
    static void heroes(int32_t count);
    static void money(int64_t stamina, int64_t crystal, int64_t diamond);
    // Counters as a 2007 would set them.
    static void counters(int32_t times, int32_t total, int32_t free, int32_t consume, int32_t tiLi = 0);

    // The peer sends raw body bytes under `id`; true once handled.
    bool serverSendsBytes(uint16_t id, const std::vector<uint8_t>& body);
    // The frames the client sent since the last call, whole, as "id:b b b".
    std::vector<std::string> frames();
    // Turns the main loop, the clock moving a millisecond a turn, until `done`.
    bool until(const std::function<bool()>& done);
    // Raises "evt_show_ui_<key>".
    static void windowEvent(int32_t key);
    // The tip on screen: "WarnTip: text", "SaleTip: type money", or "".
    static std::string tip();
    // Answers the shown spend tip with a button name.
    static void answerSaleTip(const std::string& button);
    // The dungeon the run controller was asked to enter (0: none).
    static int32_t startedScene();
    // Bus events recorded since the last call ("NEW_TIP_STATUS_CHANGE 2 true", ...).
    std::vector<std::string> events();

    static engine::display::DisplayObject* child(engine::display::DisplayObject* root, const std::string& name);
    static std::string textOf(engine::display::DisplayObject* root, const std::string& name);
    static bool shown(engine::display::DisplayObject* root, const std::string& name);

    // Whether a game log line since the last call holds `part`; forgets the lines.
    bool logged(const std::string& part);

    testsupport::ServerSession session;
    std::vector<std::string> preloads;
    std::vector<std::string> logLines;

private:
    runtime::Subscriptions mSubs;
    std::vector<std::string> mEvents;
};

}  // namespace bosstest
