// The hero materials controller: each material page opens on its event, stays
// held until the content area has taken it back, returns to the pool and comes
// back as the same object; "MERC_SHOW_BAG" flips the one bag window.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/YLCailiao/controller/YLCailiaoCtrl.h"
#include "features/hero/Module/YingLingNew/YLCailiao/controller/YLCailiaoCtrlAsks.h"
#include "mainscreen/GameBase/Main/controller/MainContentCtrl.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/Seam.h"
#include "tests/support/ServerSession.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"

using common::Events::GameDispatcher;
using GameBase::WindowMgr::view::SplitBaseView;
using Module::YingLingNew::YLCailiao::controller::YLCailiaoCtrl;
using Module::YingLingNew::YLCailiao::controller::YLCailiaoCtrlAsks;

namespace {

// Counts how often the page leaves and enters the pool, which is the only way to tell a reused
// page from one that merely stayed open.
class CountingPage : public GameBase::Main::view::ContentView {
public:
    explicit CountingPage(int32_t key) { setKey(key); }
    std::string className() const override { return "CountingPage"; }
    void OnGetFromPool() override { ++taken; }
    void OnPutIntoPool() override { ++pooled; }
    int taken = 0;
    int pooled = 0;
};

// The window's own opening and closing is the window framework's; here only
// what the controller asks of it.
class FakeBag : public GameBase::WindowMgr::view::PopContainer {
public:
    FakeBag() : PopContainer(1, 0, 0) {}
    // The open state is a plain flag, so the controller's show and hide requests can be read back
    // without a window being laid out.
    bool isPop() const override { return shown; }
    void setIsPop(bool value) override { shown = value; }
    bool shown = false;
};

// Makes the pages and the bag for the controller and counts them. A count of 1 after two openings
// proves the second came from the pool; a count of 2 proves a new page was built.
struct Pages : YLCailiaoCtrlAsks {
    std::shared_ptr<GameBase::Main::view::ContentView> makePage(int32_t key) override {
        ++made[key];
        return std::make_shared<CountingPage>(key);
    }
    std::shared_ptr<GameBase::WindowMgr::view::PopContainer> makeBag() override {
        ++bags;
        return std::make_shared<FakeBag>();
    }
    void setLevelUpMode(int32_t mode) override { modes.push_back(mode); }
    std::map<int32_t, int> made;
    int bags = 0;
    std::vector<int32_t> modes;
};

// Runs the controller against the real content area and view pool, with only the makers of pages
// and bag replaced.
class MaterialsController : public testui::UiFixture {
protected:
    void SetUp() override {
        startUi();
        // Skipping leaves SetUp here with the pointers still empty. TearDown runs all the same, so
        // it must cope with members that were never filled.
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no engine context";
        session = std::make_unique<testsupport::ServerSession>();
        pages = std::make_shared<Pages>();
        // The maker is provided before the controller is made again, so it is in place from the
        // new controller's first event. The reset drops pages and a bag that an earlier controller
        // might still hold.
        common::Seams::Seam<YLCailiaoCtrlAsks>::provide(pages);
        YLCailiaoCtrl::resetInstance();
        ctrl = YLCailiaoCtrl::getInstance();
    }
    // Our own reference goes first, so that resetting the instance can really let the controller
    // go. The content area, pool and session follow, and the base fixture comes down last, after
    // the things that were built on it.
    void TearDown() override {
        ctrl.reset();
        YLCailiaoCtrl::resetInstance();
        common::Seams::Seam<YLCailiaoCtrlAsks>::withdraw();
        GameBase::Main::controller::MainContentCtrl::resetInstance();
        GameBase::Main::model::ViewPool::resetInstance();
        GameBase::Main::view::MainContent::resetInstance();
        session.reset();
        testui::UiFixture::TearDown();
    }
    std::unique_ptr<testsupport::ServerSession> session;
    std::shared_ptr<Pages> pages;
    std::shared_ptr<YLCailiaoCtrl> ctrl;
};

// Follows a page through one round: the event opens it, the controller holds it past the end of
// its opening, and splitBack ends the hold and pools it. The next event must bring back that same
// object, hence 2 takings but 1 page made.
TEST_F(MaterialsController, PagesAreHeldWhileShownAndComeBackFromThePool) {
    struct Case {
        const char* event;
        int32_t key;
        // Asks the controller at each call rather than keeping a page, so the same row can check
        // the held page, the empty state and the return.
        std::function<std::shared_ptr<GameBase::Main::view::ContentView>()> held;
    };
    const std::vector<Case> cases = {
        {"evt_show_ui_52", 52, [&] { return ctrl->chipView(); }},
        {"evt_show_ui_50", 50, [&] { return ctrl->stuffView(); }},
        {"evt_show_ui_51", 51, [&] { return ctrl->decomposeView(); }},
        {"evt_show_ui_65", 65, [&] { return ctrl->equipView(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        GameDispatcher::sendNotify(c.event);
        // The cast reaches the counters, and the assertion below stops the row before a null page
        // is used.
        auto first = std::dynamic_pointer_cast<CountingPage>(c.held());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->key(), c.key);
        EXPECT_EQ(first->taken, 1);

        first->dispatchEventWith(SplitBaseView::SPLIT_COMPLETED);  // finished opening: still held
        EXPECT_EQ(c.held(), first);
        EXPECT_EQ(first->pooled, 0);
        first->splitBack();
        EXPECT_EQ(c.held(), nullptr);
        EXPECT_EQ(first->pooled, 1);

        GameDispatcher::sendNotify(c.event);
        EXPECT_EQ(c.held(), first);  // the same page, out of the pool
        EXPECT_EQ(first->taken, 2);
        EXPECT_EQ(pages->made[c.key], 1);
    }
}

TEST_F(MaterialsController, ThePoolLosingAPageMakesANewOne) {
    GameDispatcher::sendNotify("evt_show_ui_51");
    auto first = ctrl->decomposeView();
    first->splitBack();
    // Empties the pool, so the next event finds no page for key 51 and asks the maker a second
    // time. The test still holds the first page, so the new one can't land at the same address and
    // pass for it.
    GameBase::Main::model::ViewPool::resetInstance();
    GameDispatcher::sendNotify("evt_show_ui_51");
    EXPECT_NE(ctrl->decomposeView(), first);
    EXPECT_EQ(pages->made[51], 2);
}

// One event does both jobs: the first opens the bag, the second closes it and leaves the
// controller holding the same window. The level-up mode is set to 1 on both, closing included.
TEST_F(MaterialsController, TheBagEventShowsThenHidesOneWindow) {
    GameDispatcher::sendNotify(Module::YingLingNew::Start::controller::YLCommonEvent::MERC_SHOW_BAG);
    auto bag = ctrl->bagView();
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->isPop());
    GameDispatcher::sendNotify(Module::YingLingNew::Start::controller::YLCommonEvent::MERC_SHOW_BAG);
    EXPECT_EQ(ctrl->bagView(), bag);
    EXPECT_FALSE(bag->isPop());
    EXPECT_EQ(pages->bags, 1);
    EXPECT_EQ(pages->modes, (std::vector<int32_t>{1, 1}));
}

// The maker is withdrawn after the controller exists, so the controller must look it up when an
// event comes and do without a page or bag if there is none.
TEST_F(MaterialsController, WithoutAPageMakerNothingOpens) {
    common::Seams::Seam<YLCailiaoCtrlAsks>::withdraw();
    GameDispatcher::sendNotify("evt_show_ui_52");
    GameDispatcher::sendNotify(Module::YingLingNew::Start::controller::YLCommonEvent::MERC_SHOW_BAG);
    EXPECT_EQ(ctrl->chipView(), nullptr);
    EXPECT_EQ(ctrl->bagView(), nullptr);
}

}  // namespace
