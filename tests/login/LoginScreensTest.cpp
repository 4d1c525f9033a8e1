// The login screens after the channel login, over built layouts: the server
// choice, the starting-hero screen's role creation (its bytes on the wire and
// its single request), the text correction of the name field, the notices and
// the account entry.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/common/Consts/ColorTxt.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/Login/model/RadomNameMgr.h"
#include "login/GameBase/Login/view/CreateRole.h"
#include "login/GameBase/Login/view/EnterNoticeList.h"
#include "login/GameBase/Login/view/EnterNoticePanel.h"
#include "login/GameBase/Login/view/EnterPanel.h"
#include "login/GameBase/Login/view/LoginPanel.h"
#include "login/GameBase/Login/view/SelectRole.h"
#include "login/GameBase/Login/view/SelectRole5.h"
#include "login/GameBase/Login/view/SelectRolePic.h"
#include "login/GameBase/Login/view/SelectRolePicList.h"
#include "login/GameBase/Login/view/SelectServerPanel.h"
#include "login/GameBase/Login/view/ServerGridList.h"
#include "login/GameBase/Login/view/WebBroadCast.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "net/Socket/loginCmd/CCMD102.h"
#include "net/Socket/loginCmd/SCMD102.h"
#include "platform/runtime/lang/JSON.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/GameFolders.h"
#include "tests/support/LogLines.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/ServerSession.h"
#include "tests/support/TempDir.h"
#include "tests/ui/support/UiFixture.h"
#include "textinput/controls/TextInput.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/Module/sysTips/tips/SysNotic1.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/TextScrollPanel.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace view = GameBase::Login::view;
using Config::AccountInfo;
using GameBase::Login::model::LoginProxy;

namespace {

// Wraps the components in one root sprite and compresses the text, the form in which the tests
// hand a layout to initView(). The pieces are joined as they are, so names and inner parts must
// already be well-formed XML.
runtime::ByteArray layout(const std::string& components) {
    std::string text =
        R"(<view textureAtlsName="ui"><component type="Sprite" name="root">)" + components + "</component></view>";
    runtime::ByteArray bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    bytes.compress();
    return bytes;
}

// The field starts with the text "x", so finding anything else in it later shows that the screen
// wrote there.
std::string label(const std::string& name, int x = 0, int y = 0) {
    return R"(<component type="Label" name=")" + name + R"(" text="x" width="200" height="40" x=")" +
           std::to_string(x) + R"(" y=")" + std::to_string(y) + R"(" size="12" visible="true"/>)";
}
std::string picture(const std::string& name) {
    return R"(<component type="BitmapEx" name=")" + name +
           R"(" texture="CanvasSkin" width="30" height="30" scaleX="1" scaleY="1" visible="true"/>)";
}
std::string button(const std::string& name) {
    return R"(<component type="Button" name=")" + name +
           R"(" styleName="ButtonPlain" width="50" height="50" scaleX="1" scaleY="1" visible="true" text="b"/>)";
}
// Whatever is passed as inner becomes the sprite's children, which lets several slots repeat the
// same child names without clashing.
std::string sprite(const std::string& name, const std::string& inner = "") {
    return R"(<component type="Sprite" name=")" + name + R"(">)" + inner + "</component>";
}

// The text of the first field named `name` at or below `root`.
std::string textIn(engine::display::DisplayObject* root, const std::string& name) {
    // No root and no match both give "", so a caller cannot tell a missing field from an empty
    // one.
    if (!root) return "";
    if (auto* field = dynamic_cast<engine::text::TextField*>(root); field && field->name() == name)
        return field->text();
    auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(root);
    // Searches depth first and stops at the first text that is not empty. A matching field that is
    // empty does not end the search: it goes on with the next sibling. When root is no container
    // the loop does not run at all.
    for (int32_t i = 0; container && i < container->numChildren(); ++i)
        if (auto text = textIn(container->getChildAt(i), name); !text.empty()) return text;
    return "";
}

// Makes initView() callable from a test whatever access V gives it, so a screen can be built from
// a layout written in the test instead of waiting for its own to load.
template <class V>
class Built : public V {
public:
    using V::initView;
};

