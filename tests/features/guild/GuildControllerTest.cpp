// The guild controller against the loopback peer: every request byte for byte,
// every reply into the model, the chat store and the bus in order, the tips,
// the loan-end tick and the end of a membership.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/social/GameBase/chat/ChatMgr.h"
#include "features/social/GameBase/chat/model/ChatVo.h"
#include "net/Socket/NetLog.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1105.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/guildCmd/SCMD1120.h"
#include "net/Socket/guildCmd/SCMD1123.h"
#include "net/Socket/guildCmd/SCMD1130.h"
#include "net/Socket/guildCmd/SCMD1131.h"
#include "net/Socket/guildCmd/SCMD1132.h"
#include "net/Socket/guildCmd/SCMD1133.h"
#include "net/Socket/guildCmd/SCMD1134.h"
#include "net/Socket/guildCmd/SCMD1135.h"
#include "net/Socket/guildCmd/SCMD1151.h"
#include "net/Socket/guildCmd/SCMD1152.h"
#include "net/Socket/guildCmd/SCMD1154.h"
#include "net/Socket/guildCmd/SCMD1155.h"
#include "net/Socket/guildCmd/SCMD1164.h"
#include "net/Socket/guildCmd/SCMD1165.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "net/Socket/rankCmd/SCMD1302.h"
#include "net/Socket/rankCmd/SCMD1303.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/Consts/Color.h"
#include "services/common/Seams/Seam.h"
#include "tests/features/guild/support/GuildEnv.h"
#include "tests/support/Wire.h"
#include "ui/Module/sysTips/SysController.h"
#include "ui/Module/sysTips/tips/AwardTip2.h"
#include "ui/Module/sysTips/tips/AwardTip2Asks.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace guildtest {
namespace {

using GameBase::chat::ChatMgr;
using Module::Guild::controller::GuildController;
using Module::Guild::model::GuildManager;
namespace msg = Socket::guildCmd;
using Bytes = std::vector<uint8_t>;

// Fixture that drives the controller from both ends: tests call its requests and read the frames
// that left, or push replies and read the model, the chat store, the events and the tip. Reading
// the frames or the events also empties them, so a bare events() call discards what the
// preparation raised.
class GuildControl : public GuildEnv {
protected:
    void SetUp() override {
        GuildEnv::SetUp();
        if (!ready()) return;
        ctrl = GuildController::getInstance();
    }
    static GuildManager& model() { return *GuildManager::getInstance(); }
    static ChatMgr& chat() { return *ChatMgr::getInstance(); }
    // Reduces lines to their displayed text, in list order, so one comparison covers content and
    // order together.
    static std::vector<std::string> texts(const ChatMgr::Lines& lines) {
        std::vector<std::string> out;
        for (const auto& line : lines) out.push_back(line->text);
        return out;
    }
    // Replaces the whole chat record through the 1130 reply. Single new lines go through 1131
    // instead, which needs such a record to be there already.
    void pushChat(std::vector<std::shared_ptr<msg::SCMD1131>> lines) {
        auto record = std::make_shared<msg::SCMD1130>();
        record->a_chatList = std::move(lines);
        push(1130, record);
    }
    std::shared_ptr<GuildController> ctrl;
};

TEST_F(GuildControl, EveryRequestGoesOutByteForByte) {
    // One row is one request: the call, the expected message id and the exact body.
    struct Case {
        std::function<void(GuildController&)> call;
        uint16_t id;
        Bytes body;
    };
    // Numbers go out with the high byte first, strings and arrays behind a two-byte length or
    // count. In 1124 the id 1001 is 0, 0, 3, 0xE9, then 0, 1 counts one entry, and 1234 is 0, 0,
    // 4, 0xD2. Values such as 0x01020304 have four different bytes, so a swapped order shows. Some
    // requests without arguments still carry a zero byte, while 1151 has an empty body.
    const std::vector<Case> cases = {
        {[](auto& c) { c.send1100(); }, 1100, {0}},
        {[](auto& c) { c.send1110(); }, 1110, {0}},
        {[](auto& c) { c.send1130(); }, 1130, {0}},
        {[](auto& c) { c.send1120("ab"); }, 1120, {0, 2, 'a', 'b'}},
        {[](auto& c) { c.send1121(0x0102); }, 1121, {1, 2}},
        {[](auto& c) {
             c.send1122({5, 0x01020304});
         },
         1122,
         {0, 2, 0, 0, 0, 5, 1, 2, 3, 4}},
        {[](auto& c) { c.send1125({6}); }, 1125, {0, 1, 0, 0, 0, 6}},
        {[](auto& c) { c.send1123("hi"); }, 1123, {0, 2, 'h', 'i'}},
        {[](auto& c) { c.send1124(1001, {1234}); }, 1124, {0, 0, 3, 0xE9, 0, 1, 0, 0, 4, 0xD2}},
        {[](auto& c) { c.send1134(1, "G", 2); }, 1134, {1, 0, 1, 'G', 0, 0, 2}},
        {[](auto& c) { c.send1135(0); }, 1135, {0, 0, 0, 0}},
        {[](auto& c) { c.send1135(77); }, 1135, {0, 0, 0, 77}},
        {[](auto& c) { c.send1136("yo"); }, 1136, {0, 2, 'y', 'o'}},
        {[](auto& c) { c.send1301(9, 2); }, 1301, {0, 9, 0, 2}},
        {[](auto& c) { c.send1302(3); }, 1302, {0, 3}},
        {[](auto& c) { c.send1303(0); }, 1303, {0, 0}},
        {[](auto& c) { c.send1305(1); }, 1305, {0, 1}},
        {[](auto& c) { c.toBuild(2); }, 1150, {2}},
        {[](auto& c) { c.toGetShopList(); }, 1151, {}},
        {[](auto& c) { c.toBuyGoods(501, 2); }, 1152, {0, 0, 1, 0xF5, 2}},
        {[](auto& c) { c.toAllot(77, 1); }, 1153, {0, 0, 0, 77, 1}},
        {[](auto& c) { c.toGuildNotic("n"); }, 1154, {0, 1, 'n'}},
        {[](auto& c) { c.toGetBuildNotic(5); }, 1155, {0, 5}},
        {[](auto& c) { c.toAcceptOrRejectHelp(1, 80); }, 1164, {1, 0, 0, 0, 80}},
        {[](auto& c) { c.toChangeGuildName("X"); }, 1165, {0, 1, 'X'}},
    };
    // All requests are made first and compared by position afterwards. The count is asserted
    // before the loop, since a missing frame would make the indexing run past the end.
    for (const auto& c : cases) c.call(*ctrl);
    auto frames = sent();
    ASSERT_EQ(frames.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(frames[i].id, cases[i].id) << i;
        EXPECT_EQ(frames[i].body, cases[i].body) << "request " << cases[i].id << " (" << i << ")";
    }
    // init asks for the membership and the chat.
    ctrl->init();
    frames = sent();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].id, 1100);
    EXPECT_EQ(frames[1].id, 1130);
}

