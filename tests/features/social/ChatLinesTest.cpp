// The guild chat line store, its counters and badges, the line's time text, the
// phrase table, and what the main screen asks the chat.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/social/GameBase/chat/ChatMgr.h"
#include "features/social/GameBase/chat/control/ChatViewCtrGuildAsks.h"
#include "features/social/GameBase/chat/model/ChatRandomWordMgr.h"
#include "features/social/GameBase/chat/model/ChatVo.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "mainscreen/GameBase/Main/model/PanelJumpJudageAsks.h"
#include "mainscreen/GameBase/Main/view/MainViewGuildAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageSocialAsks.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ScriptedRandom.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"

// Feeds the chat's stores directly and checks what they return and what they announce. The fixture
// subscribes to four notifications and flattens each into one string in `seen`; takeSeen hands
// them over and empties the list, so a comparison covers the events since the previous take. The
// phrase tests write the table into the fixture's bundle instead, because its reader loads the
// file on the first request. The last test installs the social module and questions it through the
// seams, with a stub answering for the guild.
VELMORA_FEATURE_MODULE_DECLARATION(social)

namespace {

using ::common::Events::GameDispatcher;
using ::common::Events::ParamEvent;
using GameBase::chat::ChatMgr;
using GameBase::chat::model::ChatRandomWordMgr;
using GameBase::chat::model::ChatVo;

std::shared_ptr<ChatVo> line(int32_t type, int32_t time, const std::string& text) {
    auto vo = std::make_shared<ChatVo>();
    vo->type = type;
    vo->time = time;
    vo->text = text;
    return vo;
}

std::vector<std::string> texts(const ChatMgr::Lines& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l->text);
    return out;
}

// Stands in for the guild side: the test flips `member` to answer the guild question and reads
// `joins` to see how often the joining page was requested.
struct Guild : GameBase::chat::control::ChatViewCtrGuildAsks {
    bool member = false;
    int joins = 0;
    bool hasGuild() override { return member; }
    void openJoinGuild() override { ++joins; }
};

class ChatLines : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w;
        w.silentSocket = true;
        w.tipsLayer = Layer::OnStage;
        // Expected strings below are made of these entries: 1157 and 1158 are the line's two
        // labels, 1159 and 1160 end up in timeStr, 1161 is the text of the joining alert, and 875
        // and 876 are the units in "03m05s".
        w.texts = {{1157, "OK"}, {1158, "No"}, {1159, " ago"}, {1160, "just now"}, {1161, "join one?"},
                   {873, "d"},   {874, "h"},   {875, "m"},     {876, "s"}};
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        for (const char* name : {ChatMgr::CHAT_LIST_CHANGE, ::common::Events::MGEvents::MAINPAGE_NEW_CHANGE,
                                 GameBase::Main::event::MainStatusEvent::MAIN_TAB_MSG_CHANGE,
                                 GameBase::Main::event::MainStatusEvent::NEW_TIP_STATUS_CHANGE}) {
            const std::string type = name;
            mBus += GameDispatcher::addNotify(type, runtime::Listener([this, type](ParamEvent* e) {
                                                  std::string text = type;
                                                  // A notification without a map leaves just its name;
                                                  // otherwise the fields follow in the map's own
                                                  // order, which the expected strings depend on, as in
                                                  // "key=21 msgNum=0 type=4".
                                                  if (e && e->param.isMap())
                                                      for (const auto& [k, v] : *e->param.getMap())
                                                          text += " " + k + "=" + v.toString();
                                                  seen.push_back(text);
                                              }));
        }
    }
    void TearDown() override {
        // The listeners write into this fixture, so they go before the stage is taken down.
        mBus.clear();
        FeatureStage::TearDown();
    }
    std::vector<std::string> takeSeen() { return std::exchange(seen, {}); }
    // Has to run before the first phrase is asked for, since ChatRandomWordMgr keeps what its
    // first read gave until resetInstance.
    void writePhrases(const std::string& rows) {
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + ChatRandomWordMgr::TABLE_FILE,
                     "<root>" + rows + "</root>");
    }
    static ChatMgr& store() { return *ChatMgr::getInstance(); }

    std::vector<std::string> seen;
    runtime::Subscriptions mBus;
};

