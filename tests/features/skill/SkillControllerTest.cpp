// The skills controller and the hero skill manager: the offer requests byte for
// byte, the stored offer state, a skill's talent levels from the table, and the
// talent point and ticket counts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "core/Config/ConfigManager.h"
#include "features/skill/Module/skill/SkillAnswers.h"
#include "features/skill/Module/skill/SkillEvent.h"
#include "features/skill/Module/skill/control/SkillCtrl.h"
#include "features/skill/Module/skill/manager/TSkillMgr.h"
#include "features/skill/Module/skill/manager/Talentmanager.h"
#include "features/skill/Module/skill/vo/ExtraSkillVo.h"
#include "features/skill/Module/skill/vo/TalentSkillVo.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/yinglingCmd/SCMD1530.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ServerSession.h"

using Module::skill::control::SkillCtrl;
using Module::skill::manager::TSkillMgr;
using runtime::Value;

namespace {

constexpr int32_t BLADE = 300;  // base cd 4; talent levels 1 (cd 0), 2 (cd 3.5), 3 (cd 0)
constexpr int32_t BARE = 301;   // base row only

// Holds the controller for the length of a test, on a stage with two small skill tables and a
// connected peer.
class SkillControl : public testsupport::FeatureStage {
protected:
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        // The rows for skill 300 come in the order 1, 3, 2, so a result that relied on file order
        // instead of the level would show up. The row for 3000 checks that ids are compared whole:
        // it must not count towards 300.
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + Module::skill::manager::Talentmanager::SKILL_FILE,
                     R"(<root><item id="1" skillId="300" level="1" talentPoint="5" desc="one"/>)"
                     R"(<item id="2" skillId="300" level="3" talentPoint="9" desc="three"/>)"
                     R"(<item id="3" skillId="3000" level="1" talentPoint="1"/>)"
                     R"(<item id="4" skillId="300" level="2" talentPoint="7" skillCD="3.5" desc="two" turn="3" turn_des="thrice"/></root>)");
        // BARE appears here but not in the talent table, so it stands for a skill that cannot be
        // levelled.
        bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + GameBase::SkillMgr::Model::SkillMgr::SKILL_MAIN_FILE,
                     amf3Table({Value::object({{"id", BLADE}, {"skillName", "Blade"}, {"des", "cuts"}, {"cd", 4}}),
                                Value::object({{"id", BARE}, {"skillName", "Bare"}, {"des", "plain"}, {"cd", 2}})},
                               "id"));
        ASSERT_TRUE(session.connect());
        // Fetched after the tables are written and the connection stands, so the controller finds
        // both.
        ctrl = SkillCtrl::getInstance();
    }
    void TearDown() override {
        // Let go before the base class takes the stage down, so the fixture does not keep the
        // controller alive past it.
        ctrl.reset();
        FeatureStage::TearDown();
    }

    testsupport::ServerSession session;
    std::shared_ptr<SkillCtrl> ctrl;
};

TEST_F(SkillControl, OfferRequestsGoOutByteForByte) {
    ctrl->reqeustSkillInfo();
    ctrl->refreshAoyi(1);
    ctrl->refreshLead(0);
    ctrl->learnAoyi(0x01020304);
    ctrl->learnLead(12);
    const auto frames = session.takeSent();
    // The refresh flags take one byte and the learn ids four, high byte first: 0x01020304 becomes
    // 1, 2, 3, 4 and 12 becomes 0, 0, 0, 12. The information request has an empty body.
    const std::vector<std::pair<uint16_t, std::vector<uint8_t>>> want{
        {1530, {}}, {1531, {1}}, {1532, {0}}, {1533, {1, 2, 3, 4}}, {1534, {0, 0, 0, 12}}};
    // Fatal on purpose of the loop below, which indexes frames by the size of want.
    ASSERT_EQ(frames.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(frames[i].id, want[i].first) << i;
        EXPECT_EQ(frames[i].body, want[i].second) << i;
    }
}

TEST_F(SkillControl, TheOfferStateIsStoredAndAnnounced) {
    int told = 0;
    // The subscription is kept in a local, so the listener lasts until the test ends and can refer
    // to told.
    auto sub = common::Events::GameDispatcher::addNotify(Module::skill::SkillEvent::SKILL_INFO_CHANGE,
                                                         runtime::Listener([&told] { ++told; }));
    auto state = std::make_shared<Socket::yinglingCmd::SCMD1530>();
    state->a_aoyi_times = Socket::Int8(2);
    state->c_aoyi_id = Socket::Int16(77);
    session.peer().send(1530, state);
    // Waits for the announcement rather than for the stored state, so the checks below also show
    // that the state is in place by the time listeners have been told.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return told > 0; }));
    auto stored = TSkillMgr::getInstance()->cmd;
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->a_aoyi_times->value, 2);
    EXPECT_EQ(stored->c_aoyi_id->value, 77);
}

