// The settings page over the feature's own layouts: the switches and the bytes
// they write, logout, the member centre by channel, the home page's address,
// the log gesture with its debounce, the head pictures with pick and revert,
// and the rename check up to its request.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "display/display/Sprite.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchProcessor.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/settings/Module/setting/controller/SettingViewCtrl.h"
#include "features/settings/Module/setting/model/SettingDefine.h"
#include "features/settings/Module/setting/model/SettingManager.h"
#include "features/settings/Module/setting/view/ChangeNamePanel.h"
#include "features/settings/Module/setting/view/HeadList.h"
#include "features/settings/Module/setting/view/HeadSelectPanel.h"
#include "features/settings/Module/setting/view/OtherSetPanel.h"
#include "features/settings/Module/setting/view/SettingMainView.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "platform/runtime/net/navigateToURL.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/settings/support/SettingsEnv.h"
#include "tests/support/LoopWait.h"
#include "textinput/controls/TextInput.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using common::uiComponents::Alert;
using common::uiComponents::manager::TipsManager;
using GameBase::Main::view::map::ContentBtnType;
using Module::setting::model::SettingDefine;
using Module::setting::model::SettingManager;
using Module::setting::view::ChangeNamePanel;
using Module::setting::view::HeadSelectPanel;
using Module::setting::view::OtherSetPanel;
using Module::setting::view::SettingMainView;
using Module::YingLingNew::Start::model::YLStartManager;
using Bytes = std::vector<uint8_t>;

namespace {

// Hero kinds of the fixture and their head pictures.
constexpr int32_t KNIGHT = 101, MAGE = 201, SCOUT = 301;

// Runs the page against real record files, a recorded URL opener and the loopback peer. Tests set
// up account data and heroes first, then call open(), then tap controls by name and compare files,
// frames or alerts.
class SettingPage : public settingstest::SettingsEnv {
protected:
    void SetUp() override {
        SettingsEnv::SetUp();
        if (!ready()) return;
        writeLayouts();
        // The value is stored with quotation marks around the address, written as &quot; in the
        // XML. The home page test relies on them to check that they are removed.
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml",
                     R"(<sys><item id="80" value="&quot;https://velmora.example/home&quot;"/></sys>)");
        for (const char* table : {"sys_open.xml", "main_role_index.xml"})
            bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + table, "<root></root>");
        // Builds one row of the hero table. resId is the number of the head picture, so kinds 101,
        // 201 and 301 have pictures 1, 2 and 3.
        auto kind = [](int32_t id, int32_t resId) {
            return runtime::Value::object({{"id", id},
                                           {"name", "k" + std::to_string(id)},
                                           {"resId", resId},
                                           {"mainId", id},
                                           {"star", 1},
                                           {"initLv", 1},
                                           {"cost", 1}});
        };
        bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + YLStartManager::INIT_FILE,
                     amf3Table({kind(KNIGHT, 1), kind(MAGE, 2), kind(SCOUT, 3)}));
        ASSERT_TRUE(connect());
        // Drops what the peer got while connecting, so later checks see only frames caused by the
        // test.
        session().peer().clearReceived();
        // The 7 matches the number in the record file's name below, so the two must change
        // together.
        Config::AccountInfo::id = 7;
        Config::AccountInfo::headIcon = 1;
        // Every record file starts as the first head read leaves it, so tests count only their own 104s.
        writeData("settingData/7set.o", Bytes{0x0A, 0x0B, 0x01, 0x0D, 'h', 'e', 'a', 'd', 'I', 'd', 0x04, 0x01, 0x01});
        // Notes each address and reports success, so no browser is started. The replaced opener is
        // kept for TearDown.
        previousOpener = runtime::setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The log layer, the log flag and the platform number are static and changed by some tests.
    // They are put back here so that the order of the tests does not matter. A test may fail
    // before the page exists, hence the check on view.
    void TearDown() override {
        runtime::setUrlOpener(previousOpener);
        if (view) view->dispose();
        view.reset();
        GameBase::LayerMgr::LayerMgr::LogLayer.reset();
        GameBase::Log::controller::Log::EnableLog = true;
        GameBase::platform::PlatformSDK::PLATFORM_NAME = 7;
        SettingsEnv::TearDown();
    }

