// The dungeon result pop-up, each result scripted by the test peer and handed
// over as the playback does: rows, buttons by fight type, the boss slide, the
// shop offer or marker, the defeat hint and the close routes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "features/boss/Module/bossAttack/view/BossTriggerView.h"
#include "features/copy/GameBase/MinorFight/view/ui/GoodsIcon.h"
#include "features/copy/GameBase/MinorFight/view/ui/IconBar.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorResultHintAsks.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorResult.h"
#include "features/copy/GameBase/MinorFight/view/ui/SmShopPopView.h"
#include "features/shop/Module/smshop/controller/SmShopCtrl.h"
#include "features/shop/Module/smshop/manager/SmShopMgr.h"
#include "features/shop/Module/smshop/vo/SmShopVO.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/bossAttackCmd/SCMD2201.h"
#include "net/Socket/minorFightCmd/SCMD2003.h"
#include "net/Socket/smshop/SCMD1233.h"
#include "platform/runtime/system/EventLoop.h"
#include "tests/features/copy/support/Find.h"
#include "tests/features/copy/support/ResultEnv.h"
#include "ui/common/uiComponents/Scale9Button.h"

using namespace copytest;
using GameBase::MinorFight::view::ui::MinorResult;
using Socket::minorFightCmd::SCMD2003;
using Socket::minorFightCmd::SCMD2003AwardGet;
using Socket::minorFightCmd::SCMD2003YLLevUp;

namespace {

// The peer sends kResult and kBossInfo. The two after them are requests from the client, typed
// like the ids that sentIds returns so that lists of them compare directly.
constexpr int32_t kResult = 2003;
constexpr int32_t kBossInfo = 2201;
constexpr uint16_t kGetAward = GameBase::MinorFight::controller::MinorController::CMD_GET_AWARD;
constexpr uint16_t kSweep = GameBase::MinorFight::controller::MinorController::CMD_SAODANG;

// A bare result: empty lists and fixed values for what the page prints, such as 50 and 100 for the
// two exploration figures and 7 for the level. Gold, experience and the boss id are not touched
// and keep the message's own defaults, so a test sets just the fields it is about.
std::shared_ptr<SCMD2003> result(int32_t fightType, int32_t won) {
    auto r = std::make_shared<SCMD2003>();
    r->a_fightType = Socket::Int8(fightType);
    r->b_isWin = Socket::Int8(won);
    r->c_explore = Socket::Int8(50);
    r->d_isGet = Socket::Int8(0);
    r->h2_levAfterAward = Socket::Int16(7);
    r->i_deepCopyId = Socket::Int16(0);
    r->l_sexplore = Socket::Int8(100);
    r->n_awardCopyId = Socket::Int16(3);
    r->o_power_cost = Socket::Int8(0);
    r->j_levUpYl.clear();
    r->j_yl.clear();
    r->k_goods.clear();
    return r;
}

std::shared_ptr<SCMD2003YLLevUp> levelUp(int32_t cfgId, int32_t before, int32_t after) {
    auto row = std::make_shared<SCMD2003YLLevUp>();
    row->a_mercCfgId = Socket::Int16(cfgId);
    row->b_levPre = Socket::Int16(before);
    row->c_levNext = Socket::Int16(after);
    return row;
}

std::shared_ptr<SCMD2003AwardGet> award(int32_t cfgId, int32_t num) {
    auto row = std::make_shared<SCMD2003AwardGet>();
    row->a_cfgId = Socket::Int16(cfgId);
    row->b_num = num;
    return row;
}

// Results come from the peer over the session's socket, and the listener added in SetUp hands them
// to MinorResult. The pop-up is a singleton, so its state carries over from one delivery to the
// next within a test. A test that delivers again therefore closes it first and steps 0.6 seconds.
// The helpers find parts by layout name, while the effects of closing are read from calls, events
// and the requests the peer received.
class CopyResult : public ResultEnv {
protected:
    void SetUp() override {
        ResultEnv::SetUp();
        // What the playback does with a result: the type, then the result, then show.
        mSubs += session.socket().addCmdListener(
            kResult, Socket::CustomSocket::CmdHandler([this](const std::shared_ptr<runtime::Object>& message) {
                MinorResult::showResult(nextType, std::dynamic_pointer_cast<SCMD2003>(message));
            }));
    }
    void TearDown() override {
        // The handler captures this fixture and hangs on the session's socket, so it is dropped
        // before the base tears down.
        mSubs.clear();
        ResultEnv::TearDown();
    }

