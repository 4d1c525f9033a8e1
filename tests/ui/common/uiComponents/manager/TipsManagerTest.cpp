// The tip registry: one tip at a time, what a show ignores, where a tip goes,
// the modal mask and its notification, a class that fails to build, and answers
// that a closing tip owes its caller.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/LogLines.h"
#include "tests/support/ScopedTexts.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using common::uiComponents::manager::TipsManager;
using GameBase::LayerMgr::LayerMgr;

namespace {

// 100 x 40; counts the tips alive and remembers what it was given.
class BoxTip : public engine::display::Sprite {
public:
    // The key used when the class is registered without one. The derived tips inherit this value,
    // so the tests pass explicit keys for them.
    static constexpr const char* NAME = "BoxTip";
    // The quad gives the tip its size, on which the centred positions expected below depend.
    BoxTip() { addChild(std::make_shared<engine::display::Quad>(100, 40)); }
    void setData(const runtime::Value& value) { data = value; }
    // The hook runs before the base class disposes, so it sees the tip while it is still being
    // closed.
    void dispose() override {
        ++disposed;
        if (onDispose) onDispose();
        Sprite::dispose();
    }
    runtime::Value data;
    // The count and the hook are static because the manager builds the tips itself and a test has
    // no instance to prepare. They are shared with the derived tips and outlive a test, so the
    // fixture clears both.
    static inline int disposed = 0;
    static inline std::function<void()> onDispose;
};

class PlacedTip : public BoxTip {
public:
    bool canSplit() const { return true; }
};

class BrokenTip : public BoxTip {
public:
    // The throw comes after the BoxTip part is built but before a complete object exists, so there
    // is no tip for the manager to show or dispose.
    BrokenTip() { throw runtime::Error("no layout"); }
};

class PickyTip : public BoxTip {
public:
    // Here the tip is complete and fails only when given its data. BoxTip does not declare setData
    // virtual, so the manager has to call it on the registered class for this version to run.
    void setData(const runtime::Value&) { throw runtime::Error("not a text"); }
};

class TipsManagerTest : public testui::UiFixture {
protected:
    void SetUp() override {
        startUi(true, 640, 960);
        StageManager::StageProxy::setGStage(&stage());
        LayerMgr::TipsLayer = std::make_shared<engine::display::Sprite>();
        // Tips are added to this layer and touches arrive through the stage, so the layer has to
        // hang on the stage for the touch test to work.
        stage().addChild(LayerMgr::TipsLayer);
        TipsManager::regist<BoxTip>();
        // Records the flag of each notification in order. A show sends true, and closing by a
        // touch on the mask sends false.
        mSubs += common::Events::GameDispatcher::addNotify(
            TipsManager::WELFARE_AWARD_SHOW, runtime::Listener([this](runtime::Event* e) {
                notes.push_back(static_cast<common::Events::ParamEvent*>(e)->param.toBoolean());
            }));
        BoxTip::disposed = 0;
    }
    void TearDown() override {
        // A test's watcher holds its locals: it must not see the tips the clearing disposes.
        BoxTip::onDispose = nullptr;
        // Clearing comes while the tips layer and the stage still exist, because the open tip and
        // its mask are children of that layer.
        TipsManager::clear();
        LayerMgr::TipsLayer.reset();
        StageManager::StageProxy::setGStage(nullptr);
        UiFixture::TearDown();
    }

    // Null means no tip is open or the open one is not a BoxTip. The raw pointer is good only
    // while the manager keeps that tip, so it is fetched again after each show or hide.
    static BoxTip* current() { return dynamic_cast<BoxTip*>(TipsManager::instance().currTip().get()); }
    void tap(double x, double y) {
        touch("began", x, y);
        touch("ended", x, y);
    }

    std::vector<bool> notes;
};

}  // namespace

TEST_F(TipsManagerTest, IgnoredShowsLeaveTheCurrentTipAndAnUnknownKeyOnlyCloses) {
    // The layer flag says whether the tips layer exists during the second show; stillShown says
    // whether the first tip must survive that call.
    struct Case {
        const char* what;
        std::string key;
        runtime::Value data;
        bool layer;
        bool stillShown;
    };
    const Case cases[] = {
        {"empty text", "BoxTip", runtime::Value(""), true, true},
        {"null data", "BoxTip", runtime::Value::null(), true, true},
        {"empty key", "", runtime::Value("x"), true, true},
        {"no tips layer", "BoxTip", runtime::Value("x"), false, true},
        {"unknown key", "Nope", runtime::Value("x"), true, false},
    };
    for (const auto& c : cases) {
        TipsManager::show("BoxTip", runtime::Value("first"));
        // The local pointer keeps the layer, and the first tip on it, alive while the global one
        // is empty. It is put back before the checks.
        auto layer = LayerMgr::TipsLayer;
        if (!c.layer) LayerMgr::TipsLayer.reset();
        TipsManager::show(c.key, c.data);
        LayerMgr::TipsLayer = layer;
        if (c.stillShown) {
            ASSERT_TRUE(current()) << c.what;
            EXPECT_EQ(current()->data.toString(), "first") << c.what;
            EXPECT_EQ(TipsManager::showing().kind, "BoxTip") << c.what;
        } else {
            // An unknown key is noticed only after the old tip has been closed, so the tip and its
            // mask are gone and nothing takes their place.
            EXPECT_FALSE(current()) << c.what;
            EXPECT_EQ(TipsManager::showing().kind, "") << c.what;
            EXPECT_EQ(LayerMgr::TipsLayer->numChildren(), 0) << c.what;
        }
        TipsManager::hide();
    }
}

