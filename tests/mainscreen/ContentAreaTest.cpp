// The content area: an open event shows its type's tabs and asks for the page,
// the page comes in when ready and the page before goes to the pool, the
// return button walks the history, refused tabs keep the shown tab, pages are
// placed under the head, badges follow the tab records, and requests during a
// swap are dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/events/Event.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "mainscreen/GameBase/Main/controller/MainContentCtrl.h"
#include "mainscreen/GameBase/Main/model/MainPanelHistory.h"
#include "mainscreen/GameBase/Main/model/PanelJumpJudage.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/Main/view/components/TabCell.h"
#include "mainscreen/GameBase/Main/view/components/TabList.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/GameFolders.h"
#include "tests/support/LoopWait.h"
#include "tests/support/MainScreenFakes.h"
#include "tests/support/TempDir.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"
#include "ui/common/uiComponents/manager/CssManager.h"

using common::Events::GameDispatcher;
using common::Events::ParamEvent;
using GameBase::Main::controller::MainContentCtrl;
using GameBase::Main::model::MainPanelHistory;
using GameBase::Main::model::PanelJumpJudage;
using GameBase::Main::model::ViewPool;
using GameBase::Main::view::ContentView;
using GameBase::Main::view::MainContent;
using GameBase::Main::view::components::TabCell;
using GameBase::Main::view::components::TabList;
using GameBase::Main::view::map::ContentBtnType;
using GameBase::Main::view::map::ContentPopDic;
using GameBase::Main::view::map::TabInfo;

namespace {

// The placement checks rest on these numbers: the backgrounds start at y 125 and are 600 high, so
// a page is expected at y 125 with a clip height of 600, or 125 + 600 = 725 when it also covers
// the head.
constexpr const char* kAreaLayout = R"(<view textureAtlsName="ui">
 <component type="Sprite" name="mainContainer" x="0" y="0">
  <component type="BitmapEx" name="_M_title_bg" texture="CanvasSkin" x="0" y="0" width="640" height="60" scaleX="1" scaleY="1" visible="true" index="0"/>
  <component type="Sprite" name="_M_tab_container" x="40" y="60" index="1"/>
  <component type="BitmapEx" name="_N_bitmap_L" texture="CanvasSkin" x="0" y="60" width="30" height="30" scaleX="1" scaleY="1" visible="true" index="2"/>
  <component type="BitmapEx" name="_N_bitmap_R" texture="CanvasSkin" x="600" y="60" width="30" height="30" scaleX="1" scaleY="1" visible="true" index="3"/>
  <component type="Button" name="_M_btn_return" styleName="ButtonPlain" x="560" y="0" width="50" height="50" scaleX="1" scaleY="1" visible="true" enabled="true" size="12" text="" index="4"/>
  <component type="BitmapEx" name="_M_cvs_bg_m_1" texture="CanvasSkin" x="0" y="125" width="640" height="600" scaleX="1" scaleY="1" visible="true" index="5"/>
  <component type="BitmapEx" name="_M_content_bg" texture="CanvasSkin" x="0" y="125" width="640" height="600" scaleX="1" scaleY="1" visible="true" index="6"/>
 </component>
</view>)";

constexpr const char* kStyles = R"(<uiCss>
  <component name="TabBar">
    <tab name="TabBar" upSkin="Button_upSkin" downSkin="Button_downSkin" selectedUpSkin="CanvasSkin" rect="10,10,10,10"/>
  </component>
</uiCss>)";

runtime::ByteArray layoutBytes(const std::string& xml) {
    runtime::ByteArray bytes;
    bytes.writeUTFBytes(xml);
    bytes.compress();
    return bytes;
}

// A content page as a feature builds it: its own layout, a key, a look.
class AreaPage : public ContentView {
public:
    explicit AreaPage(int32_t key) { setKey(key); }
    void build() { initView(layoutBytes(R"(<view><component type="Sprite" name="body" x="0" y="0"/></view>)")); }
    // Runs while the swap is still under way, so a request made from onActiveDo lands in the
    // middle of it.
    void onActive() override {
        ++actives;
        if (onActiveDo) onActiveDo();
    }
    void onDeactive() override {
        ++deactives;
        ContentView::onDeactive();
    }
    int actives = 0;
    int deactives = 0;
    std::function<void()> onActiveDo;
};

