/*
 * Sets up the world that guild tests run in and plays the server's part towards the client. SetUp
 * writes the configuration tables, installs the guild module, connects to the peer and then
 * subscribes to a fixed list of bus events, which pile up as text until a test drains them. A
 * pushed frame is followed by a marker frame, and the push returns once the marker has been
 * counted, so a test can assert directly after it. The free functions build membership and chat
 * messages with fixed filler values for the fields that their arguments do not cover.
 */
#include "tests/features/guild/support/GuildEnv.h"

#include <algorithm>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/social/GameBase/chat/ChatMgr.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1131.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

// Stands at global scope, outside guildtest, because SetUp calls the installer by its full name,
// velmora::features::install_guild.
VELMORA_FEATURE_MODULE_DECLARATION(guild)

namespace guildtest {

using Module::YingLingNew::Start::model::YLStartManager;
using runtime::Value;
namespace msg = Socket::guildCmd;

namespace {

// An empty cfgName falls back to the name. The protagonist is the one row that passes both, so its
// name "主角" and its cfgName "主角之剑" can be told apart.
Value definition(int32_t id, const std::string& name, int32_t star, int32_t mainId, int32_t cost,
                 const std::string& cfgName = "") {
    return Value::object({{"id", id},
                          {"name", name},
                          {"star", star},
                          {"mainId", mainId},
                          {"cost", cost},
                          {"initLv", 1},
                          {"cfgName", cfgName.empty() ? name : cfgName}});
}

// Flattens one level of a map; nested values go through toString. The text starts as "{", so a
// size above 1 means that an entry has been written and a comma is due: two entries give
// {a:1,b:2}, an empty map gives {}.
std::string render(const Value& v) {
    if (!v.isMap()) return v.toString();
    std::string text = "{";
    for (const auto& [key, value] : *v.getMap()) text += (text.size() > 1 ? "," : "") + key + ":" + value.toString();
    return text + "}";
}

// A template because the received and the lent entries are separate classes that share these two
// field names. The list is emptied here, so the caller has to add its heroes afterwards.
template <class Entry>
void fill(Entry& entry, const Loan& loan) {
    entry.c_time = loan.end;
    entry.d_mercList.clear();
}

}  // namespace

// Loans in received fill f_bHelpInfo and loans in sentLoans fill g_helpInfo; swapping the
// arguments turns borrowed heroes into lent ones.
std::shared_ptr<msg::SCMD1100> membership(int32_t guild, const std::vector<Loan>& received,
                                          const std::vector<Loan>& sentLoans) {
    auto info = std::make_shared<msg::SCMD1100>();
    info->a_guildId = Socket::Int16(guild);
    // Both lists are emptied first, so an empty argument gives an empty list whatever a new
    // message starts with.
    info->f_bHelpInfo.clear();
    info->g_helpInfo.clear();
    for (const auto& loan : received) {
        auto entry = std::make_shared<msg::SCMD1100BHelpInfo>();
        fill(*entry, loan);
        entry->a_helperId = loan.member;
        entry->b_helperName = loan.name;
        for (int32_t hero : loan.heroes) {
            auto node = std::make_shared<msg::SCMD1100BHelpInfoNode>();
            node->a_mercId = hero;
            // A borrowed hero is described as AYLA at level 7, whatever id the loan names, so
            // tests can tell such heroes apart by id alone.
            node->b_mercCfgId = Socket::Int16(AYLA);
            node->c_lev = Socket::Int16(7);
            node->d_hasAccept = Socket::Int8(0);
            entry->d_mercList.push_back(node);
        }
        info->f_bHelpInfo.push_back(entry);
    }
    for (const auto& loan : sentLoans) {
        auto entry = std::make_shared<msg::SCMD1100HelpInfo>();
        fill(*entry, loan);
        entry->a_bHelperId = loan.member;
        entry->b_bHelperName = loan.name;
        for (int32_t hero : loan.heroes) {
            auto node = std::make_shared<msg::SCMD1100HelpInfoNode>();
            node->a_mercId = hero;
            // Lent heroes carry zeros for configuration and level; of the hero itself, just the id
            // comes from the loan.
            node->b_mercCfgId = Socket::Int16(0);
            node->c_lev = Socket::Int16(0);
            entry->d_mercList.push_back(node);
        }
        info->g_helpInfo.push_back(entry);
    }
    return info;
}

// The kind, the post and both parameters are wrapped as Int8, so callers have to keep them within
// a signed byte. Icon, level, player type and family id are constants that a test can expect in
// the result.
std::shared_ptr<msg::SCMD1131> chatLine(int32_t kind, int32_t account, const std::string& name,
                                        const std::string& content, uint32_t time, int32_t param1, int32_t param2,
                                        int32_t post) {
    auto line = std::make_shared<msg::SCMD1131>();
    line->a_accountId = account;
    line->b0_name = name;
    line->b1_post = Socket::Int8(post);
    line->c_type = Socket::Int8(kind);
    line->d_content = content;
    line->e_param1 = Socket::Int8(param1);
    line->f_param2 = Socket::Int8(param2);
    line->g_time = time;
    line->h_iconId = Socket::Int16(3);
    line->i_lev = Socket::Int16(20);
    line->j_playerType = Socket::Int8(0);
    line->k_faminlyId = Socket::Int16(4);
    return line;
}

GuildEnv::World GuildEnv::world() const {
    World w;
    w.tipsLayer = Layer::OffStage;
    w.tips = {"WarnTip"};
    // Each listed number gets the text "T<n>", so a failed assertion shows which text was used. A
    // number has to be in this list before a test can expect its text; 611, for one, is not.
    for (int32_t n : {597, 598, 599, 600,  601,  602,  603,  604,  605,  606,  607,  608,  609,  610,  612,  613, 873,
                      874, 875, 876, 1157, 1158, 1159, 1160, 1161, 1215, 1730, 1731, 1732, 1749, 1750, 1844, 1845})
        w.texts.emplace_back(n, "T" + std::to_string(n));
    return w;
}

// The rows must already be XML. An empty string gives a table that exists but holds no rows.
void GuildEnv::writeTable(const std::string& file, const std::string& rows) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
}

