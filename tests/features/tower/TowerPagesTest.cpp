// The tower pages over the sample layouts: the hero hall's bonus text, entry
// and paid refresh, its difficulty kept in the local settings across a
// restart and its finished cover; the gem tower stage page's automatic choice
// and challenge; the emblem tower page's lord seat.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/settings/Module/setting/model/SettingManager.h"
#include "features/tower/Module/gemcopy/controller/GemcopyCtrl.h"
#include "features/tower/Module/gemcopy/model/GemCopyMgr.h"
#include "features/tower/Module/gemcopy/view/GemCopyMainBeforeView.h"
#include "features/tower/Module/gemcopy/view/GemCopyView.h"
#include "features/tower/Module/huizhangcopy/model/HZCopyMgr.h"
#include "features/tower/Module/huizhangcopy/model/YingLingDianMgr.h"
#include "features/tower/Module/huizhangcopy/view/HZCopyView.h"
#include "features/tower/Module/huizhangcopy/view/HZTowerCell.h"
#include "features/tower/Module/huizhangcopy/view/HasFinishedMark.h"
#include "features/tower/Module/huizhangcopy/view/YingLingDianCopyView.h"
#include "features/tower/Module/huizhangcopy/view/YingLingDianEnemyView.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/Socket/hzcopyCmd/SCMD2804.h"
#include "net/Socket/ylhouse/SCMD4901.h"
#include "net/Socket/ylhouse/SCMD4901Info.h"
#include "net/Socket/ylhouse/SCMD4901MonsterInfo.h"
#include "platform/runtime/display3D/textures/TextureBase.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/tower/support/TowerEnv.h"
#include "tests/support/AtfBytes.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LogLines.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/cycle/CycleScrollPanel.h"

