// The guild pages over the feature's own layouts, against the loopback peer:
// opening the guild with and without a guild, the pool, the notice, joining,
// founding, renaming, donating and the shop's goods cells.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/DisplayObject.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/controller/GuildContentCtrl.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/view/GuildApplyView.h"
#include "features/guild/Module/Guild/view/GuildBuildView.h"
#include "features/guild/Module/Guild/view/GuildCreate.h"
#include "features/guild/Module/Guild/view/GuildNameChangeView.h"
#include "features/guild/Module/Guild/view/GuildShowItem.h"
#include "features/guild/Module/Guild/view/GuildView.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/guildCmd/SCMD1120.h"
#include "net/Socket/guildCmd/SCMD1120Info.h"
#include "net/Socket/guildCmd/SCMD1151Info.h"
#include "net/Socket/guildCmd/SCMD1155.h"
#include "net/Socket/guildCmd/SCMD1155Info.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Time/TimerManage.h"
#include "tests/features/guild/support/GuildEnv.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"
#include "textinput/controls/TextInput.h"
#include "textinput/events/InputEventType.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace guildtest {
namespace {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::manager::TipsManager;
using Module::Guild::controller::GuildContentCtrl;
using Module::Guild::model::GuildManager;
namespace view = Module::Guild::view;
namespace msg = Socket::guildCmd;
using Bytes = std::vector<uint8_t>;
using runtime::Value;

// A player at exactly this level may join. One level lower gets the T1756 tip, which prints the
// 20.
constexpr int32_t JOIN_LEVEL = 20;

// Same number as the value 193 written to sys.xml in SetUp, so a purse of exactly this many
// diamonds can pay and one of 299 cannot.
constexpr int32_t RENAME_PRICE = 300;

// Each test starts from a fresh bundle and a player who just meets the limits for level and
// diamonds. Tests push records as the server would, call page handlers directly, and read the
// outcome back through frames(), events() and tip(). A read leaves nothing behind for the next
// one, so a bare frames() or events() call in a test drops what came before and lets the next
// check count only new traffic.
class GuildPages : public GuildEnv {
protected:
    World world() const override {
        World w = GuildEnv::world();
        // Every text is its own number with a T in front, so an expected string such as "WarnTip:
        // T1729" names the text that must show and does not depend on wording.
        for (int32_t n :
             {216,  581,  582,  583,  584,  585,  594,  611,  996,  1008, 1079, 1095, 1138, 1139, 1140, 1326, 1341,
              1342, 1343, 1344, 1345, 1346, 1347, 1348, 1349, 1350, 1351, 1365, 1366, 1729, 1733, 1734, 1735, 1736,
              1737, 1738, 1740, 1741, 1742, 1743, 1744, 1748, 1751, 1752, 1753, 1754, 1868, 1869, 1871})
            w.texts.emplace_back(n, "T" + std::to_string(n));
        // These two keep a {0} slot to prove that the value is filled in: 1756 comes out as "T1756
        // 20" and 1739 as "T1739 30".
        w.texts.emplace_back(1739, "T1739 {0}");
        w.texts.emplace_back(1756, "T1756 {0}");
        // Renaming asks for confirmation through this tip, and the rename test checks that it is
        // the kind showing.
        w.tips.push_back(Module::sysTips::tips::SaleTip::NAME);
        w.css = testsupport::SAMPLE_LAYOUT_CSS;
        return w;
    }
    void SetUp() override {
        GuildEnv::SetUp();
        // Without a ready environment nothing below is set up and pages stays null.
        if (!ready()) return;
        // The layouts are the feature's own sample files, read from the source tree as .xml and
        // stored in the bundle under the .ui names the pages load. A renamed or missing control in
        // them therefore shows up in these tests.
        const std::string source = testsupport::sourceDir() + "/features/guild/sample/ui/guild/";
        for (const char* name :
             {"guild_main", "guild_search", "guild_searchitem", "guild_create", "guild_changename", "item1",
              "guild_build", "guild_shop", "guild_rank", "guild_yuanbingview", "guild_send", "guild_callforhelp"})
            bundle.write(Config::ConfigManager::UI_FILE_PATH + "guild/" + name + ".ui",
                         uiFile(fileText(source + name + ".xml")));
        // Tests rely on several of these numbers: 150000 shows as 15 ten thousands and 50 as the
        // member limit on the founding page, and 300 is the rename price. Change a value here and
        // the expected labels and tips change with it.
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml",
                     R"(<sys><item id="30" value="[1001]"/><item id="16" value="150000"/><item id="17" value="500"/>)"
                     R"(<item id="57" value="30"/><item id="58" value="50"/><item id="179" value="20"/>)"
                     R"(<item id="193" value="300"/></sys>)");
        bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + Module::Item::Main::ItemManager::ITEM_FILE,
                     amf3Table({item(SWORD, "Sword"), item(SHIELD, "Shield"), item(530, "Gold"), item(532, "Gem")}));
        // The row id is the level to be reached: a guild of level 1 measures its devote against
        // row 2, which costs 500.
        writeTable(GuildManager::LEVEL_FILE, R"(<item id="2" cost="500"/><item id="3" cost="1500"/>)");
        // The goods cell test runs into each of these limits: guild level 5, 40 devote, at most 3
        // bought. In the raw string the \n stays a backslash and an n, so the table holds those
        // two characters and no line break.
        writeTable(GuildManager::NORMAL_SHOP_FILE,
                   R"(<item id="501" desc="Sharp\nand light" costDevote="40" rangeNum="3" openLv="5"/>)");
        writeTable(GuildManager::SPECIAL_SHOP_FILE, R"(<item id="502" desc="Rare" costDevote="150" rangeNum="1"/>)");
        // These are process-wide statics that tests lower by one to get below a limit, so they
        // must be set again before every test.
        Config::AccountInfo::level = JOIN_LEVEL;
        Config::AccountInfo::diamond = RENAME_PRICE;
        pages = GuildContentCtrl::getInstance();
        sent();
    }
    void TearDown() override {
        // The fixture lets go of its controller before the base takes the environment down.
        pages.reset();
        GuildEnv::TearDown();
    }

    // Must equal the id of the row in the special shop table and of its entry in the item table.
    static constexpr int32_t SHIELD = 502;
    static Value item(int32_t id, const std::string& name) {
        return Value::object({{"id", id}, {"name", name}, {"quality", 2}, {"item_icon", id}});
    }
    static bool until(const std::function<bool()>& done) { return testsupport::runLoopUntil(done); }
    // Layouts load asynchronously, so a page has no controls to look up until its skin is there. A
    // null page fails at once instead of running the loop until the wait gives up.
    template <class Page>
    static bool built(const std::shared_ptr<Page>& page) {
        return page && until([&] { return page->skin() != nullptr; });
    }
    // Opens a page the way the rest of the client does, by notification, so the controller decides
    // what really shows: key 1100 without a guild leads to the apply page, whose key is 1112.
    static void open(int32_t key) { GameDispatcher::sendNotify("evt_show_ui_" + std::to_string(key)); }
    static engine::display::DisplayObject* named(engine::display::DisplayObject* root, const std::string& name) {
        return tour::HeadlessTap::findNamed(root, name);
    }
    static std::string textOf(engine::display::DisplayObject* root, const std::string& name) {
        auto* label = dynamic_cast<engine::text::TextField*>(named(root, name));
        return label ? label->text() : "<none>";
    }
    // The focus event has to come before the text, as it does for a real user. These fields hold a
    // prompt when idle, and the pages must tell that prompt from something typed.
    static void focus(const std::shared_ptr<textinput::controls::TextInput>& field, const std::string& typed) {
        field->dispatchEventWith(textinput::events::InputEventType::FOCUS_IN);
        field->setText(typed);
    }
    static std::shared_ptr<msg::SCMD1120Info> guild(int32_t id, const std::string& name) {
        auto info = std::make_shared<msg::SCMD1120Info>();
        info->a_guildId = Socket::Int16(id);
        info->d0_guildName = name;
        info->e_guildIcon = Socket::Int8(1);
        info->h_member = Socket::Int8(3);
        info->i_memberTotal = Socket::Int8(30);
        return info;
    }
    void pushGuilds(std::vector<std::shared_ptr<msg::SCMD1120Info>> guilds) {
        auto list = std::make_shared<msg::SCMD1120>();
        list->a_list = std::move(guilds);
        push(1120, list);
    }
    // The guild id 7 is the one member() uses, so both records speak of the same guild. The
    // default level 4 is one short of what the normal shop's goods ask for.
    void pushGuildInfo(const std::string& name, const std::string& notice, int32_t level = 4, int32_t devote = 0) {
        auto info = std::make_shared<msg::SCMD1110>();
        info->a_guildId = Socket::Int16(7);
        info->c_bangzhuName = "Mira";
        info->d1_guildName = name;
        info->e_icon = Socket::Int8(2);
        info->i_member = Socket::Int8(12);
        info->j_memberTotal = Socket::Int8(30);
        info->h_rank = Socket::Int16(3);
        info->k_guildDevote = Socket::Int32(devote);
        info->l_guildLv = Socket::Int32(level);
        info->m_guildNotic = notice;
        push(1110, info);
    }
    // Sends the player's own record: the post, the player's devote and whether a donation was
    // already made. Pages show a new post only with the next guild record, so tests about posts
    // call pushGuildInfo() afterwards.
    void member(int32_t post, int32_t devote = 0, int32_t donated = 0) {
        auto record = membership(7);
        record->c_position = Socket::Int8(post);
        record->i_myDevote = Socket::Int32(devote);
        record->j_hasBuildGuild = Socket::Int8(donated);
        push(1100, record);
    }
    // Reads the text before hiding, since hiding clears it. Hiding also keeps one step's tip from
    // being taken for the next step's; with no tip showing the result is empty.
    static std::string tip() {
        auto shown = warning();
        TipsManager::hide();
        return shown;
    }

    std::shared_ptr<GuildContentCtrl> pages;
};

