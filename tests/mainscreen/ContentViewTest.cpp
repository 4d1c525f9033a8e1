// Content pages: handed to the content area only once both the layout and the
// data are there, one data request per showing, and the pool keeping the
// page closed last.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/controller/MainContentCtrl.h"
#include "mainscreen/GameBase/Main/model/MainPanelHistory.h"
#include "mainscreen/GameBase/Main/model/PanelJumpJudage.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/System.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/support/MainScreenFakes.h"

using GameBase::Main::controller::MainContentCtrl;
using GameBase::Main::model::MainPanelHistory;
using GameBase::Main::model::PanelJumpJudage;
using GameBase::Main::model::ViewPool;
using GameBase::Main::view::ContentView;
using GameBase::Main::view::MainContent;

namespace {

// A page that does nothing but count its activations. Layout and data arrive only when a test
// calls for them, so each test decides their order.
class Page : public ContentView {
public:
    explicit Page(int32_t key) { setKey(key); }
    // Stands for the arrival of the layout. The markup is compressed first because initView is
    // handed packed bytes; a single sprite is enough for the page to count as laid out.
    void buildLayout() {
        runtime::ByteArray bytes;
        bytes.writeUTFBytes(R"(<view><component type="Sprite" name="page" x="0" y="0"/></view>)");
        bytes.compress();
        initView(bytes);
    }
    void onActive() override { ++actives; }
    int actives = 0;
};

class ContentPages : public ::testing::Test {
protected:
    // Tests leave pages on the content area and in the pool. Dropping the three singletons gives
    // the next test no current page, no kept page and no controller still listening.
    void TearDown() override {
        MainContentCtrl::resetInstance();
        ViewPool::resetInstance();
        MainContent::resetInstance();
    }
};

TEST_F(ContentPages, APageIsSwappedInOnceLayoutAndDataAreThere) {
    // Both orders of arrival are played through, as either half may come first.
    for (bool dataFirst : {false, true}) {
        // The page of the first pass is still the current one, so without this the null check of
        // the second pass would fail.
        MainContent::resetInstance();
        auto page = std::make_shared<Page>(63);
        int requests = 0;
        // The requester only counts. The answer is given by hand through onDataCompleted, so the
        // page stays waiting for as long as the test needs.
        page->setDataRequester([&requests] { ++requests; });
        page->popView();
        page->popView();  // already asked: no second request
        EXPECT_EQ(requests, 1);
        if (dataFirst)
            page->onDataCompleted();
        else
            page->buildLayout();
        // Half of what the page needs is there, and the content area must still be empty.
        EXPECT_EQ(MainContent::getInstance().current(), nullptr) << dataFirst;
        if (dataFirst)
            page->buildLayout();
        else
            page->onDataCompleted();
        EXPECT_EQ(MainContent::getInstance().current(), page.get()) << dataFirst;
        // Exactly one activation, although popView was called twice and two arrivals followed.
        EXPECT_EQ(page->actives, 1) << dataFirst;
        EXPECT_FALSE(ContentView::contentLock());
    }
}

// These pages have no data requester, so the layout alone is enough and popView puts them in at
// once.
TEST_F(ContentPages, ASwappedOutPageIsDeactivatedAndThePoolKeepsTheLastOne) {
    auto a = std::make_shared<Page>(63);
    auto b = std::make_shared<Page>(57);
    a->buildLayout();
    b->buildLayout();
    a->popView();
    b->popView();
    EXPECT_EQ(MainContent::getInstance().current(), b.get());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_FALSE(a->isPop());  // taken off: the next showing asks again
    EXPECT_EQ(b->parent(), &MainContent::getInstance().container());

    // The pool holds one page, so pushing b drops a. Fetching a page also takes it out, which is
    // why the second request for 57 finds nothing.
    ViewPool::GetInstance().PushView(a);
    ViewPool::GetInstance().PushView(b);
    EXPECT_EQ(ViewPool::GetInstance().GetView(63), nullptr);
    EXPECT_EQ(ViewPool::GetInstance().GetView(57), b);
    EXPECT_EQ(ViewPool::GetInstance().GetView(57), nullptr);
    // The instance already exists at this point, and a second one built by hand is refused.
    EXPECT_THROW(ViewPool(), runtime::Error);
}

// A page swapped out gives its freed memory back to the system on the next turn.
TEST_F(ContentPages, ASwappedOutPageReturnsFreedMemoryOnTheNextTurn) {
    auto a = std::make_shared<Page>(63);
    auto b = std::make_shared<Page>(57);
    a->buildLayout();
    b->buildLayout();
    a->popView();
    // Clears whatever showing a has queued, so that the count taken next contains nothing but the
    // effect of the swap.
    runtime::EventLoop::instance().runPending();
    const uint64_t before = runtime::System::freedMemoryPasses();
    b->popView();
    ASSERT_EQ(a->parent(), nullptr);
    // The pass is put off: right after the swap the count is unchanged, and one turn of the loop
    // adds exactly one.
    EXPECT_EQ(runtime::System::freedMemoryPasses(), before);
    runtime::EventLoop::instance().runPending();
    EXPECT_EQ(runtime::System::freedMemoryPasses(), before + 1);
}

TEST_F(ContentPages, TheLookSettingsAndTheirChangeEvent) {
    struct Case {
        int32_t style;
        bool returnButton;
    };
    // Styles 0 to 4 bring the button. The values -1 and 5 lie just outside both ends and show that
    // the range is closed on each side.
    const Case cases[] = {{-1, false}, {0, true}, {1, true}, {2, true}, {3, true}, {4, true}, {5, false}};
    Page page(63);
    EXPECT_FALSE(page.hasReturnBtn);  // style 0 until set, yet no button
    int changes = 0;
    // Declared after the page and the counter, so it is destroyed before them and the listener
    // never outlives the counter it refers to.
    runtime::Subscriptions subs;
    subs += page.addEventListener(ContentView::DYNAMIC_VIEW_CHANGE,
                                  engine::events::EventListener([&changes] { ++changes; }));
    for (const auto& c : cases) {
        page.setBtnStyle(c.style);
        EXPECT_EQ(page.hasReturnBtn, c.returnButton) << c.style;
    }
    // One event for each of the seven styles set, also where the button stays as it was, as from 0
    // to 1.
    EXPECT_EQ(changes, 7);
    changes = 0;
    // Setting the same background again is no change and raises no second event. Key 3 becomes
    // part of the path, while -1 means no background.
    page.setBackgroundKey(3);
    page.setBackgroundKey(3);
    EXPECT_EQ(page.backgroundPath(), "Assets/singleTexture/contentbg/3.png");
    EXPECT_EQ(changes, 1);
    page.setBackgroundKey(-1);
    EXPECT_EQ(page.backgroundPath(), std::nullopt);
}

TEST_F(ContentPages, TheHistoryKeepsOneEntryPerTypeAndAtMostSeven) {
    using E = MainPanelHistory::Entry;
    // The fixture does not reset the history, so the test does it at both ends.
    MainPanelHistory::resetInstance();
    MainPanelHistory::addOpenHistory(1, 35);
    MainPanelHistory::addOpenHistory(4, 21);
    // Opening type 1 again removes its older entry and puts the new one last, with the new key 36.
    MainPanelHistory::addOpenHistory(1, 36);
    EXPECT_EQ(MainPanelHistory::getInstance().history(), (std::vector<E>{{4, 21}, {1, 36}}));
    // The entry of the type asked about is passed over and the one before it is returned. Both are
    // gone afterwards, so asking again finds nothing.
    EXPECT_EQ(MainPanelHistory::getPreHistory(1), (E{4, 21}));
    EXPECT_TRUE(MainPanelHistory::getInstance().history().empty());
    EXPECT_EQ(MainPanelHistory::getPreHistory(1), std::nullopt);

    // Eight types go into a history of seven, so the oldest, type 1, falls out.
    for (int32_t type = 1; type <= 8; ++type) MainPanelHistory::addOpenHistory(type, 100 + type);
    // A reference, not a copy, so the comparison at the end sees the additions and removals made
    // after it.
    const auto& history = MainPanelHistory::getInstance().history();
    ASSERT_EQ(history.size(), 7u);
    EXPECT_EQ(history.front(), (E{2, 102}));
    EXPECT_EQ(history.back(), (E{8, 108}));
    MainPanelHistory::addOpenHistory(9, 104);
    MainPanelHistory::deleteOpenHistory(104);  // the oldest with that key
    MainPanelHistory::deleteOpenHistory(999);
    // 2 made room for 9; the older of the two entries with key 104 went.
    EXPECT_EQ(history, (std::vector<E>{{3, 103}, {5, 105}, {6, 106}, {7, 107}, {8, 108}, {9, 104}}));
    MainPanelHistory::resetInstance();
}

TEST_F(ContentPages, TheOpenCheckAsksTheChatForTheGuildTab) {
    int tips = 0;
    // The fake refuses each time and counts only the calls that ask for a tip, so the count of 1
    // below means the guild tab's check wanted its refusal shown.
    common::Seams::Seam<GameBase::Main::model::PanelJumpJudageAsks>::provide(
        std::make_shared<testsupport::GuildCheck>([&tips](bool showTip) {
            tips += showTip;
            return false;
        }));
    EXPECT_FALSE(PanelJumpJudage::canOpen(21));
    EXPECT_EQ(tips, 1);
    EXPECT_TRUE(PanelJumpJudage::canOpen(63));
    // The provider's callback refers to the local counter, so it has to be withdrawn before the
    // test returns.
    common::Seams::Seam<GameBase::Main::model::PanelJumpJudageAsks>::withdraw();
    EXPECT_TRUE(PanelJumpJudage::canOpen(21));  // no chat feature: not refused here
}

TEST_F(ContentPages, TheControllerPassesTypeAndKeyOfTableRowsOnly) {
    std::vector<std::pair<int32_t, int32_t>> shown;
    common::Seams::ScopedProvider<GameBase::Main::controller::MainContentCtrlAsks> requests(
        std::make_shared<testsupport::ContentRequestsTo>(
            [&shown](int32_t type, int32_t key) { shown.emplace_back(type, key); }));
    // Creating the controller is what sets up its listeners; notifications sent earlier would
    // reach nobody.
    MainContentCtrl::getInstance();
    EXPECT_THROW(MainContentCtrl(), runtime::Error);
    struct Case {
        const char* name;
        runtime::Value payload;
    };
    // An empty payload, 0 and an empty string all turn into key -1, and the text "1" is read as
    // the number 1. Types 20 and 1103 have no row and are dropped, so seven notifications leave
    // five requests.
    const Case cases[] = {{"evt_show_content_8", runtime::Value(119)},    {"evt_show_content_8", runtime::Value()},
                          {"evt_show_content_8", runtime::Value(0)},      {"evt_show_content_8", runtime::Value("")},
                          {"evt_show_content_-100", runtime::Value("1")}, {"evt_show_content_20", runtime::Value(5)},
                          {"evt_show_content_1103", runtime::Value(5)}};
    for (const auto& c : cases) common::Events::GameDispatcher::sendNotify(c.name, c.payload);
    EXPECT_EQ(shown, (std::vector<std::pair<int32_t, int32_t>>{{8, 119}, {8, -1}, {8, -1}, {8, -1}, {-100, 1}}));
    MainContentCtrl::getInstance()->disposeStatic();  // its listeners go with it
    common::Events::GameDispatcher::sendNotify("evt_show_content_8", 36);
    EXPECT_EQ(shown.size(), 5u);
}

}  // namespace
