/*
 * Prepares the stage, tables, layouts, head pictures and peer connection for the line-up windows,
 * then lets a test fill the store, touch display objects and read back what was sent. The base
 * stage must be ready before anything else is written or connected. Heroes are put into the store
 * singleton, requests are read from the peer of the session, and bus events gather in a list until
 * taken. The wait helpers run the loop, since requests arrive at the peer some time after they are
 * sent.
 */
#include "tests/features/hero/support/LineUpEnv.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"
#include "features/hero/Module/YingLingNew/YLMate/controller/YLMateCtrl.h"
#include "features/hero/Module/YingLingNew/YLMate/manager/YLMateMgr.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateItem.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/controller/YLSeeOtherCtrl.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/manager/YLSeeOtherMgr.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "net/Socket/yinglingCmd/CCMD1535.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"

namespace lineuptest {

using common::Events::GameDispatcher;
using Module::YingLingNew::Start::model::YLStartManager;
using runtime::Value;

namespace {

// The row has a rank even when none is given: 0, not an absent field. resId repeats the id, which
// is also the name SetUp gives the head pictures.
Value definition(int32_t id, const std::string& name, int32_t star, int32_t mainId, int32_t cost, int32_t rank = 0) {
    return Value::object(runtime::Map{{"id", id},
                                      {"name", name},
                                      {"star", star},
                                      {"mainId", mainId},
                                      {"cost", cost},
                                      {"rank", rank},
                                      {"resId", id},
                                      {"zhuanzhi", 1},
                                      {"initLv", 1}});
}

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
    <canvas name="Canvas81" skin="Canvas48" rect=""/>
  </component>
</css>)";

// A complete document, root included, so SetUp writes it as it stands. No definition below has
// family 8, so bond 4 stays incomplete even when a test owns every hero of the fixture.
const char* const kCombo = R"(<root>
  <item id="2" name="Pair" id1="3" id2="4" star="2" effect="defence +5"/>
  <item id="4" name="Far" id1="5" id2="8" star="3" effect="never"/>
  <item id="7" name="Twins" id1="5" id2="7" star="3" effect="attack +10"/>
  <item id="9" name="Trio" id1="5" id2="7" id3="6" star="3" effect="life +7"/>
</root>)";

// The sample bundle's layouts, compressed as the game ships them.
std::string layout(const std::string& name) {
    // The sample is read as .xml from the source tree and packed here; SetUp stores the result
    // under the .ui name.
    return testsupport::FeatureStage::uiFile(testsupport::FeatureStage::fileText(
        testsupport::sourceDir() + "/features/hero/sample/ui/yingling/" + name + ".xml"));
}

}  // namespace

LineUpEnv::World LineUpEnv::world() const {
    World w;
    w.color = 0x000000;
    w.css = kCss;
    // Most texts spell out their own id, so a label showing "t1554" tells a test which text was
    // looked up. Text 691 begins with a space because it is meant to follow other words.
    w.texts = {{691, " opens"}, {1554, "t1554"}, {1555, "t1555"}, {135, "t135"}, {1098, "t1098"}};
    return w;
}

void LineUpEnv::SetUp() {
    FeatureStage::SetUp();
    // When the stage did not come up, the rest is skipped: no tables, no connection, no
    // subscriptions. TearDown copes with that, as clearing an empty subscription list does
    // nothing.
    if (!ready()) return;
    Config::AccountInfo::level = PLAYER_LEVEL;

    const std::string data = Config::ConfigManager::CONFIG_DATA_PATH;
    // These three tables have a root and no items, so they can be read but hold no entries.
    bundle.write(data + "sys.xml", "<sys/>");
    bundle.write(data + "sys_open.xml", "<root/>");
    bundle.write(data + "main_role_index.xml", "<root/>");
    bundle.write(data + YLStartManager::COMBO_FILE, kCombo);
    // The levels lie around PLAYER_LEVEL 10: rows 1 and 2 (levels 1 and 5) are below it, rows 3
    // and 4 (20 and 30) above. Changing the player's level shifts that split.
    bundle.write(
        data + Module::YingLingNew::YLMate::controller::YLMateCtrl::TABLE,
        R"(<root><item id="1" lv="1"/><item id="2" lv="5"/><item id="3" lv="20"/><item id="4" lv="30"/></root>)");
    // The one row has the id 10, equal to PLAYER_LEVEL, and the cost 30. Team 1 of the fixture
    // line-up costs 8 + 10 + 7 = 25, and both teams together 25 + 9 + 6 = 40.
    bundle.write(data + Module::YingLingNew::YLChuzhanManager::TABLE, R"(<root><item id="10" cost="30"/></root>)");
    // Families 5 and 7 have two definitions of different star, so a family match can be told from
    // a match by definition id.
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + YLStartManager::INIT_FILE,
                 amf3Table({definition(KAI, "Kai", 3, 5, 10), definition(KAI_V, "Kai V", 5, 5, 12),
                            definition(LUNA, "Luna", 3, 7, 8, 2), definition(LUNA_IV, "Luna IV", 4, 7, 8),
                            definition(MIRO, "Miro", 2, 3, 6), definition(NOVA, "Nova", 4, 4, 9),
                            definition(ORIN, "Orin", 4, 6, 7)}));
    // Head pictures of every definition (the fixture atlas picture will do).
    for (int32_t id : {KAI, KAI_V, LUNA, LUNA_IV, MIRO, NOVA, ORIN})
        bundle.write(std::string(Module::YingLingNew::YLMate::view::YLMateItem::HEAD_DIR) + std::to_string(id) + ".png",
                     fileText(testsupport::fixturePath("ui/uiTexture.png")));
    for (const char* name : {"yingling_mate", "yingling_mate_item", "yingling_mate_btn"})
        bundle.write(Config::ConfigManager::UI_FILE_PATH + "yingling/" + name + ".ui", layout(name));

    // A failed assertion returns from SetUp at once, and the test body is then not run, though
    // TearDown still is.
    ASSERT_TRUE(session.connect());
    // The peer is given the layout of the swap request before a test can send one.
    session.peer().knowClientMessage(Module::YingLingNew::Start::controller::YLStartController::CMD_SWAP,
                                     Socket::yinglingCmd::CCMD1535::describe());
    for (const char* type : {"merc_show_ziliao", "evt_show_content_48", "evt_show_content_7"})
        mEventSubs += GameDispatcher::addNotify(
            type, runtime::Listener([this](common::Events::ParamEvent* e) {
                // A null or undefined payload leaves the bare type. Other payloads are put in
                // their plain text form, without the field-by-field rendering of HeroEnv.
                mEvents.push_back(e->param.isNullish() ? e->type() : e->type() + " " + e->param.toString());
            }));
}