TEST_F(GuildPages, WithoutAGuildTheApplyPageWaitsOnceForTheMembershipThenTheGuildTabsOpen) {
    push(1100, membership(0));
    events();
    open(1100);
    ASSERT_TRUE(pages->applyView());
    EXPECT_EQ(pages->applyView()->key(), 1112);
    EXPECT_FALSE(pages->mainView());
    // A frame reads as the command, a colon and the payload bytes in decimal. Here the two bytes
    // are the length of an empty search text; searching for "Oa" gives 0 2 79 97.
    EXPECT_EQ(frames(), (std::vector<std::string>{"1120:0 0"}));
    EXPECT_TRUE(pages->waitsForMembership());
    // Opening again while waiting keeps one wait.
    open(1100);
    frames();
    // The record with a guild id ends the wait: the opening put off earlier now runs, by itself
    // and once, although 1100 was opened twice.
    push(1100, membership(7));
    EXPECT_EQ(events(), (std::vector<std::string>{"guild_help_info_change", "evt_show_content_1100 1100"}));
    ASSERT_TRUE(built(pages->mainView()));
    // The opening asks for the guild, the page once more when it is built.
    EXPECT_EQ(frames(), (std::vector<std::string>{"1110:0", "1110:0"}));
    EXPECT_FALSE(pages->waitsForMembership());
    // A later membership record brings only the help event. A second evt_show_content_1100 here
    // would mean that the wait had outlived its use and would reopen the page at any update.
    push(1100, membership(7, {{5, "Ivo", NOW + 60, {3}}}));
    EXPECT_EQ(events(), (std::vector<std::string>{"guild_help_info_change"}));
}

