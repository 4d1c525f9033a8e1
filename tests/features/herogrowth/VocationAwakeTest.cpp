// Vocation awakening: the table's queries, the state the answers 1559, 1560 and
// 1561 leave with their bus event, and the requests' frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "features/herogrowth/Module/vocationAwake/controller/VocationAwakeCtr.h"
#include "features/herogrowth/Module/vocationAwake/model/VocationAwakeMgr.h"
#include "features/herogrowth/Module/vocationAwake/model/vo/VocationAwakeVo.h"
#include "net/Socket/vocationAwake/SCMD1559.h"
#include "net/Socket/vocationAwake/SCMD1560.h"
#include "net/Socket/vocationAwake/SCMD1560Info.h"
#include "net/Socket/vocationAwake/SCMD1561.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"

using namespace growthtest;
using common::Events::GameDispatcher;
using Module::vocationAwake::controller::VocationAwakeCtr;
using Module::vocationAwake::model::VocationAwakeMgr;
namespace awake = Socket::vocationAwake;

namespace {

// One skill entry in the order branch, skill, level, which is also the order shown() prints:
// skill(1, 11, 2) reads "1/11/2 ".
std::shared_ptr<awake::SCMD1560Info> skill(int awake, int id, int level) {
    auto s = std::make_shared<awake::SCMD1560Info>();
    s->a_awakeId = Socket::Int8(awake);
    s->b_skillId = Socket::Int8(id);
    s->c_level = Socket::Int8(level);
    return s;
}

// One hero's record: its id, the active branch and the learned skills. The same message is the
// whole body of a 1560 answer and one element of the 1561 list, so the tests use this helper for
// both.
std::shared_ptr<awake::SCMD1560> record(int merId, int awake, std::vector<std::shared_ptr<awake::SCMD1560Info>> skills) {
    auto r = std::make_shared<awake::SCMD1560>();
    r->b_merId = Socket::Int32(merId);
    r->a_awakeId = Socket::Int8(awake);
    r->c_vocationList = std::move(skills);
    return r;
}

std::shared_ptr<awake::SCMD1561> state(std::vector<std::shared_ptr<awake::SCMD1560>> records) {
    auto s = std::make_shared<awake::SCMD1561>();
    s->a_vocationList = std::move(records);
    return s;
}

// "awake/skill/level" of each skill, in order.
std::string shown(const std::vector<VocationAwakeMgr::Skill>& skills) {
    std::string out;
    for (const auto& s : skills)
        out += std::to_string(s->a_awakeId->value) + "/" + std::to_string(s->b_skillId->value) + "/" +
               std::to_string(s->c_level->value) + " ";
    return out;
}

// The fixture counts UPDATE_CURRENT_SELECT in raised. The tests use the count in two ways, as
// proof that a change was announced and as the condition that ends a wait.
class VocationAwake : public GrowthEnv {
protected:
    // The activation text is added to the base world's list instead of replacing it, so the texts
    // shared by the growth tests stay available. It is what turns the tip into "WarnTip:
    // Awakened".
    World world() const override {
        World w = GrowthEnv::world();
        w.texts.push_back({VocationAwakeCtr::TEXT_ACTIVATED, "Awakened"});
        return w;
    }
    void SetUp() override {
        GrowthEnv::SetUp();
        if (!ready()) return;
        // Skill 11 (career 2, branch 1) has five levels written out of order; skill 12
        // (career 2, branch 2) two; skill 13 belongs to career 3.
        std::string rows;
        // The skillId is the digit 9 set before the id, so skill 11 has skillId 911 and the two
        // numbers cannot be mistaken for each other in a check. The attribute value is text, which
        // lets one row carry a fraction.
        auto row = [&](int id, int career, int awake, int level, const char* attr = "3") {
            rows += R"(<item id=")" + std::to_string(id) + R"(" career=")" + std::to_string(career) +
                    R"(" awakeId=")" + std::to_string(awake) + R"(" level=")" + std::to_string(level) +
                    R"(" skillId="9)" + std::to_string(id) + R"(" skillName="S)" + std::to_string(id) +
                    R"(" attrName="att" attrValue=")" + attr +
                    R"(" propIId="7001" propINum="2" propIIId="0" propIINum="0" propIIIId="0" propIIINum="0" desc="d"/>)";
        };
        row(11, 2, 1, 3);
        row(11, 2, 1, 1, "2.7");
        row(12, 2, 2, 1);
        row(11, 2, 1, 5);
        row(13, 3, 1, 1);
        row(11, 2, 1, 2);
        row(12, 2, 2, 2);
        row(11, 2, 1, 4);
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + VocationAwakeMgr::FILE, "<root>" + rows + "</root>");
        subs += GameDispatcher::addNotify(VocationAwakeMgr::UPDATE_CURRENT_SELECT,
                                          runtime::Listener([this](common::Events::ParamEvent*) { ++raised; }));
    }
    void TearDown() override {
        // The listener captures this and writes to raised, so it is taken off while the fixture
        // and the dispatcher are still in place.
        subs.clear();
        GrowthEnv::TearDown();
    }
    VocationAwakeMgr& mgr() { return *VocationAwakeMgr::getInstance(); }

    runtime::Subscriptions subs;
    int raised = 0;
};

