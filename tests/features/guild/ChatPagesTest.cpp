// The guild chat pages against the loopback peer, over the social feature's own
// layouts: what the chat panel posts byte for byte, the help cool-down, and
// accepting and rejecting applications.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "core/Config/ConfigManager.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/social/GameBase/chat/ChatMgr.h"
#include "features/social/GameBase/chat/control/ChatViewCtr.h"
#include "features/social/GameBase/chat/view/ChatApplyView.h"
#include "features/social/GameBase/chat/view/ChatHelpView.h"
#include "features/social/GameBase/chat/view/ChatList.h"
#include "features/social/GameBase/chat/view/ChatPanel.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1130.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/Seam.h"
#include "tests/features/guild/support/GuildEnv.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TestEnv.h"
#include "textinput/controls/TextInput.h"
#include "textinput/events/InputEventType.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace guildtest {
namespace {

using ::common::Events::GameDispatcher;
using Config::ConfigManager;
using GameBase::chat::control::ChatViewCtr;
namespace chat = GameBase::chat::view;
using Strings = std::vector<std::string>;

constexpr int32_t OTHER_OS = ConfigManager::OS_IOS;

// Fixture for the chat pages. It copies the chat layouts into the bundle, gives the phrase table
// two known entries and sets a platform other than the desktop one, so each test starts from the
// same pages and the same possible phrases.
class ChatPages : public GuildEnv {
protected:
    World world() const override {
        World w = GuildEnv::world();
        // Each text id resolves to T plus its number, so an expected T1156 names the entry shown,
        // whatever its wording.
        for (int32_t n : {723, 782, 783, 1156, 1324, 1325, 1326, 1628, 1629})
            w.texts.emplace_back(n, "T" + std::to_string(n));
        w.css = testsupport::SAMPLE_LAYOUT_CSS;
        return w;
    }
    void SetUp() override {
        GuildEnv::SetUp();
        if (!ready()) return;
        // Both values are statics that outlive a test, so they are kept here and put back in
        // TearDown. Otherwise the case that switches to the desktop platform could change what
        // later tests post.
        mOsType = ConfigManager::OSType;
        mMultiple = GameBase::MinorFight::controller::StepHandOut::multiple;
        ConfigManager::OSType = OTHER_OS;
        const std::string source = testsupport::sourceDir() + "/features/social/sample/ui/chat/";
        for (const char* name : {"chat_main", "chat_help", "chat_apply", "chat_item1", "chat_item2", "chat_item3"})
            bundle.write(ConfigManager::UI_FILE_PATH + "chat/" + name + ".ui",
                         uiFile(fileText(source + name + ".xml")));
        writeTable("random_chatWord.xml", R"(<item content="Hello all"/><item content="Good luck"/>)");
        // Called for its effect alone: the controller has to exist before a test pushes a reply,
        // since it passes the records on to the chat.
        Module::Guild::controller::GuildController::getInstance();
        views = ChatViewCtr::getInstance();
        // Reading the sent frames also empties them, so nothing from the set-up counts in a test.
        sent();
    }
    void TearDown() override {
        ConfigManager::OSType = mOsType;
        GameBase::MinorFight::controller::StepHandOut::multiple = mMultiple;
        views.reset();
        GuildEnv::TearDown();
    }