TEST_F(GuildPages, PagesAreHeldWhileShownAndPooledUnderTheirOwnKeyOnceFlownOut) {
    push(1100, membership(0));
    open(1112);
    auto apply = pages->applyView();
    ASSERT_TRUE(built(apply));
    open(1112);
    EXPECT_EQ(pages->applyView(), apply) << "a held page is shown again, not made anew";
    apply->splitBorn();
    EXPECT_EQ(pages->applyView(), apply) << "flying in keeps it held";
    // Flying out is what releases the page: the controller's accessor gives null from here on,
    // while the local pointer keeps the old object alive for the comparison below.
    apply->splitBack();
    EXPECT_FALSE(pages->applyView());
    // The main page's look-up leaves the pooled apply page alone ...
    open(1113);
    ASSERT_TRUE(built(pages->mainView()));
    pages->mainView()->splitBack();
    // ... the pool keeps one page: the main page now, the apply page made anew.
    open(1112);
    // The local pointer still owns the old page, so its address cannot be reused and a differing
    // pointer really means a new page.
    EXPECT_NE(pages->applyView(), apply);
    open(1113);
    EXPECT_TRUE(pages->mainView());
    frames();

    // Members, donation and shop need a guild.
    for (int32_t key : {130, 1118, 1119}) {
        open(key);
        EXPECT_EQ(tip(), "WarnTip: T1729") << key;
    }
    // The tip alone is not enough: a refused key must not leave a page behind in the controller
    // either.
    EXPECT_FALSE(pages->rankView());
    EXPECT_FALSE(pages->buildView());
    EXPECT_FALSE(pages->shopView());
}