// Prepares what the screens share: game folders, texts, the stage, the captured log and the
// account fields. Much of that is static, so set-up gives it known values and tear-down drops the
// singletons again. A test that changes further static state has to restore it by itself.
class LoginScreens : public testui::UiFixture {
protected:
    void SetUp() override {
        testsupport::enterGameFolders(bundle, user);
        // Messages are given as "T" and their number, so an expected notice such as "T1118|soon"
        // names the text that was looked up. Labels built from several parts get readable words
        // instead.
        texts = std::make_unique<testsupport::ScopedTexts>(
            std::initializer_list<std::pair<int32_t, std::string>>{{1116, "T1116"},
                                                                   {1117, "T1117"},
                                                                   {1118, "T1118"},
                                                                   {1105, "T1105"},
                                                                   {1108, "T1108"},
                                                                   {1121, "smooth"},
                                                                   {1124, "unknown"},
                                                                   {1110, "T1110"},
                                                                   {1111, "T1111"},
                                                                   {1112, "T1112"},
                                                                   {1109, "T1109"},
                                                                   {1113, "Server: "}});
        startUi();
        // The skip only leaves this function. A derived SetUp goes on unless it checks
        // IsSkipped(), and TearDown runs in any case, so it has to cope with the lines below never
        // having run.
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no engine context";
        using GameBase::Log::controller::Log;
        Log::EnableLog = true;
        testsupport::logLinesTo(logLines);
        // These are static and would otherwise keep what an earlier test left. The address gets
        // values that no tested server list ends up applying, so a later change shows.
        AccountInfo::serverId = 0;
        AccountInfo::nickName.clear();
        AccountInfo::userName.clear();
        AccountInfo::passWord.clear();
        Config::ConfigManager::ip = "10.0.0.1";
        Config::ConfigManager::port = 1;
    }
    void TearDown() override {
        // The singletons go first, while the stage and the texts they may have used are still
        // there. The base tear-down, the texts and the folders follow in the reverse order of
        // set-up.
        Module::sysTips::tips::SysNotic1::resetInstance();
        GameBase::Login::model::RadomNameMgr::resetInstance();
        LoginProxy::resetInstance();
        GameBase::Login::controller::LoginController::resetInstance();
        // The log writes into logLines, a member of this fixture, so it must let go of it before
        // the fixture is destroyed.
        testsupport::quietLog();
        Config::ConfigManager::ip.reset();
        Config::ConfigManager::port = 0;
        testui::UiFixture::TearDown();
        texts.reset();
        testsupport::leaveGameFolders();
    }
    // Writes a configuration table into the temporary bundle folder. It has to be there before a
    // screen or a name manager reads it, so tests call this ahead of building anything.
    void table(const std::string& name, const std::string& rows) {
        bundle.write("Assets/Config/LoadJIT/" + name, "<data>" + rows + "</data>");
    }
    bool logged(const std::string& piece) const {
        for (const auto& l : logLines)
            if (l.find(piece) != std::string::npos) return true;
        return false;
    }

    // Declared ahead of the other members, so the folders are destroyed after them.
    testsupport::TempDir bundle, user;
    std::unique_ptr<testsupport::ScopedTexts> texts;
    std::vector<std::string> logLines;
    // What the notice panel was last asked to show, "" when nothing was.
    static std::string notice() {
        // The panel is a singleton and keeps its last texts, so a loop over cases has to call
        // resetInstance() first or it would read the notice of the case before. The two parts are
        // joined by a bar: the game's text, then the server's own message.
        auto panel = Module::sysTips::tips::SysNotic1::getInstance();
        return panel->firstText().empty() ? "" : panel->firstText() + "|" + panel->secondText();
    }
};

TEST_F(LoginScreens, ServerChoiceListsHighestFirstAndRefusesBlockedServers) {
    LoginProxy::instance()->setServerListConfig(runtime::JSON::parse(R"([
        {"id": 3, "name": "Three", "ip": "10.0.0.3", "port": 3003, "status": "", "online_state": 0},
        {"id": 12, "name": "Twelve", "ip": "10.0.0.12", "port": 3012, "status": "new", "op_message": "soon"},
        {"id": 7, "name": "Seven", "ip": "10.0.0.7", "port": 3007, "status": "maintaining", "op_message": "fixing"}])"));
    // Has to be set before initView(), because the panel looks up the account's server and applies
    // its address while it is being built.
    AccountInfo::serverId = 3;
    auto panel = std::make_shared<Built<view::SelectServerPanel>>();
    stage().addChild(panel);
    panel->initView(
        layout(label(view::SelectServerPanel::LAST_CAPTION) + label(view::SelectServerPanel::ALL_CAPTION) +
               sprite(view::SelectServerPanel::GRID_PLACE) +
               sprite(view::SelectServerPanel::LAST_ITEM,
                      label(view::SelectServerPanel::NAME_LABEL) + label(view::SelectServerPanel::STATE_LABEL))));
    ASSERT_NE(panel->grid(), nullptr);
    std::vector<int32_t> ids;
    for (const auto& r : panel->grid()->data()->toArray()) ids.push_back(r.get("id").toInt());
    EXPECT_EQ(ids, (std::vector<int32_t>{12, 7, 3}));
    EXPECT_EQ(Config::ConfigManager::port, 3003);  // the account's server applied when built
    EXPECT_EQ(panel->lastLoginServerObj().get("id").toInt(), 3);

    struct Case {
        int32_t id;
        std::string notice;
        int32_t serverId, port;
    };
    // Servers 12 and 7 are blocked, so the account must stay on server 3 with port 3003. Server 3
    // is open but was applied already, so its numbers look the same and the empty notice is what
    // tells it apart.
    for (const Case& c :
         std::vector<Case>{{12, "T1118|soon", 3, 3003}, {7, "T1116|fixing", 3, 3003}, {3, "", 3, 3003}}) {
        Module::sysTips::tips::SysNotic1::resetInstance();
        // Added again for each case, since the choice before took the panel off the stage.
        stage().addChild(panel);
        // The record travels in the event's data, so the handler is driven just as by a row being
        // chosen, without touching the grid's own display. The event lives on the stack and is
        // valid only during the call.
        engine::events::Event select(engine::events::Event::SELECT, false, LoginProxy::instance()->getServer(c.id));
        panel->grid()->onSelectHandler(&select);
        EXPECT_EQ(notice(), c.notice) << c.id;
        EXPECT_EQ(AccountInfo::serverId, c.serverId) << c.id;  // a blocked server writes nothing
        EXPECT_EQ(Config::ConfigManager::port, c.port) << c.id;
        EXPECT_EQ(panel->parent(), nullptr) << c.id;  // every choice closes the panel
    }
    stage().addChild(panel);
    // The same choice without the grid. The loop compared ports only, so the host is checked here.
    panel->setSelect(LoginProxy::instance()->getServer(3));
    EXPECT_EQ(*Config::ConfigManager::ip, "10.0.0.3");
    panel->dispose();
}