TEST_F(TipsManagerTest, TipsAreCentredUnlessPlacedOrPlacingThemselves) {
    TipsManager::regist<PlacedTip>("PlacedTip");
    struct Case {
        const char* key;
        int32_t x, y;
        double expectX, expectY;
    };
    // On the 640 x 960 stage a 100 x 40 tip is centred at (640 - 100) / 2 = 270 and (960 - 40) / 2
    // = 460. A position counts only when both numbers are given: 100 with -1 is centred on both
    // axes. PlacedTip, which differs by its canSplit method, is left at 0, 0.
    const Case cases[] = {
        {"BoxTip", -1, -1, 270, 460},
        {"BoxTip", 100, 50, 100, 50},
        {"BoxTip", 100, -1, 270, 460},
        {"PlacedTip", -1, -1, 0, 0},
    };
    for (const auto& c : cases) {
        TipsManager::show(c.key, runtime::Value("t"), false, c.x, c.y);
        ASSERT_TRUE(current()) << c.key;
        EXPECT_EQ(current()->x(), c.expectX) << c.key << " " << c.x << "," << c.y;
        EXPECT_EQ(current()->y(), c.expectY) << c.key << " " << c.x << "," << c.y;
    }
}

TEST_F(TipsManagerTest, ASecondRegistrationKeepsTheFirstClass) {
    // The fixture has already registered BoxTip under this key. Unlike the style table, where a
    // later entry replaces the earlier one, the tip registry keeps the first.
    TipsManager::regist<PlacedTip>("BoxTip");
    TipsManager::show("BoxTip", runtime::Value("t"));
    // PlacedTip is itself a BoxTip, so the helper accepts both; only this narrower cast tells
    // which class was built.
    EXPECT_FALSE(dynamic_cast<PlacedTip*>(current()));
    TipsManager::unRegist("BoxTip");
    EXPECT_FALSE(TipsManager::isRegistered("BoxTip"));
}

