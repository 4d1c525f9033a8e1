// The guild model: chat lines turned into display records, the reinforcement
// lists, the four guild tables, and the events its setters raise.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/model/vo/GuildBuildCostVo.h"
#include "features/guild/Module/Guild/model/vo/GuildShopVo.h"
#include "features/social/GameBase/chat/model/ChatVo.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1130.h"
#include "net/Socket/guildCmd/SCMD1131.h"
#include "net/Socket/guildCmd/SCMD1151.h"
#include "net/Socket/guildCmd/SCMD1155.h"
#include "tests/features/guild/support/GuildEnv.h"

namespace guildtest {
namespace {

using GameBase::chat::model::ChatVo;
using Module::Guild::model::GuildManager;
using Module::Guild::model::GuildMercVo;
namespace msg = Socket::guildCmd;

// Works on the model without pages: records go in through its setters, and the tests compare the
// display records, lists and events that come out. Reading events() empties it, so a test calls it
// once to drop the events of its preparation and again to check the step it is about.
class GuildModel : public GuildEnv {
protected:
    static GuildManager& model() { return *GuildManager::getInstance(); }
    // The model with a guild and these chat lines.
    static void chat(std::vector<std::shared_ptr<msg::SCMD1131>> lines) {
        // The guild record has to be there before the list is read, because without a guild
        // chatList() gives no lines, whatever the chat record holds.
        model().setHelpInfo(membership(3));
        auto record = std::make_shared<msg::SCMD1130>();
        record->a_chatList = std::move(lines);
        model().setChatInfo(record);
    }
};

TEST_F(GuildModel, EachKindOfChatLineGetsItsDisplayRecord) {
    struct Case {
        std::shared_ptr<msg::SCMD1131> line;
        std::string title, text;
        int32_t type;
        std::string param;
        bool confirm, cancel;
        std::string labels;
    };
    // For kind 0 the last argument is the post: 5, 4 and 3 put T597, T598 and T599 before the
    // name, and 2 adds nothing. For kind 1 the parameter is the state of the application, and only
    // state 0 offers both actions. Kind 3 whose text equals the member's own name gives the short
    // sentence, another name the long one. Kind 6 is unknown and gives a blank record of type 0.
    // The button labels stay T1157/T1158 unless the kind replaces them.
    const Case cases[] = {
        {chatLine(0, 7, "Ivo", "hi", NOW, 0, 0, 5), "T597Ivo", "hi", 1, "null", false, false, "T1157/T1158"},
        {chatLine(0, 7, "Ivo", "hi", NOW, 0, 0, 4), "T598Ivo", "hi", 1, "null", false, false, "T1157/T1158"},
        {chatLine(0, 7, "Ivo", "hi", NOW, 0, 0, 3), "T599Ivo", "hi", 1, "null", false, false, "T1157/T1158"},
        {chatLine(0, 7, "Ivo", "hi", NOW, 0, 0, 2), "Ivo", "hi", 1, "null", false, false, "T1157/T1158"},
        {chatLine(1, 7, "Ivo", "", NOW, 0), "", "IvoT600", 3, "7", true, true, "T601/T602"},
        {chatLine(1, 7, "Ivo", "", NOW, 1), "", "IvoT603", 1, "7", false, false, "T1157/T1158"},
        {chatLine(1, 7, "Ivo", "", NOW, 2), "", "IvoT604", 1, "7", false, false, "T1157/T1158"},
        {chatLine(1, 7, "Ivo", "", NOW, 3), "", "IvoT605", 4, "7", false, false, "T1157/T1158"},
        {chatLine(2, 7, "Ivo", "help!", NOW, 2, 5), "Ivo", "T606help!", 2, "{accountId:7,maxCost:2/5}", true, false,
         "T607/T1158"},
        {chatLine(3, 7, "Ivo", "Ivo"), "", "IvoT608", 1, "7", false, false, "T1157/T1158"},
        {chatLine(3, 7, "Ivo", "Guild"), "", "IvoT609GuildT610", 1, "7", false, false, "T1157/T1158"},
        {chatLine(4, 7, "Ivo", "Guild"), "", "IvoT609GuildT1731", 1, "7", false, false, "T1157/T1158"},
        {chatLine(5, 7, "Ivo", "Guild"), "", "IvoT609GuildT1732", 1, "7", false, false, "T1157/T1158"},
        {chatLine(6, 7, "Ivo", "Guild"), "", "", 0, "null", false, false, "T1157/T1158"},
    };
    for (const auto& c : cases) {
        auto vo = model().getChatVo(c.line);
        const std::string kind = std::to_string(c.line->c_type->value) + "/" + std::to_string(c.line->e_param1->value);
        EXPECT_EQ(vo->title, c.title) << kind;
        EXPECT_EQ(vo->text, c.text) << kind;
        EXPECT_EQ(vo->type, c.type) << kind;
        // The parameter comes in three shapes: null, an array with the account first, or a map.
        // Each is turned into a string so that one column of the table can hold it.
        std::string param = vo->param.isArray() ? vo->param.getArray()->at(0).toString() : vo->param.toString();
        if (vo->param.isMap())
            param = "{accountId:" + vo->param.get("accountId").toString() +
                    ",maxCost:" + vo->param.get("maxCost").toString() + "}";
        EXPECT_EQ(param, c.param) << kind;
        // Only whether an action is set is compared, since function objects cannot be compared
        // with each other.
        EXPECT_EQ(bool(vo->confirmFunc), c.confirm) << kind;
        EXPECT_EQ(bool(vo->cancelFunc), c.cancel) << kind;
        EXPECT_EQ(vo->confirmLabel + "/" + vo->cancelLabel, c.labels) << kind;
        // The common fields of every kind.
        EXPECT_EQ(vo->time, NOW) << kind;
        // These hold for the unknown kind 6 as well, so a blank record still tells who sent the
        // line and when.
        EXPECT_EQ(vo->accountId, 7) << kind;
        EXPECT_EQ(vo->lev, 20) << kind;
        EXPECT_EQ(vo->iconId, 3) << kind;
        EXPECT_EQ(vo->faminlyId, 4) << kind;
    }
}

TEST_F(GuildModel, AHelpRequestShowsItsProgressAndTheOwnOneOffersNoHelp) {
    struct Case {
        int32_t account, got, needed;
        std::string progress;
        double fraction;
        bool confirm;
    };
    // 2 of 5 gives 0.4. A request that needs 0 gives 0.0 instead of the NaN that 0/0 would make,
    // which matters because NaN is the mark of a line without progress. The player's own request
    // shows its progress but has no confirm action.
    const Case cases[] = {
        {7, 2, 5, "(2/5)", 0.4, true}, {7, 0, 0, "(0/0)", 0.0, true}, {PLAYER, 1, 4, "(1/4)", 0.25, false}};
    for (const auto& c : cases) {
        auto vo = model().getChatVo(chatLine(2, c.account, "Ivo", "x", NOW, c.got, c.needed));
        EXPECT_EQ(vo->progressTxt, c.progress);
        EXPECT_DOUBLE_EQ(vo->progressNum, c.fraction);
        EXPECT_EQ(bool(vo->confirmFunc), c.confirm) << c.account;
    }
    // Lines of other kinds have no progress.
    EXPECT_TRUE(std::isnan(model().getChatVo(chatLine(0, 7, "Ivo", "x"))->progressNum));
}

TEST_F(GuildModel, ALineKeepsItsRecordWhileItLivesAndTwoLinesOfOneSecondKeepTheirOwn) {
    auto application = chatLine(1, 7, "Ivo");
    auto first = chatLine(0, 8, "Oren", "first");
    auto second = chatLine(0, 8, "Oren", "second");  // same second, member and kind
    chat({application, first, second});
    auto before = model().chatList();
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(before[1]->text, "first");
    EXPECT_EQ(before[2]->text, "second");
    // These are two separate records, so the cache has to tell the lines apart by more than their
    // second, member and kind.
    EXPECT_NE(before[1], before[2]);

    // The application is accepted: the same record, its pending actions left as they were.
    application->e_param1 = Socket::Int8(1);
    auto after = model().chatList();
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[0]->text, "IvoT603");
    EXPECT_EQ(after[0]->type, ChatVo::TYPE_NORMAL);
    // A record first made in state 1 has no action and the label T1157, as the table of kinds
    // shows. This one was made in state 0 and keeps both, so the state alone does not tell which
    // actions a record carries.
    EXPECT_TRUE(after[0]->confirmFunc);
    EXPECT_EQ(after[0]->confirmLabel, "T601");