    // The page on the stage with its layout and the other-settings panel built, in use.
    SettingMainView& open() {
        view = std::make_shared<SettingMainView>();
        stage().addChild(view);
        // Both the page and its inner panel need their layouts, because named() can find a control
        // only after it has been built. The page is put to use after that.
        EXPECT_TRUE(until([&] { return view->skin() && view->otherSetPanel() && view->otherSetPanel()->skin(); }));
        view->OnGetFromPool();
        return *view;
    }
    engine::display::DisplayObject* named(const std::string& name) {
        return tour::HeadlessTap::findNamed(view.get(), name);
    }
    // Heroes are filed by mercId, so a second call with the same id replaces the first, while two
    // ids may share one kind.
    void own(Socket::MercId id, int32_t kind, int32_t level) {
        auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
        merc->mercId = id;
        merc->mercCfgId = kind;
        merc->mercLv = level;
        YLStartManager::getInstance()->baseMercDic()[id] = merc;
    }
    // The 104s the peer got since the last call, as head ids.
    std::vector<int32_t> headsSent() {
        // The condition is never true, so this runs the loop for the full 100 ms and gives late
        // frames time to arrive. That is what makes an empty result mean that nothing was sent.
        until([] { return false; }, 100);
        std::vector<int32_t> heads;
        // The id is two bytes, high byte first: 0 and 3 give 3.
        for (const auto& r : session().peer().received())
            if (r.id == 104) heads.push_back(r.body[0] << 8 | r.body[1]);
        session().peer().clearReceived();
        return heads;
    }
    static bool until(const std::function<bool()>& done, int ms = 10000) { return testsupport::runLoopUntil(done, ms); }
    // The open alert's text and buttons, then the named button tapped.
    std::string answerAlert(const std::string& button) {
        if (Alert::openAlerts().size() != 1) return "alerts: " + std::to_string(Alert::openAlerts().size());
        auto alert = Alert::openAlerts().front();
        // The text and button names are collected before the tap, since the tap may close the
        // alert. A result reads like "t354 YES NO". If no button has the given name, nothing is
        // tapped and the text is still returned.
        std::string shown = alert->text();
        std::shared_ptr<common::uiComponents::Scale9Button> pressed;
        for (const auto& b : alert->buttons()) {
            shown += " " + b->name();
            if (b->name() == button) pressed = b;
        }
        if (pressed) tap(pressed.get());
        return shown;
    }
    void fingers(const char* phase, int count) {
        // The fingers get ids from 0 up and stand 10 apart, so four of them lie at x 560 to 590.
        // The queued touches are handled together by the advance below.
        for (int i = 0; i < count; ++i) engine().touchProcessor()->enqueue(i, phase, 560 + 10 * i, 900);
        engine().touchProcessor()->advanceTime(0.05);
    }

    std::shared_ptr<SettingMainView> view;
    runtime::UrlOpener previousOpener;
    std::vector<std::string> opened;
};

