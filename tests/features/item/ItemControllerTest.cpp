// The item controller against the loopback peer: bag messages keep the bag,
// and wearing, taking off, selling and locking change the bag and the hero's
// stats before their requests go out.
#include <gtest/gtest.h>

#include <limits>

#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemControllerGiftBagAsks.h"
#include "features/item/Module/Item/Main/ItemControllerMarketAsks.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/itemCmd/CCMD1203.h"
#include "net/Socket/itemCmd/CCMD1204.h"
#include "net/Socket/itemCmd/CCMD1205.h"
#include "net/Socket/itemCmd/CCMD1214.h"
#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMD1202.h"
#include "net/Socket/itemCmd/SCMD1210.h"
#include "net/Socket/itemCmd/SCMD1216.h"
#include "net/Socket/itemCmd/SCMD1298.h"
#include "net/Socket/itemCmd/SCMD1299.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "tests/features/item/support/ItemEnv.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/ServerSession.h"
#include "ui/Module/sysTips/tips/AwardTip.h"
#include "ui/Module/sysTips/tips/AwardTip3.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using namespace itemtest;
using common::uiComponents::manager::TipsManager;
using Module::Item::Main::ItemController;
using Module::YingLingNew::Start::model::YLStartManager;
using testsupport::runLoopUntil;
namespace msg = Socket::itemCmd;
using Events = std::vector<std::string>;
using Ids = std::vector<int32_t>;

namespace {

// Builds a bag message from rows of world id, cfg id, role id and state. The remaining fields get
// fixed, mostly distinct values (3, 2, 1, 40), so a test can tell whether each one reached the
// right member of the record.
std::shared_ptr<msg::SCMD1200> bagUpdate(std::initializer_list<std::array<int32_t, 4>> items) {
    auto update = std::make_shared<msg::SCMD1200>();
    // Whatever the message holds after construction is dropped, so that an empty initializer list
    // really gives an update without entries.
    update->item_list.clear();
    for (const auto& [worldId, cfgId, roleId, state] : items) {
        auto info = std::make_shared<msg::SCMDItemBase>();
        info->a_world_id = worldId;
        info->b_cfg_id = Socket::Int16(cfgId);
        info->c_role_id = roleId;
        info->d_is_bind = Socket::Int8(0);
        info->e_state = Socket::Int8(state);
        info->f_stack_num = Socket::Int16(3);
        info->g_strong = Socket::Int16(2);
        info->h_rank = Socket::Int8(1);
        info->j_exp = 40;
        update->item_list.push_back(info);
    }
    return update;
}

// Builds a removal message from world ids. The ids need not be in the bag; tests also use it for
// unknown ids and for items already taken out by a sale.
std::shared_ptr<msg::SCMD1202> removal(Ids ids) {
    auto message = std::make_shared<msg::SCMD1202>();
    message->item_list = std::move(ids);
    return message;
}

constexpr int32_t HERO = 7;

// Gives each test a connected loopback peer, the controller and one hero whose attack, defence and
// maximum health start at 100, 50 and 500. Tests read bag changes through store(), events through
// takeEvents() and outgoing messages through nextRequest().
class ItemControl : public ItemEnv {
protected:
    void SetUp() override {
        ItemEnv::SetUp();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // a connection.
        ASSERT_TRUE(session.connect());
        auto& peer = session.peer();
        // Tells the peer the layout of the four requests that tests read back, since nextRequest()
        // casts what was received to the concrete message type.
        peer.knowClientMessage(ItemController::CMD_PUT_ON, msg::CCMD1203::describe());
        peer.knowClientMessage(ItemController::CMD_SELL, msg::CCMD1204::describe());
        peer.knowClientMessage(ItemController::CMD_TAKE_OFF, msg::CCMD1205::describe());
        peer.knowClientMessage(ItemController::CMD_STATE, msg::CCMD1214::describe());
        controller = ItemController::getInstance();
        stats = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
        stats->a_mercId = HERO;
        stats->h_att = 100;
        stats->i_def = 50;
        stats->e_maxHp = 500;
        // The manager gets the same object that the fixture holds, not a copy. Changes the
        // controller makes to the hero are therefore visible through stats and heroStats().
        YLStartManager::getInstance()->exMercDic()[HERO] = stats;
    }
    void TearDown() override {
        // Drops the fixture's reference to the controller before the base class tears down its
        // environment.
        controller.reset();
        ItemEnv::TearDown();
    }
    // The assertion leaves only this helper; the calling test goes on after a failed send. Tests
    // check the bag right after this call without waiting, so they rely on the message having been
    // handled when it returns.
    void serverSends(uint16_t id, const Socket::MessageBody& body) {
        ASSERT_TRUE(session.serverSends(id, body)) << id;
    }
    // The next request the peer got, after waiting for it.
    template <class M>
    std::shared_ptr<M> nextRequest(uint16_t id) {
        // The position moves on even when the wait fails or the id is wrong, so requests must be
        // asked for in the order they were sent. A skipped request shows up as an id mismatch at
        // the next call.
        const size_t at = mSeen++;
        EXPECT_TRUE(runLoopUntil([&] { return session.peer().received().size() > at; }));
        // The failed expectation above does not stop the function, so this check keeps the index
        // below in range. Callers get null here, and also when the message has another type, which
        // is why they assert the result before reading it.
        if (session.peer().received().size() <= at) return nullptr;
        const auto& got = session.peer().received()[at];
        EXPECT_EQ(got.id, id);
        return std::dynamic_pointer_cast<M>(got.message);
    }
    std::tuple<int32_t, int32_t, int32_t> heroStats() const { return {stats->h_att, stats->i_def, stats->e_maxHp}; }