TEST_F(GuildPages, TheNoticeGoesWithoutWhiteSpaceAndOnlyPostsAboveThreeEditIt) {
    // Post 3 is the highest that may not edit and post 4 the lowest that may, so the two halves of
    // the test sit on either side of the limit.
    member(3);
    pushGuildInfo("Oaks", "Meet");
    open(1113);
    auto page = pages->mainView();
    ASSERT_TRUE(built(page));
    auto field = page->noticInput();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "Meet");
    EXPECT_FALSE(field->isEditable());
    EXPECT_FALSE(named(page.get(), "_N_btn_xg")->visible());
    EXPECT_FALSE(named(page.get(), "_N_btn_name_xg")->visible());
    // The post shows with the next guild record.
    member(4);
    EXPECT_FALSE(field->isEditable());
    pushGuildInfo("Oaks", "Meet");
    EXPECT_TRUE(field->isEditable());
    EXPECT_TRUE(named(page.get(), "_N_btn_name_xg")->visible());
    frames();

    struct Case {
        std::string notice, typed, tip;
        std::vector<std::string> sent;
    };
    // The bytes E3 80 80 are the full-width space, which has to go like blanks and tabs. The first
    // case shrinks to "at8pm", five bytes; the second to "Meet", which is the notice already set;
    // the third to nothing. The second literal is split because the e of "et" is a hex digit and
    // would otherwise be read as part of the \x80 escape.
    const std::vector<Case> cases = {
        {"Meet", " at\t8 \xE3\x80\x80pm ", "", {"1154:0 5 97 116 56 112 109"}},
        {"Meet",
         " M e\xE3\x80\x80"
         "et ",
         "WarnTip: T1751",
         {}},
        {"Meet", " \xE3\x80\x80 ", "WarnTip: T1752", {}},
        // An empty notice shows the empty-notice text, which is no notice.
        {"", "T1748", "WarnTip: T1752", {}},
    };
    for (const auto& c : cases) {
        // Sets the stored notice anew for each case, since the typed text is judged against it.
        pushGuildInfo("Oaks", c.notice);
        field->setText(c.typed);
        page->toNoticHandler();
        EXPECT_EQ(tip(), c.tip) << c.typed;
        EXPECT_EQ(frames(), c.sent) << c.typed;
    }
    events();
    page->toChangeNameHandler();
    ASSERT_TRUE(pages->changeNameView());
    EXPECT_TRUE(pages->changeNameView()->isPop());
}

