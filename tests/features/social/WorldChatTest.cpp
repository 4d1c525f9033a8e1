// World chat and the chat command filter against the loopback peer, over the
// feature's own layouts: the four world chat messages byte for byte, the
// history's order and cap, the page's throttled list and its listening, and
// the developer commands with their bounds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/GameBase/Map/model/MapManagerAsks.h"
#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "features/social/GameBase/chat/ClientGM.h"
#include "features/social/GameBase/chat/view/ChatTitleAsks.h"
#include "features/social/GameBase/chat/view/ChatTitles.h"
#include "features/social/Module/ChatWorld/controller/ChatWorldCtrl.h"
#include "features/social/Module/ChatWorld/manager/ChatWorldMgr.h"
#include "features/social/Module/ChatWorld/view/ChatWorldItem.h"
#include "features/social/Module/ChatWorld/view/ChatWorldList.h"
#include "features/social/Module/ChatWorld/view/ChatWorldView.h"
#include "features/social/Module/ChatWorld/vo/ChatWorldVo.h"
#include "features/social/Module/gm/GmView.h"
#include "net/Socket/chatCmd/SCMD4400.h"
#include "net/Socket/chatCmd/SCMD4401.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"
#include "services/common/Singleton/Singleton.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/ServerSession.h"
#include "tests/support/TestEnv.h"
#include "textinput/controls/TextInput.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

// Plays the server against the social feature: tests push messages through a loopback session, run
// the event loop, and compare the decimal text of what the client sent back. The fixture writes
// layouts and a phrase table into a temporary bundle, installs the module, connects, and drains
// the login traffic before a test begins. The controller, the history manager and the command
// filter keep their state in singletons and statics, so the fixture saves, resets or releases that
// state around each test. Time moves when a test sets the server time or advances the manual
// clock, which makes ages and throttling exact.
VELMORA_FEATURE_MODULE_DECLARATION(social)

namespace {

using ::common::Events::GameDispatcher;
using Config::ConfigManager;
using GameBase::chat::ClientGM;
using Module::ChatWorld::controller::ChatWorldCtrl;
using Module::ChatWorld::manager::ChatWorldMgr;
using Strings = std::vector<std::string>;

// Stands for a build that is not the desktop one; on it shortcuts and developer commands are
// treated as plain chat unless ClientGM::forceOpen is set.
constexpr int32_t OTHER_OS = ConfigManager::OS_IOS;
// The tests give line times as offsets from this value, so the age of a line follows from the
// numbers alone.
constexpr int32_t NOW = 1'000'000;  // server seconds

class WorldChat : public testsupport::FeatureStage {
protected:
    // Each text id resolves to "T" plus the id, for example 783 to "T783", so an expected string
    // shows which table entry the code picked. The top layer has to exist for the "c:3" checks,
    // which count its children.
    World world() const override {
        World w;
        for (int32_t n : {723, 782, 783, 784, 873, 874, 875, 876}) w.texts.emplace_back(n, "T" + std::to_string(n));
        w.css = testsupport::SAMPLE_LAYOUT_CSS;
        w.topLayer = Layer::OnStage;
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        // Everything below needs the stage, the bundle and the loop that the base class prepares.
        if (!ready()) return;
        // OSType and the step multiple are process-wide statics that the tests overwrite. Their
        // old values are taken before the first change so that TearDown can put them back for
        // later tests.
        mOsType = ConfigManager::OSType;
        mMultiple = GameBase::MinorFight::controller::StepHandOut::multiple;
        ConfigManager::OSType = OTHER_OS;
        setNow(NOW);
        // The sample layouts are read from the source tree and repacked as .ui files, so the page
        // and its rows find the element names that the tests look up.
        const std::string source = testsupport::sourceDir() + "/features/social/sample/ui/chat/";
        for (const char* name : {"chat_main", "chat_item1"})
            bundle.write(ConfigManager::UI_FILE_PATH + "chat/" + name + ".ui",
                         uiFile(fileText(source + name + ".xml")));
        // Two phrases of different text, so the bytes of a posted phrase tell which one was drawn.
        bundle.write(ConfigManager::CONFIG_DATA_PATH + "random_chatWord.xml",
                     R"(<root><item content="Hello all"/><item content="Good luck"/></root>)");
        velmora::features::install_social();
        ASSERT_TRUE(session.connect());
        worldCtrl = ChatWorldCtrl::getInstance();
        // Records the integer each "evt_show_content_4" event carries. The shortcut "ow:4 21"
        // therefore shows up as 21 in opened, and not as a frame to the server.
        mBus += GameDispatcher::addNotify(
            "evt_show_content_4",
            runtime::Listener([this](::common::Events::ParamEvent* e) { opened.push_back(e->param.toInt()); }));
        // Throws away what the login sent, so the first frames() of a test holds just that test's
        // traffic.
        frames();
    }
    // The listener goes first because it captures the fixture. The controller reference and the
    // command filter's state are dropped while the base class environment still stands.
    void TearDown() override {
        mBus.clear();
        ConfigManager::OSType = mOsType;
        GameBase::MinorFight::controller::StepHandOut::multiple = mMultiple;
        ClientGM::reset();
        worldCtrl.reset();
        FeatureStage::TearDown();
    }

