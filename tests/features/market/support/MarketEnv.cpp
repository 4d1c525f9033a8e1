/*
 * Turns short test descriptions into protocol messages and gives the market tests their tables,
 * clocks and recorded events. SetUp writes the tables and sets the player and both clocks before
 * it installs the market module. A test that talks to the server calls connect() first, which
 * registers the marker counter and the event recorders. After that push() delivers a message and
 * returns once the client has handled it, and events() and frames() hand over what happened since
 * they were last asked.
 */
#include "tests/features/market/support/MarketEnv.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/market/Module/Trade/TradeEvent.h"
#include "features/market/Module/lianji/model/LianJiMgr.h"
#include "features/welfare/Module/Welfare/module/DeviceClock.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/itemCmd/SCMD1210Info.h"
#include "net/Socket/itemCmd/SCMD1213.h"
#include "net/Socket/itemCmd/SCMD1243Info.h"
#include "net/Socket/tradeCmd/SCMD2600Info.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

VELMORA_FEATURE_MODULE_DECLARATION(market)

namespace markettest {

using runtime::Value;
namespace item = Socket::itemCmd;

// Whatever its id, a good is of definition SWORD; the id shows in the icon and in the default
// name, so id 3 with no name becomes "Good3".
std::shared_ptr<item::SCMD1243Info> good(const Good& g) {
    auto info = std::make_shared<item::SCMD1243Info>();
    info->a_id = Socket::Int16(g.id);
    info->b_type = Socket::Int8(0);
    info->c_cfg = Socket::Int32(SWORD);
    info->d_icon = Socket::Int32(g.id);
    info->e_name = g.name.empty() ? "Good" + std::to_string(g.id) : g.name;
    info->f_des1 = std::string("first");
    info->g_des2 = std::string("second");
    info->h_num = Socket::Int32(0);
    info->i_tips = Socket::Int8(g.tips);
    info->j_price = Socket::Int32(g.price);
    // The old price is always double the price: the default 100 gives 200.
    info->k_oldprice = Socket::Int32(g.price * 2);
    info->l_reset = Socket::Int8(0);
    info->m_sort_id = Socket::Int16(g.sort);
    return info;
}

std::shared_ptr<item::SCMD1210Info> counter(int32_t id, int32_t num, int32_t state) {
    auto info = std::make_shared<item::SCMD1210Info>();
    info->a_id = Socket::Int16(id);
    info->b_num = num;
    info->c_state = Socket::Int8(state);
    return info;
}

std::shared_ptr<Socket::tradeCmd::SCMD2600Info> listing(const Listing& l) {
    auto info = std::make_shared<Socket::tradeCmd::SCMD2600Info>();
    info->a_trade_id = l.id;
    info->b_account_id = l.account;
    // World 0 means "derive it": listing 5 gets world 1005. A test therefore cannot ask for a
    // listing whose world id really is 0.
    info->c_world_id = l.world ? l.world : l.id + 1000;
    info->d_cfg_id = Socket::Int16(l.cfg);
    info->e_num = Socket::Int16(1);
    info->f_price = l.price;
    info->g_end_time = l.end;
    return info;
}

std::shared_ptr<item::SCMD1213> itemReply(int32_t world, int32_t cfg, int32_t kind) {
    auto m = std::make_shared<item::SCMD1213>();
    m->a_world_id = world;
    m->b_cfg_id = Socket::Int16(cfg);
    // Role 0 means that no hero wears the item.
    m->c_role_id = 0;
    m->d_is_bind = Socket::Int8(0);
    m->e_stack_num = Socket::Int16(2);
    m->f_attri.clear();
    m->g_type = Socket::Int8(kind);
    return m;
}

MarketEnv::World MarketEnv::world() const {
    World w;
    w.tipsLayer = Layer::OffStage;
    w.tips = {"WarnTip"};
    // Each text spells its own number, so a test can tell from "T262" which text was asked for.
    // Numbers 280 to 290 and 1858 are left out here because they get special values below.
    for (int32_t n : {262, 263, 264, 266, 267, 268, 269, 270, 271, 272, 273, 274, 275, 276, 277, 278, 279, 291, 292, 293,
                      337, 391, 392, 393, 394, 395, 396, 785, 1203, 1337, 1338, 1855, 1856, 1857})
        w.texts.emplace_back(n, "T" + std::to_string(n));
    // The filters compare one character, the first of the sample layout's option captions.
    const char* const categories[] = {"全", "武", "铠", "头", "靴"};
    const char* const qualities[] = {"全", "白", "绿", "蓝", "紫", "橙"};
    // The number minus 280 is the array index, so 280 takes the first caption and 284 the fifth.
    // Widening this range, or the one from 285 to 290, needs as many new captions, or the loop
    // reads past the array.
    for (int32_t n = 280; n <= 284; ++n) w.texts.emplace_back(n, categories[n - 280]);
    for (int32_t n = 285; n <= 290; ++n) w.texts.emplace_back(n, qualities[n - 285]);
    // Keeps a placeholder, unlike the other texts, so that a filled-in level can be seen in the
    // result.
    w.texts.emplace_back(1858, "Lv{0}");
    return w;
}

// The rows go in as raw XML; the caller supplies complete elements, and only the root is added
// here.
void MarketEnv::writeTable(const std::string& file, const std::string& rows) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
}