    // Sends the result from the peer and waits until the pop-up has drawn it and finished opening.
    MinorResult& deliver(const std::shared_ptr<SCMD2003>& message, int32_t type = 1) {
        // Stored before sending, because the listener reads it when the message comes in. It is
        // separate from the message's a_fightType: the close-route test varies that one and leaves
        // this at 1.
        nextType = type;
        session.peer().send(kResult, message);
        EXPECT_TRUE(until([&] {
            // hasInstance is asked first, so getInstance is not called before a pop-up exists. One
            // that is still open from an earlier result meets these conditions at once, hence the
            // closing between deliveries.
            return MinorResult::hasInstance() && MinorResult::getInstance()->skin() &&
                   MinorResult::getInstance()->rewardInfo() && MinorResult::getInstance()->isPop();
        }));
        step(0.6);
        return *MinorResult::getInstance();
    }
    std::string text(const std::string& name) {
        auto* root = MinorResult::getInstance().get();
        if (auto* button = findNamed<common::uiComponents::Scale9Button>(root, name)) return button->text();
        auto* field = findNamed<engine::text::TextField>(root, name);
        return field ? field->text() : "<none>";
    }
    // False both for a hidden part and for one that isn't in the tree.
    bool visible(const std::string& name) {
        auto* part = findNamed(MinorResult::getInstance().get(), name);
        return part && part->visible();
    }
    double y(const std::string& name) {
        auto* part = findNamed(MinorResult::getInstance().get(), name);
        return part ? part->y() : -1;
    }
    engine::display::DisplayObject* part(const std::string& name) {
        return findNamed(MinorResult::getInstance().get(), name);
    }

    int32_t nextType = 1;
    runtime::Subscriptions mSubs;
};

TEST_F(CopyResult, PlainWinShowsNoRewardsAndTheConfirmButtonAlone) {
    auto& view = deliver(result(1, 1));
    EXPECT_EQ(text("_N_label_tansuolv_2"), "100%");
    EXPECT_EQ(text("_N_label_tansuolv_4"), "50%");
    EXPECT_EQ(text("_N_label_LV_1"), "Lv.7");
    EXPECT_FALSE(visible("_N_label_jiangli_1"));
    EXPECT_FALSE(visible("_N_label_jiangli_2"));
    EXPECT_FALSE(visible("_N_label_tl_2"));
    EXPECT_FALSE(visible("_N_canvas_bottom_5"));  // a zero experience total
    EXPECT_FALSE(visible("_N_label_shengjiyingling_1"));
    // 415 is the container's place when there are no level-up rows to push it down.
    EXPECT_EQ(view.mercContainer()->y(), 415);
    EXPECT_FALSE(visible("_L_btn_again_1"));
    ASSERT_NE(view.confirmButton(), nullptr);
    // 201 is the place of a lone confirm button; next to the again button it stands at 335.
    EXPECT_EQ(view.confirmButton()->x(), 201);
    EXPECT_EQ(view.confirmButton()->text(), "Back");
    EXPECT_FALSE(view.bossMode());
    EXPECT_TRUE(visible("_N_label_tansuolv_2"));
}

TEST_F(CopyResult, RowsFollowTheResult) {
    auto r = result(1, 1);
    r->c_explore = Socket::Int8(-56);  // a byte the server means unsigned
    r->e_gold = 40;
    r->o_power_cost = Socket::Int8(6);
    r->h3_expAfterAward = 2;
    r->h4_expTotalAfterAward = 100;
    r->p_role_exp = 35;
    r->h1_exp = 12;
    auto& view = deliver(r);
    // The signed -56 and 200 are the same byte: 256 - 56 = 200.
    EXPECT_EQ(text("_N_label_tansuolv_4"), "200%");
    EXPECT_EQ(text("_N_label_tl_2"), "6");
    EXPECT_TRUE(visible("_N_label_tl"));
    EXPECT_EQ(text("_N_label_EXPYL_2"), "35");
    EXPECT_EQ(text("_N_label_EXP_2"), "12");
    // 2 of 100 fills 3.6 of 180: drawn at the least width, 5.
    EXPECT_TRUE(visible("_N_canvas_bottom_5"));
    EXPECT_EQ(part("_N_canvas_bottom_5")->width(), 5);
    ASSERT_NE(view.iconBar(), nullptr);
    // k_goods is empty, so this one icon comes from e_gold alone: the gold is turned into a goods
    // entry with the id GOLD and the sum as its number.
    ASSERT_EQ(view.iconBar()->numChildren(), 1);
    auto* gold = dynamic_cast<GameBase::MinorFight::view::ui::GoodsIcon*>(view.iconBar()->getChildAt(0));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->goodsInfo().get("id").toInt(), GOLD);
    EXPECT_EQ(gold->goodsInfo().get("num").toInt(), 40);
    EXPECT_TRUE(visible("_N_label_jiangli_1"));
    EXPECT_EQ(y("_N_label_jiangli_2"), 415 + 31);
}