TEST_F(GuildControl, TheOwnMemberRankingNeedsTheMembershipRecord) {
    // Guild id 0 stands for the own guild, whose id is known only from the 1100 record. Without
    // the record nothing is sent; with membership(17) the 0 becomes 17 and the second argument
    // passes through as it is. A given id, such as 9 in the request table, needs no record.
    ctrl->send1301(0, 2);
    EXPECT_TRUE(sent().empty());
    push(1100, membership(17));
    ctrl->send1301(0, 2);
    auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].body, (Bytes{0, 17, 0, 2}));
}

TEST_F(GuildControl, RecordsReachTheModelWithTheirEvents) {
    // The loan from Tal brings one hero, 101, that ends at NOW + 30, so the list watched by the
    // tick gets exactly one entry.
    push(1100, membership(3, {{80, "Tal", NOW + 30, {101}}}));
    EXPECT_TRUE(model().hasGuild());
    EXPECT_EQ(model().timerBHelpList.size(), 1u);
    push(1110, std::make_shared<msg::SCMD1110>());
    push(1120, std::make_shared<msg::SCMD1120>());
    push(1155, std::make_shared<msg::SCMD1155>());
    push(1301, std::make_shared<Socket::rankCmd::SCMD1301>());
    push(1302, std::make_shared<Socket::rankCmd::SCMD1302>());
    push(1303, std::make_shared<Socket::rankCmd::SCMD1303>());
    push(1151, std::make_shared<msg::SCMD1151>());
    // This reply carries only default values. It raises no event and shows no tip, so nine pushes
    // leave eight events.
    push(1134, std::make_shared<msg::SCMD1134>());
    EXPECT_EQ(events(),
              (std::vector<std::string>{"guild_help_info_change", "guild_info_change", "guild_list_change",
                                        "GUILD_BUILD_NOTIC_CHANGE", "guild_rank_list_change", "guild_rank_list_change",
                                        "guild_rank_list_change", "GUILD_SHOP_LIST_UPDATE"}));
    EXPECT_TRUE(model().myGuildInfo());
    EXPECT_TRUE(model().noticInfo());
    EXPECT_TRUE(model().rank1301() && model().rank1302() && model().rank1303());
    EXPECT_TRUE(model().shopGoodsInfo());
    EXPECT_EQ(warning(), "");
}