void GuildEnv::SetUp() {
    FeatureStage::SetUp();
    // Without a ready stage nothing below is set up, so a derived SetUp has to check ready() again
    // before it uses the session.
    if (!ready()) return;
    Config::AccountInfo::id = PLAYER;
    Config::AccountInfo::nickName = "Ann";
    setNow(NOW);
    // Written directly because its root element is sys, while writeTable wraps its rows in root.
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml", R"(<sys><item id="30" value="[1001]"/></sys>)");
    writeTable("sys_open.xml", "");
    writeTable("main_role_index.xml", "");
    writeTable(YLStartManager::TUPO_FILE, "");
    // These rows use the constants of the header as ids, so a change of star or cost here has to
    // be repeated in the remarks there.
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + YLStartManager::INIT_FILE,
                 amf3Table({definition(AYLA, "Ayla", 3, 5, 5), definition(BRAM, "Bram", 4, 6, 6),
                            definition(CORA, "Cora", 4, 7, 8), definition(STONE, "Stone", 0, 80, 1),
                            definition(HERO, "主角", 5, 1001, 9, "主角之剑")}));
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + Module::Item::Main::ItemManager::ITEM_FILE,
                 amf3Table({Value::object({{"id", SWORD}, {"name", "Sword"}, {"quality", 2}})}));
    // Comes after the tables are written and before the connection opens, so the module finds its
    // files and is in place when the first frame arrives.
    velmora::features::install_guild();
    // A failure returns from this function alone: the marker and the bus stay unhooked, and
    // googletest skips the test body but still runs TearDown.
    ASSERT_TRUE(session.connect());
    session.socket().addCmdListener(MARKER, Socket::CustomSocket::CmdHandler([this] { ++mMarkers; }));
    using ::common::Events::GameDispatcher;
    using ::common::Events::ParamEvent;
    using Module::Guild::event::GuildEvent;
    // Events outside this list leave no trace in events(), so a test that waits for a further one
    // has to add it here.
    for (const char* name :
         {GuildEvent::GUILD_LIST_CHANGE, GuildEvent::GUILD_INFO_CHANGE, GuildEvent::GUILD_HELP_INFO_CHANGE,
          GuildEvent::GUILD_HELP_TIME_END, GuildEvent::GUILD_BHELP_TIME_END, GuildEvent::GUILD_RANK_LIST_CHANGE,
          GuildEvent::GUILD_BUILD_NOTIC_CHANGE, GuildEvent::GUILD_SHOP_LIST_UPDATE,
          GameBase::chat::ChatMgr::CHAT_LIST_CHANGE, ::common::Events::MGEvents::MAINPAGE_NEW_CHANGE,
          GameBase::Main::event::MainStatusEvent::MAIN_TAB_MSG_CHANGE,
          GameBase::Main::event::MainStatusEvent::NEW_TIP_STATUS_CHANGE, "evt_show_content_1100",
          "evt_show_content_1104", "evt_show_content_1106"}) {
        // The lambda keeps its own copy of the name. A missing event object is recorded like a
        // null payload, by name alone.
        const std::string type = name;
        mBus += GameDispatcher::addNotify(
            type, runtime::Listener([this, type](ParamEvent* e) { record(type, e ? e->param : Value()); }));
    }
}

