#include "tests/features/hero/support/DetailsEnv.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoSkill.h"
#include "net/Socket/yinglingCmd/CCMD1548.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "tests/features/hero/support/HeroEnv.h"
#include "tests/support/LogLines.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"

namespace detailstest {

using Module::YingLingNew::Start::model::YLStartManager;
using Module::YingLingNew::Ziliao::view::YLZiliaoSkill;
using runtime::Value;

namespace {

// Styles the sample layouts name, on the fixture atlas's skins.
const char* const kCss = R"(<css>
  <textFormat name="normal" font="Verdana" size="14" color="0x3A2008" align="center"/>
  <component name="Button">
    <style name="button" upSkin="Button_upSkin" downSkin="Button_downSkin" rect="10,10,10,10" textFormat="normal"/>
    <style name="ButtonDark" upSkin="Button_upSkin" downSkin="Button_downSkin" rect="10,10,10,10" textFormat="normal"/>
  </component>
  <component name="Canvas">
    <canvas name="Canvas0" skin="CanvasSkin" rect=""/>
    <canvas name="Canvas2" skin="frame_untrimmed" rect="10,10,10,10"/>
    <canvas name="Canvas11" skin="Canvas48" rect=""/><canvas name="Canvas_frame5" skin="Canvas48" rect=""/>
    <canvas name="Canvas12" skin="frame_untrimmed" rect="10,10,10,10"/><canvas name="Canvas_frame3" skin="frame_untrimmed" rect="10,10,10,10"/>
    <canvas name="Canvas59" skin="Canvas48" rect=""/>
  </component>
</css>)";

// Rows 1 to 3 are one combo, A, at stars 3, 5 and 4: the stars are out of order and row 2 swaps
// the two ids, so code that relies on file order or on id1 coming first shows up. Row 4 is the one
// with three members.
const char* const kCombo = R"(
  <item id="1" name="A" id1="5" id2="7" star="3" effect="att+10" des="Two swords"/>
  <item id="2" name="A" id1="7" id2="5" star="5" effect="att+30" des="Two swords"/>
  <item id="3" name="A" id1="5" id2="7" star="4" effect="att+20" des="Two swords"/>
  <item id="4" name="B" id1="4" id2="5" id3="3" star="3" effect="def+5" des="Three shields"/>
  <item id="5" name="D" id1="5" id2="66" star="3" effect="hp+1" des="A ghost"/>
  <item id="6" name="L" id1="9" id2="3" star="1" effect="hp+2" des="Alone"/>
)";

// Hero 5 opens skills at levels 1, 10 and 11, which gives a boundary on either side of level 10.
// Hero 105 has a single skill and no second or third columns, but shares the leader and aoyi
// skills.
const char* const kSkill = R"(
  <item id="5" openLv1="1" skillId1="5001" openLv2="10" skillId2="5002" openLv3="11" skillId3="5003" skillLead="7001" skillAoyi="8001"/>
  <item id="105" openLv1="1" skillId1="5001" skillLead="7001" skillAoyi="8001"/>
)";

std::string sampleLayout(const std::string& name) {
    return testsupport::FeatureStage::uiFile(testsupport::FeatureStage::fileText(
        testsupport::sourceDir() + "/features/hero/sample/ui/yingling/" + name + ".xml"));
}

// Derives every text from the id so that a test can predict it: 5002 gives the name S5002, the
// text "does 5002" and a last field of 2, from 5002 % 10.
YLZiliaoSkill::SkillLine skillLine(int32_t id, int32_t level = 0) {
    return {id, level, "S" + std::to_string(id), "does " + std::to_string(id), 3, static_cast<double>(id % 10)};
}

}  // namespace

DetailsEnv::World DetailsEnv::world() const {
    World w;
    w.color = 0x000000;
    w.css = kCss;
    // The window stack's layers on the stage; the tips' off it.
    w.uiLayer = w.topLayer = Layer::OnStage;
    w.tipsLayer = Layer::OffStage;
    w.tips = {"WarnTip"};
    w.texts = {{10, "*bond:"},  {11, "|all"},    {12, "|some"}, {13, "*now:"}, {14, "*next:"},
               {15, "Details"}, {16, " t)"},     {17, " t)"},   {18, " lv)"},  {1597, "none"},
               {1598, "From"},  {1599, "Power"}, {1870, "+"}};
    return w;
}