// The feature side of a page's life: show on "evt_show_ui_<key>", reuse from
// the pool, give back to the pool once swapped out.
class AreaFeatures {
public:
    // Called on each show of a page that is not held in mPages, pooled pages included. A test that
    // changes the look between rounds must therefore swap the page out first.
    std::function<void(AreaPage&)> prepare;  // the page's look before it shows

    void serve(std::initializer_list<int32_t> keys) {
        for (int32_t key : keys) {
            mSubs += GameDispatcher::addNotify("evt_show_ui_" + std::to_string(key),
                                               runtime::Listener([this, key] { show(key); }));
        }
    }
    std::shared_ptr<AreaPage> page(int32_t key) const {
        auto at = mPages.find(key);
        return at == mPages.end() ? nullptr : at->second;
    }
    int made = 0;

private:
    void show(int32_t key) {
        if (auto shown = page(key)) return shown->popView();  // asked already: nothing more
        // The cast gives null when the pool has no page for the key. Only then is a page built and
        // made raised, which lets a test tell reuse from a rebuild.
        auto page = std::dynamic_pointer_cast<AreaPage>(ViewPool::GetInstance().GetView(key));
        if (!page) {
            page = std::make_shared<AreaPage>(key);
            page->build();
            ++made;
        }
        page->OnGetFromPool();
        // Stored before popView, since the swap can run inside that call. The map also owns the
        // page while it is shown.
        mPages[key] = page;
        // The listener sits on the page itself, so it captures a bare pointer; a shared one would
        // make the page keep itself alive.
        AreaPage* raw = page.get();
        mClose[raw] = page->addEventListener(GameBase::WindowMgr::view::SplitBaseView::SPLIT_COMPLETED,
                                             engine::events::EventListener([this, raw] { closed(raw); }));
        // Has to come before popView, so that button style, head flag and background are set when
        // the area takes the page in.
        if (prepare) prepare(*page);
        page->popView();
    }
    void closed(AreaPage* page) {
        // The event is not limited to the way out. Without this check a page that has just come in
        // could be pooled while still on screen.
        if (page->splitStatus() != GameBase::WindowMgr::view::SplitBaseView::SPLIT_BACK) return;
        mClose[page].cancel();
        page->OnPutIntoPool();
        ViewPool::GetInstance().PushView(std::static_pointer_cast<ContentView>(page->shared_from_this()));
        // Comes last, because until here mPages keeps the page alive. From now on page(key) gives
        // null and the next request tries the pool.
        mPages.erase(page->key());
    }

    std::map<int32_t, std::shared_ptr<AreaPage>> mPages;
    std::map<AreaPage*, runtime::Subscription> mClose;
    runtime::Subscriptions mSubs;
};