    // A forgotten record is made anew.
    model().removeChatVo(first);
    EXPECT_NE(model().chatList()[1], before[1]);
}

TEST_F(GuildModel, OnlyTheFirstFiftyLinesAreShownAndCached) {
    std::vector<std::shared_ptr<msg::SCMD1131>> lines;
    // Each line's text is its index, so the first and last texts tell which part of the 60 was
    // kept: 0 to 49.
    for (int i = 0; i < 60; ++i) lines.push_back(chatLine(0, i, "M", std::to_string(i)));
    chat(lines);
    auto list = model().chatList();
    ASSERT_EQ(list.size(), 50u);
    EXPECT_EQ(list.front()->text, "0");
    EXPECT_EQ(list.back()->text, "49");
    EXPECT_EQ(model().cachedChatLines(), 50u);
    // Lines pushed out of the shown ones leave the cache.
    auto record = model().chatInfo();
    // Shortens the list inside the model's own record, with no setter and no event. The cache is
    // trimmed when chatList() is called, so that call has to come before the count is checked.
    record->a_chatList.erase(record->a_chatList.begin() + 10, record->a_chatList.end());
    EXPECT_EQ(model().chatList().size(), 10u);
    EXPECT_EQ(model().cachedChatLines(), 10u);
    // Without a guild there are no lines, and no records are kept.
    model().setHelpInfo(membership(0));
    EXPECT_TRUE(model().chatList().empty());
    EXPECT_EQ(model().cachedChatLines(), 0u);
}

TEST_F(GuildModel, HeroesForLendingAreSortedWithRunningLoansMarked) {
    own(1, AYLA, 10);
    own(2, BRAM, 10);
    own(3, CORA, 10);
    own(4, AYLA, 30, /*deployed*/ true);
    own(5, STONE, 50);
    own(6, BRAM, 12);
    // Hero 2 is lent for another minute, while hero 3's loan ended a second ago.
    model().setHelpInfo(membership(3, {}, {{70, "Mira", NOW + 60, {2}}, {71, "Oren", NOW - 1, {3}}}));
    struct Row {
        int32_t hero, member, time;
        bool lent;
    };
    // Writes each row as hero:member:end, with :lent added for a running loan. Hero 3 has to read
    // 3:0:0, so an ended loan leaves neither its member nor its time behind.
    auto rows = [](const std::vector<GuildMercVo>& list) {
        std::vector<std::string> out;
        for (const auto& vo : list)
            out.push_back(std::to_string(vo.mercId) + ":" + std::to_string(vo.id) + ":" + std::to_string(vo.time) +
                          (vo.isHelp ? ":lent" : ""));
        return out;
    };
    // Not lent first; then level, star and cost, highest first; the ended loan does not count.
    EXPECT_EQ(
        rows(model().getMyMercList(false)),
        (std::vector<std::string>{"4:0:0", "6:0:0", "3:0:0", "1:0:0", "2:70:" + std::to_string(NOW + 60) + ":lent"}));
    // With true, the deployed hero 4 drops out and the rest keep their order. Hero 5 is in neither
    // list, although its level 50 is the highest.
    EXPECT_EQ(rows(model().getMyMercList(true)),
              (std::vector<std::string>{"6:0:0", "3:0:0", "1:0:0", "2:70:" + std::to_string(NOW + 60) + ":lent"}));
}

TEST_F(GuildModel, HeroesLentToThePlayerAndTheEndOfLoans) {
    // The second argument holds the heroes lent to the player, the third the player's own heroes
    // out on loan. Hero 2 is put twice into one entry to show how many nodes a delete takes.
    model().setHelpInfo(membership(3, {{80, "Tal", NOW + 30, {101, 102}}, {81, "Ivo", NOW + 90, {103}}},
                                   {{70, "Mira", NOW + 60, {2, 2}}}));
    auto lent = model().bHelpList();
    ASSERT_EQ(lent.size(), 3u);
    // The two entries are flattened in order to 101, 102, 103, so index 1 is Tal's second hero.
    // Member, name and end are copied from the entry to each of its heroes.
    EXPECT_EQ(lent[1].mercId, 102);
    EXPECT_EQ(lent[1].id, 80);
    EXPECT_EQ(lent[1].name, "Tal");
    EXPECT_EQ(lent[1].time, NOW + 30);
    EXPECT_EQ(lent[1].mercCfgId, AYLA);
    EXPECT_EQ(lent[1].lev, 7);
    EXPECT_EQ(lent[1].hasAcceptHelp, 0);
    EXPECT_EQ(lent[1].star(), 3);
    EXPECT_EQ(lent[1].cost(), 5);
    events();

    model().deletebHelpInfo(102);
    // The delete also leaves timerBHelpList with the two remaining heroes, 101 and 103, so the
    // list that others read directly does not keep the deleted one.
    EXPECT_EQ(model().timerBHelpList.size(), 2u);
    EXPECT_EQ(model().bHelpList().size(), 2u);
    // One node of the hero per entry goes.
    model().deleteHelpInfo(2);
    EXPECT_EQ(model().helpInfo()->g_helpInfo[0]->d_mercList.size(), 1u);
    // One event for each delete. The events of the preparation were dropped above.
    EXPECT_EQ(events(), (std::vector<std::string>{"guild_help_info_change", "guild_help_info_change"}));
}

TEST_F(GuildModel, SettersAnnounceTheirChangesAndTheResetKeepsTheGuild) {
    model().setNoticInfo(std::make_shared<msg::SCMD1155>());
    model().setGuildList({});
    // Handing the model the state it already has is announced too, so listeners cannot take this
    // event as proof that something differs.
    model().setShopGoodsInfo(model().shopGoodsInfo());  // also the same state
    model().setRank1302(nullptr);
    EXPECT_EQ(events(), (std::vector<std::string>{"GUILD_BUILD_NOTIC_CHANGE", "guild_list_change",
                                                  "GUILD_SHOP_LIST_UPDATE", "guild_rank_list_change"}));
    model().setHelpInfo(membership(3));
    model().timerHelpList.emplace_back();
    model().timerBHelpList.emplace_back();
    // Drops the event of setHelpInfo. What follows is raised by dispose() alone.
    events();
    model().dispose();
    // The reset empties the timer lists as well, yet announces only the notice. Views that show
    // the lists hear nothing of it.
    EXPECT_EQ(events(), (std::vector<std::string>{"GUILD_BUILD_NOTIC_CHANGE"}));
    EXPECT_TRUE(model().timerHelpList.empty());
    EXPECT_TRUE(model().timerBHelpList.empty());
    EXPECT_EQ(model().noticInfo(), nullptr);
    EXPECT_EQ(model().getMyDevote(), 0);
    EXPECT_EQ(GuildManager::getGuildIconTextureName(0), "guild_icon_logo0");
    // A negative id falls back to logo 1, while 0 is kept as it is.
    EXPECT_EQ(GuildManager::getGuildIconTextureName(-3), "guild_icon_logo1");
    EXPECT_EQ(GuildManager::getGuildIconTextureName(12), "guild_icon_logo12");
}

TEST_F(GuildModel, TheGuildTablesAreReadOnceOnFirstUse) {
    writeTable(GuildManager::LEVEL_FILE, R"(<item id="1" cost="100"/><item id="2" cost="250"/>)");
    // Id 3 comes first and id 1 twice, so that the order by id and the choice between equal ids
    // both show in the result.
    writeTable(GuildManager::BUILD_FILE, R"(<item id="3" gold="30" diamond="0" devote="3"/>)"
                                         R"(<item id="1" gold="10" diamond="0" devote="1"/>)"
                                         R"(<item id="1" gold="11" diamond="2" devote="1"/>)");
    writeTable(GuildManager::NORMAL_SHOP_FILE, R"(<item id="501" desc="a" costDevote="40" rangeNum="2" openLv="3"/>)");
    writeTable(GuildManager::SPECIAL_SHOP_FILE, R"(<item id="601" desc="b" costDevote="90" rangeNum="1" openLv="4"/>)");

    EXPECT_EQ(model().getNextDevoteByLv(2), 250);
    // A level without a row costs 0, which a caller cannot tell from a row whose cost is 0.
    EXPECT_EQ(model().getNextDevoteByLv(3), 0);
    auto costs = model().getBuildCosts();
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_EQ(costs[0]->id, 1);
    EXPECT_EQ(costs[0]->gold, 11);  // the later row of an id wins
    EXPECT_EQ(costs[0]->diamond, 2);
    EXPECT_EQ(costs[1]->id, 3);
    auto normal = model().getServerInfoByTypeAndId1(1, 501);
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->type, 1);
    EXPECT_EQ(normal->openLv, 3);
    EXPECT_EQ(normal->desc, "a");
    auto special = model().getServerInfoByTypeAndId1(2, 601);
    ASSERT_TRUE(special);
    EXPECT_EQ(special->type, 2);
    // The row in the file says 4. The special shop leaves this column out, so the field keeps 0,
    // while the normal shop's row above reads its 3.
    EXPECT_EQ(special->openLv, 0);
    EXPECT_EQ(special->costDevote, 90);
    // An id is looked up only among the goods of its own type: 501 is in the normal shop, so type
    // 2 does not find it. Type 3 has no table at all, and both give null.
    EXPECT_EQ(model().getServerInfoByTypeAndId1(2, 501), nullptr);
    EXPECT_EQ(model().getServerInfoByTypeAndId1(3, 501), nullptr);