void DetailsEnv::SetUp() {
    FeatureStage::SetUp();
    // The base setup can end without a usable stage; returning here keeps the rest from writing to
    // it or connecting.
    if (!ready()) return;
    Config::AccountInfo::nickName = "Ann";
    Config::AccountInfo::creat_cfg = HERO;
    testsupport::logLinesTo(mLog);

    const std::string data = Config::ConfigManager::CONFIG_DATA_PATH;
    bundle.write(data + "sys.xml", R"(<sys><item id="30" value="[1001,1002]"/><item id="36" value="[950]"/></sys>)");
    // Wraps the rows in a root element, so an empty string still produces a well-formed file with
    // no rows rather than a missing one.
    auto writeXml = [&](const std::string& file, const std::string& rows) {
        bundle.write(data + file, "<root>" + rows + "</root>");
    };
    for (const char* empty : {"sys_open.xml", "main_role_index.xml"}) writeXml(empty, "");
    for (const std::string& empty : {std::string(YLStartManager::EXP_FILE), std::string(YLStartManager::TUPO_FILE),
                                     std::string(YLStartManager::ZH_FILE), std::string(YLStartManager::ZHUANZHI_FILE)})
        writeXml(empty, "");
    writeXml(YLStartManager::COMBO_FILE, kCombo);
    writeXml(YLStartManager::SKILL_FILE, kSkill);
    // Fills the columns from the id: hero 5 gets resId 5 % 8 + 1 = 6 and point 50. These four keys
    // overwrite the same keys in extra, while others, such as cfgName, pass through. Id 105 hands
    // 5 to definition() where other rows hand their own id, tying it to hero 5.
    auto row = [](int32_t id, const std::string& name, int32_t star, runtime::Map extra = {}) {
        extra["resId"] = id % 8 + 1;
        extra["candi"] = "Vale " + std::to_string(id);
        extra["point"] = id * 10;
        extra["des"] = "About " + name;
        return herotest::definition(id, name, star, id == 105 ? 5 : id, 10, std::move(extra));
    };
    const std::string bin = Config::ConfigManager::CONFIG_BIN_PATH;
    bundle.write(bin + YLStartManager::INIT_FILE,
                 herotest::amf3Table(
                     {row(AYLA, "Ayla", 3), row(AYLA_V, "Ayla V", 5), row(BRANN, "Brann", 3), row(CORIN, "Corin", 2),
                      row(DESSA, "Dessa", 4), row(HERO, "主角之剑", 4, {{"cfgName", "主角之剑"}}),
                      row(LONER, "Loner", 1), row(NO_STATS, "Nobody", 1)},
                     "id"));
    // AYLA alone has a row here, so every other hero exercises the path where no attribute row is
    // found.
    bundle.write(bin + YLStartManager::ATT_FILE, herotest::amf3Table({Value::object({{"mercId", AYLA},
                                                                                     {"attValue", 100},
                                                                                     {"attFactor", 2.5},
                                                                                     {"defValue", 50},
                                                                                     {"defFactor", 1.5},
                                                                                     {"hpValue", 1000},
                                                                                     {"hpFactor", 10}})},
                                                                     "mercId"));
    // The layouts are read from the source tree's samples and stored under the same name, so a
    // name listed here must have an XML file there.
    for (const char* name : {"yingling_ziliao_main", "yingling_ziliao_skill", "yingling_ziliao_combo",
                             "yingling_ziliao_equip", "yingling_mate_btn", "yingling_mersmall", "yingling_mer"})
        bundle.write(Config::ConfigManager::UI_FILE_PATH + "yingling/" + name + ".ui", sampleLayout(name));

    // Knows exactly one leader skill; any other id gets no line, which lets tests reach the case
    // of an unknown skill.
    skills->leader = [](int32_t id) -> std::optional<YLZiliaoSkill::SkillLine> {
        if (id != LEAD_SKILL) return std::nullopt;
        return skillLine(id);
    };
    // Accepts every id from 1 up, so here only zero and negative ids stand for no skill.
    skills->main = [](int32_t id) -> std::optional<YLZiliaoSkill::SkillLine> {
        if (id < 1) return std::nullopt;
        return skillLine(id);
    };
    herotest::provideSkillTables(skills);
    ASSERT_TRUE(session.connect());
    session.peer().knowClientMessage(Module::YingLingNew::Start::controller::YLStartController::CMD_LOCK,
                                     Socket::yinglingCmd::CCMD1548::describe());
}

// Puts a hero into the store as if the player owned it and returns the stored object itself, so
// later changes through the pointer are seen by the screens. An existing entry with the same id is
// replaced. With stats false no extended info is written, though any left from an earlier call for
// that id stays.
std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> DetailsEnv::own(Socket::MercId id, int32_t cfgId,
                                                                                     int32_t lv, int32_t team,
                                                                                     bool stats) {
    auto& store = *YLStartManager::getInstance();
    auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
    merc->mercId = id;
    merc->mercCfgId = cfgId;
    merc->mercLv = lv;
    merc->isChuZhan = team;
    // A hero in a team takes its own id as position, so heroes with different ids never share one;
    // outside a team it is 0.
    merc->pos = team ? static_cast<int32_t>(id) : 0;
    store.baseMercDic()[id] = merc;
    if (stats) {
        auto ex = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
        ex->a_mercId = static_cast<uint32_t>(id);
        // Attack varies with the id, 103 for hero 3, so a test can tell whose stats are shown;
        // health stays at 500 of 600, never full.
        ex->h_att = 100 + static_cast<int32_t>(id);
        ex->i_def = 50;
        ex->d_hp = 500;
        ex->e_maxHp = 600;
        ex->r_lead_skill = Socket::Int16(LEAD_SKILL);
        ex->s_aoyi_skill = Socket::Int16(AOYI_SKILL);
        store.exMercDic()[id] = ex;
    }
    return merc;
}

std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> DetailsEnv::statsOf(Socket::MercId id) {
    return YLStartManager::getInstance()->getExInfoByMercId(id);
}

bool DetailsEnv::until(const std::function<bool()>& done) { return testsupport::runLoopUntil(done); }

// Advances animations in slices of 0.05 s instead of one jump, so tweens and delayed calls pass
// through their middle states. The time is rounded up to whole slices: 0.12 runs three, 0.15 s in
// total, and zero or less runs none.
void DetailsEnv::step(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) engine::core::Engine::juggler()->advanceTime(0.05);
}

// Hands over the lines gathered so far and leaves the log empty, so each call returns just what
// was logged since the last one.
std::vector<std::string> DetailsEnv::takeLog() { return std::exchange(mLog, {}); }

}  // namespace detailstest
