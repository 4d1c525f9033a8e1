/*
 * Builds the world in which the hero growth tests run and gives them the helpers to act on it and
 * read it. SetUp starts the stage, writes the tables and view layouts into the bundle, connects a
 * session to a test peer and creates the hero controller, in that order. Tests then place heroes
 * directly in the hero store, turn the event loop until a view has what they need, and compare
 * texts, tips, alerts and sent frames. The store, tips and alerts are global state, reached
 * through their singletons or static functions.
 */
#include "tests/features/herogrowth/support/GrowthEnv.h"

#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiLevelUpAnswers.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/system/EventLoop.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace growthtest {

using Module::YingLingNew::Start::model::YLStartManager;
using runtime::Value;

namespace {

// One hero row with the columns all heroes share. The extra columns are written last, so an entry
// in extra also overrides a default, for instance another cost, and a row without extras has no
// rank, career or zhuanzhi column at all.
Value definition(int32_t id, const std::string& name, int32_t star, int32_t mainId, runtime::Map extra = {}) {
    runtime::Map row{{"id", id}, {"name", name}, {"star", star}, {"mainId", mainId}, {"cost", 1}, {"initLv", 1}};
    for (auto& [key, value] : extra) row[key] = value;
    return Value::object(std::move(row));
}

// Wraps the components in a single root sprite and makes a layout file of them. The body is
// inserted as it is, so it has to be complete markup from the builders below.
std::string layout(const std::string& body) {
    return testsupport::FeatureStage::uiFile(R"(<view><component type="Sprite" name="root" x="0" y="0">)" + body +
                                             "</component></view>");
}

// A text field that starts empty and has a fixed size of 120 by 24. Tests compare its text, so a
// value found there was put in by the view.
std::string label(const std::string& name, int x, int y) {
    return R"(<component type="Label" name=")" + name + R"(" text="" width="120" height="24" x=")" +
           std::to_string(x) + R"(" y=")" + std::to_string(y) + R"(" size="14" color="0xFFFFFF" visible="true"/>)";
}

// A button of the sliced style, or of the plain one (a single picture, swappable).
std::string button(const std::string& name, int x, int y, const char* style = "button") {
    // The size is fixed at 120 by 50, which the callers rely on when they place buttons side by
    // side: at x 330 and 480 there is a gap of 30.
    return R"(<component type="Button" name=")" + name + R"(" styleName=")" + style + R"(" x=")" + std::to_string(x) +
           R"(" y=")" + std::to_string(y) +
           R"(" width="120" height="50" scaleX="1" scaleY="1" visible="true" enabled="true" size="14" text=""/>)";
}

// The style has to be one that the style sheet below defines under Canvas. The canvas is written
// as not enabled, unlike the buttons.
std::string canvas(const std::string& name, int x, int y, int w, int h, const char* style = "Canvas11") {
    return R"(<component type="Canvas" name=")" + name + R"(" styleName=")" + style + R"(" x=")" +
           std::to_string(x) + R"(" y=")" + std::to_string(y) + R"(" width=")" + std::to_string(w) +
           R"(" height=")" + std::to_string(h) + R"(" scaleX="1" scaleY="1" visible="true" enabled="false"/>)";
}

// A named container. With no body it is an empty mount that a view can fill with its own children;
// with a body, the children's positions count from this sprite's corner.
std::string sprite(const std::string& name, int x, int y, const std::string& body = "") {
    return R"(<component type="Sprite" name=")" + name + R"(" x=")" + std::to_string(x) + R"(" y=")" +
           std::to_string(y) + R"(">)" + body + "</component>";
}

