// The hero windows drawn by the headless GPU context over the generated sample
// bundle (layouts, "main" atlas, heads, hero, bond and skill tables, texts),
// with the sample player's heroes and the other player as the local server's
// answer files hold them: the details window's skill and bond pages, the bonds
// window and another player's line-up. VELMORA_SCREENS=<folder> writes them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"
#include "features/hero/Module/YingLingNew/YLMate/controller/YLMateCtrl.h"
#include "features/hero/Module/YingLingNew/YLMate/manager/YLMateMgr.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateItem.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateView.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/controller/YLSeeOtherCtrl.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/manager/YLSeeOtherMgr.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/view/YLSeeOtherView.h"
#include "features/hero/Module/YingLingNew/Ziliao/controller/YLZiLiaoCtrl.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoEquip.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoList.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoMain.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoSkill.h"
#include "features/hero/Module/YingLingNew/common/YLSMercView.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1501Skill.h"
#include "net/Socket/yinglingCmd/SCMD1501SkillLevel.h"
#include "net/Socket/yinglingCmd/SCMD1540.h"
#include "platform/runtime/lang/JSON.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/features/hero/support/HeroEnv.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"

namespace herowindowstest {
namespace {

using runtime::Value;
namespace YL = Module::YingLingNew;
namespace cmd = Socket::yinglingCmd;

// Reads a file below the source folder in one go. A file that cannot be opened gives an empty text
// and no failure here, so a wrong path shows up only when the caller parses the text or looks
// something up in it.
std::string readSource(const std::string& file) {
    std::ifstream in(testsupport::sourceDir() + "/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string sampleData(const std::string& file) { return readSource("tools/samplebundle/data/" + file); }

// The first reply with this id among the hero pages' answers.
Value reply(int32_t id) {
    // The answers file is read and parsed again on each call, which keeps the tests free of shared
    // state. Answers are searched in file order and their replies in turn, so an earlier reply
    // hides a later one with the same id.
    const Value answers = runtime::JSON::parse(readSource("features/hero/sample/answers.json")).get("answers");
    for (size_t a = 0; a < answers.length(); ++a) {
        const Value replies = answers.at(a).get("replies");
        for (size_t r = 0; r < replies.length(); ++r)
            if (replies.at(r).get("id").toInt() == id) return replies.at(r).get("body");
    }
    // A fatal assertion needs a function returning void, so this records a failure and hands back
    // an empty object. The test fails but goes on running.
    ADD_FAILURE() << "no reply " << id << " in the hero answers";
    return Value::object({});
}

// Builds one entry of the hero list from its JSON object, whose keys have the same names as the
// message's fields. Fields not named here keep the message's defaults, so a window that reads
// another one needs it added here.
std::shared_ptr<cmd::SCMD1500Info> baseOf(const Value& v) {
    auto m = std::make_shared<cmd::SCMD1500Info>();
    m->a_mercId = static_cast<uint32_t>(v.get("a_mercId").toInt());
    // The plain integer goes into a narrower message type, so the numbers in the sample have to
    // fit 16 bits, or 8 bits where Int8 is used.
    m->b_mercCfgId = Socket::Int16(v.get("b_mercCfgId").toInt());
    m->c_lv = Socket::Int16(v.get("c_lv").toInt());
    m->d_chuzhan = Socket::Int8(v.get("d_chuzhan").toInt());
    m->e_pos = Socket::Int16(v.get("e_pos").toInt());
    m->h_lock = Socket::Int8(v.get("h_lock").toInt());
    m->i_advan_lv = Socket::Int8(v.get("i_advan_lv").toInt());
    return m;
}

// Builds one hero's stats in the same way as baseOf, with the two skill lists added at the end.
std::shared_ptr<cmd::SCMD1501Info> statsOf(const Value& v) {
    auto m = std::make_shared<cmd::SCMD1501Info>();
    m->a_mercId = static_cast<uint32_t>(v.get("a_mercId").toInt());
    m->b_mercCfgId = Socket::Int16(v.get("b_mercCfgId").toInt());
    m->d_hp = v.get("d_hp").toInt();
    m->e_maxHp = v.get("e_maxHp").toInt();
    m->h_att = v.get("h_att").toInt();
    m->i_def = v.get("i_def").toInt();
    m->j_str = Socket::Int16(v.get("j_str").toInt());
    m->k_int = Socket::Int16(v.get("k_int").toInt());
    m->l_aig = Socket::Int16(v.get("l_aig").toInt());
    m->r_lead_skill = Socket::Int16(v.get("r_lead_skill").toInt());
    m->s_aoyi_skill = Socket::Int16(v.get("s_aoyi_skill").toInt());
    // Skills and their levels are two separate lists. A level names its skill by a_skillId and not
    // by its place, so each list is walked over its own length.
    const Value skills = v.get("o_skill"), levels = v.get("p_skills_level");
    for (size_t i = 0; i < skills.length(); ++i) {
        // The message holds pointers, so each turn makes a new object. One object reused for all
        // turns would leave every entry showing the last skill.
        auto skill = std::make_shared<cmd::SCMD1501Skill>();
        skill->a_skillId = Socket::Int16(skills.at(i).get("a_skillId").toInt());
        m->o_skill.push_back(skill);
    }
    for (size_t i = 0; i < levels.length(); ++i) {
        auto level = std::make_shared<cmd::SCMD1501SkillLevel>();
        level->a_skillId = Socket::Int16(levels.at(i).get("a_skillId").toInt());
        level->b_level = Socket::Int16(levels.at(i).get("b_level").toInt());
        m->p_skills_level.push_back(level);
    }
    return m;
}

// Fixture for the pictures: it sets up the sample world, feeds the server's answers straight into
// the hero controller and steps time by hand, so a test only has to open its window and take the
// picture.
class HeroWindowsPicture : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x181C28;
        // All three layers are put on the stage, so whatever a window places on any of them
        // belongs to the tree that is drawn.
        w.uiLayer = w.topLayer = w.tipsLayer = Layer::OnStage;
        // The answers come from files through direct handler calls, so no test here needs a reply
        // over a connection.
        w.silentSocket = true;
        // The main window's atlas, which the game holds from the main screen on.
        w.atlases = {{YL::Ziliao::view::YLZiliaoMain::ATLAS, "Assets/Ui/main/main"}};
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        // When the base fixture did not get ready, the rest of the setup is left out, since it
        // builds on that world.
        if (!ready()) return;
        // The skill tables go in before any test opens a window, so the skill page finds its rows
        // from the first frame on.
        installSkillRows();
        Config::AccountInfo::level = 12;
        // The sample player's heroes, as the server answers the hero list: stats first.
        auto controller = YL::Start::controller::YLStartController::getInstance();
        // Reply 1500 is the hero list and 1501 the stats. Both are read first and then handled in
        // the opposite order.
        const Value heroes = reply(1500), stats = reply(1501);
        auto statsList = std::make_shared<cmd::SCMD1501>();
        for (size_t i = 0; i < stats.get("a_mercList").length(); ++i)
            statsList->a_mercList.push_back(statsOf(stats.get("a_mercList").at(i)));
        // The stats have to be handed over before the list below. Swapping the two calls would no
        // longer follow the order in which the server answers.
        controller->handler1501(statsList);
        auto baseList = std::make_shared<cmd::SCMD1500>();
        for (size_t i = 0; i < heroes.get("a_mercList").length(); ++i)
            baseList->a_mercList.push_back(baseOf(heroes.get("a_mercList").at(i)));
        controller->handler1500(baseList);
    }
    // The skill page's rows from the sample's skill tables (the game installs the battle's skill manager).
    static void installSkillRows() {
        using YL::Ziliao::view::YLZiliaoSkill;
        // The map is shared because the lookup made from it is called long after this function has
        // returned.
        auto skills = std::make_shared<std::map<int32_t, YLZiliaoSkill::SkillLine>>();
        const Value rows = runtime::JSON::parse(sampleData("tables/skillMain.json")).get("rows");
        for (size_t i = 0; i < rows.length(); ++i) {
            const Value row = rows.at(i);
            // The id is both the key and the first field of the row, so a row repeated further
            // down the table replaces the earlier one.
            const int32_t id = row.get("id").toInt();
            (*skills)[id] = {id, 0, row.get("skillName").toString(), row.get("des").toString(),
                             row.get("quality").toInt(), row.get("cd").toNumber()};
        }
        auto leaders = std::make_shared<std::map<int32_t, YLZiliaoSkill::SkillLine>>();
        // The leader rows are the direct children of the XML root. An attribute that is missing
        // reads as 0 or as an empty text in pugixml, and the last field, filled from cd in the
        // other table, is set to 0 here.
        auto table = runtime::XML::parse(sampleData("tables/leader_skill.xml"));
        for (pugi::xml_node row : table->root().children()) {
            const int32_t id = row.attribute("id").as_int();
            (*leaders)[id] = {id, 0, row.attribute("name").value(), row.attribute("des").value(),
                              row.attribute("quality").as_int(), 0};
        }
        // Turns a map into a lookup function. The inner lambda captures the shared pointer by
        // value and so keeps the rows alive for as long as the function exists.
        auto lookup = [](std::shared_ptr<std::map<int32_t, YLZiliaoSkill::SkillLine>> lines) {
            return [lines](int32_t id) -> std::optional<YLZiliaoSkill::SkillLine> {
                auto it = lines->find(id);
                // An unknown id gives an empty optional. Indexing with [] would instead add a
                // blank row to the shared map and return it as if it were a skill.
                if (it == lines->end()) return std::nullopt;
                return it->second;
            };
        };
        auto tables = std::make_shared<herotest::SkillTables>();
        tables->main = lookup(skills);
        tables->leader = lookup(leaders);
        herotest::provideSkillTables(tables);
    }
    // Frames and loop turns until `done`, the clock moving with them.
    bool settle(const std::function<bool()>& done) {
        // The condition is tested after each step, so the frame that fulfils it has already run.
        // The result is handed on, and callers have to check it to notice that the wait ended
        // without success.
        return testsupport::runLoopUntil([&] {
            // A frame of 1/30 s lasts about 33.3 ms. Stepping the clock by 34 whole milliseconds
            // keeps it from falling behind the engine.
            clock->advance(34);
            engine().advanceTime(1.0 / 30);
            return done();
        });
    }
    // More frames until every picture load has come in, then the stage's picture.
    void settleAndShoot(const std::string& name) { FeatureStage::settleAndShoot(*clock, name); }
    // A line-up window on the stage, as the content area shows it.
    template <class View>
    std::shared_ptr<View> shown() {
        // The view is made and waited for while it is still off the stage. It needs its own skin
        // and that of slot 10 before it is shown, and the null checks run from left to right
        // because both arrive late.
        auto view = std::make_shared<View>();
        EXPECT_TRUE(settle([&] { return view->skin() && view->slot(10) && view->slot(10)->skin(); }));
        // The view joins the stage first, then leaves the pool and then becomes active. Keep this
        // order, which is the one the content area uses. Whoever calls shown() has to take the
        // view off the stage and dispose of it.
        stage().addChild(view);
        view->OnGetFromPool();
        view->onActive();
        return view;
    }

    // Being a member, the manual clock is in place before SetUp runs and stays until after
    // TearDown, so the whole test runs on the time that settle advances.
    runtime::ScopedManualClock clock;
};

}  // namespace

TEST_F(HeroWindowsPicture, DetailsWindowSkillAndBondPages) {
    auto ctrl = YL::Ziliao::controller::YLZiLiaoCtrl::getInstance();
    // Choosing the hero is the only step before the wait, and the window is then polled from the
    // controller until it appears.
    YL::Ziliao::model::YLZiLiaoManager::getInstance()->setCurMecrId(1);  // the Warden of line-up 1
    // Each link of this chain can still be null while the window loads, so each is tested before
    // the next is used. The last condition waits for the list cell at index 1, without which the
    // picture would lack its list.
    ASSERT_TRUE(settle([&] {
        auto main = ctrl->window();
        return main && main->skin() && main->skillPage() && main->skillPage()->mercView() &&
               main->skillPage()->mercView()->skin() && main->list()->getCellAt(1);
    }));
    settleAndShoot("hero-details-skills");
    // The same window switches to its bond page. The pictures of that page may still have to load,
    // so it settles once more before the second shot.
    ctrl->window()->select2();
    settleAndShoot("hero-details-bonds");
}

TEST_F(HeroWindowsPicture, BondsWindow) {
    auto mate = shown<YL::YLMate::view::YLMateView>();
    // Without a bond the window would still draw, and the picture would show nothing of what it is
    // meant to show. The assertion ends the test before such a picture is taken.
    ASSERT_FALSE(mate->combos().empty()) << "the sample line-up has a bond in force";
    settleAndShoot("hero-bonds-window");
    // Undoes what shown() did: the view leaves the stage first, so it is no longer part of the
    // drawn tree when it is disposed of.
    mate->removeFromParent();
    mate->dispose();
}

TEST_F(HeroWindowsPicture, AnotherPlayersLineUp) {
    const Value body = reply(1540);
    // The other player's heroes come in one message that carries the list, the stats and the
    // totals, so the same two builders serve for both lists.
    auto answer = std::make_shared<cmd::SCMD1540>();
    for (size_t i = 0; i < body.get("a_mercList").length(); ++i)
        answer->a_mercList.push_back(baseOf(body.get("a_mercList").at(i)));
    for (size_t i = 0; i < body.get("b_exList").length(); ++i)
        answer->b_exList.push_back(statsOf(body.get("b_exList").at(i)));
    answer->c_point = body.get("c_point").toInt();
    answer->d_cost = Socket::Int16(body.get("d_cost").toInt());
    answer->e_tot_cost = Socket::Int16(body.get("e_tot_cost").toInt());
    answer->f_name = body.get("f_name").toString();
    // The answer has to be handled before the view is made in the next statement, so that the
    // window finds the other player's heroes when it becomes active.
    YL::YLSeeOther::controller::YLSeeOtherCtrl::getInstance()->handle1540(answer);
    auto other = shown<YL::YLSeeOther::view::YLSeeOtherView>();
    // This check is not fatal, so a wrong number of bonds fails the test but the picture is still
    // taken and can show what is missing.
    EXPECT_GE(other->combos().size(), 2u);
    settleAndShoot("hero-other-line-up");
    other->removeFromParent();
    other->dispose();
}

}  // namespace herowindowstest