class ContentArea : public testui::UiFixture {
protected:
    void SetUp() override {
        testsupport::enterGameFolders(bundle, user);
        // Each table is a bare root element, so a reader finds a document without rows instead of
        // a missing file.
        for (const char* table : {"sys.xml", "sys_open.xml", "main_role_index.xml"})
            bundle.write(std::string("Assets/Config/LoadJIT/") + table, "<data/>");
        startUi(true, 640, 960);
        // A skip leaves SetUp here and the test body does not run, but GoogleTest still calls
        // TearDown, which has to cope with an area that was not set up.
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no engine context";
        common::uiComponents::manager::CssManager::instance().parseCss(*runtime::XML::parse(kStyles));
        auto layout = layoutBytes(kAreaLayout);
        // Written before the first getInstance() below, as the area takes its skin from this file.
        // The skin is not there at once, so the loop has to run until skin() is set.
        bundle.write(std::string("Assets/Ui/") + MainContent::LAYOUT,
                     std::string(layout.data().begin(), layout.data().end()));
        ContentPopDic::resetTable();
        // Routes the controller's request to setType, so open() exercises the event, the
        // controller and the area together.
        common::Seams::Seam<GameBase::Main::controller::MainContentCtrlAsks>::provide(
            std::make_shared<testsupport::ContentRequestsTo>(
                [](int32_t type, int32_t key) { MainContent::getInstance().setType(type, key); }));
        MainContentCtrl::getInstance();
        ASSERT_TRUE(testsupport::runLoopUntil([] { return MainContent::getInstance().skin() != nullptr; }));
        stage().addChild(std::static_pointer_cast<engine::display::DisplayObject>(area().shared_from_this()));
        for (const char* name : {"POPUP_CONTAINER", "POPBACK_CONTAINER", "evtGemcopyReturnBtn"}) record(name);
        // Only these keys can leave an evt_show_ui_ entry in events. Others served below, such as
        // 61 or 121, bring their page in without one, which matters when reading an expected list.
        for (int32_t key : {35, 36, 45, 119, 57, 102, 21, 1130}) record("evt_show_ui_" + std::to_string(key));
        // Served after the recorders are registered: the expected lists put a show event ahead of
        // the POPUP_CONTAINER that serving it sets off.
        features.serve({35, 36, 45, 57, 61, 117, 118, 119, 121, 300, 320, 21, 102, 1130, 400, 66, 67});
    }
    void TearDown() override {
        mSubs.clear();
        // One test provides this seam with a lambda that refers to its own locals. They are gone
        // by now, so the seam is emptied before the objects below are taken down.
        common::Seams::Seam<GameBase::Main::model::PanelJumpJudageAsks>::withdraw();
        MainContentCtrl::resetInstance();
        common::Seams::Seam<GameBase::Main::controller::MainContentCtrlAsks>::withdraw();
        MainContent::disposeStatic();
        ViewPool::resetInstance();
        MainPanelHistory::resetInstance();
        ContentPopDic::resetTable();
        testui::UiFixture::TearDown();
        testsupport::leaveGameFolders();
    }
    void record(const std::string& name) {
        mSubs += GameDispatcher::addNotify(
            name, runtime::Listener([this, name](runtime::Event* e) {
                // The cast is unchecked, so record only names sent with a ParamEvent. A payload
                // follows a colon: POPUP_CONTAINER sent with 119 becomes "POPUP_CONTAINER:119",
                // while an event without one leaves its bare name.
                auto* event = static_cast<ParamEvent*>(e);
                events.push_back(event->param.isNullish() ? name : name + ":" + event->param.toString());
            }));
    }
    // A null key names no page, so the type's default one is shown: open(8) brings in 36.
    static void open(int32_t type, runtime::Value key = runtime::Value::null()) {
        GameDispatcher::sendNotify("evt_show_content_" + std::to_string(type), key);
    }
    static MainContent& area() { return MainContent::getInstance(); }
    static TabList& bar() { return *area().tabbar(); }
    // The bar makes its cells one per frame.
    static std::vector<TabCell*> cells() {
        while (!bar().cacheDatas().empty()) bar().advanceTime(0);
        // The pointers are borrowed from the bar, so don't keep them past a change of type, which
        // gives the bar other cells.
        std::vector<TabCell*> list;
        for (auto& cell : bar().getCells()) list.push_back(dynamic_cast<TabCell*>(cell.get()));
        return list;
    }
    // Collects all lit tabs instead of stopping at the first, so comparing with a one-element
    // vector also proves that no second tab stayed lit. Going through cells() makes any cells
    // still waiting.
    static std::vector<int32_t> selectedTabs() {
        std::vector<int32_t> keys;
        for (auto* cell : cells())
            if (cell->data()->isSelected) keys.push_back(cell->data()->key);
        return keys;
    }
    static std::vector<int32_t> tabKeys() {
        std::vector<int32_t> keys;
        for (auto* cell : cells()) keys.push_back(cell->data()->key);
        return keys;
    }
    void tapOn(engine::display::DisplayObject* target) {
        // ASSERT leaves only tapOn, so the calling test goes on after a missing target. The touch
        // goes to the middle of the stage bounds: a 50 by 50 button at 560, 0 is hit at 585, 25.
        ASSERT_NE(target, nullptr);
        runtime::Rectangle r;
        target->getBounds(&stage(), r);
        touch(engine::events::TouchPhase::BEGAN, r.x + r.width / 2, r.y + r.height / 2);
        touch(engine::events::TouchPhase::ENDED, r.x + r.width / 2, r.y + r.height / 2);
    }
    // Empties the list as it hands it over, so a check covers just what happened since the call
    // before.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
    static engine::display::DisplayObject* child(const char* name) {
        return area().skin() ? area().skin()->getChildByName(name) : nullptr;
    }
    // False for a missing child as well as for a hidden one.
    static bool visible(const char* name) {
        auto* item = child(name);
        return item && item->visible();
    }