TEST_F(TipsManagerTest, ALockedTipSitsOnTheMaskWhichClosesItAndSaysSo) {
    TipsManager::show("BoxTip", runtime::Value("locked"));
    // Holding the first mask keeps its address in use, so the later comparison with the next mask
    // cannot match by reuse of memory.
    auto mask = TipsManager::instance().mask();
    ASSERT_TRUE(mask);
    ASSERT_EQ(LayerMgr::TipsLayer->numChildren(), 2);
    // Children with a lower index lie beneath, so the mask covers the layers below while the tip
    // stays on top of it.
    EXPECT_EQ(LayerMgr::TipsLayer->getChildAt(0), mask.get());
    EXPECT_EQ(LayerMgr::TipsLayer->getChildAt(1), current());
    EXPECT_EQ(mask->width(), 640);
    EXPECT_EQ(mask->height(), 960);
    EXPECT_EQ(notes, std::vector<bool>{true});

    // The centred tip spans x 270 to 370 and y 460 to 500. The point 10, 10 is outside it and
    // therefore hits the mask.
    touch("began", 10, 10);
    EXPECT_TRUE(current());  // only an ended touch closes
    touch("ended", 10, 10);
    EXPECT_FALSE(current());
    EXPECT_FALSE(TipsManager::instance().mask());
    EXPECT_EQ(LayerMgr::TipsLayer->numChildren(), 0);
    EXPECT_EQ(notes, (std::vector<bool>{true, false}));
    EXPECT_EQ(BoxTip::disposed, 1);

    // hide and a replacing show close silently; an unlocked tip has no mask.
    TipsManager::show("BoxTip", runtime::Value("a"), false);
    EXPECT_FALSE(TipsManager::instance().mask());
    TipsManager::show("BoxTip", runtime::Value("b"));
    EXPECT_NE(TipsManager::instance().mask(), mask);  // a new mask per locked tip
    TipsManager::hide();
    // Both shows add a true, including the one without a mask. Replacing "a" and hiding "b" add no
    // false, which is left to the touch on the mask.
    EXPECT_EQ(notes, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(LayerMgr::TipsLayer->numChildren(), 0);
    // One disposal each for the touched tip, the replaced "a" and the hidden "b".
    EXPECT_EQ(BoxTip::disposed, 3);
}

TEST_F(TipsManagerTest, ATipThatFailsToBuildOrTakeItsDataIsLoggedAndShowsNothing) {
    testsupport::ScopedTexts texts({{TipsManager::TEXT_CREATE_FAILED, "tip failed: "}});
    std::vector<std::string> logged;
    // Log lines go to the vector for the length of this scope. The provider is declared after the
    // vector, so it is withdrawn before the vector is destroyed.
    common::Seams::ScopedProvider<GameBase::Log::controller::LogFileAsks> logFile(
        std::make_shared<testsupport::LogLinesTo>(logged));
    TipsManager::regist<BrokenTip>("BrokenTip");
    TipsManager::regist<PickyTip>("PickyTip");
    TipsManager::show("BrokenTip", runtime::Value("t"));
    EXPECT_FALSE(current());
    ASSERT_FALSE(logged.empty());
    // The line is built from the translated prefix, the key asked for, " : " and the message of
    // the exception.
    EXPECT_EQ(logged.back(), "tip failed: BrokenTip : no layout");
    TipsManager::show("PickyTip", runtime::Value("t"));
    EXPECT_FALSE(current());
    // The tip existed when its data was refused, so this checks that no mask or half-prepared tip
    // stays behind to block the screen.
    EXPECT_FALSE(TipsManager::instance().mask());
    EXPECT_EQ(LayerMgr::TipsLayer->numChildren(), 0);
    EXPECT_EQ(logged.back(), "tip failed: PickyTip : not a text");
}

TEST_F(TipsManagerTest, AnAnswerOwedOnClosingRunsAfterTheNewTipIsUp) {
    std::vector<std::string> order;
    bool answered = false;
    BoxTip::onDispose = [&] {
        // The hook runs for each tip disposed, including "warning" when the answer replaces it.
        // Without this guard every answer would queue another one, and the chain of shows would
        // not end.
        if (answered) return;
        answered = true;
        // The callback is queued and not run at once, because during disposal the replacing tip is
        // not up yet. Showing "warning" closes "asking", which queues the answer; once "warning"
        // stands, the answer runs, sees it and replaces it with its own tip.
        TipsManager::afterClose([&] {
            order.push_back("answer sees " + (current() ? current()->data.toString() : std::string("nothing")));
            TipsManager::show("BoxTip", runtime::Value("from the answer"));
        });
    };
    TipsManager::show("BoxTip", runtime::Value("asking"));
    TipsManager::show("BoxTip", runtime::Value("warning"));
    // The single entry shows that the answer ran once and that it ran after the new tip was in
    // place.
    EXPECT_EQ(order, std::vector<std::string>{"answer sees warning"});
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->data.toString(), "from the answer");
    EXPECT_EQ(LayerMgr::TipsLayer->numChildren(), 2);  // one mask, one tip
}

TEST_F(TipsManagerTest, AWindowOpenedOnTheTipsLayerGoesBeneathTheTipAndItsMask) {
    struct Case {
        const char* what;
        bool tip;
        bool modal;
    };
    for (const auto& c : std::vector<Case>{{"a modal tip", true, true}, {"a tip alone", true, false}, {"no tip", false, false}}) {
        SCOPED_TRACE(c.what);
        // Removes the tip and mask left by the previous round, so the indexes below depend on this
        // case alone.
        TipsManager::hide();
        auto& layer = *LayerMgr::TipsLayer;
        auto before = std::make_shared<engine::display::Sprite>();
        layer.addChild(before);
        if (c.tip) TipsManager::show("BoxTip", runtime::Value("toast"), c.modal);
        auto window = std::make_shared<engine::display::Sprite>();
        TipsManager::addUnderTip(window);
        // Opened again while it stands: it stays beneath.
        TipsManager::addUnderTip(window);
        ASSERT_EQ(window->parent(), &layer);
        // The window goes directly below the tip group, not to the bottom of the layer. With a
        // modal tip the order is before, window, mask, tip.
        EXPECT_GT(layer.getChildIndex(window.get()), layer.getChildIndex(before.get()));
        if (c.tip) {
            EXPECT_LT(layer.getChildIndex(window.get()), layer.getChildIndex(current()));
            if (c.modal) EXPECT_LT(layer.getChildIndex(window.get()), layer.getChildIndex(TipsManager::instance().mask().get()));
        } else {
            // With no tip to stay under, the window is simply the topmost child.
            EXPECT_EQ(layer.getChildIndex(window.get()), layer.numChildren() - 1);
        }
        // The test added these two sprites itself, and hiding the tip does not remove them, so
        // they are taken off before the next round.
        layer.removeChild(window.get());
        layer.removeChild(before.get());
    }
}