    testsupport::ServerSession session;
    std::shared_ptr<ItemController> controller;
    std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> stats;
    // Index of the next unread request; received() keeps the earlier ones, so reading does not
    // remove them.
    size_t mSeen = 0;
};

}  // namespace

TEST_F(ItemControl, BagMessagesAddReplaceAndRemove) {
    own(5, GEM);
    own(9, SWORD);
    // Record 9 changes from a sword to an axe, 10 is new and arrives already worn, and 5 is not
    // mentioned. Gem 5 must survive, because the message lists changes and not the whole bag.
    serverSends(1200, bagUpdate({{9, AXE, 0, 1}, {10, HELMET, HERO, 0}}));
    auto replaced = store().get_item_by_id(9);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(std::make_tuple(replaced->cfg_id, replaced->state, replaced->stack_num, replaced->strong, replaced->rank,
                              replaced->exp),
              std::make_tuple(AXE, 1, 3, 2, 1, 40));
    EXPECT_EQ(store().get_item_by_id(10)->role_id, HERO);
    EXPECT_TRUE(store().get_item_by_id(5));
    // Item 9 arrived with state 1, which opens the flag. Removing it below closes the flag again,
    // as no other record is marked new. The flag event comes before the bag event.
    EXPECT_EQ(takeEvents(), (Events{"EVENT_FLAG_UPDATE {open:true,type:6}", "item_change"}));

    // Id 77 is not in the bag; it must neither fail nor keep 9 from being removed.
    serverSends(1202, removal({9, 77}));
    EXPECT_FALSE(store().get_item_by_id(9));
    EXPECT_TRUE(store().get_item_by_id(10));
    EXPECT_EQ(takeEvents(), (Events{"EVENT_FLAG_UPDATE {open:false,type:6}", "item_change"}));

    // An empty update leaves gem 5 and helmet 10 in place but still raises both events.
    serverSends(1200, bagUpdate({}));
    EXPECT_EQ(store().baseDic().size(), 2u);
    EXPECT_EQ(takeEvents(), (Events{"EVENT_FLAG_UPDATE {open:false,type:6}", "item_change"}));
}