TEST_F(GuildControl, ANewCallForHelpCoolDownNeedsTheRecordAndABody) {
    auto callTime = std::make_shared<msg::SCMD1105>();
    callTime->a_callTime = NOW + 600;
    // The cool-down is a field of the membership record, so there is nowhere to keep it until 1100
    // has come. The same message is pushed again afterwards to show that only the order made the
    // difference.
    push(1105, callTime);  // before the record: dropped
    EXPECT_EQ(model().helpInfo(), nullptr);
    push(1100, membership(3));
    push(1105, callTime);
    EXPECT_EQ(model().helpInfo()->h_callTime, NOW + 600);
    std::vector<std::string> traces;
    // The handler writes to a local vector, so the previous one is put back right after the push,
    // before anything else can trace.
    auto before = runtime::setTraceHandler([&traces](const std::string& line) { traces.push_back(line); });
    // With an empty body the message has no call time to read. The stored NOW + 600 must survive
    // and not turn into zero, which would end the cool-down early.
    pushRaw(1105, {});  // no value: nothing changes, and a line says so
    runtime::setTraceHandler(before);
    EXPECT_EQ(model().helpInfo()->h_callTime, NOW + 600);
    EXPECT_TRUE(std::any_of(traces.begin(), traces.end(), [](const std::string& line) {
        return line.find("server message 1105 skipped") != std::string::npos;
    }));
}

TEST_F(GuildControl, NewLinesRaiseTheCountersOfTheirClosedViews) {
    push(1131, chatLine(0, 7, "Ivo", "early"));  // before the chat record: dropped
    EXPECT_TRUE(events().empty());
    push(1100, membership(3));
    pushChat({chatLine(0, 7, "Ivo", "old")});
    EXPECT_EQ(texts(chat().chatList()), (std::vector<std::string>{"old"}));
    // Clears the events of the preparation, so the first row below sees only its own.
    events();

    // The three counters are running totals after the row, not the change it makes, so the rows
    // depend on their order.
    struct Case {
        std::shared_ptr<msg::SCMD1131> line;
        std::vector<std::string> events;
        int32_t normal, help, apply;
    };
    const std::string lists = "CHAT_LIST_CHANGE", page = "MAINPAGE_NEW_CHANGE";
    const std::string marker = "NEW_TIP_STATUS_CHANGE {show:true,type:4}";
    // Lists and main page are told about each line, but the tab message and the marker come only
    // with help and normal lines. Their key names the page concerned, 1130 for help and 21 for
    // chat. An open application just raises its own counter, and the closed one, with state 3,
    // leaves all three totals at 1.
    const Case cases[] = {
        {chatLine(1, 8, "Oren"), {lists, page}, 0, 0, 1},
        {chatLine(2, 9, "Tal", "x", NOW, 1, 3),
         {lists, page, "MAIN_TAB_MSG_CHANGE {key:1130,msgNum:1,type:4}", marker},
         0,
         1,
         1},
        {chatLine(0, 7, "Ivo", "new"), {lists, page, "MAIN_TAB_MSG_CHANGE {key:21,msgNum:1,type:4}", marker}, 1, 1, 1},
        {chatLine(1, 10, "Nia", "", NOW, 3), {lists, page}, 1, 1, 1},  // a closed application: shown nowhere
    };
    for (const auto& c : cases) {
        push(1131, c.line);
        EXPECT_EQ(events(), c.events) << c.line->c_type->value;
        EXPECT_EQ(chat().unreadNumNormal(), c.normal);
        EXPECT_EQ(chat().unreadNumHelp(), c.help);
        EXPECT_EQ(chat().unreadNumApply(), c.apply);
    }
    // The newest line first.
    EXPECT_EQ(texts(chat().chatList()), (std::vector<std::string>{"NiaT605", "new", "T606x", "OrenT600", "old"}));
    // The list holds Oren's open application and Nia's closed one, yet this count comes to 1.
    EXPECT_EQ(chat().getListNumByType(3), 1);
}

