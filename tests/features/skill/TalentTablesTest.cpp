// The talent tables read from fixture files (first use, column quirks, repeated
// ids, file order) and the rule choosing the tree's attribute or skill side.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "features/skill/Module/skill/control/TalentController.h"
#include "features/skill/Module/skill/manager/Talentmanager.h"
#include "features/skill/Module/skill/vo/TalentAttr.h"
#include "features/skill/Module/skill/vo/TalentAttrGroup.h"
#include "features/skill/Module/skill/vo/TalentSkill.h"
#include "features/skill/Module/skill/vo/TalentXiuLian.h"
#include "net/Socket/yinglingCmd/SCMD1544AttrInfo.h"
#include "net/Socket/yinglingCmd/SCMD1544Info.h"
#include "net/Socket/yinglingCmd/SCMD1544SkillInfo.h"
#include "tests/support/FeatureStage.h"

using Module::skill::control::TalentController;
using Module::skill::manager::Talentmanager;

namespace {

// Writes small tables with deliberate oddities into the bundle. Each table is read at its first
// lookup, so writing them here, before a test calls tables(), is early enough, and a test can
// still remove a file beforehand.
class TalentTables : public testsupport::FeatureStage {
protected:
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        auto xml = [this](const std::string& file, const std::string& rows) {
            bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
        };
        // Id 9 appears twice, and ids 9 and 3 share skill 50 at level 2. This lets a test tell
        // file order from id order, and replacing a row from appending one.
        xml(Talentmanager::SKILL_FILE,
            R"(<item id="9" skillId="50" level="2" talentPoint="3" skillCD="1.5" desc="late" turn="2" turn_des="t"/>)"
            R"(<item id="3" skillId="50" level="2" desc="second"/>)"
            R"(<item id="4" skillId="50" level="1" desc="one"/>)"
            R"(<item id="9" skillId="50" level="2" desc="replaced"/>)");
        // The id and the level column differ on purpose in the first row, and the price column is
        // spelled in two ways across the two rows.
        xml(Talentmanager::XIULIAN_FILE,
            R"(<item id="5" level="7" needTime="600" timeDiscount="0.5" showSucessValue="0.07" ProPrice="12")"
            R"( sucessPrice="30" resetPrice="40" needTimeStr="10 min"/>)"
            R"(<item id="6" level="6" proPrice="99"/>)");
        xml(Talentmanager::YINGLING_FILE, R"(<item id="100" attrGroupId="7" name="Ayla"/>)");
        // The first state column has no number, so the columns are one behind the fields:
        // otherState fills otherState1, and otherState5 fills otherState6. The column otherState6
        // is not read.
        xml(Talentmanager::ATTR_GROUP_FILE,
            R"(<item id="7" attr1="11" attr6="16" otherState="a" otherState1="b" otherState2="c" otherState3="d")"
            R"( otherState4="e" otherState5="f" otherState6="never"/>)");
        xml(Talentmanager::ATTR_FILE, R"(<item id="11" attrName="Old" growValue="1.5"/>)"
                                      R"(<item id="11" attrName="Might" attrColor="3" growValue="2.5" icon="M"/>)");
    }
    void TearDown() override { FeatureStage::TearDown(); }

    Talentmanager& tables() { return *Talentmanager::getInstance(); }
};