    // Read once: a changed file is not read again.
    for (const char* file : {GuildManager::LEVEL_FILE, GuildManager::BUILD_FILE, GuildManager::NORMAL_SHOP_FILE,
                             GuildManager::SPECIAL_SHOP_FILE})
        writeTable(file, "");
    // The calls above have loaded all four tables, so the emptied files must not show in the
    // results any more.
    EXPECT_EQ(model().getNextDevoteByLv(2), 250);
    EXPECT_EQ(model().getBuildCosts().size(), 2u);
    EXPECT_EQ(model().getNormalShopListArr().size(), 1u);
    EXPECT_EQ(model().getSpecialShopListArr().size(), 1u);
}

TEST_F(GuildModel, AMissingTableGivesNoRowsAndTheShopStateFiltersByType) {
    // No table is written in this test, so each lookup meets a missing file and has to give 0 or
    // an empty list instead of failing.
    EXPECT_EQ(model().getNextDevoteByLv(1), 0);
    EXPECT_TRUE(model().getBuildCosts().empty());
    EXPECT_TRUE(model().getShopListByType(1).empty());
    auto state = std::make_shared<msg::SCMD1151>();
    // The goods ids below are taken from the size of the list, so it has to start empty for them
    // to run from 0 to 3.
    state->a_goodsList.clear();
    for (int32_t type : {1, 2, 1, 2}) {
        auto goods = std::make_shared<msg::SCMD1151Info>();
        goods->a_type = Socket::Int8(type);
        goods->b_goodsId = Socket::Int32(static_cast<int32_t>(state->a_goodsList.size()));
        state->a_goodsList.push_back(goods);
    }
    model().setShopGoodsInfo(state);
    // The types are 1, 2, 1, 2 for ids 0 to 3, so type 2 keeps ids 1 and 3, in the order received.
    auto special = model().getShopListByType(2);
    ASSERT_EQ(special.size(), 2u);
    EXPECT_EQ(special[0]->b_goodsId->value, 1);
    EXPECT_EQ(special[1]->b_goodsId->value, 3);
}

}  // namespace
}  // namespace guildtest