TEST_F(SettingPage, EachSwitchWritesItsByteAndShowsItsTick) {
    // One byte for each of six switches, where 0x01 is on and 0xFF, which is -1 as a signed byte,
    // is off. The second starts off so that the test sees both states on opening.
    writeData(SettingDefine::SOPATH, Bytes{0x01, 0xFF, 0x01, 0x01, 0x01, 0x02});
    open();
    EXPECT_TRUE(named("_N_checkbox_si")->visible());
    EXPECT_FALSE(named("_N_checkbox_ei")->visible());  // a stored -1 shows the box alone
    // tapped is the control that gets the tap and tick the mark whose visibility is checked.
    // offset is the switch's place in the file, and byte is what must stand there afterwards.
    struct Case {
        const char* tapped;
        const char* tick;
        size_t offset;
        uint8_t byte;
        bool tickShown;
    };
    // Tapping a visible tick turns its switch off, and tapping the box under a hidden tick turns
    // it on. The rows run in order on the same file, so each starts from what the previous one
    // left.
    const Case cases[] = {
        {"_N_checkbox_si", "_N_checkbox_si", 0, 0xFF, false},
        {"_N_checkbox_so", "_N_checkbox_si", 0, 0x01, true},
        {"_N_checkbox_eo", "_N_checkbox_ei", 1, 0x01, true},
        {"_N_checkbox_ti", "_N_checkbox_ti", 2, 0xFF, false},
        {"_N_checkbox_gou4", "_N_checkbox_gou4", 3, 0xFF, false},
        {"_N_checkbox_kuang4", "_N_checkbox_gou4", 3, 0x01, true},
        {"_N_checkbox_gou5", "_N_checkbox_gou5", 4, 0xFF, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tapped);
        Bytes before = readData(SettingDefine::SOPATH);
        // The tick lies over the box: the tap goes to whichever is on top, so each is tapped directly.
        named(c.tick)->setVisible(true);
        // Where the box is the target, the tick above it is hidden first so that it cannot take
        // the tap.
        if (std::string(c.tapped) != c.tick) named(c.tick)->setVisible(false);
        tap(named(c.tapped));
        Bytes after = readData(SettingDefine::SOPATH);
        ASSERT_EQ(after.size(), 6u);
        // The earlier contents with one byte changed are what the file must now hold, so a switch
        // that also touched a neighbour's byte would fail. For "_N_checkbox_eo" the byte at index
        // 1 goes from 0xFF to 0x01 and the other five stay.
        before[c.offset] = c.byte;
        EXPECT_EQ(after, before);
        EXPECT_EQ(named(c.tick)->visible(), c.tickShown);
    }
    EXPECT_EQ(readData(SettingDefine::SOPATH)[5], 0x02);  // the hero hall's tab is not on the page
}

TEST_F(SettingPage, LogoutAsksFirstAndOnlyYesLogsOut) {
    std::vector<std::string> sdkLines;
    auto& sdk = GameBase::platform::PlatformSDK::getInstance();
    sdk.createSDK();
    sdk.setLogFunc([&](const std::string& line) { sdkLines.push_back(line); });
    open();
    // Counts the exact logout line among those the SDK logs, so 0 after NO and 1 after YES show
    // that the second answer alone logged out.
    auto loggedOut = [&] { return std::count(sdkLines.begin(), sdkLines.end(), std::string("quokkasdk:logout")); };
    tap(named("_N_btn_zxdl"));
    EXPECT_EQ(answerAlert("NO"), "t354 YES NO");
    EXPECT_EQ(loggedOut(), 0);
    tap(named("_N_btn_zxdl"));
    EXPECT_EQ(answerAlert("YES"), "t354 YES NO");
    EXPECT_EQ(loggedOut(), 1);
}

TEST_F(SettingPage, TheMemberCentreIsHiddenOnChannels59To65) {
    // Takes both ends of the range, its middle and the neighbours on either side: 58 and 66 show
    // the button, while 59, 62 and 65 hide it.
    for (int32_t channel : {58, 59, 62, 65, 66})
        EXPECT_EQ(OtherSetPanel::memberCenterShown(channel), channel < 59 || channel > 65) << channel;
    // Set before the page opens, so that the page is built for a channel inside the range. The
    // logout button is checked as well, to show that the panel itself is still there.
    GameBase::platform::PlatformSDK::PLATFORM_NAME = 60;
    open();
    EXPECT_FALSE(named("_N_btn_grzx")->visible());
    EXPECT_TRUE(named("_N_btn_zxdl")->visible());
}