// The styles named by the layout builders, plus others of the same components. Button and plain
// share their skins and differ in the rect, which is all zeros for plain. A new style name in a
// layout needs an entry here.
const char* const kCss = R"(<css>
  <textFormat name="normal" font="Verdana" size="14" color="0xFFFFFF" align="center"/>
  <component name="Button"><style name="button" upSkin="Button_upSkin" downSkin="Button_downSkin" rect="10,10,10,10" textFormat="normal"/>
    <style name="plain" upSkin="Button_upSkin" downSkin="Button_downSkin" rect="0,0,0,0" textFormat="normal"/>
    <style name="Button18" upSkin="Button_upSkin" downSkin="Button_downSkin" rect="10,10,10,10" textFormat="normal"/></component>
  <component name="Canvas">
    <style name="Canvas11" skin="Canvas29" rect="0,0,0,0"/><style name="Canvas_frame5" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas12" skin="Canvas48" rect="0,0,0,0"/><style name="Canvas_frame3" skin="Canvas48" rect="0,0,0,0"/>
    <style name="panel" skin="CanvasSkin" rect="10,10,10,10"/>
  </component>
</css>)";

const char* const kSys = R"(<sys>
  <item id="30" value="[1001,1002]"/>
  <item id="36" value="[950]"/>
  <item id="109" value="10"/>
  <item id="163" value="20"/>
  <item id="188" value="[2,5]"/>
  <item id="203" value="100"/>
</sys>)";

// Id 3 has rows for levels 1 to 12, with killExp growing by 30 a level: level 4 gives 120. The ids
// in the second loop have a row for level 1 alone, so a lookup at a higher level finds nothing for
// them.
std::string expRows() {
    std::string rows;
    for (int lv = 1; lv <= 12; ++lv)
        rows += R"(<item id="3" lv=")" + std::to_string(lv) + R"(" needExp="100" killExp=")" + std::to_string(30 * lv) +
                R"("/>)";
    // The first pair spells out its type because a braced list needs one element from which the
    // type can be deduced. The values do not rise with the id, so reading the wrong row shows up
    // in a sum.
    for (auto [star, kill] : {std::pair{1, 50}, {2, 80}, {4, 40}, {5, 500}, {0, 10}, {21, 1}})
        rows += R"(<item id=")" + std::to_string(star) + R"(" lv="1" needExp="100" killExp=")" + std::to_string(kill) +
                R"("/>)";
    return rows;
}

}  // namespace

// A fixture that needs more texts overrides this, calls it and adds to the result, or calls
// useTexts after the base set-up. The tip kinds listed here are the names that warning() later
// puts before the text.
GrowthEnv::World GrowthEnv::world() const {
    World w;
    w.css = kCss;
    w.skinInStore = false;
    w.tipsLayer = Layer::OffStage;
    w.tips = {"WarnTip", "SaleTip"};
    w.texts = {{32, "Gain"}, {33, "Room"}, {34, "Level up"}, {1594, "Pick fodder"}, {1595, "NEW"}, {1596, "Back"}};
    return w;
}