TEST_F(GuildPages, SearchAndJoinSendTheTypedTextAndTheChosenGuildOnly) {
    push(1100, membership(0));
    open(1100);
    auto page = pages->applyView();
    ASSERT_TRUE(built(page));
    // The id 0x0102 has two different bytes, so the join frame "1121:1 2" also proves that the
    // high byte goes first.
    pushGuilds({guild(0x0102, "Oaks"), guild(9, "Elms")});
    ASSERT_TRUE(page->itemList());
    frames();
    // A field still showing its prompt searches for every guild.
    auto field = page->searchField().input();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "T583") << "shown, the page put its prompt back";
    EXPECT_EQ(field->maxChars(), 7);
    // Three searches follow, one frame each: the untouched prompt sends an empty text, the typed
    // "Oa" sends its two bytes, and after onActive() has put the prompt back the text is empty
    // again. Without that last step a stale "Oa" could go unnoticed.
    page->searchHandler();
    focus(field, "Oa");
    page->searchHandler();
    page->onActive();
    EXPECT_EQ(field->text(), "T583");
    page->searchHandler();
    EXPECT_EQ(frames(), (std::vector<std::string>{"1120:0 0", "1120:0 2 79 97", "1120:0 0"}));

    // Joining: nothing without a choice; the level gate; then the chosen guild's id.
    page->joinHandler();
    EXPECT_EQ(frames(), std::vector<std::string>{});
    // The choice is made with the list's own record, as a tap on a row would do, here "Oaks" at
    // index 0.
    page->selectGuild(Value(GuildManager::getInstance()->guildList()[0]));
    Config::AccountInfo::level = JOIN_LEVEL - 1;
    page->joinHandler();
    EXPECT_EQ(tip(), "WarnTip: T1756 20");
    EXPECT_EQ(frames(), std::vector<std::string>{});
    Config::AccountInfo::level = JOIN_LEVEL;
    page->joinHandler();
    EXPECT_EQ(tip(), "WarnTip: T582");
    EXPECT_EQ(frames(), (std::vector<std::string>{"1121:1 2"}));

    // A refill that reorders the list keeps the chosen guild; one without it joins none.
    pushGuilds({guild(9, "Elms"), guild(0x0102, "Oaks")});
    page->joinHandler();
    EXPECT_EQ(frames(), (std::vector<std::string>{"1121:1 2"}));
    tip();
    pushGuilds({guild(9, "Elms")});
    page->joinHandler();
    EXPECT_EQ(frames(), std::vector<std::string>{});

    events();
    page->createHandler();
    // Only clears the tip; what is checked is that the button sends no notification.
    tip();
    EXPECT_EQ(events(), std::vector<std::string>{});
}

