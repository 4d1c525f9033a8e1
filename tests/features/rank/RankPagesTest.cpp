// The ranking pages and the race page built from the sample bundle: rows,
// labels and touches of the hero and fight-point rankings, the member
// ranking's empty wording, the race button's badge, and the race rows in
// each state with their claims and the countdown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/rank/Module/Rank/Controller/RankCtrl.h"
#include "features/rank/Module/Rank/view/fightPoint/RankFPItem.h"
#include "features/rank/Module/Rank/view/fightPoint/RankFPView.h"
#include "features/rank/Module/Rank/view/guildInter/RankGuildInterView.h"
#include "features/rank/Module/Rank/view/person/RankPersonView.h"
#include "features/rank/Module/Rank/view/yingling/RankYLItem.h"
#include "features/rank/Module/Rank/view/yingling/RankYLView.h"
#include "features/rank/Module/chongBang/controller/ChongBangCtrl.h"
#include "features/rank/Module/chongBang/model/ChongBangVo.h"
#include "features/rank/Module/chongBang/view/ChongBangCell.h"
#include "features/rank/Module/chongBang/view/ChongBangList.h"
#include "features/rank/Module/chongBang/view/ChongBangView.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "net/Socket/chongbangCmd/SCMD4600.h"
#include "net/Socket/chongbangCmd/SCMD4601.h"
#include "net/Socket/chongbangCmd/SCMD4602.h"
#include "net/Socket/chongbangCmd/SCMD4603.h"
#include "net/Socket/chongbangCmd/SCMD4603Info.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "net/Socket/rankCmd/SCMD1301Node.h"
#include "net/Socket/rankCmd/SCMD1304.h"
#include "net/Socket/rankCmd/SCMD1304Node.h"
#include "net/Socket/rankCmd/SCMD1305.h"
#include "net/Socket/rankCmd/SCMD1305Node.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ServerSession.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMList.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace {

using Config::LanguageConfig;
using engine::display::DisplayObject;
using Module::chongBang::controller::ChongBangCtrl;
using Module::chongBang::view::ChongBangCell;
using Module::chongBang::view::ChongBangView;
using Module::Rank::Controller::RankCtrl;
using testsupport::runLoopUntil;
using Bytes = std::vector<uint8_t>;

// In seconds, as the activity times are; the server clock takes the same moment times 1000.
constexpr double PAGES_NOW_S = 1'700'000'000;
// The extra 600 seconds keep two whole days on the countdown even after some time has passed:
// 173400 / 86400 still rounds down to 2.
constexpr uint32_t TWO_DAYS = 2 * 86400 + 600;

// Account and points follow from the rank, so rows can be told apart: rank 1 gets account 301 and
// 9799 points. Attack, defence and health are the same in each node.
std::shared_ptr<Socket::rankCmd::SCMD1304Node> heroNode(int32_t rank, const std::string& owner, int32_t cfg,
                                                        int32_t advance) {
    auto node = std::make_shared<Socket::rankCmd::SCMD1304Node>();
    node->q_skill.clear();
    node->r_skills_level.clear();
    node->a_rank = Socket::Int16(rank);
    node->b_accountId = 300 + rank;
    node->c_name = owner;
    node->d_lv = Socket::Int16(40);
    node->e_cfg = Socket::Int16(cfg);
    node->f_role_lv = Socket::Int16(38);
    node->g_att = 3200;
    node->h_def = 1900;
    node->i_hp = 18000;
    node->j_point = 9800 - rank;
    node->p_advan_lv = Socket::Int8(advance);
    return node;
}