TEST_F(CopyResult, LevelUpRowsMoveTheRewardsDown) {
    struct Case {
        int rows;
        double top;
    };
    // One and two rows share a top of 485, and each further row adds 30: three give 485 + 30 =
    // 515, six give 485 + 120 = 605. No more than six rows are drawn, so a seventh moves nothing.
    for (const auto& c : {Case{1, 485}, Case{2, 485}, Case{3, 515}, Case{6, 605}, Case{7, 605}}) {
        SCOPED_TRACE(c.rows);
        auto r = result(1, 1);
        for (int i = 0; i < c.rows; ++i) r->j_levUpYl.push_back(levelUp(i == 0 ? KNIGHT : MAGE, 3, 4 + i));
        r->j_yl.push_back(award(MAGE, 1));
        auto& view = deliver(r);
        EXPECT_EQ(view.mercContainer()->y(), c.top);
        EXPECT_EQ(y("_N_label_jiangli_1"), c.top);
        EXPECT_TRUE(visible("_N_label_shengjiyingling_1"));
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(visible("_N_label_lvhou_" + std::to_string(row)), row <= c.rows) << row;
        EXPECT_EQ(text("_N_label_jiangliyingling_1"), "Knight");
        EXPECT_EQ(text("_N_label_lvqian_1"), "Lv.3");
        EXPECT_EQ(text("_N_label_lvhou_1"), "Lv.4");
        // Closes the pop-up fully, or deliver would find it still open and could return before the
        // next result is drawn.
        view.setIsPop(false);
        step(0.6);
    }
}

TEST_F(CopyResult, ALevelUpRowWithoutAHeroRecordHasAnEmptyName) {
    auto r = result(1, 1);
    r->j_levUpYl.push_back(levelUp(999, 1, 2));
    deliver(r);
    EXPECT_EQ(text("_N_label_jiangliyingling_1"), "");
    EXPECT_EQ(text("_N_label_lvhou_1"), "Lv.2");
}

TEST_F(CopyResult, SweepOffersAgainWithItsCount) {
    // The count 2 expects the caption that 5 left behind, so the order of the rows matters.
    struct Case {
        int32_t count;
        const char* caption;
    };
    // Other counts leave the caption as it was.
    for (const auto& c : {Case{3, "Again"}, Case{1, "Once"}, Case{5, "Five times"}, Case{2, "Five times"}}) {
        SCOPED_TRACE(c.count);
        sweepCount() = c.count;
        calls.clear();
        session.peer().clearReceived();
        auto& view = deliver(result(2, 1), 2);
        EXPECT_TRUE(visible("_L_btn_again_1"));
        EXPECT_EQ(text("_L_btn_again_1"), c.caption);
        EXPECT_EQ(view.confirmButton()->x(), 335);
        EXPECT_FALSE(visible("_N_label_tansuolv_2"));
        tap(part("_L_btn_again_1"));
        // The award is claimed, then the same sweep asked again; the pop-up stays
        // open for the next sweep's result.
        EXPECT_EQ(calls, (std::vector<std::string>{"leave", "selection"}));
        EXPECT_EQ(sentIds(2), (std::vector<uint16_t>{kGetAward, kSweep}));
        EXPECT_EQ(sentSweepTimes(), c.count);
        EXPECT_TRUE(view.isPop());
        view.setIsPop(false);
        step(0.6);
        // Closing the pop-up clears the count, so each row has to set it anew.
        EXPECT_EQ(sweepCount(), 0);
    }
}