class StartingHero : public LoginScreens {
protected:
    void SetUp() override {
        LoginScreens::SetUp();
        // A skip in the base set-up returns only from there. Without this line the tables and the
        // account would be prepared for a test that is not going to run.
        if (IsSkipped()) return;
        // In each row cfg is 100 plus the id, so the hero at position 3 is 103. A test can
        // therefore tell from the number sent whether a position, an id or a cfg was used. Only
        // the third row has a second description.
        table("login_select_role.xml", R"(<r id="1" cfg="101" name="A"/><r id="2" cfg="102" name="B"/>)"
                                       R"(<r id="3" cfg="103" name="C" des2="third"/><r id="4" cfg="104" name="D"/>)"
                                       R"(<r id="5" cfg="105" name="E"/>)");
        // The male name contains a blank, yet the screen is expected to show "HeroAce", so blanks
        // must be taken out of generated names as well as typed ones.
        table("radomname.xml", R"(<r id="1" male="Hero Ace" female="Ivy"/>)");
        table("randname.xml", "");
        // The server and the channel set here come back in the expected frame, as 0x000C and
        // 0x0007.
        AccountInfo::serverId = 12;
        GameBase::platform::PlatformSDK::PLATFORM_NAME = 7;
    }
    // The slots are numbered from 1, not 0, and hold the same child names, so a child can be found
    // only within its own slot.
    std::string slots(int count) {
        std::string out;
        for (int i = 1; i <= count; ++i)
            out += sprite("_merc" + std::to_string(i), picture("_N_gou") + picture("_N_canvas_choose") +
                                                           picture("_N_pic") + picture("_N_bitmap_namebg") +
                                                           label("_N_label_name") + label("_N_label_cardes"));
        return out;
    }
    // The layout of a whole hero screen. The count must suit the class under test: the tests pass
    // 5 for SelectRole5 and 3 for SelectRole. The list place is included for both.
    std::string screen(int count) {
        return slots(count) + label("_N_name") + label("_N_jsjs") + sprite("_N_tips") + label("_N_jscontent") +
               label("_N_cardescribe") + label(view::SelectRoleView::NAME_PLACE, 100, 500) +
               picture(view::SelectRoleView::RANDOM_BUTTON) + button(view::SelectRoleView::START_BUTTON) +
               picture("_N_bgpic") + picture(view::SelectRole5::LIST_PLACE);
    }
    // Made for every test of the fixture but connected only by those that send, so the others run
    // the screens without a connection.
    testsupport::ServerSession session;
};

// The frame of role creation 102: server 12, name "HeroAce", sex 1, invitation
// left blank, empty device fields, channel 7, hero 103.
const std::vector<uint8_t> kCreateRoleFrame = {
    0x00, 0x23, 0x00, 0x66,                                // length, id 102
    0x00, 0x0C,                                            // server 12
    0x00, 0x07, 'H',  'e',  'r',  'o',  'A',  'c',  'e',   // name
    0x01,                                                  // sex
    0x00, 0x01, ' ',                                       // invitation: unset goes as one blank
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // seven empty device texts
    0x00, 0x00, 0x00, 0x00, 0x00,                          //
    0x00, 0x07,                                            // channel
    0x00, 0x67,                                            // hero 103
};