// Each pair is a row id and the tab it belongs to. The texts carry the id, so a cell can be traced
// back to its row: id 1 reads "Goal 1".
std::shared_ptr<Socket::chongbangCmd::SCMD4603> raceRows(const std::vector<std::pair<int32_t, int32_t>>& rows) {
    auto m = std::make_shared<Socket::chongbangCmd::SCMD4603>();
    m->a_chongbangArr.clear();
    for (auto [id, tab] : rows) {
        auto info = std::make_shared<Socket::chongbangCmd::SCMD4603Info>();
        info->a_id = Socket::Int32(id);
        info->b_biaoQianId = Socket::Int8(tab);
        info->c_goodsId = Socket::Int32(532);
        info->d_tiaoJianStr = "Goal " + std::to_string(id);
        info->e_prizeStr = "Diamond x" + std::to_string(id);
        m->a_chongbangArr.push_back(info);
    }
    return m;
}

std::shared_ptr<Socket::chongbangCmd::SCMD4602> rowState(int32_t id, int32_t prize, const std::string& name = "",
                                                         int32_t points = 0) {
    auto m = std::make_shared<Socket::chongbangCmd::SCMD4602>();
    m->a_id = Socket::Int32(id);
    m->b_prizeState = Socket::Int8(prize);
    m->c_playerName = name;
    m->d_itegration = Socket::Int32(points);
    return m;
}

class RankPages : public testsupport::FeatureStage {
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
        Config::AccountInfo::id = 100001;
        Config::AccountInfo::nickName = "Ann";
        Config::AccountInfo::level = 12;
        GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(PAGES_NOW_S * 1000);
        ASSERT_TRUE(session.connect());
        // The controllers are fetched after the account, the clock and the connection are in
        // place.
        ranks = RankCtrl::getInstance();
        race = ChongBangCtrl::Instance();
    }
    void TearDown() override {
        // The listeners hold references to local variables of the test body, which are gone by
        // now, so they are dropped before disposing the views can raise an event. The base stage
        // goes last because the views live on it.
        bus.clear();
        ranks->disposeViewResource();
        ranks.reset();
        race.reset();
        FeatureStage::TearDown();
    }
    // Replaces the whole set of activities, each begun 60 seconds ago. An end before the current
    // time registers an activity that is already over, and an empty list leaves none.
    static void running(const std::vector<std::pair<int32_t, double>>& activities) {
        auto& registry = *Module::Welfare::module::WelfareManager::getInstance();
        registry.removeAllHDNotic();
        for (auto [id, end] : activities)
            registry.addHDNotice(id, static_cast<uint32_t>(end), static_cast<uint32_t>(PAGES_NOW_S - 60), true, false);
    }
    // Waits until the page has its skin, which can take several turns of the loop, and then puts
    // it on the stage by hand. It returns void because ASSERT_TRUE leaves the function with a
    // plain return.
    template <class Page>
    void built(const std::shared_ptr<Page>& page) {
        ASSERT_TRUE(page);
        ASSERT_TRUE(runLoopUntil([&] {
            engine().advanceTime(0.05);
            return page->skin() != nullptr;
        }));
        engine().advanceTime(0.5);
        stage().addChild(page);
        // Visibility, position and alpha are forced, so taps and pictures do not depend on how far
        // an opening animation has got.
        page->setVisible(true);
        page->setX(0);
        page->setY(0);
        page->setAlpha(1);
    }
    // The list's cells once each is set up, top first.
    std::vector<ChongBangCell*> raceCells(size_t count) {
        std::vector<ChongBangCell*> cells;
        // The cells are looked up again on each turn, since the list may still be building them.
        // The result of the wait is not checked here: if it runs out, the caller gets what was
        // found last, so callers assert the size before indexing. The count is a minimum, and the
        // pointers do not own their cells.
        runLoopUntil([&] {
            engine().advanceTime(0.05);
            cells = testsupport::cellsOnceBuilt<ChongBangCell>(engine(), race->chongBangView()->list(), count);
            for (auto* cell : cells)
                if (cell->inInit()) return false;
            return cells.size() >= count;
        });
        return cells;
    }
    static std::string text(DisplayObject* root, const std::string& name) {
        auto* field = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(root, name));
        // The marker for a missing field differs from the empty string, so a check for a blank
        // label fails when the label is absent or is not a text field.
        return field ? field->text() : "<none>";
    }
    static bool shown(DisplayObject* root, const std::string& name) {
        auto* object = testsupport::namedIn(root, name);
        // A missing object counts as not shown, so a false result alone does not prove that the
        // object is there.
        return object && object->visible();
    }
    // Frames with the loop turning, so that pictures come in before a shot.
    void settle() {
        int frames = 0;
        runLoopUntil([&] {
            engine().advanceTime(0.05);
            // Ends on the 21st turn, after about one second of engine time.
            return ++frames > 20;
        });
    }
    std::vector<Bytes> sent() {
        std::vector<Bytes> out;
        // Frames with id 0 are left out, so the expected lists in the tests need not account for
        // them.
        for (const auto& f : session.takeSent())
            if (f.id != 0) out.push_back(f.frame);
        return out;
    }

    testsupport::ServerSession session;
    std::shared_ptr<RankCtrl> ranks;
    std::shared_ptr<ChongBangCtrl> race;
    // Keeps a test's listeners alive until TearDown; a subscription that was not stored here would
    // not be cleared there.
    runtime::Subscriptions bus;
};