    testsupport::TempDir bundle;
    testsupport::TempDir user;
    AreaFeatures features;
    std::vector<std::string> events;
    runtime::Subscriptions mSubs;
};

TEST_F(ContentArea, AnOpenEventShowsTheTypesTabsAndItsPage) {
    struct Case {
        runtime::Value payload;
        int32_t page;
    };
    // Null and 0 both fall back to the default page 36, and the text "57" is taken as the number
    // 57.
    const Case cases[] = {
        {runtime::Value(119), 119}, {runtime::Value::null(), 36}, {runtime::Value(0), 36}, {runtime::Value("57"), 57}};
    for (const auto& c : cases) {
        // Starts each round from the home page, so the page swapped out is 35 whatever the round
        // before showed.
        open(1, 35);
        takeEvents();
        open(8, c.payload);
        EXPECT_EQ(area().type(), 8);
        EXPECT_EQ(tabKeys(), (std::vector<int32_t>{36, 118, 119, 121, 57}));
        EXPECT_EQ(selectedTabs(), std::vector<int32_t>{c.page}) << c.page;
        ASSERT_NE(area().current(), nullptr);
        EXPECT_EQ(area().current()->key(), c.page);
        EXPECT_EQ(area().current()->parent(), &area());
        const std::string key = std::to_string(c.page);
        // The new page is in before the old one is out.
        EXPECT_EQ(takeEvents(),
                  (std::vector<std::string>{"evt_show_ui_" + key, "POPUP_CONTAINER:" + key, "POPBACK_CONTAINER:35"}));
    }
    EXPECT_EQ(features.page(35), nullptr);  // the home page went to the pool
    EXPECT_FALSE(ContentView::contentLock());
}