TEST_F(StartingHero, ScriptedHeroAndNameGoOutOnceAsRoleCreation) {
    ASSERT_TRUE(session.connect());
    // Name: the whole-name path, row 0, male; hero: position 3; sex: 37 is odd.
    testsupport::ScriptedRandom random({0.0, 0.0, 0.0, 0.5, 0.37});
    auto screen = std::make_shared<Built<view::SelectRole5>>();
    stage().addChild(screen);
    // The scripted numbers are drawn while the screen is built, so the script has to exist before
    // this call, and a change in the order of the draws changes the name and the hero.
    screen->initView(layout(this->screen(5)));
    ASSERT_NE(screen->playerName(), nullptr);
    EXPECT_EQ(screen->playerName()->text(), "HeroAce");
    // 0.5 lands on the middle of the five cards. The proxy must hold that hero's cfg, 103, while
    // the list counts in positions and reports 3.
    EXPECT_EQ(LoginProxy::instance()->_selectRole, 103);
    EXPECT_EQ(screen->centerIndex(), 3);
    EXPECT_TRUE(screen->startEnabled());
    ASSERT_NE(screen->picList(), nullptr);
    EXPECT_TRUE(screen->picList()->scrollHelp()->isLock);  // cards move only by choosing

    screen->onStartGame();
    screen->onStartGame();  // while the request is out: nothing
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return !session.peer().received().empty(); }));
    // Gives a second frame the chance to go out before the count is taken. Without this a doubled
    // request could be missed.
    runtime::EventLoop::instance().runPending();
    ASSERT_EQ(session.peer().receivedIds(), std::vector<uint16_t>{102});
    // The length 0x23 is 35 and leaves out its own two bytes: id 2, server 2, name 2 + 7, sex 1,
    // invitation 2 + 1, seven device texts of 2 each, channel 2 and hero 2.
    EXPECT_EQ(session.peer().received()[0].frame, kCreateRoleFrame);
    // The role creation also marks this login as the first one.
    EXPECT_TRUE(GameBase::Login::controller::LoginController::GetInstance().isFirstLogin);
    EXPECT_EQ(AccountInfo::sex, 1);

    // State 1 is a refusal. Any further start does nothing until an answer has come, so the
    // refusal must end the waiting or the player would be stuck on this screen.
    auto refused = std::make_shared<Socket::loginCmd::SCMD102>();
    refused->a_state = common::BaseData::Int8(1);
    session.peer().send(102, refused);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return !screen->sender().waiting(); }));
    // Starting again draws the sex anew, so the script needs one more value. The name and the hero
    // are kept from before.
    random.push({0.2});
    screen->onStartGame();  // answered: the player may try again
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return session.peer().received().size() == 2; }));
    screen->removeFromStage();
}

// Both description lines are lifted alike from their fields, the coloured one
// too (it replaces its field, which stays behind empty).
TEST_F(StartingHero, TheHerosTwoDescriptionLinesAreLiftedAlike) {
    testsupport::ScriptedRandom random({0.0, 0.0, 0.0, 0.5, 0.37});
    auto screen = std::make_shared<Built<view::SelectRole5>>();
    stage().addChild(screen);
    std::string layoutText = this->screen(5);
    // The two lines get different heights, so a description placed from the other one's field
    // would show.
    for (const auto& [name, y] : {std::pair{"_N_jscontent", 760}, {"_N_cardescribe", 790}}) {
        const std::string plain = label(name), placed = label(name, 80, y);
        // label(name) has to give exactly the text that screen() used. If screen() ever places
        // these two labels itself, find() gives npos and replace() throws std::out_of_range.
        layoutText.replace(layoutText.find(plain), plain.size(), placed);
    }
    screen->initView(layout(layoutText));
    ASSERT_NE(screen->description(), nullptr);
    ASSERT_NE(screen->description2(), nullptr);
    // Each line keeps its own field's height less the same lift, so the distance between them
    // stays 790 - 760 = 30.
    EXPECT_EQ(screen->description()->y(), 760 - view::SelectRoleView::DESCRIPTION_LIFT);
    EXPECT_EQ(screen->description2()->y(), 790 - view::SelectRoleView::DESCRIPTION_LIFT);
    screen->removeFromStage();
}

TEST_F(StartingHero, EmptyNameAlertsAndSendsNothing) {
    ASSERT_TRUE(session.connect());
    testsupport::ScriptedRandom random({0.0, 0.0, 0.0, 0.0});
    auto screen = std::make_shared<Built<view::SelectRole>>();
    stage().addChild(screen);
    screen->initView(layout(this->screen(3)));
    ASSERT_NE(screen->playerName(), nullptr);
    // Blanks and tabs alone count as no name.
    screen->playerName()->setText(" \t ");
    screen->onStartGame();
    // Not waiting means that no request was begun, so the player can correct the name and start at
    // once.
    EXPECT_FALSE(screen->sender().waiting());
    // Lets anything already queued go out first, so that an empty list really means nothing was
    // sent.
    runtime::EventLoop::instance().runPending();
    EXPECT_TRUE(session.peer().received().empty());
    screen->removeFromStage();
}