TEST_F(ItemControl, WearingSwapsGearAndHeroStats) {
    // own() sets the wearer on the record without touching the hero's stats, so the starting
    // attack of 100 counts as already including the sword's 70.
    own(1, SWORD, HERO);  // att 70
    own(2, AXE);          // att 30, hp 20
    controller->put_on(HERO, 2);
    EXPECT_EQ(store().get_item_by_id(2)->role_id, HERO);
    EXPECT_EQ(store().get_item_by_id(1)->role_id, 0);
    // The sword leaves and the axe joins in one step: 100 - 70 + 30 = 60 attack and 500 + 20 = 520
    // health, with defence untouched.
    EXPECT_EQ(heroStats(), std::make_tuple(60, 50, 520));
    EXPECT_EQ(takeEvents(), (Events{"item_change", "merc_exinfo_change"}));
    auto wear = nextRequest<msg::CCMD1203>(ItemController::CMD_PUT_ON);
    ASSERT_TRUE(wear);
    // The change id is 0 although sword 1 was replaced; the request names just the hero and the
    // new item.
    EXPECT_EQ(std::make_tuple(wear->a_role_id, wear->b_item_id, wear->c_change_id), std::make_tuple(7u, 2u, 0u));

    controller->take_off(HERO, 2);
    EXPECT_EQ(store().get_item_by_id(2)->role_id, 0);
    // Removing the axe gives 60 - 30 = 30 attack and 520 - 20 = 500 health. Attack does not return
    // to 100, because the sword that was swapped out stays in the bag.
    EXPECT_EQ(heroStats(), std::make_tuple(30, 50, 500));
    EXPECT_EQ(takeEvents(), (Events{"item_change", "merc_exinfo_change"}));
    auto off = nextRequest<msg::CCMD1205>(ItemController::CMD_TAKE_OFF);
    ASSERT_TRUE(off);
    EXPECT_EQ(std::make_tuple(off->a_role_id, off->b_item_id), std::make_tuple(7u, 2u));
}

TEST_F(ItemControl, RequestsThatFindNothingChangeNothing) {
    own(2, AXE);
    // Each call up to set_state has its own reason to stop: a zero hero or item id, an unknown
    // item, a hero without stats or gear already worn. None may raise an event or send a request.
    controller->put_on(0, 2);
    controller->put_on(HERO, 0);
    controller->put_on(HERO, 99);  // not in the bag
    controller->put_on(8, 2);      // a hero without stats
    own(4, HELMET, HERO);
    controller->put_on(HERO, 4);  // already worn
    controller->take_off(0, 2);
    controller->take_off(HERO, 0);
    controller->set_state(99, 2);
    // Reports every hero as lent. It is installed after the calls above, so their refusals cannot
    // come from the loan.
    struct Lent : Module::YingLingNew::Start::model::YLStartManagerGuildAsks {
        GuildHelp guildHelpInfo(Socket::MercId) override { return GuildHelp{1}; }
    };
    ::common::Seams::Seam<Module::YingLingNew::Start::model::YLStartManagerGuildAsks>::provide(
        std::make_shared<Lent>());  // lent to the guild
    {
        // The refusal is told to the player through text 414, so the tip's content shows which
        // check stopped take_off.
        testsupport::ScopedTexts texts{{414, "lent"}};
        own(3, SWORD, HERO);
        controller->take_off(HERO, 3);
        EXPECT_EQ(TipsManager::showing().content.toString(), "lent");
    }
    EXPECT_EQ(store().get_item_by_id(3)->role_id, HERO);
    EXPECT_EQ(store().get_item_by_id(2)->role_id, 0);
    EXPECT_EQ(heroStats(), std::make_tuple(100, 50, 500));
    EXPECT_TRUE(takeEvents().empty());
    // No request has been read yet, so nextRequest() looks at the first one the peer received.
    // Finding the state request there proves that the refused calls sent nothing.
    controller->set_tip(2);  // the first request the peer sees
    EXPECT_TRUE(nextRequest<msg::CCMD1214>(ItemController::CMD_STATE));
}

