/*
 * Prepares the stage on which the dungeon result pop-up is tested and records what the pop-up sets
 * off. SetUp runs in a fixed order: tables and layouts go into the bundle, then the session
 * connects, then the shop and run controllers are made, and last the listeners and the hint
 * provider are put in place. Two logs collect the outcome: calls holds the controller steps and
 * hint fills in order, and events holds the bus events with their payloads. The helpers below
 * SetUp drive time and read back what the peer received.
 */
#include "tests/features/copy/support/ResultEnv.h"

#include <utility>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/AreaVo.h"
#include "core/Config/ConfigManager.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorResult.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorResultHintAsks.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/shop/Module/smshop/controller/SmShopCtrl.h"
#include "net/Socket/bosstest/CCMD2009.h"
#include "net/Socket/smshop/CCMD1231.h"
#include "net/Socket/smshop/CCMD1232.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/Seam.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"

namespace copytest {

using GameBase::MinorFight::controller::MinorController;
using GameBase::MinorFight::model::MSSceneManger;
using GameBase::MinorFight::view::ui::MinorResult;
using runtime::Value;

namespace {

// Builds one table row from the given fields. The id and name are written last, so they replace
// entries of the same key in the map. The map is taken by value because it is changed and then
// moved into the row.
Value tableRow(int32_t id, const std::string& name, runtime::Map fields) {
    fields["id"] = id;
    fields["name"] = name;
    return Value::object(std::move(fields));
}

}  // namespace

ResultEnv::World ResultEnv::world() const {
    World w;
    w.color = 0x000000;
    w.uiLayer = w.topLayer = w.tipsLayer = Layer::OnStage;
    w.tips = {"WarnTip"};
    w.texts = {{391, "was "},   {723, "Yes"},    {724, "No"},    {811, "Too few diamonds"}, {823, "Left"},
               {838, "Buy"},    {987, "Back"},   {988, "Boss"},  {1410, "Close"},           {1412, "Again"},
               {1448, "Offer"}, {1449, "Leave"}, {1696, "Once"}, {1697, "Five times"},      {1712, "Refresh for {0}?"}};
    return w;
}

void ResultEnv::SetUp() {
    FeatureStage::SetUp();
    // An assertion that fails inside the base SetUp returns from that function alone, so this
    // check is what keeps the rest from running on a stage that is not ready.
    if (!ready()) return;
    const std::string data = Config::ConfigManager::CONFIG_DATA_PATH;
    bundle.write(data + "sys.xml", R"(<sys><item id="164" value="20"/></sys>)");
    for (const char* file : {"sys_open.xml", "main_role_index.xml"}) bundle.write(data + file, "<root></root>");
    const std::string bin = Config::ConfigManager::CONFIG_BIN_PATH;
    using Module::Item::Main::ItemManager;
    using Module::YingLingNew::Start::model::YLStartManager;
    bundle.write(bin + ItemManager::ITEM_FILE,
                 amf3Table({tableRow(SWORD, "Sword", {{"type_1", 1}, {"type_2", 1}, {"quality", 3}, {"item_icon", 11}}),
                            tableRow(GOLD, "Gold", {{"type_1", 9}, {"quality", 2}, {"item_icon", 12}}),
                            tableRow(CRYSTAL, "Crystal", {{"type_1", 9}, {"quality", 4}, {"item_icon", 13}})}));
    // Career and initLv are the same for both heroes, and resId and mainId repeat the id, so each
    // hero is its own main role. Star, rank and cost are what tell them apart: 3, 0, 4 for KNIGHT
    // and 4, 2, 6 for MAGE.
    auto hero = [](int32_t id, const std::string& name, int32_t star, int32_t rank, int32_t cost) {
        return tableRow(id, name,
                        {{"career", 1},
                         {"star", star},
                         {"rank", rank},
                         {"resId", id},
                         {"mainId", id},
                         {"cost", cost},
                         {"initLv", 1}});
    };
    bundle.write(bin + YLStartManager::INIT_FILE,
                 amf3Table({hero(KNIGHT, "Knight", 3, 0, 4), hero(MAGE, "Mage", 4, 2, 6)}));
    const std::string ui = Config::ConfigManager::UI_FILE_PATH;
    bundle.write(ui + "common/commonMerc.ui", layout("commonMerc"));
    bundle.write(ui + "common/commonGoods.ui", layout("commonGoods"));
    bundle.write(ui + "miningbill/miningbill.ui", layout("miningbill"));
    bundle.write(ui + "smshop/tanchuang.ui", layout("tanchuang"));

    // A failure here leaves SetUp before a controller is made, and gtest then skips the test body
    // but still runs TearDown.
    ASSERT_TRUE(session.connect());
    auto& peer = session.peer();
    // The peer is told the message layouts before the shop's controller exists, since making that
    // controller already sends a request. Buying and refreshing share one layout.
    peer.knowClientMessage(Module::smshop::controller::SmShopCtrl::CMD_LIST, Socket::smshop::CCMD1231::describe());
    peer.knowClientMessage(Module::smshop::controller::SmShopCtrl::CMD_BUY, Socket::smshop::CCMD1232::describe());
    peer.knowClientMessage(Module::smshop::controller::SmShopCtrl::CMD_REFRESH, Socket::smshop::CCMD1232::describe());
    // Made, the shop's controller asks for its list; the tests read the frames after it.
    Module::smshop::controller::SmShopCtrl::getInstance();
    testsupport::runLoopUntil([&peer] { return !peer.received().empty(); });
    // Drops the shop's opening request, so the counts and ids that sentIds reports begin with the
    // test's own traffic.
    peer.clearReceived();

    // With this layout known, a sweep request can reach the peer as a CCMD2009, the type
    // sentSweepTimes looks for.
    peer.knowClientMessage(MinorController::CMD_SAODANG, Socket::bosstest::CCMD2009::describe());
    MinorController::getInstance();
    // An area is chosen, so leaving with the selection reopens it.
    MSSceneManger::getInstance()->areaVo(std::make_shared<Module::Copy::Entry::model::AreaVo>());
    // The listeners capture this fixture, so they are held in mEventSubs and must be dropped
    // before the fixture goes.
    mEventSubs += common::Events::GameDispatcher::addNotify(
        MinorController::EXIT_SCENE, runtime::Listener([this](runtime::Event*) { calls.push_back("leave"); }));
    mEventSubs += common::Events::GameDispatcher::addNotify(
        MinorController::SHOW_COPY_FLAG, runtime::Listener([this](runtime::Event*) { calls.push_back("selection"); }));
    // The defeat hint is recorded rather than the growth feature's.
    struct Hint : GameBase::MinorFight::view::ui::MinorResultHintAsks {
        explicit Hint(ResultEnv& env) : env(env) {}
        // Read anew on each question, so a test can set hintWanted after SetUp, as long as it does
        // so before the pop-up asks.
        bool wantsDefeatHint() override { return env.hintWanted; }
        std::shared_ptr<engine::display::DisplayObject> makeDefeatHint() override {
            return std::make_shared<engine::display::Sprite>();
        }
        // The object passed in is left as it is; the entry in calls is the whole effect, which
        // lets a test check when the fill came relative to "leave" and "selection".
        void fillDefeatHint(engine::display::DisplayObject&) override { env.calls.push_back("hint"); }
        ResultEnv& env;
    };
    ::common::Seams::Seam<GameBase::MinorFight::view::ui::MinorResultHintAsks>::provide(std::make_shared<Hint>(*this));
    for (const char* type : {"evt_show_content_30", "evt_show_content_60", "evt_show_content_54",
                             "only_show_ui_equip_compare", "REFRESH_SMSHOP"})
        mEventSubs += common::Events::GameDispatcher::addNotify(
            type, runtime::Listener([this](common::Events::ParamEvent* e) {
                // An event without a payload is logged as its bare type. With a payload whose text
                // is 5, the entry reads "evt_show_content_30 5".
                events.push_back(e->param.isNullish() ? e->type() : e->type() + " " + e->param.toString());
            }));
}

void ResultEnv::TearDown() {
    // The subscriptions go first, so nothing raised while the base class tears down is written to
    // the logs.
    mEventSubs.clear();
    FeatureStage::TearDown();
}

std::string ResultEnv::layout(const std::string& name) {
    return uiFile(fileText(testsupport::fixturePath("copy/" + name + ".xml")));
}

// The condition is tested before the clock moves, so one that already holds costs no time. One
// that first holds at the fourth check has moved the clock by 3.
bool ResultEnv::until(const std::function<bool()>& done) {
    return testsupport::runLoopUntil([&] {
        if (done()) return true;
        session.clock().advance(1);
        return false;
    });
}

// Moves the juggler's time alone, in seconds; the session clock that until advances stays where it
// is.
void ResultEnv::step(double seconds) { engine::core::Engine::juggler()->advanceTime(seconds); }

// Hands out a reference to the catalogue's own field, so a test can set the count as well as read
// it.
int32_t& ResultEnv::sweepCount() { return MSSceneManger::getInstance()->saodanTime; }

// Searches from the newest frame backwards, so earlier sweeps and later requests of other kinds do
// not matter. A sweep without a count gives -1, and so does finding no sweep, but the latter also
// records a test failure.
int32_t ResultEnv::sentSweepTimes() {
    const auto& received = session.peer().received();
    for (auto it = received.rbegin(); it != received.rend(); ++it)
        if (auto sweep = std::dynamic_pointer_cast<Socket::bosstest::CCMD2009>(it->message))
            return sweep->c_times.has_value() ? sweep->c_times->value : -1;
    ADD_FAILURE() << "no sweep request";
    return -1;
}

// Waits for at least n requests but returns the ids of all received since the last clear, so the
// list can be longer than n. A timeout is recorded as a failure and the ids so far are still
// returned.
std::vector<uint16_t> ResultEnv::sentIds(size_t n) {
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return session.peer().received().size() >= n; }));
    return session.peer().receivedIds();
}

}  // namespace copytest