TEST_F(GuildPages, FoundingSendsKindTypedNameAndEmblemNeverThePrompt) {
    open(1117);
    auto page = pages->createView();
    ASSERT_TRUE(built(page));
    EXPECT_EQ(textOf(page.get(), "_N_label_bg_3"),
              "T216"
              "15"
              "T996")
        << "150000 in ten thousands";
    EXPECT_EQ(textOf(page.get(), "_N_label_membernum_2"),
              "T1342"
              "50"
              "T1345");
    page->createHandler();
    EXPECT_EQ(frames(), std::vector<std::string>{}) << "the prompt is no guild name";

    struct Step {
        std::function<void()> act;
        int32_t kind, icon;
    };
    // The steps build on each other, so their order matters. Emblems 1 to 3 belong to the first
    // kind; switching to kind 2 moves the mark from 3 to 4, and switching back moves it from 5 to
    // 1, so the emblem always fits the kind.
    const std::vector<Step> steps = {
        {[&] { page->chooseEmblem(4); }, 1, 1},  // 4 and 5 need the second kind
        {[&] { page->chooseEmblem(3); }, 1, 3},
        {[&] { page->chooseKind(2); }, 2, 4},
        {[&] { page->chooseEmblem(5); }, 2, 5},
        {[&] { page->chooseKind(2); }, 2, 5},  // the kind already chosen changes nothing
        {[&] { page->chooseKind(1); }, 1, 1},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        EXPECT_EQ(page->kind(), steps[i].kind) << i;
        EXPECT_EQ(page->icon(), steps[i].icon) << i;
        // Exactly one of the five marks may be visible, which catches a mark left on after a
        // change.
        for (int32_t n = 1; n <= 5; ++n)
            EXPECT_EQ(named(page.get(), "_N_canvas_logogou_" + std::to_string(n))->visible(), n == steps[i].icon)
                << i << " mark " << n;
    }
    page->chooseKind(2);
    focus(page->nameField().input(), "Oak");
    page->createHandler();
    // Kind 2 comes first, then the length 3 with the bytes of "Oak", and the emblem last: 4, which
    // choosing the second kind selected.
    EXPECT_EQ(frames(), (std::vector<std::string>{"1134:2 0 3 79 97 107 0 0 4"}));
    // Reactivated, the field shows its prompt again and sends nothing.
    page->onActive();
    page->createHandler();
    EXPECT_EQ(frames(), std::vector<std::string>{});
}

// The founding page's button sits where the main page's leave button comes:
// the second tap of a double tap neither founds again nor asks to leave.
TEST_F(GuildPages, ADoubleTapOnFoundFoundsOnceAndItsSecondTapDoesNotAskToLeave) {
    // With the clock set by hand the gaps between taps are exact and do not depend on how long the
    // pages take to load.
    runtime::ScopedManualClock clock(1000);
    open(1117);
    auto page = pages->createView();
    ASSERT_TRUE(built(page));
    focus(page->nameField().input(), "Oak");
    page->createHandler();
    // The second tap comes 150 after the first, close enough to count as the same double tap, so
    // it must not found again.
    clock->advance(150);
    page->createHandler();
    EXPECT_EQ(frames().size(), 1u) << "one founding";
    member(5);
    open(1113);
    auto main = pages->mainView();
    ASSERT_TRUE(built(main));
    frames();
    // Only 100 after the main page was opened, which is still inside its settling time, so the
    // leave button has to ignore the tap.
    clock->advance(100);
    main->_B_btn_exit_1TouchHandler();
    EXPECT_TRUE(Alert::openAlerts().empty()) << "the double tap's second half";
    // A full settling time on top of the 100 puts the next tap past the limit whatever the
    // constant's value.
    clock->advance(Module::Guild::view::GuildView::SETTLE_MS);
    main->_B_btn_exit_1TouchHandler();
    EXPECT_EQ(Alert::openAlerts().size(), 1u) << "a tap of its own asks";
    // A founding refused (a short purse) may be tried again once the tap has settled.
    page->createHandler();
    const auto again = frames();
    ASSERT_EQ(again.size(), 1u);
    // Only the command is compared; the payload has a test of its own.
    EXPECT_EQ(again[0].substr(0, 5), "1134:");
}