TEST_F(SettingPage, TheHomePageOpensWithoutQuotesAndOnlyOverTheWeb) {
    open();
    tap(named("_N_btn_mainpage"));
    // The table holds the address in quotation marks, and the opener must receive it without them.
    EXPECT_EQ(opened, std::vector<std::string>{"https://velmora.example/home"});
    EXPECT_EQ(OtherSetPanel::homePageAddress(), "https://velmora.example/home");
    // Two of these have a scheme other than the web's. The third begins like a web address but has
    // spaces and further text after it, so a check on the prefix alone would not be enough.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://a.example/ x; rm -rf ~"})
        EXPECT_FALSE(runtime::isOpenableWebAddress(refused)) << refused;
}

TEST_F(SettingPage, FourMovingFingersToggleTheLogAndKeepTheFlag) {
    // Time moves only when the test advances it, so the gaps of 50 and 150 ms are exact however
    // slowly the test runs.
    runtime::ScopedManualClock clock(1000);
    GameBase::LayerMgr::LayerMgr::LogLayer = std::make_shared<engine::display::Sprite>();
    GameBase::LayerMgr::LayerMgr::LogLayer->setVisible(false);
    // The flag and the layer start in the same state, so that one toggle moves both the same way.
    GameBase::Log::controller::Log::EnableLog = false;
    open();
    ASSERT_TRUE(view->watchingStage());
    const std::string flag = "Log/LogFlag";
    auto& log = *GameBase::LayerMgr::LayerMgr::LogLayer;
    struct Step {
        double afterMs;  // from the fingers' landing to their move
        int fingers;
        bool logShown;
    };
    // The fingers come down (an examined touch), then move after the gap.
    const Step steps[] = {
        {150, 3, false},  // three fingers: nothing
        {150, 4, true},
        {50, 4, true},  // the move within 100 ms of the last examined touch
        {150, 4, false},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(i);
        // A full second between steps keeps the touches of one step from counting as recent for
        // the next.
        clock->advance(1000);
        fingers(engine::events::TouchPhase::BEGAN, s.fingers);
        clock->advance(s.afterMs);
        fingers(engine::events::TouchPhase::MOVED, s.fingers);
        fingers(engine::events::TouchPhase::ENDED, s.fingers);
        EXPECT_EQ(log.visible(), s.logShown);
        EXPECT_EQ(GameBase::Log::controller::Log::EnableLog, s.logShown);
        Bytes file = readData(flag);
        // The flag file is empty until the first toggle. It then holds one byte: 1 after the
        // second step, still 1 after the third, whose move came too soon, and 0 after the fourth.
        EXPECT_EQ(file, i == 0 ? Bytes{} : Bytes{static_cast<uint8_t>(s.logShown ? 1 : 0)});
    }
    // Going back to the pool must end the watching, or a page out of use would still react to the
    // gesture.
    view->OnPutIntoPool();
    EXPECT_FALSE(view->watchingStage());
}

TEST_F(SettingPage, HeadPicturesPickAndRevertSendTheirIds) {
    own(1, KNIGHT, 5);
    own(2, KNIGHT, 9);  // the same kind again adds nothing
    own(3, MAGE, 0);    // level 0 adds nothing
    own(4, SCOUT, 1);
    open();
    EXPECT_EQ(view->shownHead(), SettingMainView::headPath(1));
    // Discards any head id sent while opening, so the list checked at the end starts from here.
    headsSent();
    tap(named("_N_btn_ghtx"));
    ASSERT_TRUE(view->selectPanel());
    ASSERT_TRUE(until([&] { return view->selectPanel()->skin() != nullptr; }));
    EXPECT_EQ(view->mode(), SettingMainView::MODE_HEAD);
    EXPECT_EQ(view->btnStyle(), ContentBtnType::BTN_SURE);
    auto& panel = *view->selectPanel();
    // Of four heroes two pictures remain: number 1 for the knight kind, owned twice, and number 3
    // for the scout. The mage at level 0 is left out.
    ASSERT_EQ(panel.shownDatas().size(), 2u);
    EXPECT_EQ(panel.shownDatas()[0].get("texturePath").toString(), "Assets/ModelPic/Player/Head/1.png");
    EXPECT_EQ(panel.shownDatas()[1].get("resid").toInt(), 3);

    // Calls the selection handler directly with the second entry. The pick takes effect at once in
    // the account, the manager and the page.
    panel.onHeadSelectedHandler(panel.shownDatas()[1]);
    EXPECT_EQ(Config::AccountInfo::headIcon, 3);
    EXPECT_EQ(SettingManager::getInstance().headId(), 3);
    EXPECT_EQ(view->shownHead(), SettingMainView::headPath(3));
    tap(named("_N_btn_ghtx"));  // now the back button
    EXPECT_EQ(SettingManager::getInstance().headId(), 1);
    EXPECT_EQ(view->shownHead(), SettingMainView::headPath(1));
    tap(named("_N_btn_ghtx"));  // nothing picked since: nothing sent
    // The pick sent 3 and going back sent 1. The last tap found nothing to revert, so a third
    // entry here would mean a needless request.
    EXPECT_EQ(headsSent(), (std::vector<int32_t>{3, 1}));

    view->dispatchEventWith(SettingMainView::EXTEND_BTN_CLICK);
    EXPECT_EQ(view->mode(), SettingMainView::MODE_OTHER);
    EXPECT_EQ(view->btnStyle(), ContentBtnType::BTN_RETURN);
}