// The chat record holds the lines shown and as many behind them; newer lines push the oldest out.
TEST_F(GuildControl, TheChatRecordStaysBounded) {
    push(1100, membership(3));
    pushChat({chatLine(0, 7, "Ivo", "first")});
    const size_t cap = GuildManager::MAX_CHAT_RECORD;
    for (size_t i = 0; i < cap + 20; ++i) push(1131, chatLine(0, 7, "Ivo", "line " + std::to_string(i)));
    const auto& lines = model().chatInfo()->a_chatList;
    ASSERT_EQ(lines.size(), cap);
    EXPECT_EQ(*lines.front()->d_content, "line " + std::to_string(cap + 19));
    EXPECT_EQ(*lines.back()->d_content, "line 20");
    EXPECT_EQ(chat().chatList().size(), GuildManager::MAX_CHAT_LINES);
}

TEST_F(GuildControl, HelpProgressTouchesTheFirstRequestOfTheMemberAndRemovesItWhenDone) {
    push(1100, membership(3));
    // Three lines of the same member: an ordinary one, which progress must pass over, and two
    // requests, of which "a" is the newer and so comes first.
    pushChat({chatLine(0, 9, "Tal", "hello"), chatLine(2, 9, "Tal", "a", NOW, 0, 3),
              chatLine(2, 9, "Tal", "b", NOW - 5, 0, 3)});
    // Builds the 1132 message for member 9. It names the member but no request, so the controller
    // has to choose the line itself.
    auto progress = [this](int32_t got, int32_t total) {
        auto message = std::make_shared<msg::SCMD1132>();
        message->a_accountId = 9;
        message->b_helpPoint = Socket::Int8(got);
        message->c_totalHelpPoint = Socket::Int8(total);
        push(1132, message);
    };
    // Only the newer request moves to 1/3; the older stays at 0/3. The same figures also go to the
    // model as maxCost.
    progress(1, 3);
    auto help = chat().getListByType(2);
    ASSERT_EQ(help.size(), 2u);
    EXPECT_EQ(help[0]->progressTxt, "(1/3)");
    EXPECT_EQ(help[1]->progressTxt, "(0/3)");
    EXPECT_EQ(model().maxCost, "1/3");
    // Points equal to the total finish the request: "a" is removed and "b" is left with its text.
    // maxCost still takes the final 3/3, although the line is gone.
    progress(3, 3);
    help = chat().getListByType(2);
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0]->text, "T606b");
    EXPECT_EQ(model().maxCost, "3/3");
    events();
    // The outcome of an application.
    pushChat({chatLine(1, 8, "Oren"), chatLine(1, 8, "Oren", "", NOW - 9)});
    auto outcome = std::make_shared<msg::SCMD1133>();
    outcome->a_accountId = 8;
    outcome->b_param1 = Socket::Int8(2);
    push(1133, outcome);
    EXPECT_EQ(texts(chat().chatList()), (std::vector<std::string>{"OrenT604", "OrenT600"}));
    EXPECT_EQ(events(), (std::vector<std::string>{"CHAT_LIST_CHANGE", "MAINPAGE_NEW_CHANGE", "CHAT_LIST_CHANGE",
                                                  "MAINPAGE_NEW_CHANGE"}));
}

