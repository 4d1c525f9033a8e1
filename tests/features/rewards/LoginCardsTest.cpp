// The card pop-up on the stepped clock and frames: the opening show's timings
// and positions, a touch sending 3903 (one at a time), the reveal after the
// next 3902 (swap, 40-frame blink, award tip), a refusal and a close mid-blink.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/display/Sprite.h"
#include "display/events/EnterFrameEvent.h"
#include "features/rewards/Module/continueLoginReward/controller/ContinueLoginRewardController.h"
#include "features/rewards/Module/continueLoginReward/model/ContinueLoginRewardManager.h"
#include "features/rewards/Module/continueLoginReward/view/ContinueLoginRewardView.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/features/rewards/support/RewardsEnv.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LoopWait.h"
#include "ui/Module/sysTips/tips/AwardTip.h"

namespace rewardstest {
namespace {

using Module::continueLoginReward::controller::ContinueLoginRewardController;
using Module::continueLoginReward::model::ContinueLoginRewardManager;
using Module::continueLoginReward::view::ContinueLoginRewardView;
using Strings = std::vector<std::string>;

// Builds the body of a 3902 reply: the turn as one byte, fixed at 1 to match the table below, the
// draws left as one byte, a 16-bit count and one byte per taken reward id. For example, state(0,
// {1, 5}) is turn 1, no draws, count 2, ids 1 and 5.
std::vector<uint8_t> state(int32_t left, const std::vector<int32_t>& taken) {
    Wire w;
    w.i8(1).i8(left).i16(static_cast<int32_t>(taken.size()));
    for (int32_t id : taken) w.i8(id);
    return w.bytes;
}

// The tests move time by hand in two ways: wait() steps the clock for the timed half of the show,
// and frame() sends enter-frame events for the deal and the blink. A test calls open(), then
// deal() if it needs touchable cards, and then plays the server's answers itself.
class LoginCards : public RewardsEnv {
protected:
    void SetUp() override {
        RewardsEnv::SetUp();
        if (!ready()) return;
        std::string rows;
        // Six rows of turn 1 give one card per reward id, with goods 5001 to 5006, so card n and
        // reward n are the same number in these tests.
        for (int32_t n = 1; n <= 6; ++n)
            rows += "<item id=\"" + std::to_string(n) + "\" turn=\"1\" rewardId=\"" + std::to_string(n) +
                    "\" goodsId=\"" + std::to_string(5000 + n) + "\" quality=\"" + std::to_string(n) + "\"/>";
        table(ContinueLoginRewardManager::TABLE, rows);
        ctrl = ContinueLoginRewardController::getInstance();
    }
    // Opens the pop-up with `left` draws and waits for its layout.
    ContinueLoginRewardView* open(int32_t left) {
        // The state goes in before the view is asked for, with card 1 already taken. EXPECT is
        // used instead of ASSERT because a gtest ASSERT can only return from a void function.
        EXPECT_TRUE(serverSendsBytes(3902, state(left, {1})));
        ctrl->showLoginRewardView();
        auto* view = ctrl->view().get();
        // Once card 6, the last of the turn, can be found, the layout is complete.
        EXPECT_TRUE(testsupport::runLoopUntil([&] { return view->card(6) != nullptr; }));
        // Opening the pop-up sends a request of its own. It is read away here so that later checks
        // see only what the touches send.
        frames();
        return view;
    }
    void wait(double ms) {
        session.clock().advance(ms);
        // The condition already holds, so the loop is entered without waiting for real time to
        // pass.
        testsupport::runLoopUntil([] { return true; });
    }
    static void frame(ContinueLoginRewardView* view, int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Each event stands for a thirtieth of a second and goes straight to the view, so the
            // number of frames is exact and does not depend on the speed of the machine.
            engine::events::EnterFrameEvent event(engine::events::EnterFrameEvent::ENTER_FRAME, 1.0 / 30);
            view->dispatchEvent(&event);
        }
    }
    // A sprite's place, to the hundredth the layout writes.
    static std::pair<double, double> at(engine::display::Sprite* card) {
        // Rounding to three decimals lets the pairs be compared with == against literals such as
        // 216.55, although the steps leave small floating-point remainders.
        return {std::round(card->x() * 1000) / 1000, std::round(card->y() * 1000) / 1000};
    }
    static bool hint(engine::display::Sprite* card) { return card->getChildByName("_N_bitmap_click")->visible(); }
    static double iconAlpha(engine::display::Sprite* card) { return card->getChildByName("_N_bitmap_icon")->alpha(); }
    // The handler is called directly, without hit testing, so a touch also reaches the view when
    // it is expected to turn it away.
    void touch(ContinueLoginRewardView* view, int32_t n) { view->onSpriteTouchhandler(view->card(n)); }
    // Runs the whole show: after it the backs are up.
    void deal(ContinueLoginRewardView* view) {
        // The cards stay face up for 1000 ms, then flip and gather for 1700 ms, and are then dealt
        // one after another, six cards at 10 frames each, which makes the 60 frames.
        wait(1000);
        wait(1700);
        frame(view, 60);
    }
    std::shared_ptr<ContinueLoginRewardController> ctrl;
};

TEST_F(LoginCards, TheOpeningShowFlipsGathersAndDealsOnTime) {
    auto* view = open(1);
    EXPECT_TRUE(view->isNowPop());
    EXPECT_FALSE(hint(view->card(2))) << "face up first";
    wait(999);
    EXPECT_EQ(at(view->card(1)), std::make_pair(52.0, 216.55));
    wait(1);  // 1000 ms: the flip starts
    wait(500);
    // 1000 + 500 + 1199 is 2699 ms, one short of the moment when the deal starts.
    wait(1199);
    EXPECT_FALSE(view->dealing());
    wait(1);  // 2700 ms: all six in the middle
    for (int32_t n = 1; n <= 6; ++n) EXPECT_EQ(at(view->card(n)), std::make_pair(238.75, 350.0)) << n;
    ASSERT_TRUE(view->dealing());
    frame(view);
    EXPECT_EQ(view->dealAt(2), std::make_pair(238.75, 350.0)) << "the first card moves first; card 2 waits";
    // Card 1 travels from x 238.75 to 52, which is 186.75 in 10 frames or 18.675 a frame.
    EXPECT_DOUBLE_EQ(view->dealAt(1).first, 238.75 - 18.675);
    // Nine frames have now passed, and the card must still be on its way. The tenth puts it
    // exactly on its place.
    frame(view, 8);
    EXPECT_NE(at(view->card(1)), std::make_pair(52.0, 216.55));
    frame(view);
    EXPECT_EQ(at(view->card(1)), std::make_pair(52.0, 216.55)) << "card 1 lands after 10 frames";
    frame(view);
    EXPECT_DOUBLE_EQ(view->dealAt(2).first, 238.75) << "a coordinate at the gathering point is set at once";
    // Card 2 belongs at (238.75, 216.55), right above the gathering point. Its x has no way to go,
    // and its y covers 350 - 216.55 = 133.45 in steps of 13.345.
    EXPECT_NEAR(view->dealAt(2).second, 350 - 13.345, 1e-9);
    // 11 + 48 makes 59 frames, so the deal is still running, and the next frame ends it.
    frame(view, 48);
    EXPECT_TRUE(view->dealing());
    frame(view);
    EXPECT_FALSE(view->dealing()) << "60 frames in all";
    EXPECT_EQ(at(view->card(6)), std::make_pair(425.5, 462.3));
    EXPECT_FALSE(view->isNowPop());
    EXPECT_FALSE(hint(view->card(1))) << "card 1 is taken";
    EXPECT_TRUE(hint(view->card(3)));
}

TEST_F(LoginCards, ATouchDrawsOnceAndTheNextStateRevealsTheCardAtThatPlace) {
    auto* view = open(1);
    deal(view);
    touch(view, 3);
    // No answer has come for card 3 yet, so the touch on card 4 must send nothing.
    touch(view, 4);
    EXPECT_EQ(frames(), Strings{"3903:"}) << "one draw at a time";
    // The server picks the reward, so the answer names 5 although card 3 was touched. That
    // difference is what makes the swap below necessary.
    ASSERT_TRUE(serverSendsBytes(3903, Wire().i8(5).bytes));
    EXPECT_FALSE(view->blinking()) << "the reveal waits for the state";
    ASSERT_TRUE(serverSendsBytes(3902, state(0, {1, 5})));
    // The two cards change places: 52 + 2 * 186.75 = 425.5 is the place of card 3 in the upper
    // row, and card 3 goes to card 5's place at (238.75, 462.3).
    EXPECT_EQ(at(view->card(5)), std::make_pair(52.0 + 2 * 186.75, 216.55)) << "the won card takes the touched place";
    EXPECT_EQ(at(view->card(3)), std::make_pair(238.75, 462.3));
    ASSERT_TRUE(view->blinking());
    frame(view);
    EXPECT_EQ(iconAlpha(view->card(5)), 0);
    // 1 + 38 makes 39 frames, one short of the end of the blink.
    frame(view, 38);
    EXPECT_TRUE(view->blinking());
    frame(view);
    EXPECT_FALSE(view->blinking()) << "40 frames";
    EXPECT_EQ(iconAlpha(view->card(5)), 1) << "the blink leaves the icon whole";
    // The draw is finished at this point, so the next touch is turned away by the 0 draws left and
    // not by a draw still running.
    EXPECT_FALSE(view->drawOut());
    touch(view, 4);
    EXPECT_TRUE(frames().empty()) << "no draw left";
    EXPECT_EQ(tip(), "WarnTip: t1614");
}

TEST_F(LoginCards, ARefusalFreesTheNextTouchAndACloseMidBlinkRestoresTheCards) {
    // Two draws are needed, because the refused one and the repeated one both start from this
    // state.
    auto* view = open(2);
    deal(view);
    touch(view, 2);
    ASSERT_TRUE(notice(904));
    EXPECT_EQ(tip(), "WarnTip: t1615");
    EXPECT_FALSE(view->blinking());
    touch(view, 2);
    // The frames were not read after the first touch, so both requests appear together. Without
    // the release on 904, the second would be missing.
    EXPECT_EQ(frames(), (Strings{"3903:", "3903:"})) << "after a refusal the player may draw again";
    ASSERT_TRUE(serverSendsBytes(3903, Wire().i8(2).bytes));
    ASSERT_TRUE(serverSendsBytes(3902, state(1, {1, 2})));
    EXPECT_EQ(at(view->card(2)), std::make_pair(238.75, 216.55)) << "the touched card is the one won";
    // Five of the 40 frames leave the blink unfinished, so the close has to stop it and put the
    // icon's alpha back to 1 itself.
    frame(view, 5);
    view->setIsPop(false);
    EXPECT_FALSE(view->blinking());
    EXPECT_EQ(iconAlpha(view->card(2)), 1) << "a close during the blink leaves the icon visible";
}

}  // namespace
}  // namespace rewardstest
