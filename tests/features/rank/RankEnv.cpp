/*
 * Gives the ranking tests a fixed player, clock and set of small configuration tables, and turns
 * short literals into the server messages they need. SetUp brings up the base stage, writes the
 * tables into the bundle and connects the session last. The message builders send nothing
 * themselves: a test hands their result to the session, which delivers it as a server reply. The
 * running activities sit in a shared registry that is replaced as a whole.
 */
#include "tests/features/rank/RankEnv.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "net/Socket/rankCmd/SCMD1306.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"
#include "net/Socket/title/SCMD4800.h"
#include "net/Socket/title/SCMD4803.h"

namespace ranktest {

RankEnv::World RankEnv::world() const {
    World w;
    w.tipsLayer = Layer::OffStage;
    w.tips = {"WarnTip"};
    w.texts = {{418, "Attack"}, {419, "Defence"}};
    return w;
}

void RankEnv::SetUp() {
    FeatureStage::SetUp();
    // Without a ready stage nothing more is set up and the session stays unconnected.
    if (!ready()) return;
    Config::AccountInfo::id = PLAYER;
    Config::AccountInfo::nickName = "Ann";
    Config::AccountInfo::level = 12;
    const std::string data = Config::ConfigManager::CONFIG_DATA_PATH;
    bundle.write(data + "sys_open.xml", "<root/>");
    bundle.write(data + "main_role_index.xml", "<root/>");
    std::string notices = "<root>";
    for (int32_t id : {33, 34, 35, 43, 74, 75, 76, 77, 86, 87, 88, 89, 90, 91})
        notices += "<item id=\"" + std::to_string(id) + "\" title=\"A" + std::to_string(id) + "\"/>";
    bundle.write(data + "welfare_gg.xml", notices + "</root>");
    // Items 1 and 6 share type 1 and id 2 but differ in name and value, so a lookup by that pair
    // has to settle on one of them. Items 2 and 5 share a type and differ in id.
    bundle.write(data + "title.xml", R"(<root>
  <item id="1" titleType="1" titleId="2" titleName="Mighty" minRank="1" maxRank="1" attrType="att" attrValue="30" titleColor="5" desc="Power"/>
  <item id="2" titleType="3" titleId="9" titleName="Rich" minRank="1" maxRank="3" attrType="hp" attrValue="200" titleColor="4" desc="Wealth"/>
  <item id="3" titleType="2" titleId="1" titleName="Brave" minRank="4" maxRank="10" attrType="def" attrValue="12" titleColor="3" desc="Arena"/>
  <item id="4" titleType="4" titleId="1" titleName="Clan" minRank="1" maxRank="1" attrType="hp" attrValue="50" titleColor="2" desc="Guild"/>
  <item id="5" titleType="3" titleId="8" titleName="Wealthy" minRank="1" maxRank="3" attrType="hp" attrValue="100" titleColor="4" desc="Wealth"/>
  <item id="6" titleType="1" titleId="2" titleName="Mightiest" minRank="1" maxRank="1" attrType="att" attrValue="40" titleColor="5" desc="Power"/>
</root>)");
    // The bands of activity 86 stand out of rank order (11-50, 1, 4-10, 2-3), so reading them in
    // file order does not give a sorted list. Activity 87 has the band 4-10 twice with different
    // rewards, and the last row has an activity id that is not a number.
    bundle.write(data + "diamond_rank_reward.xml", R"(<root>
  <item activityId="87" minRank="4" maxRank="10" desc="Old" libaoId="501"/>
  <item activityId="86" minRank="11" maxRank="50" desc="Fifty" libaoId="502"/>
  <item activityId="86" minRank="1" maxRank="1" desc="First" libaoId="501"/>
  <item activityId="87" minRank="4" maxRank="10" desc="Four to ten" libaoId="503"/>
  <item activityId="86" minRank="4" maxRank="10" desc="Ten" libaoId="503"/>
  <item activityId="86" minRank="2" maxRank="3" desc="Three" libaoId="502"/>
  <item activityId="x" minRank="1" maxRank="1" desc="Nowhere" libaoId="1"/>
</root>)");
    // The clock is set in milliseconds, so this is second 1, and an activity that starts at second
    // 0 has already begun.
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(1000);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can count on a
    // connection.
    ASSERT_TRUE(session.connect());
}

std::shared_ptr<Socket::rankCmd::SCMD1306> RankEnv::ranking(int32_t kind, const std::vector<Entry>& entries) {
    auto m = std::make_shared<Socket::rankCmd::SCMD1306>();
    m->a_type = Socket::Int16(kind);
    m->b_hasGetReward = Socket::Int8(0);
    m->c_rankList.clear();
    for (const auto& e : entries) {
        auto node = std::make_shared<Socket::rankCmd::SCMD1306Node>();
        node->a_rank = Socket::Int16(e.rank);
        // With a user of 0 the field keeps the state the node was built with, instead of being set
        // to an explicit 0.
        if (e.user) node->b_userId = Socket::Int32(e.user);
        node->c_userName = e.name;
        node->d_guildName = "";
        node->e_userLv = Socket::Int16(30);
        node->f_headPicID = Socket::Int16(2);
        node->g_specialVal = Socket::Int32(e.value);
        m->c_rankList.push_back(node);
    }
    return m;
}

std::shared_ptr<Socket::title::SCMD4800> RankEnv::ownTitles(const std::vector<Own>& titles) {
    auto m = std::make_shared<Socket::title::SCMD4800>();
    m->a_myTitleLis.clear();
    for (const auto& t : titles) {
        auto info = std::make_shared<Socket::title::SCMD4800Info>();
        info->a_titleType = Socket::Int8(t.type);
        info->b_titleId = Socket::Int16(t.id);
        m->a_myTitleLis.push_back(info);
    }
    return m;
}

// The literal's order differs from the table's: {2, 4, 1, 99, "Bo"} is type 2, rank 4, title id 1,
// player 99.
std::shared_ptr<Socket::title::SCMD4803> RankEnv::holders(const std::vector<Holder>& rows) {
    auto m = std::make_shared<Socket::title::SCMD4803>();
    m->a_titleRankList.clear();
    for (const auto& h : rows) {
        auto info = std::make_shared<Socket::title::SCMD4803Info>();
        info->a_titleType = Socket::Int8(h.type);
        info->b_rank = Socket::Int16(h.rank);
        info->c_titleId = Socket::Int16(h.id);
        info->d_playerId = Socket::Int32(h.player);
        info->e_playerName = h.name;
        m->a_titleRankList.push_back(info);
    }
    return m;
}

void RankEnv::runActivities(const std::vector<std::pair<int32_t, uint32_t>>& activities) {
    auto& registry = *Module::Welfare::module::WelfareManager::getInstance();
    // Clearing first makes the argument the complete set of activities; an empty list leaves none.
    // The end comes before the start in the call below.
    registry.removeAllHDNotic();
    for (auto [id, end] : activities) registry.addHDNotice(id, end, 0, true, false);
}

std::vector<std::string> textsOf(const runtime::Array& runs) {
    std::vector<std::string> out;
    for (const auto& run : runs) out.push_back(run.get("text").toString());
    return out;
}

}  // namespace ranktest