TEST_F(StartingHero, NameFieldKeepsOnlyNewlyComposedText) {
    testsupport::ScriptedRandom random({0.0, 0.0, 0.0, 0.0});
    auto screen = std::make_shared<Built<view::SelectRole>>();
    stage().addChild(screen);
    screen->initView(layout(this->screen(3)));
    auto* field = screen->playerName();
    ASSERT_NE(field, nullptr);
    struct Case {
        const char* before;
        const char* typed;
        const char* after;
    };
    // Starting from "ab", the text "ababc" holds the old text twice in a row, so the leading copy
    // is dropped and "abc" stays. "abc" has it once, and "xyzab" has it only at the end, so both
    // are left alone.
    for (const Case& c : std::vector<Case>{{"ab", "ababc", "abc"}, {"ab", "abc", "abc"}, {"ab", "xyzab", "xyzab"}}) {
        field->setText(c.before);
        screen->OnTextChg();      // settles the length
        // The handler is not called by hand this time: the field's own change event has to lead to
        // the correction.
        field->setText(c.typed);  // one change event
        EXPECT_EQ(field->text(), c.after) << c.typed;
    }
    screen->removeFromStage();
}

TEST_F(StartingHero, RoleFormSendsTheTypedInvitationUnlessItIsThePlaceholder) {
    ASSERT_TRUE(session.connect());
    struct Case {
        std::string startText, noCodeText, typed, sent;
    };
    // The field opens with the start text and is sent as it stands, unless it equals the text that
    // means no code. In the first case the two are equal and nothing is sent. In the second
    // "Code?" differs from "none" and goes out like typed text.
    const std::vector<Case> cases = {
        {"Code?", "Code?", "", ""},      // untouched, and the placeholder means no code
        {"Code?", "none", "", "Code?"},  // untouched, placeholder sent as typed
        {"Code?", "none", "AB12", "AB12"},
    };
    for (const Case& c : cases) {
        // Has to come before initView(), which fills the invitation field from these texts. The
        // scope ends with each case, so no case sees the texts of another.
        testsupport::ScopedTexts local(
            {{view::CreateRole::INVITE_START_TEXT, c.startText}, {view::CreateRole::NO_INVITE_TEXT, c.noCodeText}});
        // One value fewer than for the hero screen's start, because this form has no hero to draw.
        testsupport::ScriptedRandom random({0.0, 0.0, 0.0, 0.5});
        auto form = std::make_shared<Built<view::CreateRole>>();
        stage().addChild(form);
        form->initView(layout(label(view::CreateRole::NAME_PLACE) + label(view::CreateRole::INVITE_PLACE) +
                              picture(view::CreateRole::RANDOM_BUTTON) + button(view::CreateRole::START_BUTTON)));
        ASSERT_NE(form->inviteTxt(), nullptr);
        EXPECT_EQ(form->playerName()->maxChars(), 8);
        EXPECT_EQ(form->inviteTxt()->maxChars(), 6);
        // A leading ^ bars the characters after it, so a blank cannot be typed into the
        // invitation.
        EXPECT_EQ(form->inviteTxt()->restrict(), "^ ");
        // An empty entry means the player left the field alone, not that he cleared it.
        if (!c.typed.empty()) form->inviteTxt()->setText(c.typed);
        form->playerName()->setText("Ro sa");
        // The session is shared by all cases. Without clearing, the wait below would end at once
        // and element 0 would still be the request of an earlier case.
        session.peer().clearReceived();
        form->onStartGame();
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return !session.peer().received().empty(); })) << c.typed;
        // The peer hands over the decoded message, so the fields are compared by name here, while
        // the exact bytes are checked in the hero screen's test.
        auto request = std::dynamic_pointer_cast<Socket::loginCmd::CCMD102>(session.peer().received()[0].message);
        ASSERT_TRUE(request);
        // "Ro sa" was typed, so the blank is taken out before sending.
        EXPECT_EQ(*request->b_userName, "Rosa");
        EXPECT_EQ(*request->d_invite, c.sent) << c.startText << " " << c.noCodeText;
        EXPECT_EQ(request->m_role_cfg->value, 0);  // no hero chosen on this form
        form->removeFromStage();
    }
}

TEST_F(LoginScreens, EnteringABlockedServerExplainsItInTheNoticePanelAndConnectsNowhere) {
    LoginProxy::instance()->setServerListConfig(runtime::JSON::parse(R"([
        {"id": 1, "ip": "10.0.0.1", "port": 1, "status": "maintaining", "op_message": "fixing"},
        {"id": 2, "ip": "10.0.0.2", "port": 2, "status": "down", "op_message": "gone"},
        {"id": 3, "ip": "10.0.0.3", "port": 3, "status": "new", "op_message": "soon"}])"));
    // Never added to the stage and never given a layout: the check for blocked servers has to work
    // without any of the panel's fields.
    view::LoginPanel panel;
    struct Case {
        int32_t serverId;
        std::string notice;
    };
    // Each blocked state has its own text, and the server's op_message follows it. These numbers
    // differ from those of the server choice, which uses T1116 for "maintaining" and T1118 for
    // "new".
    for (const Case& c : std::vector<Case>{{1, "T1110|fixing"}, {2, "T1111|gone"}, {3, "T1112|soon"}}) {
        Module::sysTips::tips::SysNotic1::resetInstance();
        // A marker: if a blocked server's address were applied, it would overwrite this word. The
        // account's server is set directly, as if it had been chosen earlier.
        Config::ConfigManager::ip = "unchanged";
        AccountInfo::serverId = c.serverId;
        panel.enter();
        EXPECT_EQ(notice(), c.notice) << c.serverId;
        EXPECT_EQ(*Config::ConfigManager::ip, "unchanged") << c.serverId;
    }
}