// The order matters for anyone adding to it: files go into the bundle before the session connects,
// and the controller comes last. Derived fixtures call this first and then write their own tables,
// before a test makes a view.
void GrowthEnv::SetUp() {
    FeatureStage::SetUp();
    // A stage that is not ready ends the set-up without a failure of its own here. Derived
    // fixtures have to ask ready() again, since this return does not stop them.
    if (!ready()) return;
    Config::AccountInfo::nickName = "Ann";
    // The hero messages reach the level-up state as the game has them.
    ::common::Seams::Seam<Module::YingLingNew::Start::model::YLStartManagerLevelUpAsks>::provide(
        std::make_shared<Module::YingLingNew::YLShengJi::manager::YLShengJiLevelUpAnswers>());
    // Adds the root element around the rows. Calling it with no rows still writes a valid, empty
    // table, so the file can be found and holds nothing.
    auto xml = [this](const std::string& file, const std::string& rows) {
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
    };
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml", kSys);
    xml("sys_open.xml", "");
    xml("main_role_index.xml", "");
    xml(YLStartManager::EXP_FILE, expRows());
    // The rows share defaultLvLimit and lvGrap but differ in lvLimit, num and tpId, so a result
    // shows which of them was read. Row 4 also has a tpId of 0, next to the real id in row 3.
    xml(YLStartManager::TUPO_FILE,
        R"(<item id="3" defaultLvLimit="10" lvLimit="20" lvGrap="5" num="1" tpId="801"/>)"
        R"(<item id="4" defaultLvLimit="10" lvLimit="30" lvGrap="5" num="2" tpId="0"/>)");
    xml(YLStartManager::SKILL_FILE,
        R"(<item id="101" openLv1="1" skillId1="5001" openLv2="6" skillId2="5002" openLv3="7" skillId3="5003"/>)"
        R"(<item id="102" openLv1="1" skillId1="5001" openLv2="6" skillId2="5002" openLv3="7" skillId3="5003"/>)");
    const std::string bin = Config::ConfigManager::CONFIG_BIN_PATH;
    // The heroes come in groups that differ in one respect. Ayla names Ayla II in zzId1 and shares
    // mainId 5 with it; the two main hero rows share everything but zhuanzhi and resId; the Elite
    // rows vary stars, rank and career. Tests depend on these differences, so add a new hero
    // instead of changing a row. The table is keyed by "id".
    bundle.write(bin + YLStartManager::INIT_FILE,
                 amf3Table({definition(AYLA, "Ayla", 3, 5, {{"zzId1", AYLA_II}, {"zzLv", 12}, {"career", 2}, {"resId", 1}}),
                            definition(AYLA_II, "Ayla II", 3, 5), definition(FEED, "Feed", 1, 100),
                            definition(CORIN, "Corin", 2, 3), definition(DESSA, "Dessa", 4, 4),
                            definition(PRICEY, "Pricey", 5, 301), definition(PEBBLE, "Pebble", 0, 82),
                            definition(RELIC, "Relic", 21, 81), definition(RANKED, "Ranked", 1, 101, {{"rank", 1}}),
                            definition(STONE, "Stone", 0, 80),
                            definition(HERO_ONE, "主角", 4, 1001, {{"zhuanzhi", 1}, {"resId", 3}}),
                            definition(HERO_TWO, "主角", 4, 1001, {{"zhuanzhi", 2}, {"resId", 4}}),
                            definition(ELITE, "Elite", 4, 4, {{"rank", 1}, {"career", 2}}),
                            definition(ELITE_3, "Elite III", 5, 4, {{"rank", 2}, {"career", 3}}),
                            definition(ELITE_LOW, "Elite low", 3, 4, {{"rank", 1}, {"career", 2}})},
                           "id"));
    // Attack is the one value that varies, so a change from one hero to the other shows there: 100
    // for Ayla and 130 for Ayla II. Defence, health and the factors are equal.
    auto growth = [](int32_t id, double att) {
        return Value::object({{"mercId", id},
                              {"attValue", att},
                              {"attFactor", 10},
                              {"defValue", 50},
                              {"defFactor", 5},
                              {"hpValue", 1000},
                              {"hpFactor", 100}});
    };
    // This table is keyed by "mercId", unlike the hero and skill tables, which are keyed by "id".
    // The other heroes have no growth row.
    bundle.write(bin + YLStartManager::ATT_FILE, amf3Table({growth(AYLA, 100), growth(AYLA_II, 130)}, "mercId"));
    // Name and icon differ for the three skills, so either of them is enough to tell which skill a
    // view shows.
    bundle.write(bin + GameBase::SkillMgr::Model::SkillMgr::SKILL_MAIN_FILE,
                 amf3Table({Value::object({{"id", SKILL_1}, {"skillName", "Cut"}, {"icon", 11}}),
                            Value::object({{"id", SKILL_2}, {"skillName", "Ward"}, {"icon", 12}}),
                            Value::object({{"id", SKILL_3}, {"skillName", "Storm"}, {"icon", 13}})},
                           "id"));

    const std::string ui = Config::ConfigManager::UI_FILE_PATH;
    // The component names are the contract with the views, which find their parts by name.
    // Positions are free as long as parts that a test taps do not cover one another.
    bundle.write(ui + "yingling/yingling_sj.ui",
                 layout(label("_txt1", 40, 560) + label("_addexp", 160, 560) + label("_txt2", 40, 590) +
                        label("_totalexp", 160, 590) + label("_txt3", 40, 620) + button("_btnAdd", 330, 640) +
                        button("_btnSJ", 480, 640)));
    // The bar has the same place and size as its background, 240 by 12, so a full bar covers it
    // exactly.
    bundle.write(ui + "yingling/yingling_mer.ui",
                 layout(label("_name", 10, 10) + label("_lv", 10, 380) + label("_atk", 10, 410) +
                        label("_def", 10, 430) + label("_hp", 10, 450) + label("_atkAdd", 140, 410) +
                        label("_defAdd", 140, 430) + label("_hpAdd", 140, 450) + canvas("_bar_bg", 10, 470, 240, 12) +
                        canvas("_bar", 10, 470, 240, 12)));
    // Four slots, 130 apart, start at x 60: 60, 190, 320 and 450. Each holds an empty picture
    // mount with the marker and its text above it, at the slot's own corner.
    std::string slots;
    for (int i = 1; i <= 4; ++i)
        slots += sprite("_skill" + std::to_string(i), 60 + 130 * (i - 1), 600,
                        sprite("_pic", 0, 0) + canvas("_new_tab", 0, 0, 60, 20, "panel") + label("_new_txt", 0, 0));
    bundle.write(ui + "yingling/yingling_sj_tip.ui",
                 layout(sprite("_tab", 80, 60, canvas("_tab_bg", 0, 0, 480, 400, "panel")) + label("_lv1", 150, 560) +
                        label("_lv2", 350, 560) + slots + button("_btn", 260, 700)));

    writeGrowthTables();
    writeGrowthLayouts();
    // A failed connection ends the set-up here, and the controller below is not created.
    ASSERT_TRUE(session.connect());
    // Called for its effect alone: the first call makes the controller, and the returned instance
    // is not needed.
    Module::YingLingNew::Start::controller::YLStartController::getInstance();
}

