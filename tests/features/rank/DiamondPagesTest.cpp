// The diamond pages built from the sample bundle's layouts and band table: the
// reward page's bands and ranking button, the ranking page's ten places and
// own row, and their countdown on the stepped clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/text/TextField.h"
#include "features/rank/Module/diamondRankReward/controller/DiamondRankRewardController.h"
#include "features/rank/Module/diamondRankReward/model/DiamondRankRewardManager.h"
#include "features/rank/Module/diamondRankReward/view/DiamondRankItem.h"
#include "features/rank/Module/diamondRankReward/view/DiamondRankList.h"
#include "features/rank/Module/diamondRankReward/view/DiamondRankRewardItem.h"
#include "features/rank/Module/diamondRankReward/view/DiamondRankRewardList.h"
#include "features/rank/Module/diamondRankReward/view/DiamondRankRewardView.h"
#include "features/rank/Module/diamondRankReward/view/DiamondRankView.h"
#include "features/rank/Module/diamondRankReward/vo/DiamondRankRewardVo.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "net/Socket/rankCmd/SCMD1306.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ServerSession.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace {

using namespace Module::diamondRankReward;
using Ctrl = controller::DiamondRankRewardController;
using Config::LanguageConfig;
using engine::display::DisplayObject;
using testsupport::runLoopUntil;

// Differs from the users 20 to 23 in the replies, so only an entry made with PLAYER is the own
// record.
constexpr int32_t PLAYER = 7;
// Ends and clock steps are given relative to this second, so the real date plays no part.
constexpr double NOW_S = 1'700'000'000;

struct Entry {
    int32_t rank;
    int32_t user;
    std::string name;
};

// The kind must match the page's type for the reply to be shown. The special value falls as the
// rank grows: 99 for rank 1, 98 for rank 2.
std::shared_ptr<Socket::rankCmd::SCMD1306> ranking(int32_t kind, const std::vector<Entry>& entries) {
    auto m = std::make_shared<Socket::rankCmd::SCMD1306>();
    m->a_type = Socket::Int16(kind);
    m->b_hasGetReward = Socket::Int8(0);
    m->c_rankList.clear();
    for (const auto& e : entries) {
        auto node = std::make_shared<Socket::rankCmd::SCMD1306Node>();
        node->a_rank = Socket::Int16(e.rank);
        node->b_userId = Socket::Int32(e.user);
        node->c_userName = e.name;
        // Only user 20 has a guild, so one reply covers both a guild name and the dash drawn for
        // an empty one.
        node->d_guildName = e.user == 20 ? "Oaks" : "";
        node->e_userLv = Socket::Int16(30);
        node->f_headPicID = Socket::Int16(2);
        node->g_specialVal = Socket::Int32(100 - e.rank);
        m->c_rankList.push_back(node);
    }
    return m;
}

// Pages come from the controller after a show event and are put on the stage by hand. The server
// clock moves only where a test sets it, and replies come over the loopback session.
class DiamondPages : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x202838;
        w.tips = {"WarnTip"};
        w.tipsLayer = Layer::OnStage;
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        Config::AccountInfo::id = PLAYER;
        Config::AccountInfo::nickName = "Ann";
        // Differs from the level 30 that ranking() gives to its players, so a test can see which
        // of the two a row shows.
        Config::AccountInfo::level = 12;
        Config::AccountInfo::headIcon = 3;
        clockAt(NOW_S * 1000);
        ASSERT_TRUE(session.connect());
        auto& registry = *Module::Welfare::module::WelfareManager::getInstance();
        // Activity 86 ends in 1805 seconds, that is 30 minutes and 5 seconds; 89 ends in 93,600
        // seconds, a day and two hours. Both began a minute ago. The countdown checks below depend
        // on these ends.
        registry.addHDNotice(86, NOW_S + 1805, NOW_S - 60, true, false);
        registry.addHDNotice(89, NOW_S + 86400 + 7200, NOW_S - 60, true, false);
        ctrl = Ctrl::getInstance();
    }
    void TearDown() override {
        // Listeners may refer to locals of a finished test, so they go first. The controller then
        // releases its views before the stage beneath them is taken down.
        bus.clear();
        ctrl->disposeViewResource();
        ctrl.reset();
        FeatureStage::TearDown();
    }
    static void clockAt(double ms) { GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(ms); }
    // Shown on the stage (the test has no content area).
    template <class Page>
    void built(const std::shared_ptr<Page>& page) {
        // Picks the raw-pointer overload, which only waits for the skin; this one goes on to place
        // the page on the stage.
        built(page.get());
        engine().advanceTime(0.5);
        stage().addChild(page);
        // Position, visibility and alpha are set after the half second has run, so they override
        // whatever the page did to them in that time.
        page->setVisible(true);
        page->setX(0);
        page->setY(0);
        page->setAlpha(1);
    }
    template <class Page>
    void built(Page* page) {
        // Stops before the wait below would read through a null page.
        ASSERT_TRUE(page);
        // Each turn also steps the engine by 0.05 s, so work tied to its frames moves on along
        // with the loading.
        ASSERT_TRUE(runLoopUntil([&] {
            engine().advanceTime(0.05);
            return page->skin() != nullptr;
        }));
    }
    static std::string text(DisplayObject* root, const std::string& name) {
        auto* field = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(root, name));
        return field ? field->text() : "<none>";
    }

    testsupport::ServerSession session;
    std::shared_ptr<Ctrl> ctrl;
    runtime::Subscriptions bus;
};