TEST_F(GuildControl, LeavingEmptiesTheChatAndTheNoticesButARemovedMemberIsNotTheOwnLeaving) {
    // The reply built here holds a result and no account, so the controller has to tell the two
    // cases apart by the request sent before: 77 is a member being removed, 0 is the own leaving.
    auto result = [](int32_t value) {
        auto message = std::make_shared<msg::SCMD1135>();
        message->a_result = Socket::Int8(value);
        return message;
    };
    // Brings back the full state, with membership, chat and notices, and drops its events. It runs
    // once for each way of leaving, because the first one empties everything.
    auto joined = [this] {
        push(1100, membership(3));
        pushChat({chatLine(0, 7, "Ivo", "hi")});
        push(1155, std::make_shared<msg::SCMD1155>());
        events();
    };
    joined();
    ctrl->send1135(77);  // removes a member
    push(1135, result(1));
    EXPECT_TRUE(model().hasGuild());
    EXPECT_EQ(chat().chatList().size(), 1u);
    EXPECT_EQ(warning(), "");
    // A refusal keeps the guild and shows T613, whereas the successful removal before it shows no
    // tip.
    push(1135, result(0));
    EXPECT_EQ(warning(), "WarnTip: T613");

    ctrl->send1135(0);
    push(1135, result(1));
    EXPECT_FALSE(model().hasGuild());
    EXPECT_TRUE(chat().chatList().empty());
    EXPECT_EQ(model().noticInfo(), nullptr);
    // Exactly these three events: the emptied chat raises its usual pair, then the notices report
    // their change.
    EXPECT_EQ(events(),
              (std::vector<std::string>{"CHAT_LIST_CHANGE", "MAINPAGE_NEW_CHANGE", "GUILD_BUILD_NOTIC_CHANGE"}));
    EXPECT_EQ(warning(), "WarnTip: T612");

    // The server's error 612 ends it the same way, without a tip.
    joined();
    ::common::uiComponents::manager::TipsManager::hide();
    // Called for its effect: this controller has to exist before the error message 9002 is pushed.
    // The tip of the first leaving was hidden just above, so the empty warning at the end can only
    // mean that no new one was shown.
    Module::sysTips::SysController::getInstance();
    auto error = std::make_shared<Socket::sysCmd::SCMD9002>();
    error->a_ErrCode = Socket::Int16(612);
    error->b_Content = std::string("gone");
    push(9002, error);
    EXPECT_FALSE(model().hasGuild());
    EXPECT_TRUE(chat().chatList().empty());
    EXPECT_EQ(events(),
              (std::vector<std::string>{"CHAT_LIST_CHANGE", "MAINPAGE_NEW_CHANGE", "GUILD_BUILD_NOTIC_CHANGE"}));
    EXPECT_EQ(warning(), "");
}

TEST_F(GuildControl, OutcomesShowTheirTips) {
    // One row is one reply and the tip it must leave, where an empty string means no tip at all.
    struct Case {
        uint16_t id;
        int32_t type;  // the outcome, or the goods id of 1152
        std::string tip;
    };
    const Case cases[] = {
        {1154, 1, "WarnTip: T1749"},
        {1154, 2, "WarnTip: T1750"},
        {1154, 3, ""},
        {1164, 1, "WarnTip: T1844"},
        {1164, 2, "WarnTip: T1845"},
        {1164, 0, ""},
        {1165, 1, "WarnTip: 公会名称修改成功"},
        {1165, 0, "WarnTip: 公会名称修改失败"},
    };
    // The tip of the row before is hidden first. Otherwise 1154 with type 3, which shows nothing,
    // would still read T1750 from the row with type 2.
    for (const auto& c : cases) {
        ::common::uiComponents::manager::TipsManager::hide();
        // The message types differ, so each branch builds its own and hands it over through the
        // common base pointer; the id given to push says which one it is.
        std::shared_ptr<Socket::Message> message;
        if (c.id == 1154) {
            auto m = std::make_shared<msg::SCMD1154>();
            m->a_type = Socket::Int8(c.type);
            message = m;
        } else if (c.id == 1164) {
            auto m = std::make_shared<msg::SCMD1164>();
            m->a_type = Socket::Int8(c.type);
            message = m;
        } else if (c.id == 1152) {
            auto m = std::make_shared<msg::SCMD1152>();
            m->a_goodsId = Socket::Int32(c.type);
            message = m;
        } else {
            auto m = std::make_shared<msg::SCMD1165>();
            m->a_type = Socket::Int8(c.type);
            message = m;
        }
        push(c.id, message);
        EXPECT_EQ(warning(), c.tip) << c.id << "/" << c.type;
    }
}