// Puts a hero into the store directly, without a server message or an event, so a view made
// earlier does not learn of it from here. An id used twice replaces the earlier hero. The record
// is shared with the store, so a test can change it afterwards through the returned pointer.
std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> GrowthEnv::own(Socket::MercId id, int32_t cfgId,
                                                                                    int32_t lv, int32_t exp) {
    auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
    merc->mercId = id;
    merc->mercCfgId = cfgId;
    merc->mercLv = lv;
    merc->mercExp = exp;
    store().baseMercDic()[id] = merc;
    return merc;
}

// Sets the fighting values, which the store keeps apart from the base record under the same hero
// id. Health goes into both the present and the maximum value, so the hero is at full health.
void GrowthEnv::stats(Socket::MercId id, int32_t att, int32_t def, int32_t hp) {
    auto ex = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
    ex->h_att = att;
    ex->i_def = def;
    ex->d_hp = hp;
    ex->e_maxHp = hp;
    store().exMercDic()[id] = ex;
}

void GrowthEnv::writeGrowthTables() {
    auto xml = [this](const std::string& file, const std::string& rows) {
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
    };
    // Three steps with rising quality. The first two ask for types 3 and 5, the ids named in the
    // type table below; the last has need_type 0 and none of the other need or add columns, which
    // gives tests an end of the line.
    xml("yingling_advance.xml",
        R"(<item id="0" name="Novice" quality="1" need_type="3" need_num="4" add_type="5" add_num="10" add_tot="50"/>)"
        R"(<item id="1" name="Adept" quality="2" need_type="5" need_num="6" add_type="2" add_num="5" add_tot="20"/>)"
        R"(<item id="2" name="Master" quality="3" need_type="0"/>)");
    xml("yingling_advance_type.xml", R"(<item id="3" name="Flame"/><item id="5" name="Frost"/>)");
    // The table is sparse on purpose: row 0 has three columns, one of them negative, row 1 has
    // one, and there is no row 2. A lookup can meet a positive, a negative or a missing value.
    xml("yingling_advance_fix.xml", R"(<item id="0" E12="2" E32="-1" E21="9"/><item id="1" E22="1"/>)");
    // The stuff ids 4 and 5 have rows in the stuff table below, while 9 has none, so the second
    // recipe is one whose materials cannot be found.
    xml("yl_compose.xml", R"(<item id="1" mer1="101" mer2="102" lv="10" stuff_id="4"/>)"
                          R"(<item id="2" mer1="401" mer2="3001" lv="5" stuff_id="9"/>)"
                          R"(<item id="3" mer1="301" mer2="401" lv="5" stuff_id="5"/>)");
    // Group 5: a row of 0 (an empty slot), four of one 7003 each, then two rows past the fifth.
    std::string five = R"(<item id="5" item_id="7002" num="0" type="1"/>)";
    for (int i = 0; i < 4; ++i) five += R"(<item id="5" item_id="7003" num="1" type="1"/>)";
    // The compose layout has five material slots and these two rows are the sixth and seventh of
    // the group. Item 7009 occurs nowhere else in the table, so its appearance in a result would
    // give them away.
    five += R"(<item id="5" item_id="7009" num="5" type="1"/><item id="5" item_id="7009" num="5" type="1"/>)";
    xml("merc_upstar_stuff.xml", R"(<item id="4" item_id="7001" num="2" type="1"/>)"
                                 R"(<item id="4" item_id="101" num="2" type="2"/>)" + five);
    // The rows of an id are not sorted by num: id 7 has 6, 1, 3. Id 1 has two rows with num 9 that
    // differ in item_id and item_num, so num alone does not identify a row.
    xml("yingling_deliver.xml",
        R"(<item id="7" num="6" item_num="9" item_id="0"/><item id="7" num="1" item_num="2" item_id="0"/>)"
        R"(<item id="7" num="3" item_num="5" item_id="0"/><item id="6" num="10" item_num="4" item_id="0"/>)"
        R"(<item id="6" num="20" item_num="8" item_id="0"/><item id="1" num="5" item_num="1" item_id="0"/>)"
        R"(<item id="1" num="2" item_num="3" item_id="0"/><item id="1" num="9" item_num="6" item_id="8800"/>)"
        R"(<item id="1" num="9" item_num="7" item_id="8801"/>)");
    xml(YLStartManager::ZHUANZHI_FILE,
        R"(<item id="1" star="4" state="1" gvocation1="901" gvocation2="902" gvocation3="903" gvocation4="904" gvocation5="905"/>)");
}