TEST_F(ChatLines, LinesOfAKindComeNewestFirstAndTheListStaysAsDelivered) {
    EXPECT_TRUE(store().getListByType(1).empty());
    EXPECT_EQ(store().getListNumByType(3), 0);
    // Kind 1 has times 100, 200 and 50 in delivery order, so newest first gives c, a, e.
    store().setChatList({line(1, 100, "a"), line(3, 150, "b"), line(1, 200, "c"), line(4, 300, "d"), line(1, 50, "e")});
    EXPECT_EQ(takeSeen(), (std::vector<std::string>{"CHAT_LIST_CHANGE", "MAINPAGE_NEW_CHANGE"}));
    EXPECT_EQ(texts(store().getListByType(1)), (std::vector<std::string>{"c", "a", "e"}));
    EXPECT_EQ(texts(store().getListByType(4)), (std::vector<std::string>{"d"}));
    EXPECT_EQ(store().getListNumByType(1), 3);
    EXPECT_EQ(store().getListNumByType(3), 1);
    EXPECT_EQ(store().getListNumByType(2), 0);
    // The sorting must work on a separate list: the stored one still has its delivery order after
    // the queries above.
    EXPECT_EQ(texts(store().chatList()), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST_F(ChatLines, CountersFillTheirTabsBadgesAndNothingWaitingHidesTheMarker) {
    // The application counter is stored without a notification, while the other two announce their
    // tab even for a count of 0.
    store().setUnreadNumApply(2);
    EXPECT_TRUE(takeSeen().empty());
    store().setUnreadNumNormal(0);
    store().setUnreadNumHelp(3);
    EXPECT_EQ(takeSeen(), (std::vector<std::string>{"MAIN_TAB_MSG_CHANGE key=21 msgNum=0 type=4",
                                                    "MAIN_TAB_MSG_CHANGE key=1130 msgNum=3 type=4"}));
    struct Case {
        int32_t normal, help, apply;
        bool waiting;
    };
    const Case cases[] = {{0, 0, 0, false}, {1, 0, 0, true}, {0, 1, 0, true}, {0, 0, 1, true}};
    for (const auto& c : cases) {
        store().setUnreadNumNormal(c.normal);
        store().setUnreadNumHelp(c.help);
        store().setUnreadNumApply(c.apply);
        // Drops what the setters announced, so the next take holds what checkUnRead itself sent.
        takeSeen();
        EXPECT_EQ(store().checkUnRead(), c.waiting);
        EXPECT_EQ(takeSeen(), c.waiting ? std::vector<std::string>{}
                                        : std::vector<std::string>{"NEW_TIP_STATUS_CHANGE show=false type=4"});
    }
}

TEST_F(ChatLines, ALineSaysHowLongAgoItWasSaid) {
    // The server clock is set in milliseconds while a line's time is in seconds, hence the factor
    // 1000.
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(1'000'000 * 1000.0);
    ChatVo vo;
    EXPECT_EQ(vo.confirmLabel, "OK");
    EXPECT_EQ(vo.cancelLabel, "No");
    // 185 seconds are 3 minutes and 5 seconds; both parts are padded to two digits, and the zero
    // days and hours are left out.
    vo.time = 1'000'000 - 185;
    EXPECT_EQ(vo.timeStr(), "03m05s ago");
    vo.time = 1'000'000 + 5;  // the server clock behind the line
    EXPECT_EQ(vo.timeStr(), "just now");
}

TEST_F(ChatLines, PhrasesComeFromTheTableReadOnce) {
    writePhrases(R"(<item content="hello"/><item/><item content="well met"/>)");
    auto& words = *ChatRandomWordMgr::getInstance();
    // A draw is scaled by the three items: 0.0 picks index 0, 0.99 gives 2.97 and so index 2, 0.4
    // gives 1.2 and so index 1. Items without content keep their place in the count.
    testsupport::ScriptedRandom random({0.0, 0.99, 0.4});
    EXPECT_EQ(words.getRandomSendWord(), "hello");
    EXPECT_EQ(words.getRandomSendWord(), "well met");
    EXPECT_EQ(words.getRandomSendWord(), "");  // the item without a phrase
    writePhrases(R"(<item content="changed"/>)");
    random.push({0.0});
    EXPECT_EQ(words.getRandomSendWord(), "hello");
}

TEST_F(ChatLines, AMissingOrEmptyTableGivesNoPhraseAndIsNotReadAgain) {
    auto& words = *ChatRandomWordMgr::getInstance();
    // No table exists yet, so the first request finds nothing to load; that empty result is kept,
    // and the table written afterwards goes unseen.
    testsupport::ScriptedRandom random({}, 0.0);
    EXPECT_EQ(words.getRandomSendWord(), "");
    writePhrases(R"(<item content="late"/>)");
    EXPECT_EQ(words.getRandomSendWord(), "");
    ChatRandomWordMgr::resetInstance();
    writePhrases(R"(<item/>)");
    EXPECT_EQ(ChatRandomWordMgr::getInstance()->getRandomSendWord(), "");
}

TEST_F(ChatLines, TheMainScreenAsksTheChatForTheGuildAndTheApplications) {
    // Installing the module puts its answers behind the seams asked below; the guild stub then
    // supplies what those answers need to know.
    velmora::features::install_social();
    auto guild = std::make_shared<Guild>();
    ::common::Seams::Seam<GameBase::chat::control::ChatViewCtrGuildAsks>::provide(guild);
    auto& mainView = ::common::Seams::Seam<GameBase::Main::view::MainViewGuildAsks>::ask();
    auto& jump = ::common::Seams::Seam<GameBase::Main::model::PanelJumpJudageAsks>::ask();
    using ::common::uiComponents::Alert;

    EXPECT_FALSE(mainView.guildExists());
    EXPECT_TRUE(Alert::openAlerts().empty());  // the social button asks without an alert
    guild->member = true;
    EXPECT_TRUE(mainView.guildExists());
    EXPECT_TRUE(jump.checkGuildExist(true));
    EXPECT_TRUE(Alert::openAlerts().empty());

    // Without a guild the panel jump offers the joining page: Cancel does nothing, OK opens it.
    guild->member = false;
    for (const char* button : {"CANCEL", "OK"}) {
        EXPECT_FALSE(jump.checkGuildExist(true));
        ASSERT_EQ(Alert::openAlerts().size(), 1u);
        auto alert = Alert::openAlerts().front();
        EXPECT_EQ(alert->text(), "join one?");
        std::shared_ptr<::common::uiComponents::Scale9Button> pressed;  // closing takes the buttons away
        for (const auto& b : alert->buttons())
            if (b->name() == button) pressed = b;
        tap(pressed.get());
        EXPECT_TRUE(Alert::openAlerts().empty());
    }
    // Both rounds ran, so a single join shows that Cancel requested nothing.
    EXPECT_EQ(guild->joins, 1);

    store().setChatList({line(3, 1, "a"), line(1, 2, "b"), line(3, 3, "c")});
    EXPECT_EQ(::common::Seams::Seam<Module::mainpage::controller::MainpageSocialAsks>::ask().count(
                  Module::mainpage::controller::MainpageQuery::ChatType3),
              2);
}

}  // namespace
