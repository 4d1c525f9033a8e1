// The boss cell: its title, the head picture it loads, and the fight button's
// decision from the tries, the line-up, the dungeon, the stamina and the price,
// with the spend tip and the started dungeon.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "display/events/TouchEvent.h"
#include "features/boss/Module/bosstest/controler/BossControler.h"
#include "features/boss/Module/bosstest/model/BossConstVo.h"
#include "features/boss/Module/bosstest/view/BossCellRender.h"
#include "tests/features/boss/support/BossEnv.h"
#include "tests/support/LoopWait.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace bosstest {
namespace {

using Module::bosstest::model::BossConstVo;
using Module::bosstest::view::BossCellRender;

// The level 30 set here is what the cell's Lv.30 text is checked against further down.
std::shared_ptr<BossConstVo> boss(int32_t id, int32_t mapId, const std::string& head = "5") {
    auto vo = std::make_shared<BossConstVo>();
    vo->cardId = id;
    vo->mapId = mapId;
    vo->headId = head;
    vo->level = 30;
    return vo;
}

class BossCell : public BossEnv {};

TEST_F(BossCell, TitlesAreComposedFromTheCardId) {
    BossCellRender cell;
    const std::string P = "t801";
    // The digits 1 to 9 are the texts t791 to t799, and 10 is t800. A zero yields nothing, so an
    // empty place adds no text.
    const auto D = [](int32_t k) { return k ? "t" + std::to_string(790 + k) : std::string(); };
    struct Case {
        int32_t n;
        std::string title;
    };
    // For 47 the parts are the prefix, t794 for the 4, t803 for the tens, t797 for the 7 and the
    // ending t805. In 105 the tens digit is 0 and adds nothing, yet its unit t807 stays. Numbers
    // below 0 or with more than three digits leave the bare prefix.
    const std::vector<Case> cases = {
        {0, P + "t802"},
        {7, P + D(7) + "t802"},
        {10, P + D(10) + "t802"},
        {13, P + "t804" + D(3) + "t805"},
        {19, P + "t804" + D(9) + "t805"},
        {20, P + D(2) + "t803" + "t805"},
        {47, P + D(4) + "t803" + D(7) + "t805"},
        {105, P + D(1) + "t806" + "t807" + D(5) + "t808"},
        {999, P + D(9) + "t806" + D(9) + "t807" + D(9) + "t808"},
        {1200, P},
        {-4, P},
    };
    for (const auto& c : cases) EXPECT_EQ(cell.getLevelStr(c.n), c.title) << c.n;
}

TEST_F(BossCell, OnlyAPlainFileNameNamesAHeadPicture) {
    struct Case {
        std::string head;
        std::string path;
    };
    const std::string placeholder = BossCellRender::HEAD_PLACEHOLDER;
    // The head id becomes part of a file path, so separators, a drive colon, a parent step, an
    // embedded zero byte and an empty name all fall back to the placeholder. The last entry passes
    // its length of 3, since a plain literal would end at the zero byte and become the valid name
    // a.
    const std::vector<Case> cases = {
        {"12", "Assets/ModelPic/Monster/Head/12.png"},
        {"boss_a", "Assets/ModelPic/Monster/Head/boss_a.png"},
        {"", placeholder},
        {"..", placeholder},
        {"../../user/x", placeholder},
        {"sub/12", placeholder},
        {"sub\\12", placeholder},
        {"/etc/passwd", placeholder},
        {"C:boss", placeholder},
        {std::string("a\0b", 3), placeholder},
    };
    for (const auto& c : cases) {
        logged("");
        EXPECT_EQ(BossCellRender::headPath(c.head), c.path) << c.head;
        // The log line and the placeholder must go together: a good name logs nothing, and a
        // refused one, even the empty name, is reported.
        EXPECT_EQ(logged("not a plain file name"), c.path == placeholder) << c.head;
    }
}

TEST_F(BossCell, TheFightButtonDecides) {
    struct Case {
        const char* name;
        int32_t times, total, free, consume;
        int64_t stamina, crystal, diamond;
        int32_t heroes;
        int32_t mapId;
        std::string tip;  // after the touch
        std::vector<uint16_t> sent;
        int32_t started;  // the dungeon entered without a tip
    };
    // A free try opens the fight at 5 of 5, and a total of -1 means no limit. Crystals and
    // diamonds are added up against the price: 10 and 19 miss 30, while 10 and 25 cover it.
    // Holding any crystals makes the tip's first number 2, holding none makes it 3. Short stamina
    // shows no tip but sends 2502.
    const std::vector<Case> cases = {
        {"no tries left", 5, 5, 0, 0, 100, 0, 0, 1, kCheapCopy, "WarnTip: t809", {}, 0},
        {"a free try is left", 5, 5, 1, 0, 100, 0, 0, 1, kCheapCopy, "", {}, kCheapCopy},
        {"no limit", 99, -1, 0, 0, 100, 0, 0, 1, kCheapCopy, "", {}, kCheapCopy},
        {"an empty line-up", 0, 5, 1, 0, 100, 0, 0, 0, kCheapCopy, "WarnTip: t810", {}, 0},
        {"a dungeon without a record", 0, 5, 1, 0, 100, 0, 0, 1, kNoCopy, "", {}, 0},
        {"stamina short", 0, 5, 1, 0, 4, 0, 0, 1, kCheapCopy, "", {2502}, 0},
        {"stamina short of the dearer dungeon", 0, 5, 1, 0, 49, 0, 0, 1, kDearCopy, "", {2502}, 0},
        {"money short", 0, 5, 0, 30, 100, 10, 19, 1, kCheapCopy, "WarnTip: t811", {}, 0},
        {"free, without money", 0, 5, 0, 0, 100, 0, 0, 1, kCheapCopy, "", {}, kCheapCopy},
        {"paid with crystals held", 0, 5, 0, 30, 100, 10, 25, 1, kCheapCopy, "SaleTip: 2 30", {}, 0},
        {"paid with diamonds only", 0, 5, 0, 30, 100, 0, 40, 1, kCheapCopy, "SaleTip: 3 30", {}, 0},
        {"the price decides, not the free tries", 0, 5, 2, 20, 100, 50, 0, 1, kCheapCopy, "SaleTip: 2 20", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::common::uiComponents::manager::TipsManager::hide();
        counters(c.times, c.total, c.free, c.consume);
        money(c.stamina, c.crystal, c.diamond);
        heroes(c.heroes);
        // Back to 0, so that a dungeon started by an earlier case is not taken for this one's.
        GameBase::MinorFight::model::MSSceneManger::getInstance()->sceneId = 0;
        session.takeSent();
        // This cell is never given time to load its layout, so the decision rests on the record
        // and the models alone.
        BossCellRender cell(boss(12, c.mapId));
        logged("");
        cell.enterFight();
        EXPECT_EQ(tip(), c.tip);
        std::vector<uint16_t> sent;
        // Only the command ids are kept; the bodies are not compared here.
        for (const auto& f : session.takeSent()) sent.push_back(f.id);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(startedScene(), c.started);
        // Checked in both directions: the missing record is logged for kNoCopy and for no other
        // dungeon.
        EXPECT_EQ(logged("which has no record; no fight"), c.mapId == kNoCopy);
    }
}

TEST_F(BossCell, TheSpendTipStartsTheDungeonOnlyOnItsOkButton) {
    using Module::sysTips::tips::SaleTip;
    for (const std::string button : {SaleTip::CANCEL_BUTTON, SaleTip::OK_BUTTON}) {
        SCOPED_TRACE(button);
        GameBase::MinorFight::model::MSSceneManger::getInstance()->sceneId = 0;
        // No limit on tries and a price of 30 against 40 crystals, so neither tries nor money can
        // stop the touch before the tip.
        counters(0, -1, 0, 30);
        money(100, 40, 0);
        auto cell = std::make_shared<BossCellRender>(boss(12, kCheapCopy));
        cell->enterFight();
        ASSERT_EQ(tip(), "SaleTip: 2 30");
        // The record shown at the touch counts, whatever the cell shows by the answer.
        cell->setData(boss(7, kDearCopy));
        answerSaleTip(button);
        // On cancel the scene stays at the 0 set above. On OK it is the dungeon of the first
        // record, not the dearer one the cell has been given since.
        EXPECT_EQ(startedScene(), button == SaleTip::OK_BUTTON ? kCheapCopy : 0);
    }
}

TEST_F(BossCell, ATouchOnTheFightButtonStaysWithTheButton) {
    counters(0, -1, 0, 0);
    auto cell = std::make_shared<BossCellRender>(boss(12, kCheapCopy));
    // The button is part of the layout, so it cannot be looked up before the skin is there.
    ASSERT_TRUE(until([&] { return cell->skin() != nullptr; }));
    stage().addChild(cell);
    int outside = 0;
    // Listens on the cell, the button's ancestor, where a touch that bubbled up from the button
    // would be counted. The subscription is held in sub so that it lasts through the tap.
    auto sub = cell->addEventListener(engine::events::TouchEvent::TOUCH,
                                      engine::events::EventListener([&outside] { ++outside; }));
    auto* button = child(cell.get(), BossCellRender::FIGHT_BUTTON);
    ASSERT_NE(button, nullptr);
    // Card 12 is the prefix t801, t804 for the ten, t792 for the 2 and the ending t805.
    EXPECT_EQ(textOf(cell.get(), "_L_label_name"), "t801t804t792t805");
    EXPECT_EQ(textOf(cell.get(), "_L_labe_lv"), "Lv.30");
    EXPECT_EQ(textOf(cell.get(), "_L_labe_text"), "t1304");
    tap(button);
    // The started dungeon proves that the tap reached the button, so the zero below means the
    // touch was stopped there and not that it missed.
    EXPECT_EQ(startedScene(), kCheapCopy);
    EXPECT_EQ(outside, 0) << "the list never sees a touch of the fight button";
}

}  // namespace
}  // namespace bosstest