TEST_F(RankPages, HeroRowsShowTheirHeroesAndTheirPortraitsShowTheDetails) {
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_80");
    auto page = ranks->heroPage();
    built(page);
    // Before the reply arrives the player's own rank line is blank.
    EXPECT_EQ(text(page.get(), "_N_label_rankname_1"), "");
    {
        // A page whose layouts are held already builds within its construction.
        auto person = std::make_shared<Module::Rank::view::person::RankPersonView>();
        ASSERT_TRUE(person->skin());
        EXPECT_EQ(person->list()->x(), 25);
        person->dispose();
    }
    auto reply = std::make_shared<Socket::rankCmd::SCMD1304>();
    reply->c_myRank = 2;
    // The three heroes cover three cases: 301 is in the tables and has a badge, 901 is there
    // without one, and 999 is unknown.
    reply->d_rankList = {heroNode(1, "Bo", 301, 2), heroNode(2, "Ann", 901, 10), heroNode(3, "Cy", 999, 1)};
    ASSERT_TRUE(session.serverSends(1304, reply));
    EXPECT_EQ(text(page.get(), "_N_label_rankname_1"), LanguageConfig::Get(358));
    EXPECT_EQ(text(page.get(), "_N_label_ranknumber_1"), "2");
    auto rows = testsupport::cellsOnceBuilt<Module::Rank::view::yingling::RankYLItem>(engine(), page->list(), 3);
    ASSERT_EQ(rows.size(), 3u);
    // The number in brackets is the owner's level, 40; the hero's own level, 38, follows the
    // hero's name in the next label.
    EXPECT_EQ(text(rows[0], "_L_label_playername"), "Bo(40)");
    EXPECT_EQ(text(rows[0], "_L_label_rolename"), "钢铁哨兵 Lv38");
    EXPECT_EQ(text(rows[0], "_L_label_ranknumber_1"), "1");
    EXPECT_EQ(text(rows[0], "_L_label_point"), "9799");
    EXPECT_EQ(text(rows[0], "_L_label_atk"), "3200");
    EXPECT_TRUE(shown(rows[0], "_L_jy"));
    // A rank-0 hero has no rank badge; an unknown hero blanks only the names.
    EXPECT_FALSE(shown(rows[1], "_L_jy"));
    EXPECT_EQ(text(rows[2], "_L_label_playername"), "");
    EXPECT_EQ(text(rows[2], "_L_label_rolename"), "");
    settle();
    shoot("rank_hero_page", 40);

    // No reply is delivered between the tap and the check, so the details must come from the data
    // the row already holds.
    tap(testsupport::namedIn(rows[0], "_L_head"));
    auto details = Module::YingLingNew::Ziliao::model::YLZiLiaoManager::getInstance()->shownHero();
    ASSERT_TRUE(details.ex);
    EXPECT_EQ(details.ex->h_att, 3200);
    EXPECT_EQ(details.ex->e_maxHp, 18000);
}