TEST_F(ItemControl, FairiesTakeTheRankOfTheOneTheyReplace) {
    auto first = own(1, FAIRY);
    auto second = own(2, FAIRY_B);
    controller->put_on(HERO, 1);
    // The first fairy worn gets rank 888, and its 5 attack raises the hero from 100 to 105.
    EXPECT_EQ(first->rank, 888);
    EXPECT_EQ(stats->h_att, 105);
    controller->put_on(HERO, 2);
    // The rank passes to the newcomer, and the old fairy falls back to rank 0 and no wearer.
    // Attack follows the swap: 105 - 5 + 8 = 108.
    EXPECT_EQ(std::make_tuple(second->rank, second->role_id), std::make_tuple(888, HERO));
    EXPECT_EQ(std::make_tuple(first->rank, first->role_id), std::make_tuple(0, 0));
    EXPECT_EQ(stats->h_att, 108);
}

TEST_F(ItemControl, ASaleIsDoneWhenTheServerRemovesTheItems) {
    testsupport::ScopedTexts texts{{412, "sold for "}, {413, " silver"}};
    own(1, SWORD);
    own(2, AXE);
    own(3, GEM);
    // The items leave the bag at once and wait as a pending sale until the server answers with a
    // removal or an error.
    controller->sell_item({1, 2});
    EXPECT_FALSE(store().get_item_by_id(1));
    EXPECT_FALSE(store().get_item_by_id(2));
    EXPECT_EQ(takeEvents(), (Events{"item_change"}));
    EXPECT_EQ(TipsManager::showing().kind, "");  // nothing shown before the server agrees
    auto sale = nextRequest<msg::CCMD1204>(ItemController::CMD_SELL);
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->arr, (Ids{1, 2}));

    // The bag no longer holds 1 and 2, so the removal takes effect on the pending sale. That
    // closes it and shows the total for both items, 350, between texts 412 and 413.
    serverSends(1202, removal({1, 2}));
    EXPECT_EQ(TipsManager::showing().kind, "WarnTip");
    EXPECT_EQ(TipsManager::showing().content.toString(), "sold for 350 silver");
    EXPECT_EQ(controller->pendingSales(), 0u);
}

TEST_F(ItemControl, ARefusedSalePutsTheItemsBack) {
    auto sword = own(1, SWORD);
    // Item 42 is not in the bag. The sale still goes ahead for the sword, and the refusal must not
    // bring a record for 42 into being.
    controller->sell_item({1, 42});
    // Waits until the peer has the request, so that the refusal answers a sale already sent.
    ASSERT_TRUE(nextRequest<msg::CCMD1204>(ItemController::CMD_SELL));
    auto refusal = std::make_shared<Socket::sysCmd::SCMD9002>();
    refusal->a_ErrCode = Socket::Int16(3);
    refusal->b_Content = std::string("no");
    serverSends(9002, refusal);
    // Compares pointers: the very record that was taken out returns, so references held elsewhere
    // still point at the item in the bag.
    EXPECT_EQ(store().get_item_by_id(1), sword);
    EXPECT_FALSE(store().get_item_by_id(42));
    // One event for taking the sword out and one for putting it back.
    EXPECT_EQ(takeEvents(), (Events{"item_change", "item_change"}));
    EXPECT_EQ(controller->pendingSales(), 0u);
    EXPECT_NE(TipsManager::showing().kind, "WarnTip");
}