TEST_F(CopyResult, BossSlidesInAndItsReturnCloses) {
    auto r = result(2, 1);
    // A boss id turns even a sweep result into a boss one: the confirm button leads to the boss
    // and the again button is withheld.
    r->m_bossId = 77;
    // The peer describes the boss; the playback hands the answer on.
    session.peer().on(kBossInfo, [](testsupport::ProtocolPeer& peer, const testsupport::ProtocolPeer::Received&) {
        auto info = std::make_shared<Socket::bossAttackCmd::SCMD2201>();
        info->a_bossId = 77;
        info->d_power = 5;
        peer.send(kBossInfo, info);
    });
    mSubs += session.socket().addCmdListener(
        kBossInfo, Socket::CustomSocket::CmdHandler([](const std::shared_ptr<runtime::Object>& message) {
            MinorResult::getInstance()->setBossAttackInfo(
                std::dynamic_pointer_cast<Socket::bossAttackCmd::SCMD2201>(message));
        }));
    auto& view = deliver(r, 2);
    EXPECT_TRUE(view.bossMode());
    EXPECT_EQ(view.confirmButton()->text(), "Boss");
    EXPECT_FALSE(visible("_L_btn_again_1"));
    EXPECT_EQ(view.confirmButton()->x(), 201);
    ASSERT_NE(view.bossOffer(), nullptr);
    ASSERT_TRUE(until([&] { return view.bossOffer()->info() != nullptr; }));
    EXPECT_EQ(view.bossOffer()->info()->d_power, 5);
    EXPECT_EQ(view.bossOffer()->parent(), nullptr);

    tap(view.confirmButton());
    // In boss mode the first press only starts the slide; leaving the scene waits for the offer's
    // own return button.
    EXPECT_TRUE(calls.empty());
    // The page moves 640 to the left in half a second at even speed, so a quarter of a second
    // brings it to -320.
    step(0.25);
    EXPECT_EQ(view.skin()->x(), -320);
    step(0.25);
    EXPECT_EQ(view.skin()->x(), -640);
    EXPECT_EQ(view.bossOffer()->parent(), &view);
    EXPECT_FALSE(view.confirmButton()->visible());
    step(0.5);
    EXPECT_EQ(view.bossOffer()->x(), 0);

    view.bossOffer()->_L_btn_rtymTouchHandler();
    EXPECT_EQ(calls, (std::vector<std::string>{"leave", "selection"}));
    EXPECT_FALSE(view.isPop());
    EXPECT_FALSE(view.bossMode());
    EXPECT_EQ(view.bossOffer()->parent(), nullptr);
}

TEST_F(CopyResult, CloseRoutesFollowTheFightType) {
    struct Case {
        int32_t fightType;
        bool selection;
        std::vector<std::string> events;
        std::vector<uint16_t> sent;
    };
    // Every route leaves the scene and claims the award.
    const Case cases[] = {
        {1, true, {}, {kGetAward}},
        {3, false, {}, {kGetAward}},
        {4, false, {}, {kGetAward}},
        {5, false, {"evt_show_content_30 75"}, {kGetAward}},
        {6, false, {}, {kGetAward, 1141}},
        {7, false, {}, {kGetAward}},
        {9, true, {"evt_show_content_60 122"}, {kGetAward}},
        {11, false, {}, {kGetAward}},
        {12, true, {}, {kGetAward}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fightType);
        calls.clear();
        events.clear();
        session.peer().clearReceived();
        auto& view = deliver(result(c.fightType, 1));
        tap(view.confirmButton());
        // calls holds only the scene steps: each route leaves, and types 1, 9 and 12 also go to
        // the selection. Type 9 raises a content event on top of that.
        const std::vector<std::string> steps =
            c.selection ? std::vector<std::string>{"leave", "selection"} : std::vector<std::string>{"leave"};
        EXPECT_EQ(calls, steps);
        EXPECT_EQ(events, c.events);
        // The order counts too: a type 6 result claims the award first and sends 1141 after it.
        EXPECT_EQ(sentIds(c.sent.size()), c.sent);
        EXPECT_FALSE(view.isPop());
        step(0.6);
    }
}

TEST_F(CopyResult, GuildBattleResultClosesItselfAfterEightSeconds) {
    // A first result builds the layout, so the next one opens at once.
    deliver(result(1, 1)).setIsPop(false);
    step(0.6);
    calls.clear();
    auto& view = deliver(result(6, 1));
    EXPECT_TRUE(view.autoClosePending());
    // None of the eight seconds is used up yet, as the step in deliver plays the tweens without
    // moving this clock. At 7999 ms the pop-up must still be open, and the next millisecond closes
    // it.
    session.clock().advance(7999);
    // Moving the clock only makes the timer due; it fires when the pending work is run.
    runtime::EventLoop::instance().runPending();
    EXPECT_TRUE(view.isPop());
    session.clock().advance(1);
    runtime::EventLoop::instance().runPending();
    EXPECT_FALSE(view.isPop());
    EXPECT_EQ(calls, std::vector<std::string>{"leave"});
    step(0.6);

    // Closed earlier by hand: the time-out is cancelled.
    calls.clear();
    deliver(result(6, 1));
    tap(view.confirmButton());
    EXPECT_FALSE(view.autoClosePending());
    session.clock().advance(9000);
    runtime::EventLoop::instance().runPending();
    // The one "leave" comes from the tap; a time-out still alive would have added a second.
    EXPECT_EQ(calls, std::vector<std::string>{"leave"});
}