TEST_F(TalentTables, RowsKeepTheirColumnsQuirks) {
    auto level = tables().getXiulianVoByLevel(5);  // by id, whatever the level column says
    ASSERT_TRUE(level);
    EXPECT_EQ(level->level, 7);
    EXPECT_EQ(level->proPrice, 12);
    EXPECT_DOUBLE_EQ(level->showSucessValue, 0.07);
    EXPECT_EQ(tables().getXiulianVoByLevel(6)->proPrice, 0);  // lower-case column is not the price
    EXPECT_EQ(tables().getCDByLevel(5), 600);
    EXPECT_EQ(tables().getCDStrByLevel(5), "10 min");
    // For a level without a row the two shortcuts give 0 and an empty text, while the row lookup
    // itself gives null, so its callers have to check.
    EXPECT_EQ(tables().getCDByLevel(8), 0);
    EXPECT_EQ(tables().getCDStrByLevel(8), "");
    // One row has 7 in its level column, but no row has the id 7.
    EXPECT_EQ(tables().getXiulianVoByLevel(7), nullptr);

    auto group = tables().getGroupVOByMainId(100);
    // Two lookups in a row: hero 100 leads to group id 7, and that id to the group. An unknown
    // hero gives id 0 and a null group.
    ASSERT_TRUE(group);
    EXPECT_EQ(group->attrAt(1), 11);
    EXPECT_EQ(group->attrAt(6), 16);
    // There are six attribute places; a position past them gives 0 instead of failing.
    EXPECT_EQ(group->attrAt(7), 0);
    const std::vector<std::string> states{group->otherState1, group->otherState2, group->otherState3,
                                          group->otherState4, group->otherState5, group->otherState6};
    EXPECT_EQ(states, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(tables().getAttrGroupIdBymainId(101), 0);
    EXPECT_EQ(tables().getGroupVOByMainId(101), nullptr);

    auto attr = tables().getAttrVoById(11);
    ASSERT_TRUE(attr);
    EXPECT_EQ(attr->attrName, "Might");  // the later row of an id wins
    EXPECT_DOUBLE_EQ(attr->growValue, 2.5);
}

TEST_F(TalentTables, SkillRowsAreSearchedInFileOrder) {
    // Id 9 comes first in the file and its later row replaces it in place.
    auto row = tables().getTalentSkillVobySkillIdAndLv(50, 2);
    ASSERT_TRUE(row);
    // Keeping the place of the first id 9 matters: were the later row moved to the end, the row
    // with id 3 would be found first and give "second".
    EXPECT_EQ(row->desc, "replaced");
    EXPECT_EQ(tables().getTalentSkillVobySkillIdAndLv(50, 1)->desc, "one");
    EXPECT_EQ(tables().getTalentSkillVobySkillIdAndLv(50, 3), nullptr);
    EXPECT_EQ(tables().getTalentSkillVobySkillIdAndLv(51, 1), nullptr);
}

TEST_F(TalentTables, EachTableIsReadOnceAndAMissingOneFindsNothing) {
    // Has to happen before the first lookup, because a table that has been read is not opened
    // again.
    std::filesystem::remove(bundle.path() + "/" + Config::ConfigManager::CONFIG_DATA_PATH + Talentmanager::YINGLING_FILE);
    EXPECT_EQ(tables().getAttrGroupIdBymainId(100), 0);
    // The attempt counts although the file is missing.
    EXPECT_EQ(tables().filesRead(), 1);
    tables().getAttrVoById(11);
    tables().getAttrVoById(11);
    tables().getAttrVoById(12);
    // The three attribute lookups add one read in all. Neither a repeated id nor the unknown id 12
    // opens the file again.
    EXPECT_EQ(tables().filesRead(), 2);
}

// Attribute levels, skill levels, talent points: the side and the finished flag.
struct Side {
    std::vector<int> attrs;
    std::vector<int> skills;
    int points;
    bool attrSide;
    bool finished;
};

// Needs no stage or tables, since the rule works on the record alone. The manager is shared, so it
// is reset after each case to keep the finished flag from reaching the next one.
class TalentSide : public ::testing::TestWithParam<Side> {
protected:
    void TearDown() override { Talentmanager::resetInstance(); }
};

TEST_P(TalentSide, FollowsTheLowestAttributeAndTheSkillTotal) {
    const auto& c = GetParam();
    Socket::yinglingCmd::SCMD1544Info record;
    // A new record may come with entries of its own, so both lists are emptied to hold exactly the
    // levels of the case, including none at all.
    record.b_attrList.clear();
    record.c_skillList.clear();
    for (size_t i = 0; i < c.attrs.size(); ++i) {
        auto a = std::make_shared<Socket::yinglingCmd::SCMD1544AttrInfo>();
        a->a_attrIndex = Socket::Int8(static_cast<int32_t>(i + 1));
        a->b_attrLevel = Socket::Int8(c.attrs[i]);
        record.b_attrList.push_back(a);
    }
    for (size_t i = 0; i < c.skills.size(); ++i) {
        auto s = std::make_shared<Socket::yinglingCmd::SCMD1544SkillInfo>();
        s->a_skillIndex = Socket::Int8(static_cast<int32_t>(i + 7));
        s->b_skillLevel = Socket::Int8(c.skills[i]);
        record.c_skillList.push_back(s);
    }
    record.f_talenPoint = Socket::Int8(c.points);
    auto& manager = *Talentmanager::getInstance();
    // Set to true first, so that an expected false shows that the call itself cleared the flag.
    manager.someOneHasFinished = true;
    EXPECT_EQ(manager.isAttrShowFor(&record), c.attrSide);
    EXPECT_EQ(manager.someOneHasFinished, c.finished);
}

// The skill side shows while the skill total is below the lowest attribute level: at 3 a total of
// 2 shows it, and a total of 3 goes back to the attributes. With all attributes at 10 it stays on
// the skill side even at a total of 12. That case is finished without free points, but not with 10
// of them, nor at a total of 9. Empty lists fall back to the attribute side.
INSTANTIATE_TEST_SUITE_P(Cases, TalentSide,
                         ::testing::Values(Side{{0, 0, 0, 0, 0, 0}, {0, 0, 0}, 0, true, false},
                                           Side{{3, 3, 3, 3, 3, 3}, {1, 1, 0}, 0, false, false},
                                           Side{{3, 3, 3, 3, 3, 3}, {1, 1, 1}, 0, true, false},
                                           Side{{4, 4, 3, 3, 3, 3}, {9, 9, 9}, 0, true, false},
                                           Side{{3, 4, 4, 4, 4, 4}, {1, 1, 0}, 0, false, false},
                                           Side{{3, 4, 4, 4, 4, 4}, {1, 1, 1}, 0, true, false},
                                           Side{{9, 9, 9, 9, 9, 9}, {5, 5, 5}, 0, true, false},
                                           Side{{10, 10, 10, 10, 10, 10}, {4, 4, 4}, 0, false, true},
                                           Side{{10, 10, 10, 10, 10, 10}, {4, 4, 4}, 10, false, false},
                                           Side{{10, 10, 10, 10, 10, 10}, {3, 3, 3}, 0, false, false},
                                           Side{{}, {}, 0, true, false}));

}  // namespace