TEST_F(SettingPage, TheRenamePanelGivesTheHeadButtonBackItsChangeHeadRole) {
    own(1, KNIGHT, 5);
    own(4, SCOUT, 1);
    open();
    headsSent();
    auto headButtonText = [&] {
        auto* button = dynamic_cast<common::uiComponents::Scale9Button*>(named("_N_btn_ghtx"));
        return button ? button->text() : std::string("<none>");
    };
    tap(named("_N_btn_ghtx"));
    ASSERT_TRUE(until([&] { return view->selectPanel() && view->selectPanel()->skin() != nullptr; }));
    EXPECT_EQ(headButtonText(), Config::LanguageConfig::Get(SettingMainView::TEXT_HEAD_BACK));
    ASSERT_EQ(view->selectPanel()->shownDatas().size(), 2u);
    const runtime::Value picked = view->selectPanel()->shownDatas()[1];
    const int32_t pickedId = picked.get("resid").toInt();
    view->selectPanel()->onHeadSelectedHandler(picked);
    // Leaves the head panel for the rename panel with a picked head not yet reverted. The button
    // must lose its back role here, or the next tap would undo the pick.
    tap(named("_N_btn_ghnc"));
    EXPECT_EQ(view->mode(), SettingMainView::MODE_RENAME);
    EXPECT_EQ(headButtonText(), Config::LanguageConfig::Get(SettingMainView::TEXT_CHANGE_HEAD));
    // Tapped again, it opens the head panel and keeps the picked head: no revert goes out.
    tap(named("_N_btn_ghtx"));
    EXPECT_EQ(view->mode(), SettingMainView::MODE_HEAD);
    EXPECT_EQ(SettingManager::getInstance().headId(), pickedId);
    // A single entry proves that only the pick was sent. A revert would have added the old head,
    // 1, after it.
    EXPECT_EQ(headsSent(), (std::vector<int32_t>{pickedId}));
}