TEST_F(CopyResult, DefeatHintOnlyAfterALossOfADungeon) {
    struct Case {
        int32_t fightType;
        int32_t won;
        bool wanted;
        bool shown;
    };
    // Starting from a lost type 1, a win, a sweep (type 2) or no wish for a hint each keeps the
    // hint away, while a lost type 3 still shows it.
    for (const auto& c : {Case{1, 0, true, true}, Case{3, 0, true, true}, Case{1, 1, true, false},
                          Case{2, 0, true, false}, Case{1, 0, false, false}}) {
        SCOPED_TRACE(std::to_string(c.fightType) + "/" + std::to_string(c.won) + "/" + std::to_string(c.wanted));
        hintWanted = c.wanted;
        calls.clear();
        auto& view = deliver(result(c.fightType, c.won), c.fightType);
        // Judged by the parent, because a hint object alone does not mean that it is on the
        // pop-up.
        const bool shown = view.defeatHint() && view.defeatHint()->parent() == &view;
        EXPECT_EQ(shown, c.shown);
        if (shown) {
            EXPECT_EQ(view.getChildIndex(view.defeatHint()), view.numChildren() - 1);
        }
        view.setIsPop(false);
        step(0.6);
    }
}

TEST_F(CopyResult, PushedGoodsShowTheOfferOrTheMarker) {
    auto push = [this](int goods) {
        auto message = std::make_shared<Socket::smshop::SCMD1233>();
        message->a_smGoods.clear();
        for (int i = 0; i < goods; ++i) {
            auto row = std::make_shared<Socket::smshop::SCMD1233Info>();
            row->a_sid = Socket::Int32(10 + i);
            row->c_itemId = Socket::Int16(SWORD);
            row->e_itemName = std::string("Sword");
            row->g_newPrice = Socket::Int16(50);
            row->h_oldPrice = Socket::Int16(80);
            row->i_lastTimes = Socket::Int32(0);
            message->a_smGoods.push_back(row);
        }
        session.peer().send(Module::smshop::controller::SmShopCtrl::CMD_PUSHED, message);
        auto model = Module::smshop::controller::SmShopCtrl::getInstance()->datManager();
        // The result looks at this count when it is drawn, so the count must be in place before
        // deliver is called.
        ASSERT_TRUE(until([&] { return model->newSmGoodNum == goods; }));
    };
    push(2);
    auto& view = deliver(result(1, 1));
    // Two goods are too many for the single offer, so the marker stands in for it and leads to the
    // shop's content.
    EXPECT_TRUE(visible("_N_bitmap_smsd5"));
    EXPECT_EQ(view.smShop(), nullptr);
    tap(part("_N_bitmap_smsd5"));
    EXPECT_FALSE(view.isPop());
    EXPECT_EQ(events, std::vector<std::string>{"evt_show_content_54"});
    step(0.6);
    // Hiding reset the count: the next result shows neither.
    deliver(result(1, 1));
    EXPECT_FALSE(visible("_N_bitmap_smsd5"));
    EXPECT_EQ(view.smShop(), nullptr);
    view.setIsPop(false);
    step(0.6);

    push(1);
    deliver(result(1, 1));
    // view still refers to the live pop-up, since deliver returns the same singleton each time.
    ASSERT_NE(view.smShop(), nullptr);
    EXPECT_EQ(view.smShop()->parent(), &view);
    EXPECT_FALSE(visible("_N_bitmap_smsd5"));
    ASSERT_NE(view.smShop()->vo(), nullptr);
    EXPECT_EQ(view.smShop()->vo()->sid, 10);
}

}  // namespace

// Asks the default implementation directly, without a pop-up, since the tests above steer the hint
// through hintWanted. Comparing the class name means the hint's own type need not be known here.
TEST_F(CopyResult, TheDefeatHintIsTheGrowthFeaturesByDefault) {
    GameBase::MinorFight::view::ui::MinorResultHintAsks defaults;
    auto hint = defaults.makeDefeatHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->className(), "StrongAwakeView");
}