TEST_F(ItemControl, LockingChangesTheRecordFirst) {
    auto sword = own(1, SWORD, 0, 1, 1);
    controller->set_state(1, 2);
    EXPECT_EQ(sword->state, 2);
    EXPECT_EQ(takeEvents(), (Events{"item_change"}));
    auto lock = nextRequest<msg::CCMD1214>(ItemController::CMD_STATE);
    ASSERT_TRUE(lock);
    EXPECT_EQ(std::make_tuple(lock->a_world_id, lock->b_state->value), std::make_tuple(1u, 2));
    // set_tip sends state 0 but leaves the record alone: the sword keeps its lock, state 2,
    // although the request carries 0.
    controller->set_tip(1);
    EXPECT_EQ(sword->state, 2);
    auto tip = nextRequest<msg::CCMD1214>(ItemController::CMD_STATE);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->b_state->value, 0);
}

TEST_F(ItemControl, UsingByCountTakesPiecesAcrossStacks) {
    struct Case {
        Ids stacks;  // stack sizes of world ids 1, 2, ...
        int32_t num;
        Ids left;  // what stays, 0 for a removed stack
    };
    // Stacks are used up in order of world id. Taking 3 from {2, 5} removes the first stack and
    // leaves 4 in the second, while {5, 2} needs the first alone. Asking for 5 of {1, 1} takes
    // what there is without failing, and 0 takes nothing.
    const Case cases[] = {{{5}, 3, {2}},       {{3}, 3, {0}},       {{5, 2}, 3, {2, 2}},
                          {{2, 5}, 3, {0, 4}}, {{1, 1}, 5, {0, 0}}, {{4}, 0, {4}}};
    for (const auto& c : cases) {
        store().dispose();
        for (size_t i = 0; i < c.stacks.size(); ++i) own(static_cast<int32_t>(i + 1), GEM, 0, c.stacks[i]);
        // A stack with another cfg id, to show that pieces are taken from the requested item
        // alone.
        own(100, SWORD, 0, 9);
        controller->deleteItemByNum(GEM, c.num);
        Ids left;
        for (size_t i = 0; i < c.stacks.size(); ++i) {
            auto item = store().get_item_by_id(static_cast<int32_t>(i + 1));
            left.push_back(item ? item->stack_num : 0);
        }
        EXPECT_EQ(left, c.left) << c.num;
        EXPECT_EQ(store().get_item_by_id(100)->stack_num, 9);
    }
    // Events pile up over the loop. Six for six cases matches one per deleteItemByNum call,
    // including the call for 0 pieces, with none from own() or dispose().
    EXPECT_EQ(takeEvents().size(), std::size(cases));
}