TEST_F(SkillControl, TalentLevelsOfASkill) {
    auto& skills = *TSkillMgr::getInstance();
    const auto& levels = skills.getSkillsBySkillId(BLADE);
    // Compares addresses: a second look-up must hand out the same container, not a rebuilt copy.
    EXPECT_EQ(&skills.getSkillsBySkillId(BLADE), &levels);
    ASSERT_EQ(levels.size(), 3u);
    // The key is the level, not the position or the row id. Level 3 comes from the row with id 2,
    // whose talentPoint is 9.
    EXPECT_EQ(levels.at(3)->cost, 9);
    EXPECT_EQ(levels.at(3)->id, BLADE);  // the skill id, not the row id
    EXPECT_TRUE(skills.getSkillsBySkillId(BARE).empty());

    // The fields after found matter just when found is true; the other rows fill them with zeros.
    struct Case {
        int32_t skill, level;
        bool found;
        int32_t gotLevel, maxLevel, cost;
        double cd;
        const char* des;
    };
    // cost is the price of the next level. At level 0 it is 5 from the level 1 row, at level 2 it
    // is 9 from the level 3 row, and at level 3 it is -1 because nothing follows. Level 0 takes
    // its text and cool-down from the base skill, here "cuts" and 4. A level beyond the last one
    // gives null.
    const std::vector<Case> cases{
        {BLADE, 0, true, 0, 3, 5, 4, "cuts"},
        {BLADE, 2, true, 2, 3, 9, 3.5, "two"},
        {BLADE, 3, true, 3, 3, -1, 4, "three"},  // a row without a cool-down takes the base skill's
        {BLADE, 4, false, 0, 0, 0, 0, ""},
        {BARE, 0, true, 0, 0, -1, 2, "plain"},
        {BARE, 1, false, 0, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.skill) + " at " + std::to_string(c.level));
        auto v = skills.getExtraSkillVo(c.skill, c.level);
        // Null is checked against the expectation first, so the continue below skips just those
        // cases where null is right.
        ASSERT_EQ(v != nullptr, c.found);
        if (!v) continue;
        EXPECT_EQ(v->level, c.gotLevel);
        EXPECT_EQ(v->maxLevel(), c.maxLevel);
        EXPECT_EQ(v->cost(), c.cost);
        EXPECT_DOUBLE_EQ(v->cd(), c.cd);
        // An unset description would read "none" and fail, as no case expects that text.
        EXPECT_EQ(v->des().value_or("none"), c.des);
        EXPECT_EQ(v->name(), c.skill == BLADE ? "Blade" : "Bare");
    }
    // Skill -1 yields an object rather than null, unlike a missing level: its id and maximum level
    // are -1 and its description is unset.
    auto none = skills.getExtraSkillVo(-1, 0);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->id, -1);
    EXPECT_EQ(none->level, 0);
    EXPECT_FALSE(none->_des);
    EXPECT_EQ(none->maxLevel(), -1);
}

TEST_F(SkillControl, OtherScreensGetTheTalentRows) {
    // This answer joins two tables: the name comes from the base skill, the text and cool-down
    // from the level 2 row.
    Module::skill::SkillRowsTalentAnswers details;
    auto line = details.extraSkill(BLADE, 2);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->name, "Blade");
    EXPECT_EQ(line->des, "two");
    EXPECT_EQ(line->level, 2);
    EXPECT_DOUBLE_EQ(line->cd, 3.5);
    EXPECT_FALSE(details.extraSkill(BLADE, 4));

    Module::skill::MinorSceneTalentAnswers battle;
    auto row = battle.talentRow(BLADE, 2);
    ASSERT_TRUE(row);
    // The level 2 row is the one that sets turn and turn_des, so these values prove that the right
    // row was picked.
    EXPECT_EQ(row->turn, 3);
    EXPECT_EQ(row->turn_des, "thrice");
    EXPECT_FALSE(battle.talentRow(BLADE, 9));
}

TEST_F(SkillControl, TalentPointsAndTicketsDecideTheNewPointMark) {
    // The count rises from 2 to 3, which reports a new point, yet the number stays hidden until
    // levelUp() is called.
    ctrl->countTalent(2);
    ctrl->countTalent(3);
    EXPECT_TRUE(ctrl->hasNewPoint());
    EXPECT_FALSE(ctrl->isShowTalentNum());
    ctrl->levelUp();
    EXPECT_TRUE(ctrl->isShowTalentNum());
    EXPECT_TRUE(ctrl->processed());
    // Counting 3 again after the level-up is no gain, so no new point is reported although three
    // are left.
    ctrl->countTalent(3);
    EXPECT_FALSE(ctrl->hasNewPoint());
    EXPECT_EQ(ctrl->leftTalent(), 3);

    ctrl->disableTalentNum();
    // The tickets go from 2 to 1 and the mark is on afterwards. Further down a rise from 1 to 5
    // leaves it off.
    ctrl->countTicket(2);
    ctrl->countTicket(1);
    EXPECT_TRUE(ctrl->processed());
    EXPECT_TRUE(ctrl->isShowTalentNum());
    ctrl->disableTalentNum();
    ctrl->countTicket(5);
    EXPECT_EQ(ctrl->leftTicket(), 5);
    EXPECT_FALSE(ctrl->isShowTalentNum());
    // With notUpdate set, a fall from 5 to 4 does not bring the mark back, although the count did
    // drop.
    ctrl->notUpdate = true;
    ctrl->countTicket(4);
    EXPECT_FALSE(ctrl->isShowTalentNum());
}

}  // namespace