TEST_F(RankPages, TheOwnerWordIsReplacedAsPlainText) {
    using Module::Rank::view::yingling::RankYLItem;
    // In the replacement patterns of JavaScript, "$&" stands for the matched text. Here it has to
    // come out unchanged, since a player's name may contain such characters.
    EXPECT_EQ(RankYLItem::replaceAll("主角 of 主角", RankYLItem::OWNER_WORD, "$&x"), "$&x of $&x");
    EXPECT_EQ(RankYLItem::replaceAll("Knight", RankYLItem::OWNER_WORD, "Bo"), "Knight");
    // The replacement contains the searched word itself. The search must go on behind the inserted
    // text, or it would find the word again without end.
    EXPECT_EQ(RankYLItem::replaceAll("主角主角", RankYLItem::OWNER_WORD, "主角!"), "主角!主角!");
}

TEST_F(RankPages, FightPointRowsNameTheirGuildAndATouchAsksForThePlayer) {
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_90");
    auto page = ranks->fightPointPage();
    built(page);
    auto reply = std::make_shared<Socket::rankCmd::SCMD1305>();
    reply->c_myRank = 7;
    reply->d_rankList.clear();
    for (auto [rank, guild] : {std::pair<int32_t, const char*>{1, "Oaks"}, {2, ""}}) {
        auto node = std::make_shared<Socket::rankCmd::SCMD1305Node>();
        node->a_rank = Socket::Int16(rank);
        // Rank 2 gives 0x010205, whose four bytes all differ, so a wrong byte order would show in
        // the frame expected below.
        node->b_accountId = 0x010203 + rank;
        node->c_name = "P" + std::to_string(rank);
        node->d_guild_name = guild;
        node->e_lv = Socket::Int16(30);
        node->f_pic = Socket::Int16(2);
        node->g_point = 52000;
        reply->d_rankList.push_back(node);
    }
    ASSERT_TRUE(session.serverSends(1305, reply));
    auto rows = testsupport::cellsOnceBuilt<Module::Rank::view::fightPoint::RankFPItem>(engine(), page->list(), 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(text(rows[0], "_L_label_guildname"), LanguageConfig::Get(363) + "Oaks");
    // Without a guild the label is blank, not the prefix standing alone.
    EXPECT_EQ(text(rows[1], "_L_label_guildname"), "");
    EXPECT_EQ(text(rows[1], "_L_label_lv"), "Lv.30");
    EXPECT_EQ(text(page.get(), "_N_label_ranknumber_1"), "7");
    // Drops the frames of the opening, so the check after the touch sees just its own request.
    session.takeSent();
    // A touch through the stage, as a player's.
    const auto centre = rows[1]->localToGlobal(runtime::Point(rows[1]->width() / 2, rows[1]->height() / 2));
    tapAt(centre.x, centre.y);
    // Length 6, command 0x0604 (1540) and the account of the touched row in four bytes, high byte
    // first.
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0, 6, 0x06, 0x04, 0, 1, 2, 5}}));
}

TEST_F(RankPages, TheMemberRankingSaysWhenItIsEmpty) {
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_82");
    auto page = ranks->guildInterPage();
    built(page);
    auto& guild = *Module::Guild::model::GuildManager::getInstance();
    auto members = std::make_shared<Socket::rankCmd::SCMD1301>();
    members->c_myRank = 3;
    // A list that was cleared and one left as the message was built give different results: the
    // first shows text 360 and hides the rank, the second, further down, shows text 361 and the
    // rank 3.
    members->d_rankList.clear();
    guild.setRank1301(members);
    EXPECT_EQ(text(page.get(), "_N_label_rankname_1"), LanguageConfig::Get(360));
    EXPECT_EQ(text(page.get(), "_N_label_ranknumber_1"), "");
    members = std::make_shared<Socket::rankCmd::SCMD1301>();
    members->c_myRank = 3;
    guild.setRank1301(members);
    EXPECT_EQ(text(page.get(), "_N_label_rankname_1"), LanguageConfig::Get(361));
    EXPECT_EQ(text(page.get(), "_N_label_ranknumber_1"), "3");
}

