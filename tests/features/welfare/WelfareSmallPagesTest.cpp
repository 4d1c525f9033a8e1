// The award box pop-up, the stamina page and the code exchange page against
// the loopback peer: the boxes shown by kind and taken one by one or all at
// once, the stamina rows by VIP level with the hour texts and the claim with
// its ceiling question, and the codes sent by kind with their prompt checks
// and the entry fields taken off the screen while a tip shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "display/text/TextField.h"
#include "features/welfare/Module/Welfare/controller/WelfareController.h"
#include "features/welfare/Module/Welfare/controller/WelfareCtrl.h"
#include "features/welfare/Module/Welfare/module/DeviceClock.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/subView/DHView.h"
#include "features/welfare/Module/Welfare/subView/TLItem.h"
#include "features/welfare/Module/Welfare/subView/TLList.h"
#include "features/welfare/Module/Welfare/subView/TLView.h"
#include "features/welfare/Module/Welfare/vo/TLCfg.h"
#include "features/welfare/Module/welfareBox/WelfareBoxCtrl.h"
#include "features/welfare/Module/welfareBox/WelfareBoxItem.h"
#include "features/welfare/Module/welfareBox/WelfareBoxList.h"
#include "features/welfare/Module/welfareBox/WelfareBoxView.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "net/Socket/welfareCmd/SCMD4010.h"
#include "net/Socket/welfareCmd/SCMD4012.h"
#include "net/Socket/welfareCmd/SCMD4100.h"
#include "net/Socket/welfareCmd/SCMD4100Info.h"
#include "net/Socket/welfareCmd/SCMD4101.h"
#include "platform/runtime/net/navigateToURL.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/Backdrop.h"
#include "tests/features/welfare/support/WelfareEnv.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ServerSession.h"
#include "textinput/controls/TextInput.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

VELMORA_FEATURE_MODULE_DECLARATION(welfare)

using namespace welfaretest;
using common::Events::GameDispatcher;
using common::uiComponents::Alert;
using common::uiComponents::manager::TipsManager;
using Module::Welfare::controller::WelfareCtrl;
using Module::Welfare::module::WelfareManager;
using Module::welfareBox::WelfareBoxCtrl;
using Module::welfareBox::WelfareBoxItem;
using testsupport::runLoopUntil;
namespace sub = Module::Welfare::subView;
namespace msg = Socket::welfareCmd;
using Bytes = std::vector<uint8_t>;