// The enter button works from the moment the panel shows: before the server list
// is known it is refused with an alert on the stage, and once the list comes it acts
// on the server the list names.
TEST_F(LoginScreens, EnterBeforeTheServerListIsKnownIsRefusedVisiblyThenTaken) {
    using common::uiComponents::Alert;
    // Alerts go to the tips layer of the stage.
    StageManager::StageProxy::setGStage(&stage());
    // The layer is static and made by hand here. It has to be on the stage itself, or the alert
    // could not be seen and its stage() would be null below.
    GameBase::LayerMgr::LayerMgr::TipsLayer = std::make_shared<engine::display::Sprite>();
    stage().addChild(GameBase::LayerMgr::LayerMgr::TipsLayer);
    // Opens up the members this test needs. Built is not enough here, as it gives access to
    // initView() only.
    struct OpenPanel : view::LoginPanel {
        using LoginPanel::initView;
        using LoginPanel::t;
    };
    auto panel = std::make_shared<OpenPanel>();
    stage().addChild(panel);
    panel->initView(layout(label(view::LoginPanel::NAME_LABEL) + label(view::LoginPanel::STATE_LABEL, 200) +
                           label("_N_label_djxftext", 0, 40) + button("_N_btn_playername") + picture("_N_icon_logo") +
                           button(view::LoginPanel::SELECT_BUTTON) + button(view::LoginPanel::LOGIN_BUTTON)));
    Config::ConfigManager::ip = "unchanged";
    // No list has come yet, so there is no server to act on: one alert appears, the address stays
    // untouched and the panel remains visible for another try.
    panel->enter();
    ASSERT_EQ(Alert::openAlerts().size(), 1u);
    EXPECT_EQ(Alert::openAlerts()[0]->text(), "T1109");
    EXPECT_TRUE(Alert::openAlerts()[0]->stage());
    EXPECT_EQ(*Config::ConfigManager::ip, "unchanged");
    EXPECT_TRUE(panel->visible());
    // Clears the alert from the first try, so that the check for no open alerts further down
    // speaks for the second try alone.
    Alert::resetStatics();

    LoginProxy::instance()->setServerListConfig(runtime::JSON::parse(
        R"([{"id": 4, "name": "Dawnkeep", "ip": "10.0.0.4", "port": 4, "status": "maintaining", "op_message": "fixing"}])"));
    common::Events::GameDispatcher::sendNotify("Event_Server_List_Change");
    // The account had server 0, which means none was chosen, so the panel takes over the server in
    // the list: 0 becomes 4.
    EXPECT_EQ(AccountInfo::serverId, 4);
    // Text 1113, "Server: ", followed by the name from the list.
    EXPECT_EQ(panel->t(view::LoginPanel::NAME_LABEL)->text(), "Server: Dawnkeep");
    panel->enter();
    // The same call now gets past the missing list and stops at the server's state instead, so the
    // answer comes in the notice panel and not as an alert.
    EXPECT_TRUE(Alert::openAlerts().empty());
    EXPECT_EQ(notice(), "T1110|fixing");
    panel->removeFromStage();
    // The layer and the stage pointer are static and would outlive this test, so they are taken
    // back before the fixture removes the stage.
    GameBase::LayerMgr::LayerMgr::TipsLayer->removeFromParent();
    GameBase::LayerMgr::LayerMgr::TipsLayer.reset();
    StageManager::StageProxy::setGStage(nullptr);
}

// The notice window's list and content layouts, as small templates.
void addNoticeTemplates() {
    using GameBase::WindowMgr::view::ModuleBaseView;
    // The panel finds its two layouts under these names, so the templates must be registered
    // before initListView() and initContentView() are called.
    ModuleBaseView::addClassObj(view::EnterNoticePanel::LIST_TEMPLATE,
                                runtime::XML::parse(R"(<view name="login_enterNoticeList" textureAtlsName="ui">)" +
                                                    button("_btnConfirm") + "</view>"));
    ModuleBaseView::addClassObj(
        view::EnterNoticePanel::CONTENT_TEMPLATE,
        runtime::XML::parse(R"(<view name="login_enterNoticeContent" textureAtlsName="ui">)" +
                            sprite("content", button("_btnHide") + label("_txtTitle") + label("_txtContent")) +
                            "</view>"));
}