TEST_F(ContentArea, TheReturnButtonWalksTheHistory) {
    open(1, 35);
    open(6, 45);
    EXPECT_EQ(MainPanelHistory::getInstance().history(), (std::vector<MainPanelHistory::Entry>{{1, 35}, {6, 45}}));
    open(6, 61);  // same type: only the tab changes
    EXPECT_EQ(selectedTabs(), std::vector<int32_t>{61});
    EXPECT_EQ(MainPanelHistory::getInstance().history().size(), 2u);
    takeEvents();

    // The page that leaves is 61, the tab chosen last, not the 45 that type 6 was opened with.
    // Going back also uses up the home entry, which is why the second call below changes nothing.
    area().turnBack();
    EXPECT_EQ(area().type(), 1);
    EXPECT_EQ(area().current()->key(), 35);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"evt_show_ui_35", "POPUP_CONTAINER:35", "POPBACK_CONTAINER:61"}));
    EXPECT_TRUE(MainPanelHistory::getInstance().history().empty());
    // The builds are 35, 45, 61 and 35 again: 45 took the place of 35 in the pool when 61 came in,
    // so the way home needs a fourth.
    EXPECT_EQ(features.made, 4) << "the pool keeps only the page closed last (45)";

    area().turnBack();  // nothing left
    EXPECT_EQ(area().current()->key(), 35);
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(ContentArea, ReturnButtonStyles) {
    struct Case {
        int32_t style;
        std::vector<std::string> events;
        int extendClicks;
        bool back;
        bool button;
    };
    const Case cases[] = {
        {ContentBtnType::BTN_RETURN, {"evt_show_ui_35", "POPUP_CONTAINER:35", "POPBACK_CONTAINER:36"}, 0, true, true},
        {ContentBtnType::BTN_SURE_RETURN,
         {"evt_show_ui_35", "POPUP_CONTAINER:35", "POPBACK_CONTAINER:36"},
         0,
         true,
         true},
        {ContentBtnType::BTN_SURE, {}, 1, false, true},
        {ContentBtnType::BTN_RETURN_CUSTOM, {}, 1, false, true},
        {ContentBtnType::BTN_RETURN_GEM_COPY_MAIN_BEFORE, {"evtGemcopyReturnBtn"}, 0, false, true},
        {7, {}, 0, false, false},  // no such style: the button is hidden
    };
    for (const auto& c : cases) {
        features.prepare = [&c](AreaPage& page) { page.setBtnStyle(page.key() == 36 ? c.style : 0); };
        // Takes 36 off the screen if the last style left it there. A page still shown skips
        // prepare and would keep the old style.
        open(1, 35);
        open(8, 36);
        takeEvents();
        int clicks = 0;
        // Lives for one round: page 36 can come back from the pool, and a subscription left on it
        // would count into a clicks that no longer exists.
        runtime::Subscriptions click;
        click += area().current()->addEventListener(ContentView::EXTEND_BTN_CLICK,
                                                    engine::events::EventListener([&clicks] { ++clicks; }));
        EXPECT_EQ(visible(MainContent::BTN_RETURN), c.button) << c.style;
        tapOn(child(MainContent::BTN_RETURN));
        EXPECT_EQ(takeEvents(), c.events) << c.style;
        EXPECT_EQ(clicks, c.extendClicks) << c.style;
        EXPECT_EQ(area().type(), c.back ? 1 : 8) << c.style;
    }
}

TEST_F(ContentArea, APageWithoutTheHeadReachesOverIt) {
    struct Case {
        bool head;
        double clipY;
        double clipHeight;
    };
    // Clip values are relative to the page at y 125: -125 with height 725 covers 0 to 725 in the
    // area, and 0 with height 600 covers 125 to 725.
    const Case cases[] = {{false, -125, 725}, {true, 0, 600}};
    for (const auto& c : cases) {
        std::vector<bool> mainBg;
        runtime::Subscriptions bg;
        bg += area().addEventListener(MainContent::SHOW_MAIN_BG,
                                      engine::events::EventListener([&mainBg](engine::events::Event* e) {
                                          mainBg.push_back(e->data().toBoolean());
                                      }));
        features.prepare = [&c](AreaPage& page) { page.isShowContentBg = c.head; };
        // A different page each round, so the second one is a real swap and prepare runs for it.
        open(8, c.head ? 36 : 119);
        auto* page = area().current();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->y(), 125);  // the layout's head height
        ASSERT_NE(page->clipRect(), nullptr);
        EXPECT_EQ(*page->clipRect(), runtime::Rectangle(0, c.clipY, 640, c.clipHeight)) << c.head;
        EXPECT_EQ(area().skin()->visible(), c.head);
        EXPECT_EQ(mainBg, std::vector<bool>{!c.head});
    }
}

TEST_F(ContentArea, ThePagesOwnBackgroundReplacesTheDefaultOne) {
    // Only 119 gets a background key here; 36 stays without one, so the two pages show both sides
    // of the switch.
    features.prepare = [](AreaPage& page) {
        if (page.key() == 119) page.setBackgroundKey(3);
    };
    open(8, 36);
    EXPECT_TRUE(visible(MainContent::CVS_BG));
    EXPECT_FALSE(visible(MainContent::CONTENT_BG));
    open(8, 119);
    EXPECT_FALSE(visible(MainContent::CVS_BG));
    EXPECT_TRUE(visible(MainContent::CONTENT_BG));
    area().current()->setBackgroundKey(-1);  // the area follows the page's change
    EXPECT_TRUE(visible(MainContent::CVS_BG));
    EXPECT_FALSE(visible(MainContent::CONTENT_BG));
    // A later page without its own image shows none of the one before.
    area().current()->setBackgroundKey(3);
    open(8, 36);
    EXPECT_TRUE(visible(MainContent::CVS_BG));
    EXPECT_FALSE(visible(MainContent::CONTENT_BG));
}