    static bool until(const std::function<bool()>& done) { return testsupport::runLoopUntil(done); }
    template <class Page>
    static bool built(const std::shared_ptr<Page>& page) {
        // The skin may still be null when the page already exists, so the loop runs until it is
        // set. A null page fails at once, without waiting.
        return page && until([&] { return page->skin() != nullptr; });
    }
    static void open(int32_t key) { GameDispatcher::sendNotify("evt_show_ui_" + std::to_string(key)); }
    // The focus event comes before the text, as with a real user: from then on the page takes the
    // field's content as typed and no longer as its own hint.
    static void focus(const std::shared_ptr<textinput::controls::TextInput>& field, const std::string& typed) {
        field->dispatchEventWith(textinput::events::InputEventType::FOCUS_IN);
        field->setText(typed);
    }
    // Plays the 1130 reply, which brings the whole list of lines at once, not a single new line.
    void pushChat(std::vector<std::shared_ptr<Socket::guildCmd::SCMD1131>> lines) {
        auto record = std::make_shared<Socket::guildCmd::SCMD1130>();
        record->a_chatList = std::move(lines);
        push(1130, record);
    }
    // Advances the clock and runs the timers due.
    void wait(double ms) {
        // The clock moves first, because the loop only fires timers that are due at the current
        // time.
        session.clock().advance(ms);
        runtime::EventLoop::instance().runPending();
    }