TEST_F(LoginScreens, NoticeWindowListsInOrderAndOpensARow) {
    using GameBase::WindowMgr::view::ModuleBaseView;
    addNoticeTemplates();
    auto panel = std::make_shared<view::EnterNoticePanel>();
    panel->setStyle(2);
    panel->initListView();
    panel->initContentView();
    ASSERT_NE(panel->itemList(), nullptr);  // an empty list before any notice
    EXPECT_TRUE(panel->itemList()->data()->toArray().empty());
    // The notices come as an object keyed by letters, which is accepted just like an array. The
    // keys play no part in the order.
    ASSERT_TRUE(LoginProxy::instance()->acceptNoticeText(
        R"({"a": {"id": 5, "is_top": 0, "title": "five"}, "b": {"id": 9, "is_top": 1, "title": "nine"},)"
        R"( "c": {"id": 2, "is_top": 0, "title": "two", "content": "body"}})"));
    // Fills the list from the proxy, so it has to follow the call that stored the notices.
    panel->enterGameNoticeChange();
    std::vector<std::string> titles;
    for (const auto& n : panel->itemList()->data()->toArray()) titles.push_back(n.get("title").toString());
    // "nine" is a top notice and leads despite its high id. The other two follow by rising id, 2
    // before 5.
    EXPECT_EQ(titles, (std::vector<std::string>{"nine", "two", "five"}));

    const std::string BODY = "body";
    // Index 1 counts in the sorted order, so this is "two" and not the second notice of the text
    // above.
    panel->onItemSelected(LoginProxy::instance()->enterGameNotice()[1]);
    EXPECT_FALSE(panel->listView()->visible());
    EXPECT_TRUE(panel->contentView()->visible());
    EXPECT_EQ(textIn(panel->contentView(), "_txtTitle"), "two");
    // No bitmap font here: the body shows in the layout's own field.
    EXPECT_EQ(textIn(panel->contentView(), "_txtContent"), BODY);
    // Just one of the two views is visible at a time, and going back swaps them again.
    panel->showListView();
    EXPECT_TRUE(panel->listView()->visible());
    EXPECT_FALSE(panel->contentView()->visible());
    EXPECT_EQ(panel->webOwner(), nullptr);  // this channel never makes a web view
    panel->dispose();
    // The queue is static, so it is emptied for the tests that follow.
    GameBase::WindowMgr::view::ModuleLoadQueue::reset();
}

// A row opened while the content view still loads opens once it has come:
// its title and body show, never an empty panel.
TEST_F(LoginScreens, ANoticeOpenedBeforeItsContentViewLoadedShowsOnceItCame) {
    using GameBase::WindowMgr::view::ModuleBaseView;
    addNoticeTemplates();
    ASSERT_TRUE(LoginProxy::instance()->acceptNoticeText(
        R"([{"id": 1, "is_top": 0, "title": "welcome", "content": "the body"}])"));
    auto panel = std::make_shared<view::EnterNoticePanel>();
    panel->setStyle(2);
    // Only the list is built. The content view is left out on purpose, to stand for one that is
    // still loading.
    panel->initListView();
    const std::string BODY = "the body";
    // The row cannot be shown yet, so the panel has to remember it. The list stays visible
    // meanwhile, as hiding it would leave the window empty.
    panel->onItemSelected(LoginProxy::instance()->enterGameNotice()[0]);
    EXPECT_TRUE(panel->listView()->visible()) << "nothing to show yet";
    // Building the content view also opens the remembered row, without a second choice by the
    // player.
    panel->initContentView();
    EXPECT_FALSE(panel->listView()->visible());
    ASSERT_NE(panel->contentView(), nullptr);
    EXPECT_TRUE(panel->contentView()->visible());
    EXPECT_EQ(textIn(panel->contentView(), "_txtTitle"), "welcome");
    // No bitmap font here: the body shows in the layout's own field.
    EXPECT_EQ(textIn(panel->contentView(), "_txtContent"), BODY);
    panel->dispose();
    GameBase::WindowMgr::view::ModuleLoadQueue::reset();
    LoginProxy::resetInstance();
}

// Runs without the fixture and needs no engine, so it turns the log on and drops the proxy by
// itself.
TEST(EnterGameNotices, SortedByTopThenIdAndMalformedTextChangesNothing) {
    testsupport::TempDir user;
    std::vector<std::string> lines;
    GameBase::Log::controller::Log::EnableLog = true;
    testsupport::logLinesTo(lines);
    auto proxy = LoginProxy::instance();
    // The last entry is a plain number and is skipped, while the three notices around it are still
    // accepted.
    ASSERT_TRUE(proxy->acceptNoticeText(
        R"([{"id": 5, "is_top": 0, "title": "a"}, {"id": 9, "is_top": 1}, {"id": 2, "is_top": 0}, 4])"));
    auto ids = [&proxy] {
        std::vector<int32_t> out;
        for (const auto& n : proxy->enterGameNotice()) out.push_back(n.get("id").toInt());
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<int32_t>{9, 2, 5}));
    // Text that does not parse, a single string and a single number. Each is refused with false,
    // leaves the notices held as they were and writes to the log.
    for (const char* bad : {"{not json", "\"text\"", "12"}) {
        // Emptied for each case, so that every refusal has to write its own line.
        lines.clear();
        EXPECT_FALSE(proxy->acceptNoticeText(bad)) << bad;
        EXPECT_EQ(ids(), (std::vector<int32_t>{9, 2, 5})) << bad;
        EXPECT_FALSE(lines.empty()) << bad;
    }
    LoginProxy::resetInstance();
    // The log still writes into the local lines, so it must be detached before they go out of
    // scope.
    testsupport::quietLog();
}