TEST_F(DiamondPages, RewardBandsGoByLastPlaceAndTheButtonOpensTheRanking) {
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_124");
    auto page = ctrl->rewardView();
    built(page);
    // The event's number becomes the page's key, and the key selects the activity: 124 stands for
    // 86 and, further down, 128 for 90.
    EXPECT_EQ(page->key(), 124);
    EXPECT_EQ(model::DiamondRankRewardManager::getInstance()->currentSelectActivityId, 86);
    std::vector<int32_t> last;
    for (const auto& band : page->shown()) last.push_back(band->maxRank);
    // The page sorts by last place, whereas the manager hands the bands over in key order.
    EXPECT_EQ(last, (std::vector<int32_t>{1, 3, 10, 50}));
    auto rows = testsupport::cellsOnceBuilt<view::DiamondRankRewardItem>(engine(), page.get(), 4);
    // Fatal because the rows are indexed below.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(text(rows[0], "_N_lbl_tj"), "第1名 · 奖励×200");
    EXPECT_EQ(text(rows[0], "_N_lbl_hdz"), "");
    EXPECT_FALSE(testsupport::namedIn(rows[0], "_N_btn_lingqu")->visible());
    // 30 minutes and 5 seconds left: no day or hour part.
    EXPECT_EQ(page->countdown().text(), "30" + LanguageConfig::Get(875) + "05" + LanguageConfig::Get(876));
    shoot("diamond_reward_page", 40);

    std::vector<std::pair<std::string, int32_t>> raised;
    // Listens to all five content events, so a wrong target would show up as well as a missing
    // one. The name is captured by value because it ends with each turn of the loop.
    for (int32_t n = 65; n <= 69; ++n) {
        const std::string name = "evt_show_content_" + std::to_string(n);
        bus += ::common::Events::GameDispatcher::addNotify(
            name, runtime::Listener([&raised, name](::common::Events::ParamEvent* e) {
                raised.emplace_back(name, e->param.toInt());
            }));
    }
    tap(testsupport::namedIn(rows[1], "_N_btn_look"));
    // The handler reads the selected activity when it runs, so setting it here is enough to aim
    // the same button at another ranking.
    model::DiamondRankRewardManager::getInstance()->currentSelectActivityId = 89;
    view::DiamondRankRewardItem::lookRankHandler();
    // Activity 91 has no ranking to open, so the list below still holds just two events.
    model::DiamondRankRewardManager::getInstance()->currentSelectActivityId = 91;
    view::DiamondRankRewardItem::lookRankHandler();
    EXPECT_EQ(raised, (std::vector<std::pair<std::string, int32_t>>{{"evt_show_content_65", 131},
                                                                    {"evt_show_content_68", 134}}));

    // A second reward event while the page is held re-keys the same page.
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_128");
    // The controller still hands out the page it already had; only its key and bands have changed.
    EXPECT_EQ(ctrl->rewardView(), page);
    EXPECT_EQ(page->key(), 128);
    ASSERT_EQ(page->shown().size(), 1u);
    EXPECT_EQ(page->shown()[0]->desc, "商店前十名 · 奖励×30");
    // Activity 90 has no notice: the end stays, and passes.
    clockAt((NOW_S + 1806) * 1000);
    // One second past the end kept from activity 86. The text is refreshed by hand, without
    // waiting for a frame.
    page->showTime();
    EXPECT_EQ(page->countdown().text(), LanguageConfig::Get(view::DiamondCountdown::TEXT_ENDED));
}

