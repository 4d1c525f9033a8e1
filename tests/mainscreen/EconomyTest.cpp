// The currencies record against the loopback peer: the full record and the
// partial changes, the account record's mirror, the change event and the lock.
#include <gtest/gtest.h>

#include <limits>

#include "core/Config/AccountInfo.h"
#include "mainscreen/Module/Economy/EconomyControal.h"
#include "mainscreen/Module/Economy/EconomyEvent.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/economyCmd/SCMD2501.h"
#include "tests/mainscreen/support/MainScreenEnv.h"

using Module::Economy::EconomyControal;
using Module::Economy::EconomyEvent;
using Module::Economy::EconomyInfo;
using Module::Economy::EconomyManager;
namespace economymsg = Socket::economyCmd;
using Events = std::vector<std::string>;

namespace {

// Builds a partial change from pairs of code and value, kept in the order given. The list is
// emptied first, so an empty argument really sends an empty list.
std::shared_ptr<economymsg::SCMD2501> changes(std::initializer_list<std::pair<int32_t, int32_t>> list) {
    auto message = std::make_shared<economymsg::SCMD2501>();
    message->change_list.clear();
    for (const auto& [type, value] : list) {
        auto change = std::make_shared<economymsg::SCMD2501Info>();
        change->type = Socket::Int8(type);
        change->value = value;
        message->change_list.push_back(change);
    }
    return message;
}

class Economy : public mainscreentest::MainScreenEnv {
protected:
    void SetUp() override {
        MainScreenEnv::SetUp();
        controller = EconomyControal::getInstance();
        listen({EconomyEvent::ECONOMY_CHANGE});
    }
    // The account's amounts are static and belong to no singleton reset here, so they are set back
    // to 0 by hand. The controller pointer is released first so that the fixture does not keep the
    // old instance alive.
    void TearDown() override {
        controller.reset();
        EconomyControal::resetInstance();
        EconomyManager::resetInstance();
        Config::AccountInfo::money = Config::AccountInfo::diamond = Config::AccountInfo::crystal = 0;
        MainScreenEnv::TearDown();
    }
    // Asks the manager afresh on each call, so no test holds on to an old record.
    const EconomyInfo& record() { return EconomyManager::getInstance().economy(); }

    std::shared_ptr<EconomyControal> controller;
};

}  // namespace

TEST_F(Economy, TheFullRecordFillsEveryFieldKeepsUnsignedRangeAndMirrorsTheAccount) {
    controller->initEconomy();
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(takeRequests(), (std::vector<uint16_t>{2500}));
    // The request for the full record is just its command number, with no body.
    EXPECT_TRUE(session.peer().received().back().body.empty());

    auto full = std::make_shared<economymsg::SCMD2500>();
    full->a_power = Socket::Int16(57);
    // A signed 32-bit field ends at 2,147,483,647 and would turn this amount into -294,967,296.
    full->b_gold = 4'000'000'000u;  // beyond the signed range
    full->c_crystal = 3;
    full->d_diamond = 4;
    full->e_honor = 5;
    full->f_fairy_point = 6;
    full->g_guild_point = 7;
    full->h_emblem_point = 8;
    full->i_call_point = 9;
    full->j_build_wood = 10;
    // The largest value the message field can hold has to come out as 4,294,967,295, not as -1.
    full->k_arena_point = std::numeric_limits<uint32_t>::max();
    serverSends(2500, full);

    // Each field has a value of its own, so two swapped fields would show. Only gold, crystals and
    // diamonds are checked in the account record below, gold under the name money.
    EXPECT_EQ(record(), (EconomyInfo{57, 4'000'000'000, 3, 4, 5, 6, 7, 8, 9, 10, 4'294'967'295}));
    EXPECT_EQ(Config::AccountInfo::money, 4'000'000'000);
    EXPECT_EQ(Config::AccountInfo::crystal, 3);
    EXPECT_EQ(Config::AccountInfo::diamond, 4);
    EXPECT_EQ(takeEvents(), Events{EconomyEvent::ECONOMY_CHANGE});
}

TEST_F(Economy, ChangesApplyInOrderWithOneEventPerMessage) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int32_t, int32_t>> list;
        EconomyInfo expected;
    } cases[] = {
        {"the later change of a code wins", {{4, 100}, {4, 250}}, {.diamond = 250}},
        {"every code reaches its field",
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"codes outside 1 to 11 change nothing", {{12, 5}, {0, 5}, {-3, 5}}, {}},
        {"an empty list", {}, {}},
        {"negative amounts stay negative", {{2, -40}}, {.gold = -40}},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty record, because a change leaves the fields it does not
        // name as they were.
        EconomyManager::getInstance().economy() = {};
        serverSends(2501, changes(c.list));
        EXPECT_EQ(record(), c.expected) << c.what;
        // One event per message, however many changes it holds, and also when the list is empty or
        // no code is known.
        EXPECT_EQ(takeEvents(), Events{EconomyEvent::ECONOMY_CHANGE}) << c.what;
    }
    // The last case set gold to -40, and the account follows it below zero too.
    EXPECT_EQ(Config::AccountInfo::money, -40);
}

TEST_F(Economy, WhileLockedStoresUpdateTheRecordAndAccountButRaiseNothing) {
    // The lock holds back only the event; record and account are still written straight away.
    EconomyManager::getInstance()._is_lock = true;
    serverSends(2501, changes({{2, 300}, {4, 12}}));
    EXPECT_EQ(record().gold, 300);
    EXPECT_EQ(Config::AccountInfo::money, 300);
    EXPECT_EQ(Config::AccountInfo::diamond, 12);
    EXPECT_TRUE(takeEvents().empty());

    EconomyManager::getInstance()._is_lock = false;
    serverSends(2501, changes({{2, 301}}));
    // A single event, for the new message alone: the changes made under the lock are not announced
    // afterwards.
    EXPECT_EQ(takeEvents(), Events{EconomyEvent::ECONOMY_CHANGE});
}

// A frame without a body is different from an empty change list, which still raises its event.
// Here nothing is stored and nothing is raised.
TEST_F(Economy, AFrameWithoutBodyChangesNothing) {
    serverSends(2501);
    serverSends(2500);
    EXPECT_EQ(record(), EconomyInfo{});
    EXPECT_TRUE(takeEvents().empty());
}
