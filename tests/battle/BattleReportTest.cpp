// Report lines of battle actions and buff ticks, with the health, maximum
// health, buff and anger changes they make, and the timed notices.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/model/HitInfo.h"
#include "tests/battle/support/PlaybackFixture.h"
#include "tests/support/ScopedTexts.h"

namespace battletest {
namespace {

namespace model = GameBase::MinorFight::model;
using Hit = model::HitInfo;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kOrange = 0xEB6100;
constexpr uint32_t kWhite = 0xFFFFFF;

// One report line as the scene holds it. The defaulted comparison checks text and colour together,
// so whole lists of lines can be compared in one expectation.
struct Line {
    std::string text;
    uint32_t colour;
    bool operator==(const Line&) const = default;
};

// Lets a failed expectation print the line with its colour in hex, like the constants above. The
// stream goes back to decimal because the hex setting would otherwise stick to later numbers.
std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << "{" << line.text << ", " << std::hex << line.colour << std::dec << "}";
}

class BattleReport : public PlaybackFixture {
protected:
    // The override hides the base SetUp, so it has to be called here, before a battle is started
    // on the fixture.
    void SetUp() override {
        PlaybackFixture::SetUp();
        // Own hero 11, monsters 31 and 32.
        startBattle({unit(11, kAyla, 500)}, {unit(31, kWolf, 500), unit(32, kOgre, 500)});
    }
    // Builds one skill action. self is the shooter's own health change: negative is a loss,
    // positive a gain, so -30 takes hero 11 from 500 to 470.
    static Action action(int shooter, int self, std::vector<Hit> hits, std::vector<model::BuffInfo> buffs = {}) {
        Action a;
        a.shotId = shooter;
        a.skillId = kPlain;
        a.damageHp = self;
        a.hits = std::move(hits);
        a.buffs = std::move(buffs);
        return a;
    }
    // One effect on a target, with the same sign rule: -120 hurts, 50 heals. status takes the BIT_
    // flags for critical, dodge and block; 0 is a plain hit.
    static Hit hit(int target, int amount, int status = 0) {
        Hit h;
        h.hitId = target;
        h.damageHp = amount;
        h.setStatus(status);
        return h;
    }
    // All buffs made here are buff 1, under both id fields. A remain of 0 makes the action report
    // the buff as ended, any other count used here as going on.
    static model::BuffInfo buff(int owner, int remain) {
        model::BuffInfo b;
        b.owner = owner;
        b.id = b.buffId = 1;
        b.remainTime = remain;
        return b;
    }
    // Copies the scene's lines into comparable values. These are the displayed lines, while
    // centre->reports() also keeps the empty ones.
    std::vector<Line> shown() const {
        std::vector<Line> lines;
        for (const auto& line : scene->reportLines()) lines.push_back({line.text, line.colour});
        return lines;
    }
};

// Runs one action per case and checks three results: the lines the centre keeps, the coloured
// lines the scene shows, and the health left. A number in angle brackets stands for the text piece
// of that number, so the order of the pieces is visible.
TEST_F(BattleReport, ActionLinesFollowTheirPiecesAndSides) {
    struct Case {
        const char* name;
        Action act;
        std::vector<std::string> kept;  // everything, empty lines too
        std::vector<Line> shown;        // non-empty lines with their colours
        // Pairs of unit id and expected health. Unit 999 is missing from the list in its own case
        // because it has no record to look up.
        std::vector<std::pair<int, int>> hp;
        // Health of hero 11 before the action. One case starts at 0, so that a hit of 0 still
        // brings out the death line.
        int ownHp = 500;
    };
    const std::string skill = "Ayla<965>Slash";
    // Health is not clamped at zero: 500 with a loss of 600 is expected as -100. Health is reset
    // before each case, but reports and buffs pile up across them.
    const std::vector<Case> cases = {
        {"skill alone", action(11, 0, {}), {skill}, {{skill, kGreen}}, {{11, 500}}},
        {"self loss keeps the shooter's colour",
         action(11, -30, {}),
         {skill, "<960>30<961>"},
         {{skill, kGreen}, {"<960>30<961>", kGreen}},
         {{11, 470}}},
        {"self gain", action(31, 40, {}), {"Wolf<965>Slash", "<962>40<963>"},
         {{"Wolf<965>Slash", kOrange}, {"<962>40<963>", kOrange}}, {{31, 540}}},
        {"self death on its own line",
         action(11, -600, {}),
         {skill, "<960>600<961>", "Ayla<964>"},
         {{skill, kGreen}, {"<960>600<961>", kGreen}, {"Ayla<964>", kGreen}},
         {{11, -100}}},
        {"critical damage on one line",
         action(11, 0, {hit(31, -120, Hit::BIT_BAOJI)}),
         {skill, "Wolf<966>Wolf<969>120<970>"},
         {{skill, kGreen}, {"Wolf<966>Wolf<969>120<970>", kOrange}},
         {{31, 380}}},
        {"dodge, block and healing",
         action(31, 0, {hit(32, 0, Hit::BIT_SHANBI), hit(11, 50, Hit::BIT_GEDANG)}),
         {"Wolf<965>Slash", "Ogre<967>", "Ayla<968>Ayla<971>50<972>"},
         {{"Wolf<965>Slash", kOrange}, {"Ogre<967>", kOrange}, {"Ayla<968>Ayla<971>50<972>", kGreen}},
         {{32, 500}, {11, 550}}},
        {"a kill adds the death line",
         action(11, 0, {hit(31, -600)}),
         {skill, "Wolf<969>600<970>", "Wolf<973>"},
         {{skill, kGreen}, {"Wolf<969>600<970>", kOrange}, {"Wolf<973>", kOrange}},
         {{31, -100}}},
        {"an empty hit on a unit without record is kept but not shown",
         action(11, 0, {hit(999, 0)}),
         {skill, "", "999<973>"},
         {{skill, kGreen}, {"999<973>", kOrange}},
         {}},
        {"an equal line takes the side of the first: the own hero's death line comes out orange",
         action(31, 0, {hit(999, 0), hit(11, 0)}),
         {"Wolf<965>Slash", "", "999<973>", "", "Ayla<973>"},
         {{"Wolf<965>Slash", kOrange}, {"999<973>", kOrange}, {"Ayla<973>", kOrange}},
         {{11, 0}},
         0},
        {"buff going on and ending; a dead owner's buff is an empty line",
         action(11, 0, {hit(32, -600)}, {buff(31, 2), buff(11, 0), buff(32, 3)}),
         {skill, "Ogre<969>600<970>", "Ogre<973>", "Wolf (Burn:burns)<976>", "Ayla <974>(Burn:burns)<976>", ""},
         {{skill, kGreen},
          {"Ogre<969>600<970>", kOrange},
          {"Ogre<973>", kOrange},
          {"Wolf (Burn:burns)<976>", kOrange},
          {"Ayla <974>(Burn:burns)<976>", kGreen}},
         {{32, -100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Units may have been hurt or killed by the case before, and a dead unit changes the
        // lines, so all three start afresh.
        for (int id : {31, 32}) battle().resetHp(id, 500);
        battle().resetHp(11, c.ownHp);
        const size_t before = centre->reports().size();
        // The new lines are cut out by position, which works as long as the scene has dropped
        // nothing. The cases show 26 lines together, so a REPORT_KEEP below that would shift the
        // positions and break the comparison.
        const auto shownBefore = shown().size();
        centre->makeBattlefield(c.act);
        std::vector<std::string> kept(centre->reports().begin() + static_cast<long>(before), centre->reports().end());
        EXPECT_EQ(kept, c.kept);
        auto all = shown();
        EXPECT_EQ(std::vector<Line>(all.begin() + static_cast<long>(shownBefore), all.end()), c.shown);
        for (auto [id, hp] : c.hp) EXPECT_EQ(battle().getCondition(id)->hp, hp) << id;
    }
    // The buffs went on the items that have them, and the ended one came off.
    EXPECT_EQ(scene->buffDic().at(31).size(), 1u);
    // A missing entry and an empty list both count as removed. The count check comes first because
    // at() throws for a missing key.
    EXPECT_TRUE(!scene->buffDic().count(11) || scene->buffDic().at(11).empty());
}

// The pieces come from the text table in use, also one put in while a battle plays.
TEST_F(BattleReport, LinesTakeTheirPiecesFromTheTextTableInUse) {
    for (const std::string skillText : {"<965>", " uses ", " casts "}) {
        SCOPED_TRACE(skillText);
        if (skillText != "<965>") {
            // The old table is released before the new one is built. A plain assignment would
            // construct the new one first and run the old one's destructor afterwards, on top of
            // the new texts.
            texts.reset();
            texts = std::make_unique<testsupport::ScopedTexts>(
                std::initializer_list<std::pair<int32_t, std::string>>{{965, skillText}});
        }
        const size_t before = centre->reports().size();
        centre->makeBattlefield(action(11, 0, {}));
        // Stops here when no line was added, since the index below would then be past the end.
        ASSERT_EQ(centre->reports().size(), before + 1);
        EXPECT_EQ(centre->reports()[before], "Ayla" + skillText + "Slash");
    }
}

// Adds nine lines more than the scene keeps and compares the whole list after every one, so both
// the filling and the dropping phase are covered.
TEST_F(BattleReport, TheSceneShowsTheLatestLinesOldestFirst) {
    const size_t keep = MinorScene::REPORT_KEEP;
    std::vector<Line> expected;
    for (size_t i = 0; i < keep + 9; ++i) {
        // Each line has its own text and colour, and its length varies: i = 5 gives 5 % 3 * 20 =
        // 40 dots.
        const Line line{"line " + std::to_string(i) + std::string(i % 3 * 20, '.'), static_cast<uint32_t>(i)};
        scene->addReport(line.text, line.colour);
        expected.push_back(line);
        const size_t from = expected.size() > keep ? expected.size() - keep : 0;
        ASSERT_EQ(shown(), std::vector<Line>(expected.begin() + static_cast<long>(from), expected.end())) << i;
    }
}

// A tick can change the health, the maximum or both, and a change of the maximum is reported
// first. All its lines are white, whichever side the owner is on.
TEST_F(BattleReport, TicksChangeHealthAndMaximumAndReportInWhite) {
    struct Case {
        const char* name;
        model::BuffDamage tick;
        std::vector<std::string> lines;
        int hp, maxHp;
    };
    // After the leading 0 a tick gives owner, buff, health change and maximum change. {0, 31, 1,
    // -30, -50} therefore leaves 500 - 30 = 470 health and a maximum of 1000 - 50 = 950. A lowered
    // maximum is printed with its minus sign, damage without one.
    const std::vector<Case> cases = {
        {"maximum only", {0, 11, 1, 0, 100}, {"<951>100"}, 500, 1100},
        {"maximum down and damage",
         {0, 31, 1, -30, -50},
         {"<952>-50", "Wolf<953>(Burn:burns)<954>30<955>"},
         470,
         950},
        {"healing", {0, 11, 1, 20, 0}, {"Ayla<956>(Burn:burns)<957>20<958>"}, 520, 1000},
        {"a killing tick", {0, 32, 1, -700, 0}, {"Ogre<953>(Burn:burns)<954>700<955>", "Ogre<959>"}, -200, 1000},
        {"an unknown buff gives an empty description", {0, 31, 9, -5, 0}, {"Wolf<953><954>5<955>"}, 495, 1000},
        {"nothing at all", {0, 31, 1, 0, 0}, {""}, 500, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int id : {11, 31, 32}) {
            battle().resetHp(id, 500);
            battle().getCondition(id)->maxHp = 1000;
        }
        const size_t before = centre->reports().size();
        const size_t shownBefore = scene->reportLines().size();
        centre->makeBuffDamage(c.tick);
        EXPECT_EQ(std::vector<std::string>(centre->reports().begin() + static_cast<long>(before),
                                           centre->reports().end()),
                  c.lines);
        for (size_t i = shownBefore; i < scene->reportLines().size(); ++i)
            EXPECT_EQ(scene->reportLines()[i].colour, kWhite);
        // Unlike the empty lines of an action, the empty line of a tick without changes does reach
        // the scene: that case expects one more line there too.
        EXPECT_EQ(scene->reportLines().size() - shownBefore, c.lines.size());
        EXPECT_EQ(battle().getCondition(c.tick.ownerId)->hp, c.hp);
        EXPECT_EQ(battle().getCondition(c.tick.ownerId)->maxHp, c.maxHp);
    }
}

// The argument packs a team and a change into one int. Both halves must be read with their sign:
// unsigned, a change of -1 would add 65535 instead of taking 1 away.
TEST_F(BattleReport, AngerChangesReadTwoSignedHalves) {
    struct Case {
        int arg;
        double anger;
    };
    // The own team is 0; a model without a starting anger counts from 0.
    const std::vector<Case> cases = {
        {anger(0, 30), 30}, {anger(1, 50), 30},  {anger(-1, 50), 30}, {anger(0, -50), 0},
        {anger(0, 250), 250}, {anger(0, -1), 249}, {anger(0, -32768), 0},
    };
    // Anger is not reset between cases, so their order matters. It runs 30, stays 30 for teams 1
    // and -1, stops at 0 instead of -20, rises to 250, falls to 249 and stops at 0 again.
    for (const auto& c : cases) {
        centre->angerChange(c.arg);
        EXPECT_EQ(battle().teamAnger(), c.anger) << std::hex << c.arg;
    }
}

// Notices are handled when an action is played whose number is at least their own, not when the
// record is set.
TEST_F(BattleReport, NoticesWaitForTheFirstActionThatReachesThem) {
    // The actions stand at 100 and 300, the notices at 150, 100, 300 and 250. They are out of
    // order on purpose of the check: the one at 150 must not hold back the one at 100 behind it.
    auto r = record(1, {unit(31, kWolf, 500)}, {{100, 11}, {300, 11}}, {},
                    {{150, 2, anger(0, 40)}, {100, 2, anger(0, 10)}, {300, 1, 0}, {250, 2, anger(0, 5)}});
    battle().setBattleProcess(r);
    // Sets a known start, so the sums below come from the notices alone.
    battle().teamAnger(0);
    auto actions = battle().getBattleVectorCopy();
    centre->makeBattleNotify(*actions[0]);
    // Just the notice at 100 is due, which adds 10 and leaves three waiting.
    EXPECT_EQ(battle().teamAnger(), 10);
    EXPECT_EQ(r->g_otherNotice.size(), 3u);
    centre->makeBattleNotify(*actions[1]);
    // The second action reaches the rest: 10 + 40 + 5 = 55. The notice of type 1 adds no anger but
    // is removed as well.
    EXPECT_EQ(battle().teamAnger(), 55);
    EXPECT_TRUE(r->g_otherNotice.empty());  // the assist notice is handled once too
}

}  // namespace
}  // namespace battletest