namespace towertest {
namespace {

using ::common::uiComponents::Alert;
using Module::huizhangcopy::model::HZCopyMgr;
using Module::huizhangcopy::model::YingLingDianMgr;
using Strings = std::vector<std::string>;
using Value = runtime::Value;

// Drives the tower pages and their singleton managers over a small made-up world. A test puts
// state into the managers first, then builds a page and waits for its skin, then calls or taps it
// and compares what came out: the tip, the open alert, the sent frames or the names of the drawn
// textures. Managers, account data and settings are shared through singletons and statics, so the
// order of state, page and action matters. Reading the sent frames also empties them, so a
// comparison covers what was sent since the last read. The atlas helpers serve the tests that
// follow a page giving its textures back and loading them again.
class TowerPages : public TowerEnv {
protected:
    // Adds short texts to the base world under the ids the pages ask for. The tests compare whole
    // strings, so changing a text here changes expectations below: 1689 with the price 40 filled
    // in for {0} becomes "enter for 40?".
    World world() const override {
        World w = TowerEnv::world();
        w.texts.insert(w.texts.end(), {{993, "empty team"},
                                       {1685, "{0}: {1} heroes, {2} mates"},
                                       {1689, "enter for {0}?"},
                                       {1690, "refresh for {0}?"},
                                       {1691, "bonus "},
                                       {1698, "none against {0}"},
                                       {1704, "no entries"},
                                       {1138, "recharge?"},
                                       {688, "choose heroes"},
                                       {1873, "your own seat"}});
        return w;
    }
    void SetUp() override {
        TowerEnv::SetUp();
        // Without a ready environment there is nothing to write to or connect, so the rest of the
        // set-up is left out.
        if (!ready()) return;
        // Heroes of families 11 and 12 (line-up 1 is three heroes of family 11).
        bundle.write(
            Config::ConfigManager::CONFIG_BIN_PATH + Module::YingLingNew::Start::model::YLStartManager::INIT_FILE,
            amf3Table({Value::object({{"id", 1}, {"mainId", 11}, {"star", 3}, {"resId", 1}}),
                       Value::object({{"id", 2}, {"mainId", 12}, {"star", 2}, {"resId", 2}})}));
        // The values are picked for the bonus test. Two heroes at 0.05 give an even 10%, while
        // 0.29 * 100 is 28.999999999999996 in a double and so tells truncation from rounding. The
        // Spirits row carries neither value, which must read as 0.
        writeTable(
            YingLingDianMgr::RANDOM_MONSTERS_FILE,
            R"(<item id="3" typeId="3" typeName="Beasts" monsterModelId="700" attrType="hp" ylAttrValue="0.05" friendAttrValue="0.29"/>
                      <item id="4" typeId="4" typeName="Spirits" monsterModelId="701" attrType="mp"/>)");
        connect();
        // Enough for the entry price of 40 and the refresh price of 20. Tests that want the
        // recharge question lower this to one below the price.
        Module::Economy::EconomyManager::getInstance().economy().diamond = 1000;
        // The result is dropped on purpose: the read empties the list of what connecting sent, so
        // that a test's first comparison sees its own frames alone.
        frames();
    }
    // Hall information: difficulty 1 against enemy type 3 (Beasts), 2 against 4 (Spirits).
    static void hallInfo() {
        namespace yl = Socket::ylhouse;
        auto msg = std::make_shared<yl::SCMD4901>();
        // The lists are emptied before filling, so the message holds exactly the entries pushed
        // here.
        msg->a_yingLingDianInfo.clear();
        for (int32_t type : {1, 2}) {
            auto info = std::make_shared<yl::SCMD4901Info>();
            info->a_type = Socket::Int8(type);
            // Ties the hall entries to the rows written in SetUp: type 1 gets enemy type 3 and
            // monster 699 + 1 = 700, type 2 gets enemy type 4 and monster 701. Changing one side
            // alone breaks the match.
            info->c_monsterTypeId = Socket::Int8(type + 2);
            info->b_goodsArr.clear();
            info->d_monsterArr.clear();
            auto monster = std::make_shared<yl::SCMD4901MonsterInfo>();
            monster->a_monsterId = Socket::Int32(699 + type);
            info->d_monsterArr.push_back(monster);
            msg->a_yingLingDianInfo.push_back(info);
        }
        // Stored straight in the manager, with no frame received, so it has to be called before a
        // page that reads the hall information is built.
        YingLingDianMgr::getInstance()->scmd4901 = msg;
    }
    template <class Page>
    std::shared_ptr<Page> built() {
        auto page = std::make_shared<Page>();
        // The skin arrives on later turns of the loop, so the wait comes before a caller may look
        // into it. EXPECT is used because ASSERT cannot stand in a function that returns a value;
        // after a timeout the page is still returned, with a null skin.
        EXPECT_TRUE(testsupport::runLoopUntil([&] { return page->skin() != nullptr; }));
        return page;
    }
    static std::string text(engine::display::DisplayObject* root, const std::string& name) {
        // A name that is not found and an object that is no text field both give "(none)", which
        // keeps them apart from a field whose text is empty.
        auto* field = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(root, name));
        return field ? field->text() : "(none)";
    }
    // The open alert's text and button names; "" when none.
    static std::string alert() {
        if (Alert::openAlerts().empty()) return "";
        // Looks at the last alert in the list, the same one press() acts on. Each button name
        // follows a space, as in "enter for 40? YES NO".
        auto a = Alert::openAlerts().back();
        std::string shown = a->text();
        for (const auto& button : a->buttons()) shown += " " + button->name();
        return shown;
    }
    // The pages' "copy" atlas with these regions, which the store disposes as soon as
    // it is given back (danger level 0); its name in the store.
    std::string writeCopyAtlas(std::initializer_list<const char*> names) {
        // Set before a page is built, since the level decides whether the store drops the atlas at
        // once when the page gives it back. The tests on releasing rest on that.
        GameBase::AssetsMgr::GAssetsMgr::DANGER_TEXTURE_LEVEL = 0;
        const std::string ui = Config::ConfigManager::UI_FILE_PATH;
        const auto atf = testsupport::atfBytes(3, 5, 1);
        // Built from iterators rather than a C string, because the bytes may hold zeros that would
        // otherwise cut the content short.
        bundle.write(ui + "copy/copy.atf", std::string(atf->data().begin(), atf->data().end()));
        std::string regions;
        for (const char* name : names)
            regions += R"(<SubTexture name=")" + std::string(name) + R"(" x="0" y="0" width="8" height="8"/>)";
        // The regions share one rectangle, so pictures can be told apart by texture name but not
        // by what they look like.
        bundle.write(ui + "copy/copy.xml", R"(<TextureAtlas imagePath="copy.atf">)" + regions + "</TextureAtlas>");
        // Path without extension, the key under which the store is asked for the atlas.
        return ui + "copy/copy";
    }
    // The store takes a file on its timers' turns.
    bool atlasIn(const std::string& atlas) {
        return testsupport::runLoopUntil([&] {
            // The clock is moved inside the condition, so each check also lets 10 more units pass
            // for the timers. Waiting on loop turns alone would leave the session's clock standing
            // still.
            session.clock().advance(10);
            return store().hasTextureAltas(atlas);
        });
    }
    // Filters what the log has gathered since it was created. The log therefore has to exist
    // before the page whose lookups are being watched.
    static Strings missing(const testsupport::LoggedLines& log) {
        Strings found;
        for (const std::string& line : log.lines)
            if (line.find("Missing texture") != std::string::npos) found.push_back(line);
        return found;
    }
    // What a picture shows: its texture's name, "(none)" without a texture,
    // "(disposed)" for a texture that is gone.
    static std::string showing(engine::display::DisplayObject* object) {
        auto* picture = dynamic_cast<::common::uiComponents::BitmapEx*>(object);
        std::shared_ptr<engine::display::Image> image = picture ? picture->image() : nullptr;
        // An image that is no longer a child of its picture counts as nothing shown, even when it
        // still has a texture.
        if (!image || image->parent() != picture || !image->texture()) return "(none)";
        const auto& base = image->texture()->base();
        // The name alone would not do: a picture can keep its texture name after the atlas behind
        // it is gone, so the base texture is asked first.
        return !base || base->isDisposed() ? "(disposed)" : picture->textureName();
    }
    // A failed ASSERT here leaves press() but not the calling test, which goes on to its next
    // line.
    void press(const std::string& button) {
        ASSERT_FALSE(Alert::openAlerts().empty());
        // Holds its own share of the button, so the button outlives the tap even if the handler
        // closes the alert that owned it.
        std::shared_ptr<::common::uiComponents::Scale9Button> pressed;
        for (const auto& b : Alert::openAlerts().back()->buttons())
            if (b->name() == button) pressed = b;
        ASSERT_TRUE(pressed) << button;
        tap(pressed.get());
    }
};

TEST_F(TowerPages, TheBonusTextCountsHeroesAndSumsAttributes) {
    hallInfo();
    auto model = YingLingDianMgr::getInstance();
    model->difficuleType = 1;
    auto page = built<Module::huizhangcopy::view::YingLingDianEnemyView>();
    auto store = Module::YingLingNew::Start::model::YLStartManager::getInstance();
    auto team1 = store->getTeamMember(1);
    ASSERT_EQ(team1.size(), 3u);
    using Team = decltype(team1);
    // Line-up 1 has three heroes of family 11. Two of them make the first team, and the third can
    // then stand in as a mate without being counted twice.
    const Team two(team1.begin(), team1.begin() + 2), none;
    struct Case {
        const char* what;
        int32_t difficulty, typeId;
        Team first, second;
        bool countForm;
        const char* expected;
    };
    // Worked through: two heroes at 0.05 sum to 0.10 and show 10%; one mate at 0.29 shows 28%, cut
    // and not rounded. The count form keeps heroes and mates apart, 2 and 1. Family 11 has nothing
    // against Spirits, so the count form gives its own sentence while the attribute form still
    // names MP at 0%.
    const std::vector<Case> cases = {
        {"two heroes of 0.05 each", 1, 3, two, none, false, "bonus HP+10% "},
        {"their count", 1, 3, two, none, true, "Beasts: 2 heroes, 0 mates"},
        {"a mate's 0.29 truncates", 1, 3, none, {team1[0]}, false, "bonus HP+28% "},
        {"both line-ups", 1, 3, two, {team1[2]}, true, "Beasts: 2 heroes, 1 mates"},
        {"no family against the type", 2, 4, team1, none, true, "none against Spirits"},
        {"and the enemy's own attribute at 0", 2, 4, team1, none, false, "bonus MP+0% "},
    };
    for (const auto& c : cases) {
        // Difficulty and type move together as hallInfo() pairs them, 1 with 3 and 2 with 4. One
        // page serves all cases, so the difficulty is set anew before each call.
        model->difficuleType = c.difficulty;
        EXPECT_EQ(page->getAddStr(c.first, c.second, c.typeId, c.countForm), c.expected) << c.what;
    }
}

// Walks through the conditions one by one, lifting each before the next is tried: no entries left,
// a running cool-down that costs diamonds, too few diamonds, free entry, and an empty line-up.
TEST_F(TowerPages, EnteringTheHallFollowsEntriesLineUpAndCoolDown) {
    hallInfo();
    auto model = YingLingDianMgr::getInstance();
    model->difficuleType = 1;
    auto page = built<Module::huizhangcopy::view::YingLingDianEnemyView>();
    model->leftTime = 0;
    page->toFightHandler();
    EXPECT_EQ(tip(), "WarnTip: no entries");
    model->leftTime = 2;
    // An end time 60 past the test's NOW keeps the cool-down running, so entering asks for the
    // price instead of sending a frame.
    model->cdTime = static_cast<int32_t>(NOW + 60);
    page->toFightHandler();
    EXPECT_EQ(alert(), "enter for 40? YES NO");
    // The diamonds fall while the question is already open. The recharge question after YES shows
    // that the balance at the answer counts, not the one when the question appeared.
    Module::Economy::EconomyManager::getInstance().economy().diamond = ENTER_PRICE - 1;
    press("YES");
    EXPECT_EQ(alert(), "recharge? OK CANCEL") << "too few diamonds to enter during the cool-down";
    // Declared before the subscriptions because the listener writes to it by reference; locals are
    // destroyed in reverse order, so the list goes last.
    std::vector<std::string> opened;
    runtime::Subscriptions subs;
    subs += ::common::Events::GameDispatcher::addNotify(
        "evt_show_content_5",
        runtime::Listener([&](::common::Events::ParamEvent* e) { opened.push_back(e->data().toString()); }));
    press("OK");
    EXPECT_EQ(opened, Strings{"46"});
    // Neither the question, the refused payment nor the way to the recharge page may have sent an
    // entry request.
    EXPECT_TRUE(frames().empty());
    // With the cool-down over, entering asks nothing and sends the request at once, carrying
    // difficulty 1.
    model->cdTime = 0;
    page->toFightHandler();
    EXPECT_EQ(frames(), Strings{"4903:1"});
    // Takes the three heroes out of the line-up. Entries and cool-down no longer stand in the way,
    // so the tip can come only from the empty team.
    for (uint32_t hero : {HERO_A, HERO_B, HERO_C}) setTeam(hero, 0);
    page->toFightHandler();
    EXPECT_EQ(tip(), "WarnTip: empty team");
}

TEST_F(TowerPages, TheRefreshPriceIsAskedOncePerOpening) {
    hallInfo();
    YingLingDianMgr::getInstance()->difficuleType = 2;
    auto page = built<Module::huizhangcopy::view::YingLingDianEnemyView>();
    // Stands for an opening of the page. It is called again further down to show that a new
    // opening forgets the earlier YES.
    page->OnGetFromPool();
    EXPECT_EQ(text(page->skin().get(), "_N_label_cost"), std::to_string(REFRESH_PRICE));
    page->toRenewEnemyHandler();
    EXPECT_EQ(alert(), "refresh for 20? YES NO");
    press("YES");
    EXPECT_EQ(frames(), Strings{"4902:2"});
    // The second refresh sends its frame without a question. Since reading empties the frames, the
    // single "4902:2" below belongs to this call and not to the one before.
    page->toRenewEnemyHandler();
    EXPECT_EQ(alert(), "") << "asked once per opening";
    EXPECT_EQ(frames(), Strings{"4902:2"});
    page->OnGetFromPool();
    page->toRenewEnemyHandler();
    EXPECT_EQ(alert(), "refresh for 20? YES NO") << "a new opening asks again";
    // 19 diamonds against a price of 20. As with entering, the question still appears and the
    // shortage shows up only after YES.
    Module::Economy::EconomyManager::getInstance().economy().diamond = REFRESH_PRICE - 1;
    press("YES");
    EXPECT_EQ(alert(), "recharge? OK CANCEL");
    EXPECT_TRUE(frames().empty()) << "too few diamonds send nothing";
    press("CANCEL");
}

TEST_F(TowerPages, AnAnswerWithoutAPaidRefreshPlaysNoEffect) {
    hallInfo();
    YingLingDianMgr::getInstance()->difficuleType = 1;
    auto page = built<Module::huizhangcopy::view::YingLingDianEnemyView>();
    // No refresh was started, so a success answer must leave the effect null. The order matters:
    // fresh() has to come before refreshSucess() for the effect to play, as the second pair shows.
    page->refreshSucess();
    EXPECT_EQ(page->effect(), nullptr);
    page->fresh();
    page->refreshSucess();
    EXPECT_NE(page->effect(), nullptr);
}

TEST_F(TowerPages, TheHallDifficultySurvivesARestartThroughItsSetting) {
    using Module::huizhangcopy::view::YingLingDianCopyView;
    using Module::setting::model::SettingManager;
    auto page = built<YingLingDianCopyView>();
    const int32_t first = YingLingDianMgr::getInstance()->difficuleType;
    // Either start value is accepted, and neither is 3, so the tap on the third choice below is a
    // real change.
    EXPECT_TRUE(first == 1 || first == 2) << "the store's default, or 2 for none";
    tap(testsupport::namedIn(page->skin().get(), "_N_click_3"));
    EXPECT_EQ(SettingManager::getInstance().getSettingValue("yld"), 3);
    EXPECT_EQ(YingLingDianMgr::getInstance()->difficuleType, 3);
    EXPECT_TRUE(testsupport::namedIn(page->skin().get(), "_N_canvas_gou3")->visible());
    EXPECT_FALSE(testsupport::namedIn(page->skin().get(), "_N_canvas_gou2")->visible());
    // The choices are 1 to 3, handed over as text; "4" must leave the stored 3 as it was.
    page->changeType("4");
    EXPECT_EQ(YingLingDianMgr::getInstance()->difficuleType, 3) << "not a difficulty";
    // Dropping the instance forces the settings to be read again, and the manager's own value is
    // set to 0. A 3 after the next page is built can then come only from what was saved.
    SettingManager::resetInstance();
    YingLingDianMgr::getInstance()->difficuleType = 0;
    auto again = built<YingLingDianCopyView>();
    EXPECT_EQ(YingLingDianMgr::getInstance()->difficuleType, 3) << "read back from the settings file";
}

TEST_F(TowerPages, TheFinishedCoverStandsOnceWhileNoEntriesAreLeft) {
    auto page = built<Module::huizhangcopy::view::YingLingDianCopyView>();
    YingLingDianMgr::getInstance()->leftTime = 0;
    page->onActive();
    // Kept as a plain pointer to compare identity after the second activation.
    auto* cover = page->cover();
    ASSERT_NE(cover, nullptr);
    page->onActive();
    EXPECT_EQ(page->cover(), cover) << "a second activation adds no second cover";
    // The same pointer alone would not reveal a stray extra image, so the images directly on the
    // skin are counted too.
    int covers = 0;
    for (int32_t i = 0; i < page->skin()->numChildren(); ++i)
        covers += dynamic_cast<engine::display::Image*>(page->skin()->getChildAt(i)) != nullptr;
    EXPECT_EQ(covers, 1);
    ASSERT_NE(page->finishedMark(), nullptr);
    EXPECT_TRUE(page->finishedMark()->visible());
    // With an entry back, the cover is removed altogether while the mark stays in place and is
    // only hidden, hence null for one and invisible for the other.
    YingLingDianMgr::getInstance()->leftTime = 1;
    page->onActive();
    EXPECT_EQ(page->cover(), nullptr);
    EXPECT_FALSE(page->finishedMark()->visible());
}

TEST_F(TowerPages, TheStagePageChoosesAllWhenTheyFitAndChallengesInChoiceOrder) {
    readStages();
    auto gem = Module::gemcopy::model::GemCopyMgr::getInstance();
    // Stage 2 takes three heroes. With HERO_C out, two usable heroes remain, which fit, so the
    // page picks both by itself.
    gem->setProgress(1, 2);  // mercNum 3 in the test table
    setTeam(HERO_C, 0);
    auto page = built<Module::gemcopy::view::GemCopyView>();
    page->updateView();
    EXPECT_EQ(gem->CurSelects(), (std::vector<Socket::MercId>{HERO_A, HERO_B})) << "both usable heroes fit";
    EXPECT_EQ(text(page->skin().get(), "_N_label_title"), "R1S2");
    page->startChallenge();
    // The numbers are single bytes, high byte first: "0 2" is the count 2, "0 0 1 245" is 256 +
    // 245 = 501 and "0 0 1 246" is 502, the ids of HERO_A and HERO_B.
    EXPECT_EQ(frames(), Strings{"2301:0 2 0 0 1 245 0 0 1 246"});
    setTeam(HERO_C, 1);
    setTeam(HERO_OUT, 1);
    // The earlier choice is emptied first; otherwise the two heroes picked before would hide that
    // four usable heroes for three places lead to no automatic choice.
    gem->clearCurSelectes();
    page->updateView();
    EXPECT_TRUE(gem->CurSelects().empty()) << "four usable heroes do not fit three";
    page->startChallenge();
    EXPECT_EQ(alert(), "choose heroes OK");
    EXPECT_TRUE(frames().empty());
    press("OK");
    // Four are chosen for three places, in an order unlike that of their ids. The frame holds 509,
    // 502 and 501, so choice order is kept and HERO_C, chosen last, is left out.
    for (auto id : {HERO_OUT, HERO_B, HERO_A, HERO_C}) gem->selectMerc(id);
    page->startChallenge();
    EXPECT_EQ(frames(), Strings{"2301:0 3 0 0 1 253 0 0 1 246 0 0 1 245"}) << "the first three, in choice order";
}

TEST_F(TowerPages, TheLordSeatOfTheFloorChallengesAndOpensTheHolder) {
    auto tower = HZCopyMgr::getInstance();
    tower->setCurTowerId(7);  // the seventh floor of big level 1 carries seat 1
    auto page = built<Module::huizhangcopy::view::HZCopyView>();
    auto seat = std::make_shared<Socket::hzcopyCmd::SCMD2804>();
    seat->a_leiZhuId = Socket::Int16(1);
    seat->b_hasHold = Socket::Int8(1);
    seat->c_icon = Socket::Int16(2);
    seat->d_name = std::string("Holder");
    seat->e_accountId = Socket::Int32(4242);
    // Replaces the whole seat list, and updateView() after it brings the page in line, since the
    // page was built before the seat existed.
    tower->leiZhuArr = std::vector<HZCopyMgr::Seat>{seat};
    page->updateView();
    auto* skin = page->skin().get();
    EXPECT_TRUE(testsupport::namedIn(skin, "_N_btn_challenge_lei")->visible());
    EXPECT_EQ(text(skin, "_N_label_lv"), "F7");
    tap(testsupport::namedIn(skin, "_L_bitmapex_head"));
    // The holder's account id as four bytes, high byte first: 16 * 256 + 146 = 4242.
    EXPECT_EQ(frames(), Strings{"1540:0 0 16 146"}) << "the holder's heroes";
    // Makes the player the holder of the seat, so the challenge must end in a tip with nothing
    // sent. Any other id, such as the 1 below, lets it through.
    Config::AccountInfo::id = 4242;
    tap(testsupport::namedIn(skin, "_N_btn_challenge_lei"));
    EXPECT_EQ(tip(), "WarnTip: your own seat");
    EXPECT_TRUE(frames().empty());
    Config::AccountInfo::id = 1;
    tap(testsupport::namedIn(skin, "_N_btn_challenge_lei"));
    EXPECT_EQ(frames(), Strings{"2805:"});
    tower->setCurTowerId(3);
    page->updateView();
    EXPECT_FALSE(testsupport::namedIn(skin, "_N_btn_challenge_lei")->visible()) << "below the sixth floor";
    // The account id is a static that outlives the fixture object, so it is put back for the tests
    // that run afterwards.
    Config::AccountInfo::id = 0;
}

TEST_F(TowerPages, TheFloorColumnLightsTheCurrentFloorInItsHalf) {
    HZCopyMgr::getInstance()->setCurTowerId(7);
    auto page = built<Module::huizhangcopy::view::HZCopyView>();
    auto* panel = page->cyclePanel();
    ASSERT_NE(panel, nullptr);
    auto* first = dynamic_cast<Module::huizhangcopy::view::HZTowerCell*>(panel->cell1());
    auto* second = dynamic_cast<Module::huizhangcopy::view::HZTowerCell*>(panel->cell2());
    ASSERT_TRUE(first && second);
    // The cells load their own skins apart from the page's, so a finished page does not mean that
    // its cells can be updated yet.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return first->skin() && second->skin(); }));
    first->updateView();
    second->updateView();
    EXPECT_FALSE(first->dataActive());
    EXPECT_TRUE(second->dataActive());
    // The second cell holds floors 6 to 10, so floor 7 is index 7 - 6 = 1. The loop below checks
    // that no other icon in either cell is lit.
    EXPECT_EQ(second->iconNames()[1], "copyemblem_icon_bz02");
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(first->iconNames()[k], "copyemblem_icon_bz01") << k;
        if (k != 1) { EXPECT_EQ(second->iconNames()[k], "copyemblem_icon_bz01") << k; }
    }
}

}  // namespace
}  // namespace towertest