TEST(StartingHeroCard, StatsAtLevelOne) {
    // The fraction is cut off, not rounded: 100 + 2.5 = 102.5 gives 102, and 100 - 0.5 = 99.5
    // gives 99.
    EXPECT_EQ(view::SelectRolePic::levelOne(100, 2.5), 102);
    EXPECT_EQ(view::SelectRolePic::levelOne(100, -0.5), 99);
    EXPECT_EQ(view::SelectRolePic::levelOne(100, std::nan("")), 0);  // a factor the table lacks, as the runtime has it
}

TEST(NoticeWebView, LoadsOnlyWebAddresses) {
    view::WebBroadCast web;
    // An address that is not a web address is not loaded, but the browser is attached all the
    // same, so later calls count as shown already.
    web.show("file:///etc/passwd", runtime::Rectangle(1, 2, 3, 4), true);
    EXPECT_EQ(web.webBrowser().url, "");
    EXPECT_TRUE(web.webBrowser().attached);
    // With false, a call while the view is shown changes nothing, not even for an address that
    // would be accepted.
    web.show("HTTPS://example.org/n", runtime::Rectangle(1, 2, 3, 4), false);  // shown already
    EXPECT_EQ(web.webBrowser().url, "");
    // With true the address and the place are both taken anew. The scheme is accepted in capitals,
    // and the address is kept as written.
    web.show("HTTPS://example.org/n", runtime::Rectangle(5, 6, 7, 8), true);
    EXPECT_EQ(web.webBrowser().url, "HTTPS://example.org/n");
    EXPECT_EQ(web.webBrowser().viewPort.x, 5);
    // Destroying drops the browser as well as the shown state.
    web.destroy();
    EXPECT_FALSE(web.hasWebBrowser());
    EXPECT_FALSE(web.isShow());
}

TEST_F(LoginScreens, AccountEntryNeedsBothFieldsAndForgetsThePassword) {
    std::vector<std::string> warnings;
    // The listener writes into warnings by reference. As sub is declared later, it is destroyed
    // before the list.
    auto sub = common::Events::GameDispatcher::addNotify(
        common::Events::EffectMessage::FlutterWordEffect, runtime::Listener([&warnings](runtime::Event* e) {
            // The cast is unchecked, so whatever is sent under this event name has to be a
            // ParamEvent with a "txt" entry.
            warnings.push_back(static_cast<common::Events::ParamEvent*>(e)->param.get("txt").toString());
        }));
    auto panel = std::make_shared<Built<view::EnterPanel>>();
    stage().addChild(panel);
    // The two places are plain sprites in the layout. The panel itself puts the inputs there,
    // input1 for the account and input2 for the password.
    panel->initView(layout(sprite(view::EnterPanel::ACCOUNT_PLACE) + sprite(view::EnterPanel::PASSWORD_PLACE) +
                           button(view::EnterPanel::LOGIN_BUTTON) + button(view::EnterPanel::REGISTER_BUTTON)));
    ASSERT_NE(panel->input2(), nullptr);
    EXPECT_TRUE(panel->input2()->displayAsPassword());
    EXPECT_EQ(panel->input2()->maxChars(), view::EnterPanel::PASSWORD_MAX_CHARS);
    // The session is not connected by the test: only its listening port is used, so a connection
    // seen below must have been opened by the login.
    testsupport::ServerSession session;
    Config::ConfigManager::ip = "127.0.0.1";
    Config::ConfigManager::port = session.peer().port();
    panel->input1()->setText("tester");
    // The password is still empty, so the login is refused with a warning and the account name is
    // not stored either.
    panel->onLogin();
    EXPECT_EQ(warnings, std::vector<std::string>{"T1108"});
    EXPECT_EQ(AccountInfo::userName, "");

    panel->input2()->setText("secret");
    // With both fields filled the account is stored and the connection to the configured address
    // begins. It completes in the event loop, hence the wait.
    panel->onLogin();
    EXPECT_EQ(AccountInfo::userName, "tester");
    EXPECT_EQ(AccountInfo::passWord, "secret");
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return session.peer().clientConnected(); }));
    // Clears only the stored password, which is needed no longer than the login itself.
    GameBase::Login::controller::LoginController::forgetPassword();
    EXPECT_EQ(AccountInfo::passWord, "");
    panel->removeFromStage();
    // Taking the panel off the stage also gives up its inputs, so pointers taken from input1() or
    // input2() must not be kept past this.
    EXPECT_EQ(panel->input2(), nullptr);
}

}  // namespace