void MarketEnv::SetUp() {
    FeatureStage::SetUp();
    if (!ready()) return;
    // Listings default to account 7, so they belong to someone else unless a test passes PLAYER as
    // the account.
    Config::AccountInfo::id = PLAYER;
    // Both clocks start at the same second, so a test that needs them apart moves just one.
    serverNow(1'000'000);
    deviceNow(1'000'000);
    auto def = [](int32_t id, const char* name, int32_t quality, int32_t level, int32_t type1, int32_t type2,
                  int32_t minPrice, int32_t silver) {
        return Value::object({{"id", id},
                              {"name", name},
                              {"quality", quality},
                              {"level", level},
                              {"type_1", type1},
                              {"type_2", type2},
                              {"min_price", minPrice},
                              {"silver", silver},
                              {"item_icon", id}});
    };
    // Sword has both a minimum price and silver, Shield has neither, and the others have silver
    // only. Herb alone has type_1 2, which sets it apart from the equipment.
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + Module::Item::Main::ItemManager::ITEM_FILE,
                 amf3Table({def(SWORD, "Sword", 3, 10, 1, 1, 50, 15), def(SHIELD, "Shield", 3, 12, 1, 2, 0, 0),
                            def(HELM, "Helm", 5, 5, 1, 3, 0, 10), def(RING, "Ring", 1, 20, 1, 4, 0, 11),
                            def(CHARM, "Charm", 2, 1, 1, 7, 0, 1), def(HERB, "Herb", 1, 1, 2, 1, 0, 1)}));
    // Id 2 appears twice with different values, exp 200 and upGold 7, then 100 and 8, so a test
    // can see how the reader treats a duplicate.
    writeTable(Module::lianji::model::LianJiMgr::LEVEL_FILE,
               R"(<item id="1" exp="0" upGold="5"/><item id="2" exp="200" upGold="7"/>
                  <item id="2" exp="100" upGold="8"/><item id="3" exp="0" upGold="9"/>)");
    // Comes last, so the module is installed with its tables, player and clocks already in place.
    velmora::features::install_market();
}

void MarketEnv::TearDown() {
    // The recorders capture this fixture, so they are dropped before anything else is taken down.
    mBus.clear();
    // The source is set statically and would outlast the test, leaving the next one with a frozen
    // device clock.
    Module::Welfare::module::DeviceClock::setSource({});
    FeatureStage::TearDown();
}

// Replaces the whole bag, so an empty list empties it. Each entry needs at least a world id and a
// definition; {4, SWORD, 2} is a sword worn by hero 2, and without the third number the hero is 0.
// If a world id repeats, the later entry wins.
void MarketEnv::bag(const std::vector<std::vector<int32_t>>& items) {
    auto mgr = Module::Item::Main::ItemManager::getInstance();
    Module::Item::Main::ItemManager::BaseDic dic;
    for (const auto& fields : items) {
        auto base = std::make_shared<Module::Item::Record::ItemBase>();
        base->world_id = fields[0];
        base->cfg_id = fields[1];
        base->role_id = fields.size() > 2 ? fields[2] : 0;
        base->stack_num = 1;
        dic[base->world_id] = base;
    }
    mgr->setBaseDic(std::move(dic));
}

void MarketEnv::deviceNow(double seconds) {
    using Module::Welfare::module::DeviceClock;
    // The seconds are captured by value, so the device clock stands still at that moment until the
    // next call.
    DeviceClock::setSource([seconds] { return DeviceClock::Reading{seconds * 1000.0, 0}; });
}

void MarketEnv::serverNow(double seconds) {
    // The time manager takes milliseconds: 1,000,000 seconds go in as 1,000,000,000.
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(seconds * 1000.0);
}

// Call it once per test, since a second call would add another set of recorders. A failed
// assertion here ends only this method, not the calling test.
void MarketEnv::connect() {
    ASSERT_TRUE(session.connect());
    session.socket().addCmdListener(MARKER, Socket::CustomSocket::CmdHandler([this] { ++mMarkers; }));
    using ::common::Events::GameDispatcher;
    using Module::Trade::TradeEvent;
    for (const char* name : {Module::Item::ItemEvent::MARKET_CHANGE, TradeEvent::TRADE_INFO_CHANGE,
                             TradeEvent::TRADE_MY_INFO_CHANGE, TradeEvent::TRADE_BUY_INFO_CHANGE,
                             TradeEvent::TRADE_TOUCH_ITEM, ::common::Events::EffectMessage::FlutterWordEffect}) {
        const std::string type = name;
        mBus += GameDispatcher::addNotify(type, runtime::Listener([this, type](::common::Events::ParamEvent* e) {
                                              const Value payload = e ? e->param : Value();
                                              // A missing event or an empty payload is recorded as
                                              // the bare name, a map by its "txt" entry, and
                                              // anything else as its text, such as "<name> 12".
                                              if (payload.isNullish())
                                                  mEvents.push_back(type);
                                              else if (payload.isMap())
                                                  mEvents.push_back(type + " " + payload.get("txt").toString());
                                              else
                                                  mEvents.push_back(type + " " + payload.toString());
                                          }));
    }
}

std::vector<std::string> MarketEnv::frames() {
    return session.takeSentText();
}

void MarketEnv::push(uint16_t id, const Socket::MessageBody& body) {
    session.peer().send(id, body);
    // The count is read before the marker goes out, and the loop does not turn in between, so the
    // marker cannot be missed. Frames on one connection arrive in order; once the marker is
    // counted, the message sent before it has been handled. Without connect() nothing counts
    // markers and the wait fails.
    const int before = mMarkers;
    session.peer().send(MARKER);
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return mMarkers > before; }));
}

std::vector<std::string> MarketEnv::events() {
    auto list = std::move(mEvents);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly
    // before recording goes on.
    mEvents.clear();
    return list;
}

std::string MarketEnv::warning() {
    const auto& shown = ::common::uiComponents::manager::TipsManager::showing();
    // An empty kind means that no tip is up; the content is read only when there is one.
    return shown.kind.empty() ? "" : shown.content.toString();
}

}  // namespace markettest