TEST_F(GuildPages, RenamingStripsWhiteSpaceAndChecksTheDiamondsAfterTheSpendTip) {
    pushGuildInfo("Oaks", "");
    GameDispatcher::sendNotify("SHOW_CHANGENAME");
    auto popup = pages->changeNameView();
    ASSERT_TRUE(built(popup));
    auto field = popup->nameField().input();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "T1868");
    popup->ensureHandler();
    EXPECT_EQ(tip(), "") << "an untouched field confirms nothing";

    struct Case {
        std::string typed, tip;
    };
    // The first entry is nothing but white space and strips to an empty name. The second strips to
    // "Oaks", the name the guild already has, so the comparison must come after the stripping.
    for (const Case& c : std::vector<Case>{{" \xE3\x80\x80 ", "WarnTip: T1869"}, {" O a\tks", "WarnTip: T1871"}}) {
        focus(field, c.typed);
        popup->ensureHandler();
        EXPECT_EQ(tip(), c.tip) << c.typed;
    }
    focus(field, " Ash Grove ");
    popup->ensureHandler();
    EXPECT_EQ(field->text(), "AshGrove");
    // Confirming a valid name only opens the spend tip. The request waits for that tip's OK, so
    // cancelling must send nothing.
    EXPECT_EQ(TipsManager::showing().kind, Module::sysTips::tips::SaleTip::NAME);
    popup->tipHide("cancelBtn");
    EXPECT_EQ(frames(), std::vector<std::string>{});
    popup->tipHide(Module::sysTips::tips::SaleTip::OK_BUTTON);
    // The stripped name travels, not the typed one: length 8, then the bytes of "AshGrove".
    EXPECT_EQ(frames(), (std::vector<std::string>{"1165:0 8 65 115 104 71 114 111 118 101"}));

    // One diamond short: the recharge alert, nothing sent.
    Config::AccountInfo::diamond = RENAME_PRICE - 1;
    // The field still holds the valid name, so the missing diamond is the one thing that differs
    // from the confirmation that went through. The purse is looked at when OK is pressed, not when
    // the tip opens.
    popup->tipHide(Module::sysTips::tips::SaleTip::OK_BUTTON);
    EXPECT_EQ(frames(), std::vector<std::string>{});
    ASSERT_EQ(Alert::openAlerts().size(), 1u);
    EXPECT_EQ(Alert::openAlerts().front()->text(), "T1138");
}

TEST_F(GuildPages, TheDevoteBarStaysWithinItsWidthAndEachButtonDonatesItsRowsKind) {
    struct Bar {
        int32_t devote, next;
        double share;
    };
    // The share is held between 0 and 1: 900 of 500 gives 1 and -5 gives 0. A next cost of 0 gives
    // a full bar instead of a division by zero.
    for (const Bar& b :
         std::vector<Bar>{{0, 500, 0}, {250, 500, 0.5}, {500, 500, 1}, {900, 500, 1}, {-5, 500, 0}, {40, 0, 1}})
        EXPECT_DOUBLE_EQ(view::GuildBuildView::progress(b.devote, b.next), b.share) << b.devote << "/" << b.next;

    // The ids are out of order and have gaps, so a look-up by position would fail: it would give
    // row 1 the kind 5 and row 2 the kind 1.
    writeTable(GuildManager::BUILD_FILE, R"(<item id="5" gold="0" diamond="100" devote="120"/>)"
                                         R"(<item id="1" gold="1000" diamond="0" devote="10"/>)"
                                         R"(<item id="3" gold="0" diamond="20" devote="30"/>)");
    member(5);
    // Level 1 measures against the level table's row 2, cost 500, so 900 devote overfills the bar.
    pushGuildInfo("Oaks", "", 1, 900);
    open(1118);
    auto page = pages->buildView();
    ASSERT_TRUE(built(page));
    EXPECT_EQ(frames(), (std::vector<std::string>{"1110:0", "1155:0 5"}));
    EXPECT_DOUBLE_EQ(page->barWidth(), page->fullWidth()) << "900 of 500 fills the bar, no more";
    EXPECT_EQ(textOf(page.get(), "_N_label_devote"),
              "T1733"
              "900/500");
    EXPECT_EQ(textOf(page.get(), "_N_label_add3"), "T1739 30");
    auto* none = named(page.get(), view::GuildBuildView::NO_NOTICES);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->visible()) << "no donation yet: the heading has its note";
    // One record with default fields is enough: the note depends on the list being non-empty, not
    // on what it says.
    auto notices = std::make_shared<msg::SCMD1155>();
    notices->a_guildNoticList.push_back(std::make_shared<msg::SCMD1155Info>());
    push(1155, notices);
    EXPECT_FALSE(none->visible());
    // The table has no ids 2 and 4, and "x" is no number; each of them must be ignored without a
    // frame.
    for (const std::string row : {"1", "2", "3", "4", "x"}) page->donate(row);
    EXPECT_EQ(frames(), (std::vector<std::string>{"1150:1", "1150:3"})) << "rows 1 and 3 hold kinds 1 and 3";
    // The same post with the donated flag set: the row that worked a moment ago is now refused
    // with a tip.
    member(5, 0, 1);
    page->donate("1");
    EXPECT_EQ(tip(), "WarnTip: T1735");
    EXPECT_EQ(frames(), std::vector<std::string>{});
}