    // Takes the sent frames out of the session, so a second call returns just what was sent in
    // between. A frame reads as the message id, a colon and its body bytes in decimal: "4402:0 0 2
    // 104 105" is a zero byte, the length 2 in two bytes, then "hi".
    Strings frames() {
        return session.takeSentText();
    }
    // A failed send is recorded as a fatal failure but returns from this helper alone; the calling
    // test runs on. Tests read the result directly after the call, without turning the loop.
    void push(uint16_t id, const Socket::MessageBody& body) { ASSERT_TRUE(session.serverSends(id, body)); }
    // The time manager takes milliseconds while the messages carry seconds, hence the factor of
    // 1000.
    static void setNow(double seconds) {
        GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(seconds * 1000.0);
    }
    // The skin arrives after construction, so the loop has to turn before children can be looked
    // up. A null page gives false at once instead of being waited for.
    static bool built(const std::shared_ptr<Module::ChatWorld::view::ChatWorldView>& page) {
        return page && testsupport::runLoopUntil([&] { return page->skin() != nullptr; });
    }
    // Opens a window through the same event the game uses; key 102 sends "evt_show_ui_102" and
    // brings up the world chat page.
    static void open(int32_t key) { GameDispatcher::sendNotify("evt_show_ui_" + std::to_string(key)); }
    // Advancing the clock alone runs no callback; the loop has to be turned afterwards for timers
    // that have become due.
    void wait(double ms) {
        session.clock().advance(ms);
        runtime::EventLoop::instance().runPending();
    }
    // The sender fields are fixed, and time and text vary. Tests can then tell lines apart by
    // their text and control the order by the time.
    static std::shared_ptr<Socket::chatCmd::SCMD4401> worldLine(uint32_t time, const std::string& text) {
        auto line = std::make_shared<Socket::chatCmd::SCMD4401>();
        line->a_id = 5;
        line->b_name = "Ivo";
        line->c_content = text;
        line->d_time = time;
        line->e_icon = Socket::Int16(2);
        line->f_lv = Socket::Int16(30);
        line->g_vip = Socket::Int8(1);
        line->h_type = Socket::Int8(0);
        line->i_familyId = Socket::Int16(0);
        return line;
    }
    // The texts in the manager's own order, oldest first once the history is sorted.
    static Strings history() {
        Strings out;
        for (const auto& line : ChatWorldMgr::getInstance()->chatarr()) out.push_back(line->text);
        return out;
    }