TEST_F(RankPages, TheRaceButtonFollowsTheRaceAndItsBadgeTheCount) {
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_90");
    auto page = ranks->fightPointPage();
    built(page);
    running({{75, PAGES_NOW_S + TWO_DAYS}});
    session.takeSent();
    // Becoming active is what makes the page look at the running activities and ask for the prize
    // count; changing the registry alone is not relied on here.
    page->onActive();
    EXPECT_TRUE(page->chongBangButton()->visible());
    // 0x11F9 is command 4601, whose reply fills the badge.
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0, 2, 0x11, 0xF9}}));
    // The 12 comes first, so the following 0 has to hide a badge that is already visible.
    for (int32_t count : {12, 0}) {
        auto m = std::make_shared<Socket::chongbangCmd::SCMD4601>();
        m->a_prizedNum = Socket::Int16(count);
        ASSERT_TRUE(session.serverSends(4601, m));
        EXPECT_EQ(page->prizeBadge()->visible(), count > 0) << count;
        if (count > 0) { EXPECT_EQ(page->prizeCount()->text(), "12"); }
    }
    std::vector<int32_t> opened;
    bus += ::common::Events::GameDispatcher::addNotify(
        "evt_show_content_47",
        runtime::Listener([&opened](::common::Events::ParamEvent* e) { opened.push_back(e->param.toInt()); }));
    tap(page->chongBangButton());
    // The button does not open the race page itself; it asks for content 47 with the parameter
    // 334.
    EXPECT_EQ(opened, (std::vector<int32_t>{334}));
    running({});
    page->onActive();
    EXPECT_FALSE(page->chongBangButton()->visible());
    EXPECT_FALSE(page->prizeBadge()->visible());

    // Another feature's page on the shared layout loses the race and titles controls.
    running({{75, PAGES_NOW_S + TWO_DAYS}});
    // The race runs again and the page is active, so the race button is back before the call below
    // has to hide it.
    page->onActive();
    ChongBangCtrl::hideChongBangBtn(*page);
    for (const char* name : {"_N_btn_activity", "_N_btn_title", "_N_canvas_numbg", "_N_label_num"})
        EXPECT_FALSE(shown(page.get(), name)) << name;
    // The title button must also stop taking touches, not just disappear.
    EXPECT_FALSE(testsupport::namedIn(page.get(), "_N_btn_title")->touchable());
}