TEST_F(VocationAwake, TableQueries) {
    // Level 5 is neither the first nor the last row of skill 11, so the maximum has to come from
    // comparing rows. An id without rows gives 0.
    EXPECT_EQ(mgr().getMaxLvById(11), 5);
    EXPECT_EQ(mgr().getMaxLvById(12), 2);
    EXPECT_EQ(mgr().getMaxLvById(99), 0);
    auto levels = mgr().getArrById(11);
    std::string order;
    for (const auto& r : levels) order += std::to_string(r->level);
    EXPECT_EQ(order, "31524");  // table order
    auto first = mgr().getArrByIdAndLevel(11, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->skillId, 911);
    EXPECT_EQ(first->attrPoints(), 2);  // the fraction is dropped
    EXPECT_EQ(first->propINum, 2);
    EXPECT_EQ(mgr().getArrByIdAndLevel(11, 6), nullptr);
    EXPECT_EQ(mgr().getArrByIdAndLevel(13, 2), nullptr);
}

TEST_F(VocationAwake, AHeroWithoutStateSeesItsBranchAtLevelZero) {
    // No 1561 yet: a synthesised record, not stored.
    EXPECT_EQ(shown(mgr().getArrByMerIdAndAwakeId(5, 1, 2)), "1/11/0 ");
    // The arguments are hero, branch and career. Hero 5 need not exist in the hero store, as the
    // entries come from the table rows of that career and branch.
    EXPECT_EQ(shown(mgr().getArrByMerIdAndAwakeId(5, 2, 2)), "2/12/0 ");
    EXPECT_EQ(shown(mgr().getArrByMerIdAndAwakeId(5, 1, 3)), "1/13/0 ");
    EXPECT_EQ(shown(mgr().getArrByMerIdAndAwakeId(0, 1, 2)), "");  // hero 0: nothing made
    // The queries above left nothing behind: the hero still has no record.
    EXPECT_EQ(mgr().getCurrentVocationByMerId(5), nullptr);
    auto fresh = mgr().createScmd1560(5, 2);
    EXPECT_EQ(fresh->a_awakeId->value, 0);
    EXPECT_EQ(fresh->b_merId->value, 5);
    // Skill 11 has five rows and skill 12 two, yet each appears once at level 0. A career without
    // rows, such as 7, still gives a record, with an empty list.
    EXPECT_EQ(shown(fresh->c_vocationList), "1/11/0 2/12/0 ");
    EXPECT_TRUE(mgr().createScmd1560(5, 7)->c_vocationList.empty());
}

TEST_F(VocationAwake, LevelsOfAHeroOnRecord) {
    // Skill 12 stands under branch 1 here although the table puts it in branch 2. The answers
    // follow the hero's record, so branch 1 lists both 11 and 12.
    mgr().setVocationsInfo(state({record(7, 1, {skill(1, 11, 0), skill(1, 12, 3), skill(2, 13, 1)}),
                                  record(8, 2, {})}));
    struct Case {
        int merId, skillId, current, max;
    };
    for (const Case& c : {Case{7, 11, 0, 3}, Case{7, 12, 3, 3}, Case{7, 13, 1, 3}, Case{7, 99, 0, 3},
                          Case{8, 11, 0, 0}, Case{9, 11, 0, 0}}) {
        EXPECT_EQ(mgr().getSkillCurrentLvById(c.merId, c.skillId), c.current) << c.merId << "/" << c.skillId;
        // This maximum is the highest level among the hero's own skills, whatever skill was asked
        // about: levels 0, 3 and 1 give 3. A hero with an empty list or no record gives 0.
        EXPECT_EQ(mgr().getMaxLevelByMerId(c.merId), c.max) << c.merId;
    }
    EXPECT_EQ(shown(mgr().getArrByMerIdAndAwakeId(7, 1, 2)), "1/11/0 1/12/3 ");
    // A hero on record gets no synthesised entries, so a branch without learned skills is empty,
    // unlike for a hero without state.
    EXPECT_EQ(shown(mgr().getArrByMerIdAndAwakeId(7, 3, 2)), "");
}