namespace towertest {
namespace {

// The floor icons come from the page's "copy" atlas, which the page gives back when it
// leaves (at danger level 0 the store disposes it at once): the cells draw from it only
// while the page holds it, and the page's loads put the floor shown by then in place.
TEST_F(TowerPages, TheFloorColumnDrawsOnlyFromTheAtlasThePageHolds) {
    using Module::huizhangcopy::view::HZCopyView;
    using Module::huizhangcopy::view::HZTowerCell;
    // Written before the page is built, so the files are there when the page asks for its atlas.
    const std::string atlas = writeCopyAtlas({HZTowerCell::FLOOR_CURRENT, HZTowerCell::FLOOR_OTHER, HZTowerCell::DOT});
    testsupport::LoggedLines log;
    // What each floor icon of the second cell (floors 6 to 10) shows.
    auto secondColumn = [](HZCopyView& page) {
        Strings shown;
        auto* cell = page.cyclePanel() ? page.cyclePanel()->cell2() : nullptr;
        // Icon names count from 1 while the resulting list counts from 0: floor 7 is
        // "_N_bitmap_tower_2" and sits at index 1.
        for (int32_t k = 1; k <= HZTowerCell::FLOORS; ++k)
            shown.push_back(showing(testsupport::namedIn(cell, "_N_bitmap_tower_" + std::to_string(k))));
        return shown;
    };
    const std::string bz01 = HZTowerCell::FLOOR_OTHER, bz02 = HZTowerCell::FLOOR_CURRENT;
    auto floors = HZCopyMgr::getInstance();
    floors->setCurTowerId(7);
    auto page = built<HZCopyView>();
    ASSERT_TRUE(atlasIn(atlas));
    EXPECT_EQ(secondColumn(*page), (Strings{bz01, bz02, bz01, bz01, bz01}));

    // The floor moves on while the page has given its atlas back.
    page->releaseTextures();
    ASSERT_FALSE(store().hasTextureAltas(atlas));
    // The change reaches the cells while no atlas is held. They must remember the floor without
    // looking up a texture, because a lookup now would log a missing one.
    floors->setCurTowerId(8);
    EXPECT_EQ(missing(log), Strings{}) << "asked while given back";
    page->reloadTextures();
    ASSERT_TRUE(atlasIn(atlas));
    // Floor 8 is index 2. The light has moved although the change came while the textures were
    // away, so loading has to apply the current floor and not the one last drawn.
    EXPECT_EQ(secondColumn(*page), (Strings{bz01, bz01, bz02, bz01, bz01})) << "reloaded";

    // A page made again while its layouts are at hand builds its cells at once, before its atlas is in.
    page->dispose();
    ASSERT_FALSE(store().hasTextureAltas(atlas));
    // Made directly and not through built(), which would run the loop and could let the atlas
    // arrive. The point is the moment when the cells exist and the atlas does not.
    page = std::make_shared<HZCopyView>();
    ASSERT_NE(page->skin(), nullptr) << "the layouts were not at hand";
    EXPECT_EQ(missing(log), Strings{}) << "asked before loaded";
    ASSERT_TRUE(atlasIn(atlas));
    EXPECT_EQ(secondColumn(*page), (Strings{bz01, bz01, bz02, bz01, bz01})) << "loaded";
}

// The gem tower's overview draws its floors from the same atlas, by the same rule.
TEST_F(TowerPages, TheOverviewDrawsOnlyFromTheAtlasThePageHolds) {
    using Module::gemcopy::view::GemCopyMainBeforeCell;
    const std::string atlas = writeCopyAtlas({GemCopyMainBeforeCell::FLOOR_LIT, GemCopyMainBeforeCell::FLOOR_DARK});
    testsupport::LoggedLines log;
    auto gem = Module::gemcopy::model::GemCopyMgr::getInstance();
    gem->setProgress(1, 3);
    auto page = built<Module::gemcopy::view::GemCopyMainBeforeView>();
    ASSERT_TRUE(atlasIn(atlas));
    auto* cell = page->cyclePanel() ? dynamic_cast<GemCopyMainBeforeCell*>(page->cyclePanel()->cell1()) : nullptr;
    ASSERT_NE(cell, nullptr);
    // The four floors of the cell come in after the page's skin, so they are waited for before
    // being read.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return cell->floors().size() == 4; }));
    auto column = [&] {
        Strings shown;
        for (auto* floor : cell->floors()) shown.push_back(showing(testsupport::namedIn(floor, "_N_bitmap_ta")));
        return shown;
    };
    const std::string lit = GemCopyMainBeforeCell::FLOOR_LIT, dark = GemCopyMainBeforeCell::FLOOR_DARK;
    // Stage 3 lights index 2 and leaves the other three dark.
    EXPECT_EQ(column(), (Strings{dark, dark, lit, dark}));

    page->releaseTextures();
    ASSERT_FALSE(store().hasTextureAltas(atlas));
    gem->setProgress(1, 1);
    runtime::Event change(Module::gemcopy::controller::GemcopyCtrl::EVENT_GEMCOPY_CHANGE);
    // Announces the new progress by hand, as no server reply arrives here. It falls between
    // release and reload, so the cell has to take it in without asking for a texture.
    Module::gemcopy::controller::GemcopyCtrl::getInstance()->dispatchEvent(change);
    EXPECT_EQ(missing(log), Strings{}) << "asked while given back";
    page->reloadTextures();
    ASSERT_TRUE(atlasIn(atlas));
    EXPECT_EQ(column(), (Strings{lit, dark, dark, dark})) << "reloaded";
}

TEST_F(TowerPages, TheOverviewLightsTheCurrentStagesFloorWhenBuiltAndOnEachChange) {
    using Module::gemcopy::view::GemCopyMainBeforeCell;
    auto gem = Module::gemcopy::model::GemCopyMgr::getInstance();
    gem->setProgress(1, 3);
    auto page = built<Module::gemcopy::view::GemCopyMainBeforeView>();
    ASSERT_NE(page->cyclePanel(), nullptr);
    auto* cell = dynamic_cast<GemCopyMainBeforeCell*>(page->cyclePanel()->cell1());
    ASSERT_NE(cell, nullptr);
    // No atlas is written in this test, so the names the cell has chosen are compared and not the
    // textures on screen.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return cell->shown().size() == 4; }));
    const Strings dark(4, "copy_gem_tower2");
    // The stage reply came before the cells: they light its floor when built.
    EXPECT_EQ(cell->shown(), (Strings{"copy_gem_tower2", "copy_gem_tower2", "copy_gem_tower1", "copy_gem_tower2"}))
        << "built after the reply";
    gem->setProgress(1, 1);
    // Sends the change event through the controller, so the cell updates by its own listener and
    // is never called directly.
    auto signal = [] {
        runtime::Event change(Module::gemcopy::controller::GemcopyCtrl::EVENT_GEMCOPY_CHANGE);
        Module::gemcopy::controller::GemcopyCtrl::getInstance()->dispatchEvent(change);
    };
    signal();
    EXPECT_EQ(cell->shown(), (Strings{"copy_gem_tower1", "copy_gem_tower2", "copy_gem_tower2", "copy_gem_tower2"}));
    // Both stages lie outside the cell's floors 1 to 4, one above and one below. Neither may light
    // a floor or leave the earlier one lit.
    for (int32_t stage : {5, 0}) {
        gem->setProgress(1, stage);
        signal();
        EXPECT_EQ(cell->shown(), dark) << stage;
    }
}

}  // namespace
}  // namespace towertest