TEST_F(ItemControl, AnswersForOtherFeaturesGoToTheirReceivers) {
    using Module::sysTips::tips::AwardTip;
    using Module::sysTips::tips::AwardTip3;
    testsupport::ScopedTexts texts{{415, "made"}, {417, "contents"}};
    // Both tips are shared instances, so rows or captions left by an earlier test would spoil the
    // checks for empty lists.
    AwardTip::resetInstance();
    AwardTip3::resetInstance();
    int invitations = 0;
    // Takes the invitations' contents and counts the market's states.
    struct Receivers : Module::Item::Main::ItemControllerGiftBagAsks, Module::Item::Main::ItemControllerMarketAsks {
        // Keeps references to the test's local counters. These are declared before the receivers
        // and the scoped providers, so they outlive both.
        Receivers(int& invitations, size_t& states) : invitations(invitations), states(states) {}
        bool giftBagContents(int32_t type, const std::shared_ptr<msg::SCMD1298>&) override {
            // The return value tells the controller whether the contents were taken; other types
            // are declined.
            if (type != ItemController::TAOQINGDATA) return false;
            ++invitations;
            return true;
        }
        void marketStates(const std::vector<std::shared_ptr<msg::SCMD1210Info>>& list) override {
            states = list.size();
        }
        int& invitations;
        size_t& states;
    };
    // Starts at a value the test does not send, so the 0 expected at the end proves that an empty
    // list was passed on too.
    size_t states = 99;
    auto receivers = std::make_shared<Receivers>(invitations, states);
    ::common::Seams::ScopedProvider<Module::Item::Main::ItemControllerGiftBagAsks> giftBags(receivers);
    ::common::Seams::ScopedProvider<Module::Item::Main::ItemControllerMarketAsks> market(receivers);

    auto contents = [](int32_t type) {
        auto m = std::make_shared<msg::SCMD1298>();
        m->a_list.clear();
        m->a_list.push_back(std::make_shared<msg::SCMD1299Info>());
        m->a_list.back()->a_type = Socket::Int8(1);
        m->a_list.back()->b_cfg = Socket::Int16(GEM);
        m->a_list.back()->c_num = 2;
        m->b_type = Socket::Int8(type);
        m->c_cfg = Socket::Int16(0);
        return m;
    };
    serverSends(1298, contents(ItemController::TAOQINGDATA));
    EXPECT_EQ(invitations, 1);
    // Contents taken by a receiver must not appear in the award list as well.
    EXPECT_TRUE(AwardTip3::getInstance().list().empty());
    serverSends(1298, contents(2));  // no receiver installed: dropped
    EXPECT_TRUE(AwardTip3::getInstance().list().empty());
    // Type 0 needs no receiver: its single row goes to the award list, captioned with text 417.
    serverSends(1298, contents(0));
    EXPECT_EQ(AwardTip3::getInstance().caption(), "contents");
    EXPECT_EQ(AwardTip3::getInstance().list().size(), 1u);

    auto composed = [](int32_t made) {
        auto m = std::make_shared<msg::SCMD1216>();
        // Despite its name the field carries the cfg id of the item made, with 0 when nothing was
        // made. The tip's cfgId() is read from it below.
        m->is_success = Socket::Int16(made);
        return m;
    };
    serverSends(1216, composed(0));
    EXPECT_EQ(AwardTip::getInstance().type(), 0);
    serverSends(1216, composed(GEM));
    EXPECT_EQ(AwardTip::getInstance().cfgId(), GEM);
    EXPECT_EQ(AwardTip::getInstance().des(), "made");

    auto noStates = std::make_shared<msg::SCMD1210>();
    noStates->list.clear();
    serverSends(1210, noStates);
    EXPECT_EQ(states, 0u);
    // The market message is the only one here that raises an event; the award and composing
    // messages before it leave the queue empty.
    EXPECT_EQ(takeEvents(), (Events{"market_change"}));
}

// Received awards merge by kind and id while the list is up; counts a hostile
// server sends cannot add up past the largest count nor wrap to a negative one.
TEST_F(ItemControl, ReceivedAwardCountsStopAtTheLargestCount) {
    using Module::sysTips::tips::AwardTip3;
    testsupport::ScopedTexts texts{{ItemController::TEXT_RECEIVED, "received"}};
    AwardTip3::resetInstance();
    // Each message holds two equal rows, which lets the test tell merging within one message from
    // merging into rows already listed.
    auto received = [](int32_t count) {
        auto m = std::make_shared<msg::SCMD1299>();
        m->list.clear();
        for (int i = 0; i < 2; ++i) {
            m->list.push_back(std::make_shared<msg::SCMD1299Info>());
            m->list.back()->a_type = Socket::Int8(1);
            m->list.back()->b_cfg = Socket::Int16(GEM);
            m->list.back()->c_num = count;
        }
        return m;
    };
    serverSends(1299, received(std::numeric_limits<int32_t>::max()));
    // Both rows already stand at 2147483647, so adding the same again would overflow a 32-bit
    // count. The sum has to stop at the limit, and the 5 that follows must not move it either.
    serverSends(1299, received(std::numeric_limits<int32_t>::max()));
    serverSends(1299, received(5));
    const auto& list = AwardTip3::getInstance().list();
    ASSERT_EQ(list.size(), 2u);  // equal entries of the first message stay apart, later ones add to both
    for (const auto& row : list) EXPECT_EQ(row->c_num, std::numeric_limits<int32_t>::max());
    // Clears the shared instance so that later tests do not merge into these rows.
    AwardTip3::resetInstance();
}