TEST_F(GuildPages, AGoodsCellChecksLevelDevoteAndLimitInOrderAndCountsDownOnce) {
    pushGuildInfo("Oaks", "", 4);
    auto record = [](int32_t type, int32_t goods, int32_t bought, int32_t cd = 0) {
        auto r = std::make_shared<msg::SCMD1151Info>();
        r->a_type = Socket::Int8(type);
        r->b_goodsId = Socket::Int32(goods);
        r->c_hasBuyNum = Socket::Int32(bought);
        r->d_cd = Socket::Int32(cd);
        return r;
    };
    auto cell = std::make_shared<view::GuildShowItem>(record(1, SWORD, 0));
    stage().addChild(cell);
    ASSERT_TRUE(built(cell));
    frames();
    struct Case {
        int32_t level, devote, bought;
        std::string tip;
        std::vector<std::string> sent;
    };
    // Each case clears one more hurdle than the one before, so the tip shows which check runs
    // first. The last one sits exactly on the limits, level 5, 40 devote and 2 of 3 bought, and
    // must pass; in its frame 0 0 1 245 is the goods id, 1 * 256 + 245 = 501.
    const std::vector<Case> cases = {
        {4, 1000, 3, "WarnTip: T1741", {}},  // level first, though the others fail too
        {5, 10, 3, "WarnTip: T1742", {}},
        {5, 40, 3, "WarnTip: T1743", {}},
        {5, 40, 2, "", {"1152:0 0 1 245 1"}},
    };
    // The three inputs come by different routes: the guild level with the guild record, the devote
    // with the player's record and the bought count with the cell's own. All must be fresh before
    // the tap.
    for (const auto& c : cases) {
        pushGuildInfo("Oaks", "", c.level);
        member(1, c.devote);
        cell->updateInfo(record(1, SWORD, c.bought));
        cell->toBuyHandler();
        EXPECT_EQ(tip(), c.tip) << c.level << " " << c.devote << " " << c.bought;
        EXPECT_EQ(frames(), c.sent) << c.level << " " << c.devote << " " << c.bought;
    }

    // Special goods: a past wait shows no countdown; one 90 s ahead ends in one shop request.
    cell->updateInfo(record(2, SHIELD, 0, NOW - 10));
    EXPECT_FALSE(cell->counting());
    // The wait is a point in time, not a duration, which is why it is given relative to NOW and
    // why NOW - 10 above is already over.
    cell->updateInfo(record(2, SHIELD, 0, NOW + 90));
    EXPECT_TRUE(cell->counting());
    auto& timers = ::common::Time::TimerManage::getInstance();
    // A tick before the end must not ask the shop for anything.
    timers.newFrameHandler(0.1);
    EXPECT_EQ(frames(), std::vector<std::string>{});
    // Moves time exactly to the end of the wait. The first tick finishes the countdown and the
    // second proves that it does not send the request again.
    setNow(NOW + 90);
    timers.newFrameHandler(0.1);
    timers.newFrameHandler(0.1);
    EXPECT_FALSE(cell->counting());
    EXPECT_EQ(frames(), (std::vector<std::string>{"1151:"}));
    cell->dispose();
}

}  // namespace
}  // namespace guildtest