// The subscriptions capture this fixture, so they go first; events sent while the stage is torn
// down no longer reach record().
void GuildEnv::TearDown() {
    mBus.clear();
    FeatureStage::TearDown();
}

// A null payload leaves the bare name, while a map such as a=1 gives "<name> {a:1}".
void GuildEnv::record(const std::string& name, const Value& payload) {
    mEvents.push_back(payload.isNullish() ? name : name + " " + render(payload));
}

std::vector<std::string> GuildEnv::events() {
    auto list = std::move(mEvents);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly before recording
    // goes on.
    mEvents.clear();
    return list;
}

void GuildEnv::own(Socket::MercId id, int32_t cfgId, int32_t lv, bool deployed) {
    auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
    merc->mercId = id;
    merc->mercCfgId = cfgId;
    merc->mercLv = lv;
    merc->isChuZhan = deployed ? 1 : 0;
    // Writing by key means that a second call with the same id replaces the hero. No frame is
    // exchanged for it.
    YLStartManager::getInstance()->baseMercDic()[id] = merc;
}

std::vector<testsupport::ProtocolPeer::Received> GuildEnv::sent() { return session.takeSent(); }

std::vector<std::string> GuildEnv::frames() {
    return session.takeSentText();
}

void GuildEnv::push(uint16_t id, const Socket::MessageBody& body) {
    session.peer().send(id, body);
    awaitMarker();
}

// Takes the body as bytes, so a test can send content that no message object would produce, such
// as a body cut short.
void GuildEnv::pushRaw(uint16_t id, const std::vector<uint8_t>& body) {
    const std::vector<uint8_t> frame = testsupport::ProtocolPeer::rawFrame(id, body);
    session.peer().sendRaw(frame);
    awaitMarker();
}

// Compares with the count taken before sending, so earlier markers do not matter: with 4 handled,
// it waits for the fifth. A timeout fails the test but lets it run on.
void GuildEnv::awaitMarker() {
    // Frames arrive in order: once the marker is handled, so is what came before it.
    const int before = mMarkers;
    session.peer().send(MARKER);
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return mMarkers > before; }));
}

// An empty kind stands for no tip, so the content is not looked at in that case.
std::string GuildEnv::warning() {
    const auto& shown = ::common::uiComponents::manager::TipsManager::showing();
    return shown.kind.empty() ? "" : shown.kind + ": " + shown.content.toString();
}

// The clock takes milliseconds, so NOW becomes 1,000,000,000. The double lets tests pass fractions
// of a second.
void GuildEnv::setNow(double seconds) { GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(seconds * 1000.0); }

}  // namespace guildtest