TEST_F(RankPages, RaceRowsShowEachStateAndAClaimRedrawsItsRow) {
    running({{43, PAGES_NOW_S + TWO_DAYS}, {76, PAGES_NOW_S + 3600}, {77, PAGES_NOW_S + 3600}});
    // Tab 1 gets ids 1 to 9, tab 2 gets 11 to 17, and tabs 6 and 8 one row each. The lengths 9 and
    // 7 checked below show that the page filters by tab.
    std::vector<std::pair<int32_t, int32_t>> rows;
    for (int32_t id = 1; id <= 9; ++id) rows.push_back({id, 1});
    for (int32_t id = 11; id <= 17; ++id) rows.push_back({id, 2});
    rows.insert(rows.end(), {{61, 6}, {81, 8}});
    // The rows arrive before the page is opened, so it has to be filled from what the controller
    // kept.
    ASSERT_TRUE(session.serverSends(4603, raceRows(rows)));
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_330");
    auto page = race->chongBangView();
    built(page);
    ASSERT_EQ(page->list()->data()->length(), 9u);
    auto states = std::make_shared<Socket::chongbangCmd::SCMD4600>();
    // The reply covers part of the rows: 5 to 9 get no state, and 99 matches no row and must be
    // passed over.
    states->b_list = {rowState(1, 2), rowState(2, 1), rowState(3, 0, "Hallam"), rowState(4, 0), rowState(99, 1)};
    ASSERT_TRUE(session.serverSends(4600, states));
    auto cells = raceCells(4);
    ASSERT_GE(cells.size(), 4u);
    struct Look {
        bool holder, claimed, button, enabled;
    };
    // In order of the rows: state 2 shows the claimed mark, state 1 a button that can be pressed,
    // state 0 with a name the holder instead of a button, and state 0 without a name a button that
    // does not react.
    const Look looks[] = {{false, true, false, false},
                          {false, false, true, true},
                          {true, false, false, false},
                          {false, false, true, false}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shown(cells[i], "_N_lbl_name"), looks[i].holder) << i;
        EXPECT_EQ(shown(cells[i], "_N_lbl_ylq"), looks[i].claimed) << i;
        auto* button = testsupport::namedIn(cells[i], "_N_btn_lq");
        EXPECT_EQ(button->visible(), looks[i].button) << i;
        EXPECT_EQ(button->touchable(), looks[i].enabled) << i;
    }
    EXPECT_EQ(text(cells[2], "_N_lbl_name"), "Hallam");
    EXPECT_EQ(text(cells[0], "_N_lbl_tj"), "Goal 1");
    settle();
    shoot("race_page", 40);

    session.takeSent();
    tap(testsupport::namedIn(cells[1], "_N_btn_lq"));
    // Length 4, command 0x11FA (4602) and the row id 2 in two bytes.
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0, 4, 0x11, 0xFA, 0, 2}}));
    ASSERT_TRUE(session.serverSends(4602, rowState(2, 2)));
    // Row 12 belongs to tab 2, which is not on display, so its state must not disturb the rows of
    // tab 1.
    ASSERT_TRUE(session.serverSends(4602, rowState(12, 1)));
    // The cells are fetched again because the claim redraws its row, and earlier pointers may no
    // longer be the ones on display.
    cells = raceCells(4);
    EXPECT_TRUE(shown(cells[1], "_N_lbl_ylq"));
    EXPECT_EQ(page->rows()[1]->prizeState, 2);

    // Tab 2 replaces the rows in place and starts at the top.
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_331");
    // The window numbers follow the tab, 329 + tab, so 331 is tab 2. The same page object is used
    // again, not a second one.
    EXPECT_EQ(race->chongBangView(), page);
    ASSERT_EQ(page->list()->data()->length(), 7u);
    EXPECT_EQ(page->list()->data()->getItemAt(0).as<Module::chongBang::model::ChongBangVo>()->id, 11);
    EXPECT_EQ(page->list()->data()->getItemAt(6).as<Module::chongBang::model::ChongBangVo>()->id, 17);
}

TEST_F(RankPages, RunningRankTabsLinkToTheirRankingOrShowTheHolder) {
    // Activity 76 belongs to tab 6, opened as window 335. While it runs, the row there offers a
    // link to the ranking and not a claim.
    running({{76, PAGES_NOW_S + 3600}, {77, PAGES_NOW_S + 3600}});
    ASSERT_TRUE(session.serverSends(4603, raceRows({{61, 6}, {81, 8}})));
    std::vector<int32_t> opened;
    bus += ::common::Events::GameDispatcher::addNotify(
        "evt_show_content_29",
        runtime::Listener([&opened](::common::Events::ParamEvent* e) { opened.push_back(e->param.toInt()); }));
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_335");
    auto page = race->chongBangView();
    built(page);
    auto cells = raceCells(1);
    ASSERT_EQ(cells.size(), 1u);
    auto* button = dynamic_cast<::common::uiComponents::Scale9Button*>(testsupport::namedIn(cells[0], "_N_btn_lq"));
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->visible() && button->touchable());
    EXPECT_EQ(button->text(), LanguageConfig::Get(ChongBangCell::TEXT_SEE_RANKING));
    session.takeSent();
    tap(button);
    // 80 is the number in evt_show_ui_80, the event that opens the hero ranking. The tap must go
    // there without sending a claim to the server.
    EXPECT_EQ(opened, (std::vector<int32_t>{80}));
    EXPECT_TRUE(sent().empty());

    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_337");
    auto states = std::make_shared<Socket::chongbangCmd::SCMD4600>();
    // On tab 8 with state 3 the name and the points take other labels than on tab 1: the name goes
    // to _N_lbl_hjwjbq, and _N_lbl_name, which shows the holder on tab 1, now carries the points.
    states->b_list = {rowState(81, 3, "abc", 120)};
    ASSERT_TRUE(session.serverSends(4600, states));
    cells = raceCells(1);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(text(cells[0], "_N_lbl_hjwjbq"), "abc");
    EXPECT_EQ(text(cells[0], "_N_lbl_name"), "120");
    EXPECT_FALSE(testsupport::namedIn(cells[0], "_N_btn_lq")->visible());

    // After its activity, tab 6 falls back to the states: a grey button.
    running({{77, PAGES_NOW_S + 3600}});
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_335");
    // Row 61 has not received a state in this test, and its button must still be drawn.
    cells = raceCells(1);
    ASSERT_EQ(cells.size(), 1u);
    button = dynamic_cast<::common::uiComponents::Scale9Button*>(testsupport::namedIn(cells[0], "_N_btn_lq"));
    EXPECT_TRUE(button->visible());
    EXPECT_FALSE(button->touchable());
}