TEST_F(GuildControl, AnOfferedHeroAsksTheTipWithTheLendersNameOutOfTheMarkup) {
    struct Case {
        int32_t cfg;
        std::string name, line1, line2;
    };
    // The tip's lines are markup in which # separates text from colour. A name like "I#v#o" would
    // break the line into wrong pieces, so its # signs are taken out and it reads Ivo. The second
    // row shows that this also holds for the hero's name, which contains the lender's. The colour
    // follows the hero's stars, 3 for the first row and 5 for the second.
    const Case cases[] = {
        {AYLA, "Ivo", "#Ivo#0xffcc00#T1215", "#Ayla#" + ::common::Consts::Color::StarColorStr(3) + "# Lv.12"},
        {HERO, "I#v#o", "#Ivo#0xffcc00#T1215", "#Ivo之剑#" + ::common::Consts::Color::StarColorStr(5) + "# Lv.12"},
    };
    // There is one tip for all offers, so each new offer has to overwrite both lines and the
    // account of the one before.
    auto& tip = Module::sysTips::tips::AwardTip2::getInstance();
    for (const auto& c : cases) {
        auto offer = std::make_shared<msg::SCMD1123>();
        offer->a_account = Socket::Int32(42);
        offer->b_name = c.name;
        offer->c_cfg = Socket::Int16(c.cfg);
        offer->d_lv = Socket::Int16(12);
        push(1123, offer);
        EXPECT_EQ(tip.lineText(0), c.line1);
        EXPECT_EQ(tip.lineText(1), c.line2);
        EXPECT_EQ(tip.accountId(), 42);
    }
    // The tip's answer goes out through the controller.
    ::common::Seams::Seam<Module::sysTips::tips::AwardTip2Asks>::ask().answerHelp(0, 42);
    // Exactly one frame also shows that the offers themselves sent nothing. The body is the answer
    // 0 in one byte, then account 42 in four.
    auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 1164);
    EXPECT_EQ(frames[0].body, (Bytes{0, 0, 0, 0, 42}));
}

TEST_F(GuildControl, TheTickRaisesOneLoanEndPerListAndFrame) {
    // The two own heroes are created before the record that lends them to Mira. Tal's 101 and 102
    // are the borrowed side; all four loans end at NOW + 10.
    own(1, AYLA, 10);
    own(2, BRAM, 9);
    push(1100, membership(3, {{80, "Tal", NOW + 10, {101, 102}}}, {{70, "Mira", NOW + 10, {1, 2}}}));
    ASSERT_EQ(model().timerHelpList.size(), 2u);
    events();
    // The loan ends are measured against the server time, not against the seconds passed in, so
    // this tick finds nothing until setNow moves past NOW + 10.
    ctrl->advanceTime(0.03);
    EXPECT_TRUE(events().empty());  // nothing has ended yet
    setNow(NOW + 11);
    ctrl->advanceTime(0.03);
    // The first lent hero ends; its rebuild no longer marks the second, whose loan has ended too.
    EXPECT_EQ(events(), (std::vector<std::string>{"guild_help_time_end 1", "guild_help_info_change",
                                                  "guild_bhelp_time_end 101", "guild_help_info_change"}));
    // The second borrowed hero was still waiting, because a tick ends at most one loan in each
    // list. The lent list has nothing more to report after its rebuild.
    ctrl->advanceTime(0.03);
    EXPECT_EQ(events(), (std::vector<std::string>{"guild_bhelp_time_end 102", "guild_help_info_change"}));
    ctrl->advanceTime(0.03);
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(model().bHelpList().empty());
}