TEST_F(DiamondPages, TheRankingShowsTenPlacesAndTheOwnRow) {
    model::DiamondRankRewardManager::getInstance()->currentSelectActivityId = 86;
    // Empties the record of sent frames, so the next take holds nothing but the ranking request.
    session.takeSent();
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_131");
    auto sent = session.takeSent();
    ASSERT_EQ(sent.size(), 1u);
    // Length 4, then the command 0x051A, which is 1306, then the kind 11, each as two bytes with
    // the high one first. The length counts the command and the body but not itself.
    EXPECT_EQ(sent[0].frame, (std::vector<uint8_t>{0, 4, 0x05, 0x1A, 0, 11}));
    auto page = ctrl->rankView();
    built(page);
    EXPECT_EQ(page->type, 11);
    EXPECT_EQ(page->key(), 131);

    auto reply = ranking(11, {{1, 20, "Bo"}, {2, 21, "Cy"}, {3, 22, "Di"}, {4, 23, "Ed"}, {0, PLAYER, "Ann"}});
    // A reply of kind 12 must leave this page of type 11 untouched. It is sent before any matching
    // reply, while the own rank text is still empty.
    ASSERT_TRUE(session.serverSends(1306, ranking(12, {{1, 20, "Other"}})));
    EXPECT_EQ(page->myRankText(), "");
    // The same reply is delivered twice. The second round would differ if showing the first had
    // altered the reply or if rows were added to the list instead of replacing it.
    for (int shown = 0; shown < 2; ++shown) {
        ASSERT_TRUE(session.serverSends(1306, reply));
        auto rows = testsupport::cellsOnceBuilt<view::DiamondRankItem>(engine(), page->list(), 4);
        ASSERT_GE(rows.size(), 4u);
        EXPECT_EQ(text(rows[0], "_N_lbl_name_0"), "Bo");
        EXPECT_EQ(text(rows[0], "_N_lbl_ghmc"), "Oaks");
        EXPECT_EQ(text(rows[1], "_N_lbl_ghmc"), "-");
        EXPECT_EQ(text(rows[0], "_N_lbl_sjbq"), LanguageConfig::Get(1821));
        EXPECT_EQ(page->myRankText(), LanguageConfig::Get(view::DiamondRankView::TEXT_NOT_RANKED)) << shown;
        // Counts the data, not the built cells: five received rows and five fillers.
        EXPECT_EQ(page->list()->DataProvider()->data()->size(), 10u) << shown;
    }
    auto* mine = page->myRankItem();
    // The own row is a separate item, so it is only waited for, not placed on the stage again.
    built(mine);
    EXPECT_EQ(text(mine, "_N_lbl_name_0"), "Ann");
    EXPECT_EQ(text(mine, "_N_lbl_pm_0"), "-");
    // The account's level 12, not the 30 in the reply: with place 0 there is no ranked record to
    // show, so the row falls back on the account.
    EXPECT_EQ(text(mine, "_N_lbl_lv"), "Lv.12");
    EXPECT_EQ(text(mine, "_N_lbl_ghmc"), "-");

    // Now the own record has a place, so it leaves the list and fills the own row. Two players
    // remain, and the third row becomes a filler with place 3 and dashes.
    ASSERT_TRUE(session.serverSends(1306, ranking(11, {{1, 20, "Bo"}, {2, 21, "Cy"}, {23, PLAYER, "Ann"}})));
    EXPECT_EQ(page->myRankText(), "23");
    EXPECT_EQ(text(mine, "_N_lbl_pm_0"), "23");
    // Fetched again, because the pointers taken in the loop belonged to the previous reply's rows.
    auto rows = testsupport::cellsOnceBuilt<view::DiamondRankItem>(engine(), page->list(), 3);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(text(rows[2], "_N_lbl_name_0"), "---");
    EXPECT_EQ(text(rows[2], "_N_lbl_pm_0"), "3");
    EXPECT_EQ(text(rows[2], "_N_lbl_lv"), "Lv.--");
    shoot("diamond_rank_page", 40);
}

TEST_F(DiamondPages, TheCountdownIsFormedOnceASecond) {
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_127");
    auto page = ctrl->rewardView();
    built(page);
    // A day and two hours left.
    EXPECT_EQ(page->countdown().text().rfind("1" + LanguageConfig::Get(873) + "02" + LanguageConfig::Get(874), 0), 0u)
        << page->countdown().text();
    // Taken as a base, since building the page has already formed the text.
    const int64_t before = page->countdown().formed();
    // Sixty refreshes 33 ms apart, the last at 59 × 33 = 1,947 ms, yet the text may be formed only
    // twice.
    for (int frame = 0; frame < 60; ++frame) {
        clockAt(NOW_S * 1000 + frame * 33.0);
        page->showTime();
    }
    EXPECT_EQ(page->countdown().formed() - before, 2);  // two whole seconds passed in 1 947 ms
    page->onDeactive();
    // Jumps ahead by several seconds, so a countdown still running would have a new text to form
    // on the next engine step. The unchanged count shows that onDeactive stopped it.
    clockAt((NOW_S + 5) * 1000);
    engine().advanceTime(0.05);
    EXPECT_EQ(page->countdown().formed() - before, 2);
}

}  // namespace