TEST_F(RankPages, TheCountdownStartsOnceThePageIsActiveAfterAnOpening) {
    running({{43, PAGES_NOW_S + TWO_DAYS}});
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_330");
    auto page = race->chongBangView();
    built(page);
    // Restarted while the page still slides in: it starts once the page is active.
    page->onDeactive();
    // A restart on an inactive page is remembered, not run: nothing is pending until onActive
    // picks it up.
    page->resetTime();
    EXPECT_FALSE(page->countdownPending());
    page->onActive();
    // With 173400 seconds left the text is the number of whole days, 2, followed by text 873.
    EXPECT_EQ(page->timeText(), "2" + LanguageConfig::Get(873));
    EXPECT_TRUE(page->countdownPending());
    // Opened again while active: restarted at once.
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_331");
    EXPECT_TRUE(page->countdownPending());
    // Leaving the page cancels the countdown. Coming back without a new opening does not start it
    // again, because the restart was already used up.
    page->onDeactive();
    EXPECT_FALSE(page->countdownPending());
    page->onActive();
    EXPECT_FALSE(page->countdownPending());
    // An activity that has ended shows the zero text and stops.
    int changes = 0;
    bus += ::common::Events::GameDispatcher::addNotify("MAINPAGE_NEW_CHANGE",
                                                       runtime::Listener([&changes] { ++changes; }));
    // The end lies one second in the past, so the restart finds no time left.
    running({{43, PAGES_NOW_S - 1}});
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_330");
    page->onActive();
    EXPECT_EQ(page->timeText(), "0" + LanguageConfig::Get(264) + "0" + LanguageConfig::Get(265));
    EXPECT_FALSE(page->countdownPending());
    // The listener was added just before this last opening, so the count covers that alone: the
    // end of the activity is announced once.
    EXPECT_EQ(changes, 1);
}

TEST_F(RankPages, ServerMarkupKeepsItsSizesBounded) {
    struct Case {
        std::string in, out;
    };
    // A mark has the form #size x colour#, and a size above 32 is brought down to 32: 900, 40 and
    // 99999999 all become 32, while 20 stays. Text between # signs that is not a mark passes
    // through unchanged, and the last case shows that a second mark in the same string is handled
    // too.
    const Case cases[] = {{"Gold#900xFF0000#", "Gold#32xFF0000#"},
                          {"#20xFFFFFF#Gold", "#20xFFFFFF#Gold"},
                          {"a#b#c", "a#b#c"},
                          {"x#99999999xFF00FF#y#40x00FF00#", "x#32xFF00FF#y#32x00FF00#"}};
    for (const auto& c : cases) EXPECT_EQ(ChongBangCell::boundedMarks(c.in), c.out) << c.in;
}

}  // namespace