// One loan frame of the largest size once took the client from 22 MB to a
// gigabyte: 32,767 heroes declared with a byte each, the lender's long name
// copied into every one. Such a count is refused; the most heroes a frame holds
// keep their lender's name cut to a name's length.
TEST_F(GuildControl, OneFullLoanFrameKeepsTheHeroListBounded) {
    // Builds a raw 1100 body with a single lender. The hero count is written as given and need not
    // match the bytes that follow; size only pads with zeros and never shortens the body.
    auto frame = [](const std::string& name, int32_t heroes, size_t size) {
        testsupport::Wire w;
        w.i16(7).str("G").i8(1).i16(0).i16(0);  // guild, name, post, the two counts
        w.i16(1).i32(80).str(name).i32(NOW + 60).i16(heroes);  // one lender and its heroes
        if (size > w.bytes.size()) w.bytes.resize(size, 0);  // heroes of zeros (9 bytes each), then the end
        return w.bytes;
    };
    constexpr size_t FULL = 65533;
    std::vector<std::string> lines;
    auto kept = Socket::setNetSink([&](Socket::NetChannel, const std::string& line) { lines.push_back(line); });
    // At 9 bytes each, 32,767 heroes would need 294,903 bytes, far more than the body holds. More
    // than 32,767 bytes are left, though, so a check that counted one byte for each hero would let
    // the number through.
    pushRaw(1100, frame(std::string(4000, 'x'), 32767, FULL));
    // The sink refers to a local vector, so the previous one is restored before the checks.
    Socket::setNetSink(kept);
    EXPECT_TRUE(model().bHelpList().empty()) << "the frame is dropped";
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("frame 1100 dropped: array count 32767 beyond the rest of the body") !=
                                       std::string::npos;
                            }),
              1);

    std::string name;
    while (name.size() < 30000) name += "名";
    // A trial body without heroes gives the length of everything before them. The remaining space
    // divided by 9, rounded down, is the largest number of heroes that fits.
    const size_t before = frame(name, 0, 0).size();  // the bytes before the heroes
    const auto fit = static_cast<int32_t>((FULL - before) / 9);
    // The size is exact, so the declared heroes end where the body ends and the count is just
    // acceptable.
    pushRaw(1100, frame(name, fit, before + static_cast<size_t>(fit) * 9));
    const auto lent = model().bHelpList();
    ASSERT_EQ(lent.size(), static_cast<size_t>(fit));
    // The lender's name is about 30,000 bytes, and some 3,900 heroes each keep a copy. Uncut that
    // would be over 100 MB; cut to 63 bytes it is about a quarter of a megabyte, well below the
    // limit of 1 MB.
    size_t nameBytes = 0;
    for (const auto& hero : lent) nameBytes += hero.name.size();
    EXPECT_LE(nameBytes, size_t{1} << 20);
    std::string cut;
    // The character takes three bytes in UTF-8, so 21 of them are 63 bytes. The cut has to fall
    // between characters, or the name would end in a broken one.
    for (int i = 0; i < 21; ++i) cut += "名";
    EXPECT_EQ(lent.front().name, cut) << "cut at a character";
    // The tick's list is filled from the same heroes, so it has to be bounded by the same count.
    EXPECT_EQ(model().timerBHelpList.size(), lent.size());
}

TEST_F(GuildControl, PagesOpenThroughTheBus) {
    ctrl->openJoinGuild();
    ctrl->openCKYB();
    // Without an argument the model is set to account 0 and cost "0", so values from an earlier
    // call can't show up on the page.
    ctrl->openHelp();
    EXPECT_EQ(model().helpAccountId(), 0);
    EXPECT_EQ(model().maxCost, "0");
    // The account and the cost reach the page through the model; the event is the same for both
    // openHelp calls and carries only the page number. The model therefore has to be set for each
    // opening.
    ctrl->openHelp(runtime::Value::object({{"accountId", runtime::Value(9)}, {"maxCost", runtime::Value("1/3")}}));
    EXPECT_EQ(model().helpAccountId(), 9);
    EXPECT_EQ(model().maxCost, "1/3");
    EXPECT_EQ(events(), (std::vector<std::string>{"evt_show_content_1100 1100", "evt_show_content_1104 1114",
                                                  "evt_show_content_1106 1115", "evt_show_content_1106 1115"}));
}

}  // namespace
}  // namespace guildtest