TEST_F(SettingPage, TheRenameChecksDiamondsAndTheNameBeforeItsRequest) {
    open();
    headsSent();
    tap(named("_N_btn_ghnc"));
    ASSERT_TRUE(view->changeNamePanel());
    ASSERT_TRUE(until([&] { return view->changeNamePanel()->skin() != nullptr; }));
    auto& panel = *view->changeNamePanel();
    ASSERT_TRUE(panel.nameInput());
    EXPECT_EQ(panel.nameInput()->maxChars(), 7);
    std::vector<std::string> contents;
    // The listener writes into contents, which is declared before it and so outlives the
    // subscription.
    auto charge = common::Events::GameDispatcher::addNotify(
        "evt_show_content_5",
        runtime::Listener([&](common::Events::ParamEvent* e) { contents.push_back(e->param.toString()); }));

    // 99 diamonds: the low-balance alert; its cancel opens nothing, its OK the diamond page.
    Config::AccountInfo::diamond = 99;
    panel.nameInput()->setText("Brenna");
    tap(named("_N_btn_yes"));
    // 99 is one short of the price of 100 that the spend tip shows below. The name is a valid one,
    // so the alert can come only from the balance.
    EXPECT_EQ(answerAlert("CANCEL"), "t1138 OK CANCEL");
    EXPECT_TRUE(contents.empty());
    tap(named("_N_btn_yes"));
    EXPECT_EQ(answerAlert("OK"), "t1138 OK CANCEL");
    // One entry after both answers shows that CANCEL opened nothing and OK opened page 46 once.
    EXPECT_EQ(contents, std::vector<std::string>{"46"});

    // 100 diamonds: white space only gives the empty-name alert.
    Config::AccountInfo::diamond = 100;
    // A space, a tab, an ideographic space (the three escaped bytes) and another space. Nothing is
    // left once they are taken out, so the name counts as empty although the field is not.
    panel.nameInput()->setText(" \t\xE3\x80\x80 ");
    tap(named("_N_btn_yes"));
    EXPECT_EQ(answerAlert("OK"), "t1105 OK");
    EXPECT_EQ(TipsManager::showing().kind, "");

    // A name: the spend tip, then the request once it is confirmed.
    tap(named("_N_canvas_chose"));
    EXPECT_TRUE(panel.noticeWordCanvas()->visible());
    panel.nameInput()->setText("Bren\xE3\x80\x80na ");
    tap(named("_N_btn_yes"));
    // The white space inside the name and at its end is gone before the name is kept, so the
    // request later carries the same six letters.
    EXPECT_EQ(panel.newNickName, "Brenna");
    ASSERT_EQ(TipsManager::showing().kind, Module::sysTips::tips::SaleTip::NAME);
    EXPECT_EQ(TipsManager::showing().content.get("type").toInt(), 3);
    EXPECT_EQ(TipsManager::showing().content.get("money").toInt(), 100);
    // Nothing may go out while the tip still waits for an answer.
    EXPECT_TRUE(session().peer().received().empty());
    // The tip's answers are handed to the panel directly. Cancel comes first, and the single frame
    // found afterwards shows that only the OK sent a request.
    panel.tipHide("cancelBtn");
    panel.tipHide(Module::sysTips::tips::SaleTip::OK_BUTTON);
    auto frames = sent(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].first, 114);
    // The length 6, the cleaned name and a last byte of 1, sent with the notice word showing after
    // the tap on "_N_canvas_chose".
    EXPECT_EQ(frames[0].second, (Bytes{0, 6, 'B', 'r', 'e', 'n', 'n', 'a', 1}));

    // The panel's close shows the other settings again.
    tap(named("_N_btn_no"));
    EXPECT_EQ(view->mode(), SettingMainView::MODE_OTHER);
}

// Needs no page or connection, because the function is static and works on the string alone.
TEST(RenameName, WhiteSpaceIsTakenOutAnywhere) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // The inputs are UTF-8, where C2 A0 is a no-break space and E3 80 80 an ideographic one. The
    // third input is split before "d" because that letter is a hex digit and would otherwise be
    // read as part of the \xA0 escape. FF can never occur in valid UTF-8: it stays, while the
    // space after it still goes.
    const Case cases[] = {
        {"Ann Lee", "AnnLee"},
        {"\xE3\x80\x80\xE5\xBC\xA0\xE3\x80\x80\xE4\xB8\x89", "\xE5\xBC\xA0\xE4\xB8\x89"},  // ideographic spaces
        {"a\tb\nc\xC2\xA0"
         "d",
         "abcd"},
        {"   ", ""},
        {"\xFF x", "\xFFx"},  // a malformed byte is kept as it is
    };
    for (const auto& c : cases) EXPECT_EQ(ChangeNamePanel::withoutWhiteSpace(c.typed), c.kept) << c.typed;
}

}  // namespace