TEST_F(VocationAwake, AnswersChangeTheStateAndAnnounceIt) {
    // The controller has to exist before the first answer arrives, because its instance puts the
    // handlers on. The variable itself is not used further.
    auto ctrl = VocationAwakeCtr::getInstance();
    // An answer takes effect when the loop delivers it, so the caller names a condition that
    // becomes true with that effect, and the helper turns the loop until then.
    auto answer = [&](uint16_t id, const std::shared_ptr<Socket::Message>& body, const std::function<bool()>& done) {
        session.peer().send(id, body);
        ASSERT_TRUE(turnUntil(done)) << id;
    };
    // Before any 1561 the changes are dropped, silently (frames come in order: the tip marks both).
    session.peer().send(1560, record(7, 1, {skill(1, 11, 1)}));
    auto lone = std::make_shared<awake::SCMD1559>();
    lone->a_merId = Socket::Int32(7);
    lone->b_awakeId = Socket::Int8(2);
    answer(1559, lone, [] { return !warning().empty(); });
    EXPECT_EQ(warning(), "WarnTip: Awakened");
    EXPECT_EQ(mgr().vocationsInfo(), nullptr);
    EXPECT_EQ(raised, 0);

    answer(1561, state({record(8, 1, {})}), [&] { return mgr().vocationsInfo() != nullptr; });
    // The first list had one record and this one has two, so the size tells when the second has
    // been taken in. The lists raise no event: raised is still 0 before the next answer.
    answer(1561, state({record(7, 1, {skill(1, 11, 2)}), record(8, 1, {})}),
           [&] { return mgr().vocationsInfo()->a_vocationList.size() == 2; });  // the second list replaces the first
    EXPECT_EQ(mgr().getSkillCurrentLvById(7, 11), 2);

    answer(1559, lone, [&] { return raised == 1; });
    EXPECT_EQ(mgr().getCurrentVocationByMerId(7)->a_awakeId->value, 2);
    lone->a_merId = Socket::Int32(9);  // no record: no change, no event
    // Nothing observable follows from this frame, so there is nothing to wait for. The 1560 sent
    // after it is the marker: once that has counted, a raised of exactly 2 shows that hero 9
    // caused no event.
    session.peer().send(1559, lone);
    // Two levellings of one hero leave one record with the second answer.
    answer(1560, record(7, 1, {skill(1, 11, 3)}), [&] { return raised >= 2; });
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(mgr().getCurrentVocationByMerId(9), nullptr);
    // The answer replaces the active branch as well as the skills, and the skills keep the order
    // of the message, here branch 2 before branch 1.
    answer(1560, record(7, 2, {skill(2, 12, 1), skill(1, 11, 3)}), [&] { return raised == 3; });
    ASSERT_EQ(mgr().vocationsInfo()->a_vocationList.size(), 2u);
    auto held = mgr().getCurrentVocationByMerId(7);
    EXPECT_EQ(held->a_awakeId->value, 2);
    EXPECT_EQ(shown(held->c_vocationList), "2/12/1 1/11/3 ");
    // A hero without a record is appended at the end.
    answer(1560, record(10, 1, {skill(1, 11, 1)}), [&] { return raised == 4; });
    EXPECT_EQ(mgr().vocationsInfo()->a_vocationList.back()->b_merId->value, 10);
}

TEST_F(VocationAwake, RequestsGoOutInWireOrder) {
    auto ctrl = VocationAwakeCtr::getInstance();
    // Drops what connecting and creating the controller may have sent, so the three frames below
    // are the three requests.
    sent();
    ctrl->toActive(1234, 2);
    ctrl->toUpdate(1234, 2, 11);
    ctrl->toGetVocationAwakeList();
    auto frames = sent();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].id, 1559);
    // 1234 is 4 * 256 + 210, so its four bytes are 00 00 04 D2, followed by the branch. The
    // levelling request adds the skill, 11 or 0B.
    EXPECT_EQ(frames[0].body, (std::vector<uint8_t>{0x00, 0x00, 0x04, 0xD2, 0x02}));
    EXPECT_EQ(frames[1].id, 1560);
    EXPECT_EQ(frames[1].body, (std::vector<uint8_t>{0x00, 0x00, 0x04, 0xD2, 0x02, 0x0B}));
    EXPECT_EQ(frames[2].id, 1561);
    EXPECT_TRUE(frames[2].body.empty());
}

TEST_F(VocationAwake, DisposingTheControllerTakesItsHandlersOff) {
    // The old controller goes first. If its handlers stayed, the single 1560 below would be heard
    // twice and raised would be 2.
    VocationAwakeCtr::getInstance()->disposeStatic();
    auto ctrl = VocationAwakeCtr::getInstance();  // a new one must hear each answer once
    // An empty list has to be set first, because without any list a 1560 is dropped and would
    // raise nothing to count.
    mgr().setVocationsInfo(state({}));
    session.peer().send(1560, record(7, 1, {}));
    // The 1560 leaves a list of one record, so a size of three can come from this frame alone.
    // Frames arrive in order, so the 1560 has been handled by then.
    session.peer().send(1561, state({record(1, 0, {}), record(2, 0, {}), record(3, 0, {})}));  // marks the end
    ASSERT_TRUE(turnUntil([&] { return mgr().vocationsInfo()->a_vocationList.size() == 3; }));
    EXPECT_EQ(raised, 1);
}

}  // namespace