TEST_F(ContentArea, ManyTabsScrollAndShowTheLeftArrow) {
    struct Case {
        int32_t type;
        size_t tabs;
        bool scrolls;
    };
    // Type 1 comes after the scrolling type 6, so the last round also shows that the lock returns
    // and the arrow goes away.
    const Case cases[] = {{4, 4, false}, {6, 7, true}, {1, 1, false}};
    for (const auto& c : cases) {
        open(c.type);
        EXPECT_EQ(tabKeys().size(), c.tabs) << c.type;
        EXPECT_EQ(bar().scrollHelp()->isLock, !c.scrolls) << c.type;
        EXPECT_EQ(visible(MainContent::ARROW_L), c.scrolls) << c.type;
        EXPECT_FALSE(visible(MainContent::ARROW_R)) << c.type;
    }
}

TEST_F(ContentArea, TheArrowsFollowWhereTheBarSettled) {
    open(6);
    struct Case {
        int32_t index;
        bool left;
        bool right;
    };
    // With the seven tabs of type 6, index 0 shows just the left arrow, index 4 just the right one
    // and index 2 neither.
    const Case cases[] = {{4, false, true}, {0, true, false}, {2, false, false}};
    for (const auto& c : cases) {
        auto* help = bar().scrollHelp();
        // Set before the event goes out, so the handler finds the new index. Sending
        // CORRECT_TARGET by hand spares the test a drag.
        help->currentIndex = c.index;
        help->dispatchEventWith(common::uiComponents::help::ScrollPanelHelp::CORRECT_TARGET);
        EXPECT_EQ(visible(MainContent::ARROW_L), c.left) << c.index;
        EXPECT_EQ(visible(MainContent::ARROW_R), c.right) << c.index;
    }
}

TEST_F(ContentArea, ARefusedTabKeepsTheShownOne) {
    bool inGuild = false;
    int checks = 0;
    common::Seams::Seam<GameBase::Main::model::PanelJumpJudageAsks>::provide(
        std::make_shared<testsupport::GuildCheck>([&](bool) {
            ++checks;
            return inGuild;
        }));
    open(4);  // chat, default page 102
    EXPECT_EQ(area().current()->key(), 102);
    cells();
    takeEvents();
    open(4, 21);
    EXPECT_EQ(selectedTabs(), std::vector<int32_t>{102});
    EXPECT_EQ(area().current()->key(), 102);
    // The shown tab is chosen again; its page is there already.
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"evt_show_ui_102"});

    // The shown page refused as well: the re-selection ends after one round.
    inGuild = true;
    open(4, 21);
    EXPECT_EQ(area().current()->key(), 21);
    inGuild = false;
    checks = 0;
    takeEvents();
    open(4, 21);
    // The first check refuses the request for 21, the second refuses choosing the shown tab 21
    // again. A third would mean that a refusal keeps setting off another selection.
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(area().current()->key(), 21);
    EXPECT_EQ(selectedTabs(), std::vector<int32_t>{21});
    EXPECT_TRUE(takeEvents().empty());
}

