/*
 * Checks the validation cycle and the sizing rules that the controls inherit, using a probe
 * control that records its own draws. Setters mark parts of a control as invalid, and step() lets
 * the queue draw the controls that are waiting. The tests then compare how often a control was
 * drawn, in what order and with which flags. The later ones cover refused values, hit area and
 * bounds, names, and the error for flattening too early.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "display/events/Event.h"
#include "platform/runtime/lang/Error.h"
#include "tests/textinput/support/TextInputFixture.h"
#include "textinput/controls/TextInput.h"
#include "textinput/core/InputControl.h"
#include "textinput/core/ValidationQueue.h"
#include "textinput/events/InputEventType.h"

namespace {

using textinput::core::InputControl;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A control that records each draw with the flags it saw.
class ProbeControl : public InputControl {
public:
    // The order list is borrowed: several probes can write to the same one, and it has to outlive
    // them.
    explicit ProbeControl(std::vector<std::string>* order = nullptr, std::string tag = "") : mOrder(order), mTag(tag) {}
    std::vector<std::set<std::string>> draws;
    int selfInvalidations = 0;
    double measuredWidth = 0;
    using InputControl::setSizeInternal;

protected:
    void draw() override {
        std::set<std::string> seen;
        for (const char* f :
             {INVALIDATION_FLAG_SIZE, INVALIDATION_FLAG_DATA, INVALIDATION_FLAG_STYLES, INVALIDATION_FLAG_STATE})
            if (isInvalid(f)) seen.insert(f);
        // A flag nobody has set reads as invalid only when everything is, which tells a full
        // invalidation from one that merely has many flags.
        if (isInvalid(INVALIDATION_FLAG_ALL) && isInvalid("never set")) seen.insert("all");
        draws.push_back(seen);
        if (mOrder) mOrder->push_back(mTag);
        // Counts down once per draw, so a value of 1 asks for exactly one more draw and 1000 keeps
        // the control from settling.
        if (selfInvalidations-- > 0) invalidate(INVALIDATION_FLAG_DATA);
    }

private:
    std::vector<std::string>* mOrder;
    std::string mTag;
};

class InputControlTest : public testtextinput::TextInputFixture {
protected:
    void SetUp() override { startEngine(); }
    // On the stage but not drawn yet: the first step() after this gives the draw with everything
    // invalid.
    std::shared_ptr<ProbeControl> added() {
        auto c = std::make_shared<ProbeControl>();
        stage().addChild(c);
        return c;
    }
};

// Off the stage, changes wait and no draw happens. Joining the stage initializes the control at
// once, while the draw comes with the next step. A further step with nothing changed adds no draw.
TEST_F(InputControlTest, ConfiguredOffStageIsDrawnOnceWithEverythingInvalid) {
    auto c = std::make_shared<ProbeControl>();
    int initialized = 0;
    c->addEventListener(textinput::events::InputEventType::INITIALIZE,
                        engine::events::EventListener([&] { ++initialized; }));
    c->setMinWidth(5);
    c->setIsEnabled(false);
    step();
    EXPECT_TRUE(c->draws.empty());
    stage().addChild(c);
    EXPECT_EQ(initialized, 1);
    step();
    ASSERT_EQ(c->draws.size(), 1u);
    EXPECT_EQ(c->draws[0].count("all"), 1u);
    step();
    EXPECT_EQ(c->draws.size(), 1u);
}

// Entry 0 of draws is the first, full one. Two setters between steps share entry 1. The change
// made inside the draw for "size" is not lost or mixed into it: it gets a draw of its own, with
// "data" alone, within the same step.
TEST_F(InputControlTest, ChangesBetweenFramesGiveOneDrawAndChangesInsideDrawWait) {
    auto c = added();
    step();
    c->setIsEnabled(false);
    c->setMinHeight(3);
    step();
    ASSERT_EQ(c->draws.size(), 2u);
    EXPECT_EQ(c->draws[1], (std::set<std::string>{"state", "size"}));

    c->selfInvalidations = 1;
    c->setMaxWidth(50);
    step();
    ASSERT_EQ(c->draws.size(), 4u);
    EXPECT_EQ(c->draws[2], std::set<std::string>{"size"});
    EXPECT_EQ(c->draws[3], std::set<std::string>{"data"});
}

// Each draw makes the control invalid again. The limit of ten keeps one step from going on without
// end, and later steps give such a control a single draw each: 10, 11, 12.
TEST_F(InputControlTest, ControlThatNeverSettlesIsDrawnTenTimesThenOncePerFrame) {
    auto c = std::make_shared<ProbeControl>();
    c->selfInvalidations = 1000;
    stage().addChild(c);
    step();
    EXPECT_EQ(c->draws.size(), 10u);
    step();
    EXPECT_EQ(c->draws.size(), 11u);
    step();
    EXPECT_EQ(c->draws.size(), 12u);
}

// The child asks before its parent but is drawn after it. The unrelated control keeps the place it
// had by asking first.
TEST_F(InputControlTest, ContainerIsValidatedBeforeItsWaitingChildren) {
    std::vector<std::string> order;
    auto parent = std::make_shared<ProbeControl>(&order, "parent");
    auto child = std::make_shared<ProbeControl>(&order, "child");
    auto other = std::make_shared<ProbeControl>(&order, "other");
    stage().addChild(other);
    stage().addChild(parent);
    parent->addChild(child);
    step();
    // Forgets the first validation, which drew all three.
    order.clear();
    other->setMinWidth(1);
    child->setMinWidth(1);
    parent->setMinWidth(1);
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"other", "parent", "child"}));
}

// Measured sizes are held between 50 and 100, so 30 becomes 50 and 150 becomes 100. A width set
// outright is not held: 150 stays 150. Setting it a second time changes nothing and reports no
// second resize.
TEST_F(InputControlTest, SizingClampsMeasuredSizesAndReportsResizeOnce) {
    auto c = added();
    step();
    int resizes = 0;
    c->addEventListener(textinput::events::InputEventType::RESIZE, engine::events::EventListener([&] { ++resizes; }));
    c->setMinWidth(50);
    c->setMaxWidth(100);
    struct Case {
        double measured, expected;
    } cases[] = {{30, 50}, {150, 100}, {70, 70}};
    for (const auto& k : cases) {
        c->setSizeInternal(k.measured, 10, false);
        EXPECT_EQ(c->actualWidth, k.expected) << k.measured;
    }
    resizes = 0;
    c->setWidth(150);
    c->setWidth(150);
    EXPECT_EQ(c->actualWidth, 150);
    EXPECT_EQ(resizes, 1);
    EXPECT_TRUE(c->isInvalid(InputControl::INVALIDATION_FLAG_SIZE));
    // NaN takes the explicit width back, and actualWidth falls to 0 right away, without a step.
    c->setWidth(kNaN);
    EXPECT_EQ(c->actualWidth, 0);
}

// The probe cannot take focus, so even a null focus manager is refused. TextInput does support
// focus and accepts the same call.
TEST_F(InputControlTest, RefusedValuesNameTheirProperty) {
    auto c = added();
    struct Case {
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {[&] { c->setMinWidth(kNaN); }, "minWidth cannot be NaN"},
        {[&] { c->setMaxHeight(kNaN); }, "maxHeight cannot be NaN"},
        {[&] { c->setSizeInternal(kNaN, 1, true); }, "A component's width cannot be NaN."},
        {[&] { c->setIsFocusEnabled(false); },
         "Cannot enable focus on a component that does not implement textinput.core.IFocusDisplayObject"},
        {[&] { c->setFocusManager(nullptr); },
         "Cannot pass a focus manager to a component that does not implement textinput.core.IFocusDisplayObject"},
    };
    for (const auto& k : cases) {
        try {
            k.call();
            ADD_FAILURE() << "no error for " << k.message;
        } catch (const runtime::Error& e) {
            EXPECT_EQ(std::string(e.what()), k.message);
        }
    }
    // The refused NaN must leave the old value in place.
    EXPECT_EQ(c->minWidth(), 0);
    textinput::controls::TextInput input;
    EXPECT_NO_THROW(input.setFocusManager(nullptr));
}

// The touch width of 88 exceeds the width of 40 by 48, shared as 24 on each side: x = -20 is a hit
// and -30 is not. The child of 500 by 500 does not widen the bounds, which keep to the control's
// own 40 by 20.
TEST_F(InputControlTest, QuickHitAreaUsesTheTouchRectangleAndBoundsTheActualSize) {
    auto c = added();
    c->setIsQuickHitAreaEnabled(true);
    c->setMinTouchWidth(88);
    c->setSize(40, 20);
    EXPECT_EQ(c->hitTest(runtime::Point(-20, 5), true), c.get());
    EXPECT_EQ(c->hitTest(runtime::Point(-30, 5), true), nullptr);
    auto big = std::make_shared<ProbeControl>();
    big->setSize(500, 500);
    c->addChild(big);
    runtime::Rectangle bounds = c->getBounds(c.get());
    EXPECT_EQ(bounds.width, 40);
    EXPECT_EQ(bounds.height, 20);
    c->setX(10);
    bounds = c->getBounds(&stage());
    EXPECT_EQ(bounds.x, 10);
    EXPECT_EQ(bounds.width, 40);
}

// The name is kept as a list split at the space, two entries here, yet a lookup by the full string
// still finds the control.
TEST_F(InputControlTest, NameReadsAndWritesTheNameList) {
    auto c = added();
    EXPECT_EQ(c->name(), "");
    c->setName("user name");
    EXPECT_EQ(c->nameList().length(), 2u);
    EXPECT_EQ(stage().getChildByName("user name"), c.get());
}

// The holder never joins the stage, so the probe inside it is not initialized when it is
// flattened. The error goes to the uncaught handler and does not reach the caller.
TEST_F(InputControlTest, FlatteningAnUninitializedControlIsReported) {
    std::vector<std::string> reports;
    auto previous = runtime::setUncaughtHandler([&](const std::string& line) { reports.push_back(line); });
    auto holder = std::make_shared<engine::display::Sprite>();
    holder->addChild(std::make_shared<ProbeControl>());
    holder->flatten();
    // Restored before the assertions: a failed ASSERT_EQ leaves the function, and the handler
    // refers to the local list.
    runtime::setUncaughtHandler(previous);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(InputControl::FLATTEN_ERROR), std::string::npos);
}

}  // namespace
