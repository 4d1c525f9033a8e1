/*
 * Checks a status word that holds one bit per state and is announced through GameDispatcher when
 * its value changes. The word and the dispatcher are static, so the fixture resets both around
 * each test and records the status as read at each announcement.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameBase/GameMain/Model/GameMgr.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"

using GameBase::GameMain::Model::GameMgr;

namespace {

class GameStatus : public ::testing::Test {
protected:
    void SetUp() override {
        common::Events::GameDispatcher::dispose();
        GameMgr::reset();
        mSubs += common::Events::GameDispatcher::addNotify(
            common::Events::MGEvents::EVENT_GAME_STATUS_CHG,
            runtime::Listener([this](runtime::Event*) { announced.push_back(GameMgr::GameStatus()); }));
    }
    void TearDown() override {
        mSubs.clear();
        GameMgr::reset();
        common::Events::GameDispatcher::dispose();
    }

    std::vector<int32_t> announced;  // the status at each announcement
    runtime::Subscriptions mSubs;
};

}  // namespace

TEST_F(GameStatus, AnnouncesOnlyChangesOfTheSet) {
    // MINOR_FIGHT is bit 3, so the first add gives 8. The repeated add and the removal of an unset
    // bit leave 8 and announce nothing.
    GameMgr::AddStatus(GameMgr::MINOR_FIGHT);
    GameMgr::AddStatus(GameMgr::MINOR_FIGHT);
    GameMgr::DelStatus(GameMgr::INTO_STORY);  // off already
    EXPECT_EQ(announced, std::vector<int32_t>{8});
    // Setting the word outright follows the same rule. Clearing IDLE, bit 0, from 5 (binary 101)
    // leaves 4.
    GameMgr::setGameStatus(5);
    GameMgr::setGameStatus(5);
    GameMgr::DelStatus(GameMgr::IDLE);
    EXPECT_EQ(announced, (std::vector<int32_t>{8, 5, 4}));
}

TEST_F(GameStatus, SceneMeansDungeonOrStory) {
    // 2 is the INTO_COPY bit alone, which is enough for InScene.
    GameMgr::setGameStatus(2);
    EXPECT_TRUE(GameMgr::InStatus(GameMgr::INTO_COPY));
    EXPECT_TRUE(GameMgr::InScene());
    EXPECT_FALSE(GameMgr::InStatus(GameMgr::MINOR_FIGHT));
    GameMgr::setGameStatus(8);
    EXPECT_FALSE(GameMgr::InScene());
    GameMgr::AddStatus(GameMgr::INTO_STORY);
    EXPECT_TRUE(GameMgr::InScene());
    // 2^n taken to 32 bits: bit 31 is the sign, 2^32 wraps to no bit at all.
    GameMgr::AddStatus(31);
    EXPECT_LT(GameMgr::GameStatus(), 0);
    EXPECT_FALSE(GameMgr::InStatus(32));
}