void GrowthEnv::writeGrowthLayouts() {
    const std::string ui = Config::ConfigManager::UI_FILE_PATH;
    // A picture with an empty texture but a set size, so the view has a part to fill and the
    // layout keeps its measure before any image is there.
    auto image = [](const std::string& name, int x, int y, int w, int h) {
        return R"(<component type="BitmapEx" name=")" + name + R"(" texture="" x=")" + std::to_string(x) + R"(" y=")" +
               std::to_string(y) + R"(" width=")" + std::to_string(w) + R"(" height=")" + std::to_string(h) +
               R"(" scaleX="1" scaleY="1" visible="true"/>)";
    };
    std::string stars;
    // The stars are 18 wide and 20 apart, from x 120 for the first to 200 for the fifth, so they
    // stand in a row without touching.
    for (int i = 1; i <= 5; ++i) stars += canvas("_star" + std::to_string(i), 100 + 20 * i, 90, 18, 18);
    bundle.write(ui + "yingling/yingling_sj_item.ui",
                 layout(canvas("_tab", 0, 0, 100, 100) + image("_head", 5, 5, 90, 90) + label("_name", 110, 10) +
                        label("_lv", 110, 50) + button("_add", 20, 20) + stars));
    bundle.write(ui + "yingling/yingling_tp.ui",
                 layout(label("_txt1", 40, 560) + label("_addexp", 160, 560) + label("_txt2", 40, 590) +
                        label("_totalexp", 160, 590) + button("_btnSJ", 480, 640)));
    // The two pictures share a group, with the second 40 above the first. The view can therefore
    // move or clip them together, under one frame.
    bundle.write(ui + "yingling/yingling_jinjie_item.ui",
                 layout(canvas("_tab", 0, 0, 80, 68) +
                        sprite("_pic_group", 0, 0, image("_pic", 0, 0, 80, 68) + image("_pic2", 0, -40, 80, 68)) +
                        canvas("_bilck", 0, 0, 80, 68)));
    bundle.write(ui + "yingling/yingling_jinjie_mer.ui",
                 layout(image("_N_bitmap_head", 0, 0, 200, 240) + canvas("_N_bitmap_kuang", 0, 0, 200, 240) +
                        label("_name", 10, 10) + label("_N_label_lv", 10, 40) + canvas("_N_canvas_car", 10, 70, 20, 20) +
                        canvas("_up", 0, 0, 20, 20) + canvas("_down", 0, 220, 20, 20)));
    bundle.write(ui + "yingling/yingling_jinjie_info.ui", layout(canvas("_bg", 0, 0, 500, 600) + button("_close", 380, 10)));
    std::string slots;
    // Eight mounts 76 apart, from x 20 to 552. They are empty sprites, to be filled by the view.
    for (int i = 1; i <= 8; ++i) slots += sprite("_item" + std::to_string(i), 20 + 76 * (i - 1), 420);
    bundle.write(ui + "yingling/yingling_jinjie.ui",
                 layout(sprite("_N_bitmap_jinjie_head_1", 40, 60) + sprite("_N_bitmap_jinjie_head_2", 360, 60) +
                        label("_N_label_chenghao1", 40, 30) + label("_N_label_chenghao2", 360, 30) +
                        label("_N_label_ll_value1", 120, 320) + label("_N_label_ll_value2", 440, 320) +
                        label("_N_label_zl_value1", 120, 350) + label("_N_label_zl_value2", 440, 350) +
                        label("_N_label_mj_value1", 120, 380) + label("_N_label_mj_value2", 440, 380) +
                        label("_N_label_miaoshu", 40, 510) + label("_N_label_mfcs", 40, 560) +
                        label("_N_label_mfcs2", 360, 560) + button("_N_btn_ts", 60, 600) +
                        button("_N_btn_ts10", 380, 600) + label("_N_label_question", 580, 20) +
                        image("_N_bitmap_infobg", 560, 10, 60, 40) + image("_N_bitmap_bg_tp", 0, 0, 640, 700) + slots +
                        sprite("_N_bitmap_listhead", 40, 700)));
    bundle.write(ui + "emblem/emblem_mer.ui",
                 layout(canvas("_N_canvas_headtab", 0, 0, 100, 100) + image("_N_bitmap_head", 5, 5, 90, 90) +
                        label("_N_label_lv", 10, 80)));
    // The same head as in the layout before it, plus a career mark and a choice mark. The choice
    // mark covers the whole head of 100 by 100.
    bundle.write(ui + "emblem/emblem_mer1.ui",
                 layout(canvas("_N_canvas_headtab", 0, 0, 100, 100) + image("_N_bitmap_head", 5, 5, 90, 90) +
                        label("_N_label_lv", 10, 80) + canvas("_N_canvas_car", 76, 2, 22, 22) +
                        canvas("_N_canvas_choose", 0, 0, 100, 100)));
    std::string items;
    // Five slots, as many as the zhuanzhi row has gvocation columns. The parts have the same names
    // in every slot, so a view has to look them up inside its _item sprite and not from the root.
    for (int i = 1; i <= 5; ++i)
        items += sprite("_item" + std::to_string(i), 20 + 120 * (i - 1), 560,
                        canvas("_N_canvas_car", 0, 0, 20, 20) + canvas("_N_canvas_choose", 0, 0, 100, 100) +
                            image("_N_bitmap_head", 5, 5, 90, 90));
    bundle.write(ui + "yingling/zhuanzhi.ui", layout(items + label("_N_label_value", 300, 700) + button("_btnCp", 260, 760)));
    std::string stuff;
    // The picture is called head here, without the prefix that other layouts use, while the labels
    // are _num and _tips. The number and the hint stand below the picture, at 90 and 110.
    for (int i = 1; i <= 5; ++i)
        stuff += sprite("_item" + std::to_string(i), 20 + 120 * (i - 1), 560,
                        image("head", 5, 5, 90, 90) + label("_num", 0, 90) + label("_tips", 0, 110));
    std::string options;
    for (int i = 1; i <= 6; ++i)
        options += sprite("_mc_" + std::to_string(i), 40 + 100 * ((i - 1) % 3), 420 + 40 * ((i - 1) / 3),
                          label("_N_label_name", 30, 0) + canvas("_N_canvas_choose", 0, 0, 24, 24));
    bundle.write(ui + "yingling/yingling_deliver.ui",
                 layout(label("_L_label_title", 260, 0) + canvas("_N_canvas_choose", 40, 640, 24, 24) +
                        label("_N_label_good_2", 40, 520) + label("_N_label_cost_1", 40, 560) +
                        label("_N_label_cost_2", 40, 600) + label("_N_des1", 40, 300) + label("_N_des2", 40, 330) +
                        label("_N_des3", 40, 360) + label("_N_label_good", 160, 520) +
                        label("_N_label_goodhave", 300, 520) + image("_N_bitmap_icon", 120, 510, 32, 32) +
                        options + label("_N_label_cost", 160, 600) + label("_N_cost_touch", 40, 640) +
                        button("_N_btn_sure", 260, 700)));
    bundle.write(ui + "yingling/yingling_compose.ui",
                 layout(label("_N_label_click", 40, 20) + stuff + label("_lvNeedTxt", 260, 500) +
                        button("_btnCp", 260, 760) + image("_btnCp_text", 270, 770, 100, 30)));
    std::string givers;
    // Three places for the heroes given in exchange, 120 apart. The add button lies inside the 100
    // by 100 frame of its place at 30, 30, but is 120 wide and so reaches past the frame's edge.
    for (int i = 1; i <= 3; ++i)
        givers += sprite("_mer" + std::to_string(i), 40 + 120 * (i - 1), 560,
                         canvas("_tab", 0, 0, 100, 100) + image("_head", 5, 5, 90, 90) + label("_N_label_lv", 0, 80) +
                             button("_add", 30, 30) + canvas("_jy", 0, 0, 20, 20) +
                             canvas("_N_canvas_carbg", 70, 0, 30, 30) + canvas("_N_canvas_car", 70, 0, 30, 30));
    std::string offerStars;
    // The stars of the offered hero have names that differ from those in the level-up item,
    // _N_canvas_star_1 to 5. They run from x 230 to 350 below the picture, which ends at y 420.
    for (int i = 1; i <= 5; ++i) offerStars += canvas("_N_canvas_star_" + std::to_string(i), 200 + 30 * i, 440, 24, 24);
    bundle.write(ui + "yinglingexchange/yinglingchange_main.ui",
                 layout(canvas("_N_canvas_bg", 200, 60, 240, 360) + image("_N_ylhead", 200, 60, 240, 360) +
                        canvas("_N_canvas_monstab", 200, 60, 240, 360) + canvas("_N_canvas_jy", 200, 60, 30, 30) +
                        canvas("_N_canvas_car", 410, 60, 30, 30) + offerStars + givers +
                        label("_N_label_shengyu", 40, 700) + canvas("_N_canvas_diamond", 40, 700, 24, 24) +
                        label("_N_label_value", 70, 700) + button("_N_btn_shuaxin", 100, 760) +
                        button("_N_btn_zhihuan", 400, 760)));
    // One hero in the awakening strip: head, career, choice and level. The marks sit in different
    // corners of the frame, so showing one does not hide another.
    bundle.write(ui + "vocationAwake/item_player.ui",
                 layout(canvas("_N_canvas_headtab", 0, 0, 101, 111) + image("_N_bitmap_head", 5, 5, 90, 90) +
                        canvas("_N_canvas_car", 70, 0, 30, 30) + canvas("_N_canvas_choose", 70, 80, 30, 30) +
                        canvas("_N_canvas_jingying", 0, 0, 30, 30) + canvas("_N_canvas_lvbg", 40, 90, 60, 20) +
                        label("_N_label_lv", 40, 90)));
    // The wide canvas ends at x 280 and the learn button starts at 440. A tap on one can thus not
    // land on the other, which the cell test needs, as it taps two areas of the same cell.
    bundle.write(ui + "vocationAwake/item_skill.ui",
                 layout(label("_lbl_skill_name", 10, 10) + label("_lbl_skill_info", 10, 40) +
                        label("_lbl_gold_value", 300, 10) + label("_lbl_item_value", 300, 40) +
                        canvas("_N_canvas_hide", 0, 0, 280, 110) + button("_btn_skill_learn", 440, 30)));
    std::string tabs;
    // Tabs are 120 wide and 140 apart, and the mark takes the last 20 of its tab: tab 2 runs from
    // 180 to 300, its mark from 280 to 300. The plain style is used because the view exchanges the
    // tabs' pictures.
    for (int i = 1; i <= 3; ++i)
        tabs += button("_N_btn_select" + std::to_string(i), 40 + 140 * (i - 1), 160, "plain") +
                label("_N_label_name" + std::to_string(i), 40 + 140 * (i - 1), 170) +
                canvas("_N_bitmap_active" + std::to_string(i), 140 + 140 * (i - 1), 160, 20, 20);
    bundle.write(ui + "vocationAwake/zhiye_juexing.ui",
                 layout(sprite("_N_bitmap_player", 20, 20) + tabs + label("_N_label_text", 40, 260) +
                        canvas("_N_bitmap_skill", 30, 240, 575, 370) + button("_N_btn_jihuo", 260, 640)));
    bundle.write(ui + "vocationAwake/skillview.ui",
                 layout(label("_N_label_skillname", 40, 20) + label("_N_label_skilllv_1", 300, 20) +
                        canvas("_N_bitmap_skill_info", 20, 60, 600, 360)));
    // One line of the preview, with the level and its description. The list itself goes into the
    // 600 by 360 area of the layout above.
    bundle.write(ui + "vocationAwake/skillview_item.ui",
                 layout(label("_N_label_lv", 10, 20) + label("_N_label_skilldes", 120, 20)));
}