// A page asked for by its own event, not its tab, lights its tab when it comes in,
// whether the cells are made before or after it; a page with no tab of the shown
// type changes nothing.
TEST_F(ContentArea, TheTabOfThePageSwappedInIsLitHoweverThePageWasAskedFor) {
    struct Case {
        int32_t page;
        bool cellsFirst;
        int32_t lit;
    };
    // Page 61 belongs to type 6, so with type 8 open it comes in while 36 stays lit.
    const Case cases[] = {{119, true, 119}, {119, false, 119}, {57, true, 57}, {61, true, 36}, {61, false, 36}};
    for (const auto& c : cases) {
        open(1, 35);
        open(8, 36);
        // Otherwise the cells are made by selectedTabs() below, once the page is already in.
        if (c.cellsFirst) cells();
        takeEvents();
        GameDispatcher::sendNotify("evt_show_ui_" + std::to_string(c.page));
        ASSERT_EQ(area().current()->key(), c.page);
        EXPECT_EQ(selectedTabs(), std::vector<int32_t>{c.lit}) << c.page << " " << c.cellsFirst;
        // Lighting the tab asks for no page again.
        const auto asked = takeEvents();
        // For 119 and 57 the single entry is the request sent by the test itself. Page 61 has no
        // recorder, so 0 there means that no recorded page, such as 36, was asked for again.
        EXPECT_EQ(std::count_if(asked.begin(), asked.end(),
                                [](const std::string& e) { return e.rfind("evt_show_ui_", 0) == 0; }),
                  c.page == 61 ? 0 : 1)
            << c.page;
    }
}

TEST_F(ContentArea, RequestsDuringASwapAreDropped) {
    features.prepare = [](AreaPage& page) {
        // Fires as 119 becomes active. The request is lost, not queued: when the outer open()
        // returns, the type is still 8.
        if (page.key() == 119) page.onActiveDo = [] { open(6, 45); };
    };
    open(8, 36);
    open(8, 119);
    EXPECT_EQ(area().type(), 8);
    EXPECT_EQ(area().current()->key(), 119);
    EXPECT_FALSE(ContentView::contentLock());
}

TEST_F(ContentArea, BadgesFollowTheTabRecords) {
    open(8, 36);
    auto tabs = cells();
    ASSERT_EQ(tabs.size(), 5u);
    TabCell& cell = *tabs[2];
    struct Case {
        int32_t msgNum;
        bool badge;
        std::string text;
    };
    // The last row returns to 0 after 12: the badge is hidden but its text stays "12", so
    // visibility and text have to be checked apart.
    const Case cases[] = {{0, false, ""}, {3, true, "3"}, {12, true, "12"}, {0, false, "12"}};
    for (const auto& c : cases) {
        // The count goes into the record first, since updateTabMsgNum is given only the type and
        // the tab's index, here 2 for page 119.
        cell.data()->msgNum = c.msgNum;
        area().updateTabMsgNum(8, 2);
        area().updateTabMsgNum(9, 2);  // another type: ignored
        EXPECT_EQ(cell.badge() != nullptr && cell.badge()->visible(), c.badge) << c.msgNum;
        // The first row may run before a text field exists, so the text is compared only when
        // there is one.
        if (cell.badgeText()) { EXPECT_EQ(cell.badgeText()->text(), c.text) << c.msgNum; }
    }
    // A cell that goes clears its record's selection.
    auto record = tabs[0]->data();
    EXPECT_TRUE(record->isSelected);
    // The bar moves on to other cells here, so from now on only the record taken beforehand is
    // read, not the pointers in tabs.
    open(9);
    EXPECT_FALSE(record->isSelected);
}

TEST_F(ContentArea, TabsIgnoreTapsDuringASwap) {
    open(8, 36);
    auto tabs = cells();
    ASSERT_EQ(tabs.size(), 5u);
    AreaPage swapping(0);  // a page inside its born or back step
    // The lock is shared by the content pages and outlives this test, so the same page has to
    // release it before going out of scope.
    ContentView::registLock(&swapping);
    tapOn(tabs[3]);
    EXPECT_EQ(area().current()->key(), 36);
    EXPECT_EQ(selectedTabs(), std::vector<int32_t>{36});
    ContentView::unRegistLock(&swapping);
    // The same tap now brings in 121, which shows that the lock, and not a missed target, stopped
    // the first one.
    tapOn(tabs[3]);
    EXPECT_EQ(area().current()->key(), 121);
    EXPECT_EQ(selectedTabs(), std::vector<int32_t>{121});
}

}  // namespace