namespace {

// Kind is narrowed to eight bits and cfg to sixteen, so a test value has to fit them, while id and
// num go in at full width. The id is what a take request later carries back: boxRecord(9, 1, 0,
// 50, "Mail") is 50 gold that is taken as box 9.
std::shared_ptr<msg::SCMD4100Info> boxRecord(int32_t id, int32_t kind, int32_t cfg, int32_t num,
                                             const std::string& from) {
    auto b = std::make_shared<msg::SCMD4100Info>();
    b->a_id = id;
    b->b_type = Socket::Int8(kind);
    b->c_cfgId = Socket::Int16(cfg);
    b->d_num = num;
    b->e_from = from;
    return b;
}

class SmallPages : public WelfareEnv {
protected:
    // The texts end or begin with a space where the page joins them to a number, so "Wood " and
    // 300 give "Wood 300". Ids 231 to 233 are the three results of TLView::timeText, and 194 to
    // 201 are the prompts and refusals of the code page.
    World world() const override {
        World w;
        w.css = testsupport::SAMPLE_LAYOUT_CSS;
        w.tipsLayer = Layer::OnStage;
        w.tips = {"WarnTip"};
        w.texts = {{150, "Gold "},
                   {153, "Wood "},
                   {194, "Card code"},
                   {195, "Any code"},
                   {196, "Type card"},
                   {197, "Type code"},
                   {198, "No card"},
                   {199, "Card needed"},
                   {200, "No code"},
                   {201, "Code needed"},
                   {228, "Take"},
                   {229, "Wait"},
                   {230, " stamina"},
                   {231, "Open now"},
                   {232, "From noon"},
                   {233, "Tomorrow"},
                   {1644, "Too much stamina"}};
        return w;
    }
    // The order matters: tables and layouts are written first, then the module is installed, the
    // session connected and the two controllers created. Their instances are not kept here;
    // fetching them makes sure they exist before a test sends its first frame or notification.
    void SetUp() override {
        WelfareEnv::SetUp();
        if (!ready()) return;
        // In this raw string the \n of row 38 stays a backslash and a letter, and the &quot; marks
        // become real quotes around the value. The code page has to strip the quotes and turn the
        // two characters into a line break. Rows 39 and 41 are the targets of the two links, one a
        // web address and one a script.
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml", R"xml(<sys>
  <item id="38" value="&quot;Card\nrules&quot;"/>
  <item id="39" value="&quot;https://velmora.example/card&quot;"/>
  <item id="40" value="Code rules"/>
  <item id="41" value="javascript:alert(1)"/>
</sys>)xml");
        // VIP level n: free stamina 10 + n, ceiling of the free stamina 100.
        std::string levels = "<root>";
        // Four rows, for levels 0 to 3. Level 2 gives 12 free stamina, the figure the claim cases
        // count with.
        for (int n = 0; n < 4; ++n)
            levels += "<item id=\"" + std::to_string(n) + "\" type3=\"" + std::to_string(10 + n) + "\" type6=\"100\"/>";
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + GameBase::vip::model::VipManager::TABLE,
                     levels + "</root>");
        // The values 10, 11 and 12 agree with the free stamina of VIP levels 0 to 2 above. The
        // stamina page test waits for exactly these three rows to be on stage.
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "tili_take.xml", R"(<root>
  <item id="1" lv="0" title="Level 0" des="Small" value="10" icon="1"/>
  <item id="2" lv="1" title="Level 1" des="More" value="11" icon="2"/>
  <item id="3" lv="2" title="Level 2" des="Most" value="12" icon="3"/>
</root>)");
        const std::string source = testsupport::sourceDir() + "/features/welfare/sample/ui/";
        for (const char* name : {"welfare/welfare_box_main", "welfare/welfare_box_item", "welfare/welfare_tl",
                                 "welfare/welfare_tl_item", "welfare/welfare_dh"})
            bundle.write(Config::ConfigManager::UI_FILE_PATH + name + ".ui", uiFile(fileText(source + name + ".xml")));
        velmora::features::install_welfare();
        ASSERT_TRUE(session.connect());
        Module::Welfare::controller::WelfareController::getInstance();
        WelfareCtrl::getInstance();
    }
    // The URL opener and the clock source are static and would outlive the test. The opener set by
    // the code test also holds a reference to a local vector, so it must be gone before another
    // test can open a link.
    void TearDown() override {
        runtime::setUrlOpener({});
        Module::Welfare::module::DeviceClock::setSource({});
        WelfareEnv::TearDown();
    }
    // The call is qualified because this shorter overload hides the base function of the same
    // name.
    std::vector<Bytes> framesSent(size_t count) { return WelfareEnv::framesSent(session, count); }
    // Hands the level straight to the manager without a server frame. A page that is already open
    // is told separately: the stamina test sends evt_vip_change after this call.
    static void vipLevel(int32_t level) {
        auto m = std::make_shared<Socket::vipCmd::SCMD500>();
        m->a_vipLev = Socket::Int8(level);
        GameBase::vip::model::VipManager::getInstance()->vipInfoChange(m);
    }
    // Answers as a button would, by dispatching CLOSE with the button's value as detail. The reset
    // afterwards lets the next claim count its open alerts from none. A failed ASSERT_EQ leaves
    // only this helper, and the calling test goes on.
    static void answerAlert(int32_t detail) {
        ASSERT_EQ(Alert::openAlerts().size(), 1u);
        common::uiComponents::CloseEvent close(common::uiComponents::CloseEvent::CLOSE, false, detail);
        Alert::openAlerts().front()->dispatchEvent(close);
        Alert::resetStatics();
    }
    // Runs the event loop until the page has its skin, since the layout is not there as soon as
    // the page is made. The page is returned even when it is null or the wait fails, so callers
    // still assert on the pointer before they use it.
    template <class Page>
    static Page* built(Page* page) {
        EXPECT_TRUE(page && runLoopUntil([&] { return page->skin() != nullptr; }));
        return page;
    }
    // A missing name and an object of another type both end as null and one failed expectation
    // that prints the name. Most callers use the result at once, so the name must exist in the
    // sample layout with type T.
    template <class T>
    static T* named(engine::display::DisplayObject* root, const std::string& name) {
        auto* found = dynamic_cast<T*>(tour::HeadlessTap::findNamed(root, name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // Frames go by: the window's opening and closing fades end.
    void settle() {
        // The manual clock and the engine are moved together, twenty steps of 100 and 0.1, which
        // makes 2000 and 2.0 in all. Queued work runs after each step, so whatever a finished fade
        // leaves behind is done before the next frame. The reference cast throws if another kind
        // of clock is installed.
        auto& clock = dynamic_cast<runtime::ManualClock&>(runtime::clock());
        for (int i = 0; i < 20; ++i) {
            clock.advance(100);
            engine().advanceTime(0.1);
            runtime::EventLoop::instance().runPending();
        }
    }
    // An empty kind means that no tip is up; the content is not looked at then.
    static std::string tipText() {
        const auto& tip = TipsManager::showing();
        return tip.kind.empty() ? std::string() : tip.content.toString();
    }

    testsupport::ServerSession session;
};

}  // namespace

TEST_F(SmallPages, BoxesShowTheirKindsNameAndIcon) {
    struct Case {
        int32_t kind, cfg, num;
        const char* name;
        const char* icon;
        bool coloured;
    } cases[] = {
        {4, 0, 300, "Wood 300", "Assets/GoodsIcon/44.png", false},
        {1, 0, 5, "Gold 5", "Assets/GoodsIcon/241.png", false},
        {8, POTION, 2, "Potion×2", "", true},
        {8, 999, 2, "", "", false},  // no such item: amount and origin only
        {7, 3, 1, "", "", false},    // no such hero
        {9, 0, 1, "", "", false},
    };
    // lookOf works on the record alone, so no row has to be built. Kinds 4 and 1 join a language
    // text and the amount, while kind 8 looks cfg up among the items: POTION is found and
    // coloured, 999 is not and leaves the name empty.
    for (const auto& c : cases) {
        const auto look = WelfareBoxItem::lookOf(*boxRecord(1, c.kind, c.cfg, c.num, "mail"));
        EXPECT_EQ(look.name, c.name) << c.kind;
        // An empty expected icon means "not checked", not "no icon", so the potion row makes no
        // claim about its picture.
        if (*c.icon) { EXPECT_EQ(look.icon, c.icon) << c.kind; }
        EXPECT_EQ(look.coloured, c.coloured) << c.kind;
    }
}

TEST_F(SmallPages, BoxPopUpTakesOneOrAllAndClosesOnceEmpty) {
    // Declared before subs, so it is destroyed after the object that holds the listener writing to
    // it.
    std::vector<std::string> events;
    runtime::Subscriptions subs;
    subs += GameDispatcher::addNotify("mainpage_open_change", runtime::Listener([&] { events.push_back("closed"); }));
    auto list = std::make_shared<msg::SCMD4100>();
    // One wood box with id 7 and one gold box with id 9. They arrive before the window is first
    // opened, which is why it starts with two rows.
    list->a = {boxRecord(7, 4, 0, 300, "Arena"), boxRecord(9, 1, 0, 50, "Mail")};
    ASSERT_TRUE(session.serverSends(4100, list));

    WelfareBoxCtrl& ctrl = *WelfareBoxCtrl::getInstance();
    GameDispatcher::sendNotify("evt_show_ui_53");
    auto* view = built(ctrl.view().get());
    ASSERT_TRUE(view && view->list());
    settle();
    EXPECT_TRUE(view->isPop());
    EXPECT_EQ(view->list()->data()->length(), 2);
    ASSERT_GT(view->numChildren(), 0);
    EXPECT_EQ(testsupport::drawnColour(view->getChildAt(0)), 0xD9000000u) << "black at alpha 0xD9 under the window";
    // A second event closes it, a third opens it again.
    GameDispatcher::sendNotify("evt_show_ui_53");
    settle();
    EXPECT_FALSE(view->isPop());
    GameDispatcher::sendNotify("evt_show_ui_53");
    settle();
    EXPECT_TRUE(view->isPop());

    // This row is built apart from the window's list, from a record with the same id. The request
    // depends only on that id, so the list need not be searched for its own row.
    auto row = std::make_shared<WelfareBoxItem>(boxRecord(9, 1, 0, 50, "Mail"));
    built(row.get());
    row->onTouchGet();
    // The first two bytes count what follows them: 2 for the command and 4 for the box id make 6.
    // The command 0x1005 is 4101, and the same number carries the answer below.
    EXPECT_EQ(framesSent(1), (std::vector<Bytes>{{0x00, 0x06, 0x10, 0x05, 0x00, 0x00, 0x00, 0x09}}));
    auto taken = std::make_shared<msg::SCMD4101>();
    taken->id = 9;
    ASSERT_TRUE(session.serverSends(4101, taken));
    // The answer for box 9 takes that row out of the window's data. Box 7 is left, so the window
    // has to stay open.
    ASSERT_TRUE(runLoopUntil([&] { return view->list()->data()->length() == 1; }));
    EXPECT_TRUE(view->isPop());

    // Id 0 in the frame asks for all boxes at once, which is why it differs from the single
    // request only in its last byte. No answer is sent here, so the window closes on takeAll()
    // itself and not on a 4101.
    view->takeAll();
    EXPECT_EQ(framesSent(1), (std::vector<Bytes>{{0x00, 0x06, 0x10, 0x05, 0x00, 0x00, 0x00, 0x00}}));
    settle();
    EXPECT_FALSE(view->isPop());
    EXPECT_FALSE(events.empty());

    // With no box the window closes again at once.
    events.clear();
    // The earlier notes were cleared just before, so the count of one belongs to this attempt
    // alone: an empty window tells of its closing exactly once.
    GameDispatcher::sendNotify("evt_show_ui_53");
    settle();
    EXPECT_FALSE(view->isPop());
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SmallPages, StaminaTimeTextAndRowOrder) {
    struct Hour {
        bool open, taken;
        int32_t hour, text;
    } hours[] = {{true, false, 3, 231}, {true, true, 11, 233},  {false, false, 12, 232},
                 {true, true, 17, 232}, {false, true, 18, 233}, {false, false, 0, 233}};
    // Open and not yet taken gives 231 even at hour 3, so that state goes before the hour. The
    // other rows fix both edges of a range: 12 and 17 give 232, while 11, 18 and 0 give 233.
    for (const auto& h : hours) EXPECT_EQ(sub::TLView::timeText(h.open, h.taken, h.hour), h.text) << h.hour;

    auto row = [](int32_t id, int32_t lv) {
        auto r = std::make_shared<Module::Welfare::vo::TLCfg>();
        r->id = id;
        r->lv = lv;
        return r;
    };
    // The rows of the player's own level come first, the others follow by rising level, and rows
    // of equal level keep the order they came in. At VIP 2 row 3 leads, then 1 and 2, then 5
    // before 4, as both have level 3 and 5 was put in first. At VIP 9 no row matches, and the
    // plain order by level is left.
    struct Order {
        int32_t vip;
        std::vector<int32_t> ids;
    } orders[] = {{2, {3, 1, 2, 5, 4}}, {0, {1, 2, 3, 5, 4}}, {3, {5, 4, 1, 2, 3}}, {9, {1, 2, 3, 5, 4}}};
    for (const auto& o : orders) {
        sub::TLView::Rows rows{row(5, 3), row(3, 2), row(1, 0), row(4, 3), row(2, 1)};
        sub::TLView::sortRows(rows, o.vip);
        std::vector<int32_t> ids;
        for (const auto& r : rows) ids.push_back(r->id);
        EXPECT_EQ(ids, o.ids) << o.vip;
    }
}

TEST_F(SmallPages, StaminaPageListsTheOwnLevelFirstAndClaimsBelowTheCeiling) {
    vipLevel(1);
    // Whole days taken off, the reading leaves 43,200 seconds, which is hour 12 and therefore the
    // text "From noon" until the server reports its state.
    Module::Welfare::module::DeviceClock::setSource([] {
        return Module::Welfare::module::DeviceClock::Reading{1772625600000.0, 0};
    });  // 12:00 UTC
    WelfareCtrl::getInstance()->showTLView();
    auto* page = built(WelfareCtrl::getInstance()->tlView().get());
    ASSERT_TRUE(page && runLoopUntil([&] { return page->list() && page->list()->onStageItems().size() == 3; }));
    EXPECT_EQ(framesSent(1), (std::vector<Bytes>{{0x00, 0x02, 0x0F, 0xAC}}));  // 4012 as the list is made
    // Searches by the Index stored with each shown item. The lookup is repeated on every call
    // because a new VIP level can bring another item to the same place. A row that is not on stage
    // gives null, so the index must be one of the three shown.
    auto rowAt = [&](int32_t i) -> sub::TLItem* {
        for (const auto& shown : page->list()->onStageItems())
            if (shown.Index == i) return dynamic_cast<sub::TLItem*>(shown.DisplayItem.get());
        return nullptr;
    };
    auto button = [&](int32_t i) { return named<common::uiComponents::Scale9Button>(rowAt(i), "_R_Button_lingqu"); };
    EXPECT_EQ(rowAt(0)->vo()->lv, 1);
    auto timeLine = [&] { return named<engine::text::TextField>(page, "_N_Label_time")->text(); };
    EXPECT_EQ(timeLine(), "From noon");
    EXPECT_EQ(button(0)->text(), "Wait");
    EXPECT_FALSE(button(0)->touchable());
    // Only the row of the player's own level shows a button; before the server's state arrives it
    // is visible but cannot be pressed.
    EXPECT_FALSE(button(1)->visible());

    // In time and not yet taken is the pair that timeText answers with 231, and the same pair
    // turns the button from "Wait" to "Take".
    auto state = std::make_shared<msg::SCMD4012>();
    state->a_is_time = Socket::Int8(1);
    state->b_is_take = Socket::Int8(0);
    ASSERT_TRUE(session.serverSends(4012, state));
    ASSERT_TRUE(runLoopUntil([&] { return timeLine() == "Open now"; }));
    EXPECT_EQ(button(0)->text(), "Take");
    EXPECT_TRUE(button(0)->touchable());

    // A new VIP level takes the top with the button.
    vipLevel(2);
    GameDispatcher::sendNotify("evt_vip_change");
    ASSERT_TRUE(runLoopUntil([&] { return rowAt(0)->vo()->lv == 2; }));
    EXPECT_TRUE(button(0)->visible());

    // At level 2 a claim adds 12: from 88 it ends at exactly 100, which the ceiling still allows,
    // so it is sent without a question. From 89 it would end at 101, and the player is asked; only
    // OK sends the claim.
    struct Claim {
        int64_t stamina;
        bool asks;
        int32_t answer;
        bool sent;
    } claims[] = {{88, false, 0, true}, {89, true, Alert::CANCEL, false}, {89, true, Alert::OK, true}};
    for (const auto& c : claims) {
        Module::Economy::EconomyManager::getInstance().economy().power = c.stamina;  // 12 free at level 2, ceiling 100
        rowAt(0)->click();
        EXPECT_EQ(Alert::openAlerts().size(), c.asks ? 1u : 0u) << c.stamina;
        if (c.asks) answerAlert(c.answer);
        if (c.sent) { EXPECT_EQ(framesSent(1), (std::vector<Bytes>{{0x00, 0x02, 0x0F, 0xAD}})) << c.stamina; }
        // After a cancelled question this shows that nothing went out, and in the other cases that
        // the one frame was all.
        EXPECT_TRUE(session.peer().received().empty()) << c.stamina;
    }
}

TEST_F(SmallPages, CodeTextsAndPrompts) {
    struct Text {
        const char* in;
        const char* out;
    } texts[] = {{"\"a\\nb\"", "a\nb"}, {"plain", "plain"}, {"\\", "\\"}, {"a\\n", "a\n"}};
    // The pair of calls takes off the surrounding quotes and turns a written \n into a line break.
    // A lone backslash has no n after it and must come through unchanged, and a \n at the very end
    // must still be found.
    for (const auto& t : texts) EXPECT_EQ(sub::DHView::nToN(sub::DHView::subStr(t.in)), t.out) << t.in;

    // A field that still shows any of its prompts holds no code.
    struct Code {
        const char* text;
        const char* code;
    } codes[] = {{"Card code", ""}, {"Type card", ""},    {"No card", ""},
                 {"", ""},          {"ABC123", "ABC123"}, {"Any code", "Any code"}};
    // "Any code" is the prompt of the other field. It is not among CARD_TEXTS, so here it passes
    // as if the player had typed it.
    for (const auto& c : codes) EXPECT_EQ(sub::DHView::codeOf(c.text, sub::DHView::CARD_TEXTS), c.code) << c.text;
}

TEST_F(SmallPages, CodesGoOutByKindAndTheFieldsLeaveWhileATipShows) {
    WelfareCtrl::getInstance()->showDHView();
    auto* page = built(WelfareCtrl::getInstance()->dhView().get());
    ASSERT_TRUE(page && page->card1() && page->card2());
    EXPECT_TRUE(page->inputShown());
    EXPECT_EQ(page->card1()->maxChars(), 10);
    EXPECT_EQ(page->card1()->text(), "Card code");
    EXPECT_EQ(named<engine::text::TextField>(page, "_R_label_jljs")->text(), "Card\nrules");

    // The card row waits for a newcomer card above 0; the other row always sends.
    page->card1()->setText("CARD01");
    page->run(sub::DHView::BTN_CARD);
    page->card2()->setText("Any code");
    page->run(sub::DHView::BTN_CODE);
    EXPECT_EQ(tipText(), "Code needed");
    EXPECT_TRUE(session.peer().received().empty());

    // The fields are off the screen while the tip shows and come back as they were.
    EXPECT_FALSE(page->inputShown());
    TipsManager::hide();  // as a touch takes it away
    // The page brings its fields back on this notification with false. It is sent by hand here,
    // and the card field must still hold the text set before the tip.
    GameDispatcher::sendNotify(TipsManager::WELFARE_AWARD_SHOW, runtime::Value(false));
    EXPECT_TRUE(page->inputShown());
    EXPECT_EQ(page->card1()->text(), "CARD01");

    auto card = std::make_shared<msg::SCMD4010>();
    card->a = Socket::Int8(1);
    ASSERT_TRUE(session.serverSends(4010, card));
    ASSERT_TRUE(runLoopUntil([&] { return WelfareManager::getInstance()->_xscard == 1; }));
    EXPECT_TRUE(named<common::uiComponents::Scale9Button>(page, sub::DHView::BTN_CARD)->touchable());
    page->run(sub::DHView::BTN_CARD);
    // The count 11 is 2 for the command, 1 for the kind, 2 for the text length and 6 for the
    // letters. Kind 1 is the card row, and the code row below sends kind 2 with a count of 7 for
    // its two letters.
    EXPECT_EQ(framesSent(1),
              (std::vector<Bytes>{{0x00, 0x0B, 0x0F, 0xAB, 0x01, 0x00, 0x06, 'C', 'A', 'R', 'D', '0', '1'}}));
    page->card2()->setText("X9");
    page->run(sub::DHView::BTN_CODE);
    EXPECT_EQ(framesSent(1), (std::vector<Bytes>{{0x00, 0x07, 0x0F, 0xAB, 0x02, 0x00, 0x02, 'X', '9'}}));

    // Focus clears a prompt, never a code.
    page->card1()->setText("Type card");
    page->clearText1();
    EXPECT_EQ(page->card1()->text(), "");
    page->card2()->setText("X9");
    page->clearText2();
    EXPECT_EQ(page->card2()->text(), "X9");

    // The hidden links open web addresses only.
    std::vector<std::string> opened;
    runtime::setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The first link is stored in quotes and must reach the opener without them. The second is the
    // javascript: value of row 41, which must never reach the opener, so one address is recorded
    // for two calls.
    page->network(sub::DHView::BTN_CARD_LINK);
    page->network(sub::DHView::BTN_CODE_LINK);
    EXPECT_EQ(opened, std::vector<std::string>{"https://velmora.example/card"});

    // Leaving the page takes the entry fields off the screen as a tip does, though no tip is
    // showing now.
    page->onDeactive();
    EXPECT_FALSE(page->inputShown());
}
