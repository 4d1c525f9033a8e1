/*
 * Builds the client state that the ranking tests run in and plays the server for them. SetUp seeds
 * the account, writes the config files through bundle, puts the server clock at 1000 ms and
 * connects the session last. From then on serverRanks wraps its entries with ranking and sends the
 * result as message 1306 over that session. runActivities and serverTimeAt work on shared managers
 * instead and need no connection.
 */
#include "tests/features/summon/support/CallEnv.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "net/Socket/rankCmd/SCMD1306.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"

namespace calltest {

CallEnv::World CallEnv::world() const {
    World w;
    w.tipsLayer = Layer::OffStage;
    w.tips = {"WarnTip"};
    return w;
}

void CallEnv::SetUp() {
    FeatureStage::SetUp();
    // When the base stage is not ready, no file is written and no connection is opened.
    if (!ready()) return;
    Config::AccountInfo::id = PLAYER;
    Config::AccountInfo::nickName = "Ann";
    Config::AccountInfo::level = 12;
    const std::string data = Config::ConfigManager::CONFIG_DATA_PATH;
    bundle.write(data + "sys_open.xml", "<root/>");
    bundle.write(data + "main_role_index.xml", "<root/>");
    bundle.write(
        data + "welfare_gg.xml",
        R"(<root><item id="48" title="Purple"/><item id="49" title="Times"/><item id="50" title="Stars"/></root>)");
    // Rows 1, 2 and 7 split kind 9 into ranks 1, 2 to 5 and 6 to 10. Row 6 overlaps all three, so
    // a rank can match it by kind and band and still miss by its activity list.
    bundle.write(data + "yl_call_active.xml", R"(<root>
  <item id="1" type="9" upper_limit="1" lower_limit="1" condition="First" gift_id="501" activity_id_list="48"/>
  <item id="2" type="9" upper_limit="5" lower_limit="2" condition="Top five" gift_id="501" activity_id_list="48,49"/>
  <item id="3" type="6" upper_limit="10" lower_limit="1" condition="Purple" gift_id="501" activity_id_list="48"/>
  <item id="4" type="7" upper_limit="10" lower_limit="1" condition="Times" gift_id="501" activity_id_list="49"/>
  <item id="5" type="8" upper_limit="10" lower_limit="1" condition="Stars" gift_id="999" activity_id_list="50"/>
  <item id="6" type="9" upper_limit="10" lower_limit="1" condition="Nowhere" gift_id="501" activity_id_list="0,x"/>
  <item id="7" type="9" upper_limit="10" lower_limit="6" condition="Rest" gift_id="501" activity_id_list=" 50"/>
</root>)");
    // Gift 999 of row 5 has no entry in this table, while 501 does.
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + Module::Item::Main::ItemManager::ITEM_FILE,
                 amf3Table({runtime::Value::object({{"id", GEM}, {"name", "Gem"}, {"type_1", 2}, {"type_2", 1}})}));
    serverTimeAt(1000);
    ASSERT_TRUE(session.connect());
}

std::shared_ptr<Socket::rankCmd::SCMD1306> CallEnv::ranking(int32_t kind, int32_t taken,
                                                            const std::vector<Entry>& entries) {
    auto m = std::make_shared<Socket::rankCmd::SCMD1306>();
    m->a_type = Socket::Int16(kind);
    m->b_hasGetReward = Socket::Int8(taken);
    m->c_rankList.clear();
    for (const auto& e : entries) {
        auto node = std::make_shared<Socket::rankCmd::SCMD1306Node>();
        node->a_rank = Socket::Int16(e.rank);
        // With user 0 the field stays as the new node has it.
        if (e.user) node->b_userId = Socket::Int32(e.user);
        node->c_userName = e.name;
        node->d_guildName = e.name.empty() ? "" : "Guild of " + e.name;
        node->e_userLv = Socket::Int16(30);
        node->f_headPicID = Socket::Int16(2);
        node->g_specialVal = Socket::Int32(e.value);
        m->c_rankList.push_back(node);
    }
    return m;
}

bool CallEnv::serverRanks(int32_t kind, int32_t taken, const std::vector<Entry>& entries) {
    return session.serverSends(1306, ranking(kind, taken, entries));
}

void CallEnv::runActivities(const std::vector<std::pair<int32_t, uint32_t>>& activities) {
    auto& registry = *Module::Welfare::module::WelfareManager::getInstance();
    // Clearing first makes the given list the complete set of notices, so a second call replaces
    // the first one's instead of adding to them.
    registry.removeAllHDNotic();
    for (auto [id, end] : activities) registry.addHDNotice(id, end, 0, true, false);
}

void CallEnv::serverTimeAt(double ms) { GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(ms); }

}  // namespace calltest