// The listeners point into this fixture, so they are dropped before the stage is taken down.
void LineUpEnv::TearDown() {
    mEventSubs.clear();
    FeatureStage::TearDown();
}

// A second call with the same id replaces the hero. With stats false, a record from an earlier
// call stays in exMercDic, since nothing here removes it.
std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> LineUpEnv::own(Socket::MercId id, int32_t cfgId,
                                                                                    int32_t team, int32_t pos,
                                                                                    bool stats) {
    auto store = YLStartManager::getInstance();
    auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
    merc->mercId = id;
    merc->mercCfgId = cfgId;
    // The level follows from the id, so heroes with different ids have different levels: 11 is at
    // level 22 and 15 at 30. Set mercLv on the returned hero when a test needs another one.
    merc->mercLv = static_cast<int32_t>(id) * 2;
    merc->isChuZhan = team;
    merc->pos = pos;
    store->baseMercDic()[id] = merc;
    if (stats) {
        auto record = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
        // Only the id is filled in; the other stats keep the defaults of the message until a test
        // sets them.
        record->a_mercId = id;
        store->exMercDic()[id] = record;
    }
    return merc;
}

// The places deliberately differ from the order of ids: by id team 1 reads 11, 12, 13, by place
// 12, 11, 13. Code that forgets to sort by place therefore gives a different result.
void LineUpEnv::ownLineUp() {
    own(11, KAI, 1, 2);
    own(12, LUNA, 1, 1);
    own(13, ORIN, 1, 3);
    own(14, MIRO, 2, 2);
    own(15, NOVA, 2, 1);
}

bool LineUpEnv::until(const std::function<bool()>& done) { return testsupport::runLoopUntil(done); }

// The event goes straight to the target with no hit test, so the point need not lie on it. The
// target must outlive the call, as the touch holds a plain pointer to it.
void LineUpEnv::touch(engine::display::DisplayObject& target, const std::string& phase, double x, double y,
                      double fromX, double fromY) {
    auto one = std::make_shared<engine::events::Touch>(1);
    one->setTarget(&target);
    one->setPhase(phase);
    // The start is set before the end point, so the touch moves from one to the other: fromX 10
    // and x 30 make a step of 20 to the right. Setting them the other way round would leave the
    // touch at its start.
    one->setGlobalX(fromX);
    one->setGlobalY(fromY);
    one->setGlobalX(x);
    one->setGlobalY(y);
    engine::events::TouchEvent event(engine::events::TouchEvent::TOUCH,
                                     std::make_shared<engine::events::TouchList>(engine::events::TouchList{one}));
    target.dispatchEvent(event);
}

std::vector<std::pair<uint16_t, std::vector<uint8_t>>> LineUpEnv::sent(size_t n) {
    // The count covers everything the peer has kept, not just what came since the last call: after
    // one request has been read, wait for the next with sent(2). When the wait fails, the test is
    // marked failed but goes on, and the result may be shorter than `n`, so check its size before
    // indexing.
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return session.peer().received().size() >= n; }));
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> frames;
    for (const auto& r : session.peer().received()) frames.emplace_back(r.id, r.body);
    return frames;
}

// Moves the list out and leaves it empty, so the next call starts afresh.
std::vector<std::string> LineUpEnv::takeEvents() { return std::exchange(mEvents, {}); }

}  // namespace lineuptest