// The live store that the views read as well, so what own() and stats() write is there for the
// next view without any copying.
YLStartManager& GrowthEnv::store() { return *YLStartManager::getInstance(); }

// Views, answers and layouts all come through the event loop, so a test has to turn it before it
// can look at their effect. The callers wrap the result in ASSERT_TRUE, so a condition that is not
// met in time ends the test there.
bool GrowthEnv::turnUntil(const std::function<bool()>& done, int timeoutMs) {
    return testsupport::runLoopUntil(done, timeoutMs);
}

// Hands over the frames received since the last call and starts afresh. Tests therefore also call
// it for no result, just before the action whose frames they want to count.
std::vector<testsupport::ProtocolPeer::Received> GrowthEnv::sent() { return session.takeSent(); }

// The tip on show as "kind: text", such as "WarnTip: Awakened", or an empty string when there is
// none. Reading does not clear the tip, so a second warning with the same text cannot be told from
// the first.
std::string GrowthEnv::warning() {
    const auto& shown = ::common::uiComponents::manager::TipsManager::showing();
    return shown.kind.empty() ? "" : shown.kind + ": " + shown.content.toString();
}

// Presses a button of the open alert and returns what the alert said, for example "Learn it? [OK]
// [Cancel]". Exactly one alert has to be open; otherwise nothing is pressed and the returned count
// makes the caller's comparison fail with the reason in it.
std::string GrowthEnv::answerAlert(const std::string& button) {
    using ::common::uiComponents::Alert;
    if (Alert::openAlerts().size() != 1) return "alerts open: " + std::to_string(Alert::openAlerts().size());
    auto alert = Alert::openAlerts().front();
    std::string shown = alert->text();
    std::shared_ptr<::common::uiComponents::Scale9Button> pressed;  // closing takes the buttons away
    for (const auto& b : alert->buttons()) {
        shown += " [" + b->text() + "]";
        // The button is found by its name, such as CANCEL, while the returned text has its label,
        // Cancel, which comes from the text table.
        if (b->name() == button) pressed = b;
    }
    tap(pressed.get());
    return shown;
}

std::string GrowthEnv::textOf(engine::text::TextField* field) { return field ? field->text() : "<none>"; }

// Moves the test clock and then runs what is pending, once. The clock goes first so that timers
// reaching their time within this step are due when the loop looks. Work that needs a later time
// waits for the next step.
void GrowthEnv::step(double ms) {
    session.clock().advance(ms);
    runtime::EventLoop::instance().runPending();
}

}  // namespace growthtest