    std::shared_ptr<ChatViewCtr> views;
    int32_t mOsType = 0;
    int32_t mMultiple = 0;
};

TEST_F(ChatPages, TheChatPanelPostsTheLineOrAPhraseAndAlwaysAsksForTheLinesAgain) {
    push(1100, membership(7));
    open(21);
    auto page = views->chatPanel();
    ASSERT_TRUE(built(page));
    auto field = page->input().input();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "T1156");
    EXPECT_EQ(field->maxChars(), 60);
    frames();
    // One value for each row that falls back to a phrase: 0.1 picks the first of the two entries,
    // "Hello all", and 0.6 the second, "Good luck".
    testsupport::ScriptedRandom random({0.1, 0.6});
    struct Case {
        std::function<void()> before;
        int32_t os;
        Strings frames;
        std::string left;
    };
    // The rows run in order on one page and share its field, so they can't be reordered freely.
    // The focus of the second row still holds in the third, which is why a text equal to the hint
    // is posted there. A frame reads as id, two-byte length and character codes: 0 5 84 49 49 53
    // 54 is the five characters of T1156.
    const std::vector<Case> cases = {
        // Untouched: a phrase.
        {[] {}, OTHER_OS, {"1136:0 9 72 101 108 108 111 32 97 108 108", "1130:0"}, ""},
        // Focused and empty: a phrase.
        {[&] { focus(field, ""); }, OTHER_OS, {"1136:0 9 71 111 111 100 32 108 117 99 107", "1130:0"}, ""},
        // The hint typed after focusing goes as it is.
        {[&] { field->setText("T1156"); }, OTHER_OS, {"1136:0 5 84 49 49 53 54", "1130:0"}, ""},
        // A developer command stays in the field, off the desktop build it is chat.
        {[&] { field->setText("c:1 3"); }, ConfigManager::OS_WINDOWS, {"1130:0"}, "c:1 3"},
        {[&] { field->setText("c:1 3"); }, OTHER_OS, {"1136:0 5 99 58 49 32 51", "1130:0"}, ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // The platform is set before each send on the same page, so the same text, "c:1 3", can be
        // tried as a command and as chat.
        ConfigManager::OSType = cases[i].os;
        cases[i].before();
        page->sendTxt();
        EXPECT_EQ(frames(), cases[i].frames) << i;
        EXPECT_EQ(field->text(), cases[i].left) << i;
    }
    // Activation hides the list until the lines come and asks for them.
    page->onActive();
    EXPECT_FALSE(page->list()->visible());
    EXPECT_EQ(frames(), (Strings{"1130:0"}));
    pushChat({chatLine(0, 5, "Ivo", "old", NOW - 10), chatLine(0, 6, "Ada", "new", NOW - 5)});
    EXPECT_TRUE(page->list()->visible());
    ASSERT_EQ(page->list()->DataProvider()->data()->size(), 2u);
}

TEST_F(ChatPages, TheHelpCoolDownIsRedThenGreenAndStopsWhenThePageIsDeactivated) {
    auto record = membership(7);
    // One second of the cool-down is left, so the first look finds the waiting colour. Moving the
    // server time to NOW + 1.2 ends it, but the line changes only when the page's timer runs,
    // hence the separate step of 500 ms.
    record->h_callTime = NOW + 1;
    push(1100, record);
    open(1130);
    auto page = views->chatHelp();
    ASSERT_TRUE(built(page));
    page->onActive();
    ASSERT_TRUE(page->timeLine());
    EXPECT_EQ(page->timeLine()->color(), chat::ChatHelpView::WAIT_COLOR);
    setNow(NOW + 1.2);
    wait(500);
    EXPECT_EQ(page->timeLine()->color(), chat::ChatHelpView::READY_COLOR);
    EXPECT_EQ(page->timeLine()->text(), "T1629");
    page->onDeactive();
    EXPECT_FALSE(page->refreshing());
    // The button asks for the call-for-help pop-up.
    int shown = 0;
    auto sub = GameDispatcher::addNotify(chat::ChatHelpView::SHOW_HJYB, runtime::Listener([&] { ++shown; }));
    tap(tour::HeadlessTap::findNamed(page.get(), "_N_btn_callhelp"));
    EXPECT_EQ(shown, 1);
}

TEST_F(ChatPages, AcceptAllAndRejectAllSendEveryListedApplicantInListOrder) {
    push(1100, membership(7));
    open(1131);
    auto page = views->chatApply();
    ASSERT_TRUE(built(page));
    frames();
    page->acceptAll();
    page->rejectAll();
    EXPECT_TRUE(frames().empty()) << "no line, nothing sent";
    pushChat({chatLine(1, 31, "Ann"), chatLine(1, 32, "Bo"), chatLine(1, 33, "Cy")});
    // Neither call takes lines off the list by itself, so the rejection still names all three
    // applicants. They were pushed as 31, 32, 33 and are listed the other way round: 0 3 is the
    // count, then each id takes four bytes, starting with 33.
    page->acceptAll();
    page->rejectAll();
    EXPECT_EQ(frames(), (Strings{"1122:0 3 0 0 0 33 0 0 0 32 0 0 0 31", "1125:0 3 0 0 0 33 0 0 0 32 0 0 0 31"}));
}

// Once the loader holds the layouts, a page made again builds at once: it must still
// be built as that page, with its field, list and cool-down line.
TEST_F(ChatPages, APageMadeAgainOverTheLayoutTheLoaderHoldsIsBuiltWhole) {
    push(1100, membership(7));
    open(21);
    ASSERT_TRUE(built(views->chatPanel()));
    open(1130);
    ASSERT_TRUE(built(views->chatHelp()));
    open(1131);
    ASSERT_TRUE(built(views->chatApply()));
    // These pages are made directly, after the first three have brought the layouts in. A skin
    // alone would not prove that the page's own part of the building ran, so the field, lists and
    // cool-down line are checked one by one.
    auto panel = std::make_shared<chat::ChatPanel>();
    auto help = std::make_shared<chat::ChatHelpView>();
    auto apply = std::make_shared<chat::ChatApplyView>();
    ASSERT_TRUE(built(panel) && built(help) && built(apply));
    EXPECT_TRUE(panel->input().input());
    EXPECT_TRUE(panel->list());
    EXPECT_TRUE(help->list());
    EXPECT_TRUE(help->timeLine());
    EXPECT_TRUE(apply->list());
    // The test made these three pages itself, so it also disposes of them.
    panel->dispose();
    help->dispose();
    apply->dispose();
}

TEST_F(ChatPages, AnEmptyPhraseIsNeverPosted) {
    // An untouched field falls back to a phrase, and the only one in this table has no content.
    // The panel then leaves out 1136 and sends just the request for the lines.
    writeTable("random_chatWord.xml", R"(<item/>)");
    push(1100, membership(7));
    open(21);
    auto panel = views->chatPanel();
    ASSERT_TRUE(built(panel));
    frames();
    panel->sendTxt();
    EXPECT_EQ(frames(), (Strings{"1130:0"})) << "the panel still asks for the lines";
}

}  // namespace
}  // namespace guildtest