    testsupport::ServerSession session;
    std::shared_ptr<ChatWorldCtrl> worldCtrl;
    // Grows across calls, so a test that checks it per case has to clear it first.
    std::vector<int32_t> opened;
    int32_t mOsType = 0;
    int32_t mMultiple = 0;
    runtime::Subscriptions mBus;
};

// Runs each call on a given platform and expects both what went to the server and what was opened
// locally. On the desktop build "go ow:4 21" is caught even behind other words, and "ow:4" without
// a number is swallowed with neither a frame nor a window. Elsewhere the same text goes out as
// seven ordinary bytes.
TEST_F(WorldChat, WorldChatRequestsGoOutByteForByteAndTheShortcutOnlyOnTheDesktopBuild) {
    struct Case {
        int32_t os;
        std::function<void(ChatWorldCtrl&)> call;
        Strings frames;
        std::vector<int32_t> opened;
    };
    const std::vector<Case> cases = {
        {OTHER_OS, [](auto& c) { c.req_chats(); }, {"4400:"}, {}},
        {OTHER_OS, [](auto& c) { c.send_chat("hi"); }, {"4402:0 0 2 104 105"}, {}},
        {OTHER_OS, [](auto& c) { c.open_world_chat(true); }, {"4403:1"}, {}},
        {OTHER_OS, [](auto& c) { c.open_world_chat(false); }, {"4403:0"}, {}},
        {OTHER_OS, [](auto& c) { c.send_chat("ow:4 21"); }, {"4402:0 0 7 111 119 58 52 32 50 49"}, {}},
        {ConfigManager::OS_WINDOWS, [](auto& c) { c.send_chat("go ow:4 21"); }, {}, {21}},
        {ConfigManager::OS_WINDOWS, [](auto& c) { c.send_chat("ow:4"); }, {}, {}},
        {ConfigManager::OS_WINDOWS, [](auto& c) { c.send_chat("hi"); }, {"4402:0 0 2 104 105"}, {}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        ConfigManager::OSType = cases[i].os;
        // Windows opened by the previous case would otherwise count for this one; frames() needs
        // no such step because it empties itself.
        opened.clear();
        cases[i].call(*worldCtrl);
        EXPECT_EQ(frames(), cases[i].frames) << i;
        EXPECT_EQ(opened, cases[i].opened) << i;
    }
    // Every assignment of the open flag tells the server, also the same value.
    ChatWorldMgr::getInstance()->setIsOpen(false);
    // The value has not changed since the line above, yet a second frame is expected.
    ChatWorldMgr::getInstance()->setIsOpen(false);
    EXPECT_EQ(frames(), (Strings{"4403:0", "4403:0"}));
}


TEST_F(WorldChat, TheWorldHistoryIsSortedByTimeAndKeptBetween31And50Lines) {
    // Sends a complete history in one 4400 message, which replaces the stored lines rather than
    // adding to them.
    auto history4400 = [&](std::vector<std::shared_ptr<Socket::chatCmd::SCMD4401>> lines) {
        auto record = std::make_shared<Socket::chatCmd::SCMD4400>();
        record->a_list = std::move(lines);
        push(4400, record);
    };
    // Sent out of order on purpose: times 300, 100, 200 must come out as 100, 200, 300.
    history4400({worldLine(300, "c"), worldLine(100, "a"), worldLine(200, "b")});
    EXPECT_EQ(history(), (Strings{"a", "b", "c"}));
    // An empty history clears the list. That also starts the next step from zero, so the fifty
    // pushes are exactly fifty lines.
    history4400({});
    EXPECT_TRUE(history().empty());
    // Fifty lines is the largest size that is kept untouched.
    for (int i = 1; i <= 50; ++i) push(4401, worldLine(NOW + i, std::to_string(i)));
    EXPECT_EQ(history().size(), 50u);
    // The line that passes the cap cuts the list back to the newest 31, so 21 to 51 remain (51 -
    // 21 + 1 = 31). Trimming in blocks leaves room for 19 more lines before the next cut.
    push(4401, worldLine(NOW + 51, "51"));
    ASSERT_EQ(history().size(), 31u);
    EXPECT_EQ(history().front(), "21");
    EXPECT_EQ(history().back(), "51");
    // The age of a line.
    const auto& newest = ChatWorldMgr::getInstance()->chatarr().back();
    // The server time is still NOW while the line is stamped NOW + 51. A line from the future gets
    // the plain text 783 and no negative age.
    EXPECT_EQ(newest->timeStr(), "T783");
    setNow(NOW + 51 + 65);
    EXPECT_EQ(newest->timeStr(), "01T87505T876T782");
}


// Follows one page through opening, throttled updates, deactivation, reactivation, sending and
// closing. The local shared pointer keeps the page alive after the controller lets go of it, which
// the last check depends on.
TEST_F(WorldChat, TheWorldPageRefreshesAtMostOncePer800MsAndListensWheneverActive) {
    open(102);
    auto page = worldCtrl->view();
    ASSERT_TRUE(built(page));
    EXPECT_EQ(frames(), (Strings{"4400:", "4403:1"})) << "the page asks for the history once shown";
    EXPECT_TRUE(page->listening());
    // Lets the throttle window begun by opening run out; otherwise the first pushed line would be
    // held back and the counts below would be off by one.
    wait(800);
    const auto before = page->refreshes();
    // Three lines within 800 ms: one refresh at once, one with all three at its end.
    push(4401, worldLine(NOW, "x"));
    push(4401, worldLine(NOW, "y"));
    push(4401, worldLine(NOW, "z"));
    EXPECT_EQ(page->refreshes(), before + 1);
    // One millisecond short of the window, so the held refresh must not have run yet.
    wait(799);
    EXPECT_EQ(page->refreshes(), before + 1);
    wait(1);
    EXPECT_EQ(page->refreshes(), before + 2);
    ASSERT_TRUE(page->list()->DataProvider());
    // The delayed refresh reads the current history, so it shows all three lines and not just the
    // one that started the window.
    EXPECT_EQ(page->list()->DataProvider()->data()->size(), 3u);
    // Deactivated without pooling, then active again: it listens again.
    page->onDeactive();
    // Deactivating reports the page as closed to the server as well as dropping its listeners.
    EXPECT_EQ(frames(), (Strings{"4403:0"}));
    EXPECT_FALSE(page->listening());
    page->onActive();
    EXPECT_TRUE(page->listening());
    // Removes what the reactivation sent, so the next check sees the chat frame alone.
    frames();

    // Sending: an untouched field posts a phrase, an empty phrase table posts nothing.
    testsupport::ScriptedRandom random({0.9});
    // The scripted draw of 0.9 lands on the second of the two phrases (0.9 * 2 = 1.8, index 1),
    // and the nine bytes expected below spell "Good luck".
    page->sendTxt();
    EXPECT_EQ(frames(), (Strings{"4402:0 0 9 71 111 111 100 32 108 117 99 107"}));
    // Closing must clear both the controller's reference and the page's listeners; a page still
    // listening would react to lines nobody sees.
    page->popBack();
    EXPECT_FALSE(worldCtrl->view());
    EXPECT_FALSE(page->listening());
}

// A line typed into the field as a player types it (emoji, right-to-left
// scripts) goes out as typed, under no phrase, and the field is empty after it.
TEST_F(WorldChat, ATypedLineIsPostedAsTypedAndTheFieldEmptiesAfterIt) {
    open(102);
    auto page = worldCtrl->view();
    ASSERT_TRUE(built(page));
    frames();
    const auto& field = page->input().input();
    ASSERT_TRUE(field);
    // On the stage as the content area shows it.
    if (!page->stage()) stage().addChild(page);
    // A few frames let the display tree settle before positions are read and the tap is sent.
    for (int i = 0; i < 3; ++i) engine().advanceTime(1.0 / 60);
    // The tap takes stage coordinates, so the middle of the field is converted from the field's
    // own space.
    const auto at = field->localToGlobal(runtime::Point(field->width() / 2, field->height() / 2));
    tapAt(at.x, at.y);
    for (int i = 0; i < 3; ++i) engine().advanceTime(1.0 / 60);
    // Needed for the rest of the test: with an untouched field the send button would post a random
    // phrase instead of the typed text.
    ASSERT_TRUE(page->input().touched()) << "the tap focused the field";
    // One emoji of four bytes, four Hebrew and five Arabic letters of two bytes each, and two
    // spaces: 4 + 8 + 10 + 2 = 24 bytes of UTF-8.
    const std::string typed =
        "\xF0\x9F\x98\x80 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7";
    runtime::TextEvent input(runtime::TextEvent::TEXT_INPUT, typed);
    // Goes in as a native text event rather than by setting the field's text, so the input path
    // itself is covered.
    engine().nativeStage()->dispatchInput(input);
    for (int i = 0; i < 3; ++i) engine().advanceTime(1.0 / 60);
    EXPECT_EQ(field->text(), typed);
    tap(testsupport::namedIn(page.get(), "_N_cusbtn_enter"));
    // The length counts bytes, not characters. The leading zero of the two-byte length is written
    // out by hand, which holds for texts shorter than 256 bytes.
    std::string expected = "4402:0 0 " + std::to_string(typed.size());
    // The loop variable is unsigned because the first byte, 0xF0, has to print as 240; a signed
    // char would give a negative number.
    for (unsigned char c : typed) expected += " " + std::to_string(c);
    EXPECT_EQ(frames(), (Strings{expected}));
    for (int i = 0; i < 3; ++i) engine().advanceTime(1.0 / 60);
    EXPECT_EQ(field->text(), "");
}

// Finds no map for any id and counts the questions, so the number of ids the "c:2" command tried
// can be read from asked.
struct CountingMaps : GameBase::Map::model::MapManagerAsks {
    int asked = 0;
    std::optional<int32_t> xmlIdOf(int32_t) override {
        ++asked;
        return std::nullopt;
    }
};


// First checks which texts count as commands and what they do to the step multiple, then the
// limits of the map check, the effect player and the panel. Later checks build on earlier ones,
// for example on a top layer that "c:3" has just emptied.
TEST_F(WorldChat, DeveloperCommandsWorkOnlyOnTheDesktopBuildAndStayWithinTheirBounds) {
    using GameBase::MinorFight::controller::StepHandOut;
    // The chat flag is the expected result of the filter: true leaves the text to be posted as
    // chat, false means it was consumed as a command. The last field is the multiple expected
    // afterwards.
    struct Case {
        int32_t os;
        std::string text;
        bool chat;
        int32_t multiple;
    };
    // A valid number is taken as it is; a missing, negative or non-numeric one falls back to 5. A
    // capital letter, a leading space or "c:13" does not match the command, so those texts stay
    // chat and leave the multiple at 1.
    const std::vector<Case> cases = {
        {OTHER_OS, "c:1 3", true, 1},
        {ConfigManager::OS_WINDOWS, "c:1 3", false, 3},
        {ConfigManager::OS_WINDOWS, "c:1", false, 5},
        {ConfigManager::OS_WINDOWS, "c:1 -2", false, 5},
        {ConfigManager::OS_WINDOWS, "c:1 fast", false, 5},
        {ConfigManager::OS_WINDOWS, "C:1 3", true, 1},
        {ConfigManager::OS_WINDOWS, " c:1 3", true, 1},
        {ConfigManager::OS_WINDOWS, "c:13", true, 1},
        {ConfigManager::OS_WINDOWS, "hello there", true, 1},
        {ConfigManager::OS_WINDOWS, "", true, 1},
    };
    for (const auto& c : cases) {
        // The multiple is static and survives a case. Starting each time from 1, which differs
        // from both 3 and 5, shows whether this case changed it.
        StepHandOut::multiple = 1;
        ConfigManager::OSType = c.os;
        EXPECT_EQ(ClientGM::filter(c.text), c.chat) << c.text;
        EXPECT_EQ(StepHandOut::multiple, c.multiple) << c.text;
    }
    ConfigManager::OSType = OTHER_OS;
    // The flag opens the commands on a build that would otherwise pass them on as chat.
    ClientGM::forceOpen = true;
    EXPECT_FALSE(ClientGM::filter("c:1 2"));
    // Set back right away because it is static and would override the platform check.
    ClientGM::forceOpen = false;

    ConfigManager::OSType = ConfigManager::OS_WINDOWS;
    auto maps = std::make_shared<CountingMaps>();
    ::common::Seams::ScopedProvider<GameBase::Map::model::MapManagerAsks> provided(maps);
    const std::string file = ConfigManager::EXTERNAL_SD_CARD + ClientGM::MAP_CHECK_FILE;
    // A count of zero asks for no map but still writes its result file, which is why existence is
    // checked besides the empty content.
    EXPECT_FALSE(ClientGM::filter("c:2 0"));
    EXPECT_EQ(maps->asked, 0);
    EXPECT_EQ(fileText(file), "");
    EXPECT_TRUE(runtime::File(file).exists());
    // The largest 32-bit integer. The counter still stood at 0, so the number of questions is
    // exactly the cap.
    EXPECT_FALSE(ClientGM::filter("c:2 2147483647"));
    EXPECT_EQ(maps->asked, ClientGM::MAX_MAP_CHECK) << "a typed count is capped";

    auto& top = GameBase::LayerMgr::LayerMgr::TopLayer;
    ASSERT_TRUE(top);
    // Gives the bare "c:3" something to remove; on an empty layer the check for zero children
    // would prove nothing.
    top->addChild(std::make_shared<engine::display::Sprite>());
    EXPECT_FALSE(ClientGM::filter("c:3"));
    EXPECT_EQ(top->numChildren(), 0);
    // One path climbs out at once, one names another folder, and one starts with the asset folder
    // but leaves it through "..". The last shows that comparing the start of the path would not be
    // enough.
    for (const char* outside : {"c:3 ../../etc/passwd", "c:3 settingData/7set.o", "c:3 Assets/../cookie.data"}) {
        EXPECT_FALSE(ClientGM::filter(outside));
        EXPECT_EQ(top->numChildren(), 0) << "only a path inside the asset root plays: " << outside;
    }
    // The layer was empty before this command, so both children come from it.
    EXPECT_FALSE(ClientGM::filter("c:3 Assets/Effects/ui/none.atf false"));
    EXPECT_EQ(top->numChildren(), 2) << "the black square and the clip";
    EXPECT_FALSE(ClientGM::filter("c:4"));
    ASSERT_TRUE(ClientGM::gmView());
    EXPECT_TRUE(ClientGM::gmView()->isPop());
}


// "c:3" clears the layer the panel fades in on; the logout still ends the panel.
TEST_F(WorldChat, TheDeveloperPanelEndsWithTheAccount) {
    ConfigManager::OSType = ConfigManager::OS_WINDOWS;
    EXPECT_FALSE(ClientGM::filter("c:4"));
    // A weak pointer, so the test does not itself keep alive the panel whose end it checks.
    std::weak_ptr<Module::gm::GmView> panel = ClientGM::gmView();
    ASSERT_FALSE(panel.expired());
    // Empties the layer while the panel is still fading in, taking it off the display without
    // closing it.
    EXPECT_FALSE(ClientGM::filter("c:3"));
    // Lets time pass beyond the interrupted fade, so the account ends with nothing of it still
    // waiting.
    wait(1000);
    ::common::SingletonRegistry::endAll(::common::Lifetime::Account);
    EXPECT_TRUE(panel.expired());
    EXPECT_FALSE(ClientGM::gmView());
    // The filter must have forgotten the old panel; a leftover reference would keep a new one from
    // being made.
    EXPECT_FALSE(ClientGM::filter("c:4")) << "the next account opens a panel of its own";
    EXPECT_TRUE(ClientGM::gmView());
}

TEST_F(WorldChat, AnEmptyPhraseIsNeverPosted) {
    // Replaces the fixture's table before the page opens. Its one item has no content, so a draw
    // can yield nothing but an empty phrase.
    bundle.write(ConfigManager::CONFIG_DATA_PATH + "random_chatWord.xml", "<root><item/></root>");
    open(102);
    auto page = worldCtrl->view();
    ASSERT_TRUE(built(page));
    frames();
    page->sendTxt();
    EXPECT_TRUE(frames().empty());
}

}  // namespace

namespace {

// The titles beside a sender's name: the sender's own, then the guild's, framed,
// the last without its dot, each in its colour, right after the name; none, nothing.
TEST_F(WorldChat, ARowShowsTheSendersAndTheGuildsTitlesAfterTheName) {
    // Answers for sender 5 and guild 7 and gives no titles for other ids. Each title ends in a dot
    // and a space, as separators between neighbours, so the trimming of the last one can be seen.
    struct Titles : GameBase::chat::view::ChatTitleAsks {
        static runtime::Value run(const std::string& text, double color) {
            return runtime::Value::object({{"text", runtime::Value(text)}, {"color", runtime::Value(color)}});
        }
        runtime::Array playerTitles(int32_t id) override {
            if (id != 5) return {};
            return {run("Hero\u00B7 ", 0xFF0000), run("Sage\u00B7 ", 0x00FF00)};
        }
        runtime::Array familyTitles(int32_t id) override {
            if (id != 7) return {};
            return {run("Lords\u00B7 ", 0x0000FF)};
        }
    };
    ::common::Seams::ScopedProvider<GameBase::chat::view::ChatTitleAsks> titles(std::make_shared<Titles>());
    // Flattens each run to "text/colour" with the colour in decimal: 0xFF0000 becomes 16711680,
    // 0x00FF00 becomes 65280 and 0x0000FF becomes 255.
    const auto texts = [](const runtime::Array& runs) {
        Strings out;
        for (const auto& r : runs)
            out.push_back(r.get("text").toString() + "/" + std::to_string(r.get("color").toInt()));
        return out;
    };
    using GameBase::chat::view::ChatTitles;
    // The opening bracket joins the first run and the closing one the last, whichever list they
    // come from. With a single title, as in the third check, both land on the same run.
    EXPECT_EQ(texts(ChatTitles::runsOf(5, 7)), (Strings{"[ Hero\u00B7 /16711680", "Sage\u00B7 /65280", "Lords ]/255"}));
    EXPECT_EQ(texts(ChatTitles::runsOf(5, 0)), (Strings{"[ Hero\u00B7 /16711680", "Sage ]/65280"}));
    EXPECT_EQ(texts(ChatTitles::runsOf(0, 7)), (Strings{"[ Lords ]/255"}));
    EXPECT_TRUE(ChatTitles::runsOf(0, 0).empty());

    // The ids match the ones the stub answers for, so this row has two personal titles and one
    // guild title to show.
    auto line = std::make_shared<Module::ChatWorld::vo::ChatWorldVo>();
    line->acc_id = 5;
    line->faminlyId = 7;
    line->name = "Ivo";
    auto row = std::make_shared<Module::ChatWorld::view::ChatWorldItem>(line);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return row->skin() != nullptr; }));
    auto* name = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(row.get(), "_L_label_playername"));
    ASSERT_NE(name, nullptr);
    // The titles are searched for by type among the siblings of the name label.
    const common::Consts::ColorTxt* shown = nullptr;
    for (int i = 0; i < name->parent()->numChildren(); ++i)
        if (auto* t = dynamic_cast<const common::Consts::ColorTxt*>(name->parent()->getChildAt(i))) shown = t;
    ASSERT_NE(shown, nullptr) << "the titles beside the name";
    EXPECT_GT(shown->x(), name->x()) << "after the name";
    // Two titles of the sender and one of the guild.
    EXPECT_EQ(shown->numChildren(), 3) << "one field a title";

    auto plain = std::make_shared<Module::ChatWorld::vo::ChatWorldVo>();
    plain->acc_id = 9;
    // Reuses the same row for sender 9, for whom the stub has no titles. The old fields have to be
    // removed, or the new sender would appear under someone else's titles.
    row->setChatVo(plain);
    EXPECT_EQ(shown->numChildren(), 0) << "a sender without titles shows none";
    row->dispose();
}

}  // namespace
