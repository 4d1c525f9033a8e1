#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "services/common/Consts/RotateHelper.h"

using common::Consts::RotateHelper;
using engine::display::Quad;

namespace {

// A row of 100 x 50 objects, 135 apart from x = 0, in a container.
class Carousel : public ::testing::Test {
protected:
    void make(int count, double scale = 0.8, double alpha = 0.5) {
        container = std::make_shared<engine::display::Sprite>();
        objects.clear();
        for (int k = 0; k < count; ++k) {
            auto q = std::make_shared<Quad>(100, 50);
            q->setX(135.0 * k);
            container->addChild(q);
            objects.push_back(q);
        }
        helper = std::make_shared<RotateHelper>(container, objects, scale, alpha);
    }
    // Engine frames until no turn listens any more (at most 100).
    int runTurns() {
        int frames = 0;
        while (container->hasEventListener(engine::events::Event::ENTER_FRAME) && frames < 100) {
            container->dispatchEventWith(engine::events::Event::ENTER_FRAME);
            ++frames;
        }
        return frames;
    }
    // Which object (from 1) stands in each slot, and at its slot's home.
    std::vector<int> slots() const {
        std::vector<int> out;
        for (int k = 1; k <= helper->_total; ++k) {
            int obj = helper->_rotateArray[k].objIndex;
            EXPECT_DOUBLE_EQ(objects[obj - 1]->x(), 135.0 * (k - 1)) << "slot " << k;
            out.push_back(obj);
        }
        return out;
    }

    std::shared_ptr<engine::display::Sprite> container;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> objects;
    std::shared_ptr<RotateHelper> helper;
};

}  // namespace

TEST_F(Carousel, TurnsSlotBySlotUntilTheChosenObjectIsInTheMiddle) {
    struct Case {
        int count;
        int chosen;
        int frames;
        std::vector<int> slots;
    } cases[] = {
        {3, 3, 6, {2, 3, 1}},         // one turn to the left
        {3, 1, 6, {3, 1, 2}},         // one to the right
        {3, 2, 0, {1, 2, 3}},         // in the middle already
        {5, 5, 12, {3, 4, 5, 1, 2}},  // two to the left
        {5, 1, 12, {4, 5, 1, 2, 3}},  // two to the right
        {4, 1, 12, {3, 4, 1, 2}},    {4, 4, 6, {2, 3, 4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " objects, choose " << c.chosen);
        make(c.count);
        helper->setCenter(objects[c.chosen - 1].get());
        EXPECT_EQ(runTurns(), c.frames);
        EXPECT_EQ(slots(), c.slots);
        EXPECT_FALSE(helper->_isRunning);
    }
}

TEST_F(Carousel, ANewChoiceDuringATurnOnlyChangesTheTarget) {
    make(5);
    helper->setCenter(objects[3].get());
    for (int i = 0; i < 3; ++i) container->dispatchEventWith(engine::events::Event::ENTER_FRAME);
    helper->setCenter(objects[4].get());
    EXPECT_EQ(helper->CurrentFrame, 3);
    EXPECT_EQ(runTurns(), 3 + 6);
    EXPECT_EQ(slots(), (std::vector<int>{3, 4, 5, 1, 2}));
}

TEST_F(Carousel, AnObjectItDoesNotHoldStartsNoTurn) {
    make(3);
    auto stranger = std::make_shared<Quad>(10, 10);
    helper->setCenter(stranger.get());
    helper->setCenter(nullptr);
    EXPECT_FALSE(container->hasEventListener(engine::events::Event::ENTER_FRAME));
    EXPECT_EQ(helper->Center, objects[1]);
    helper->resetAll();
    EXPECT_EQ(runTurns(), 0);
}

TEST_F(Carousel, ObjectsShrinkAndFadeWithTheirDistanceFromTheMiddle) {
    make(3);
    // The middle's x is 135 + 50 = 185, also the fall-off distance.
    EXPECT_DOUBLE_EQ(objects[1]->scaleX(), 1);
    // Object 1's middle is 135 away: 0.8 + 0.2 * 50 / 185; scaleY sees the narrower width.
    double sx = 0.8 + 0.2 * 50 / 185;
    EXPECT_DOUBLE_EQ(objects[0]->scaleX(), sx);
    double middle = 100 * sx / 2;
    EXPECT_DOUBLE_EQ(objects[0]->scaleY(), 0.8 + 0.2 * (185 - (185 - middle)) / 185);
    // Object 3's middle is 135 away on the other side.
    EXPECT_DOUBLE_EQ(objects[2]->scaleX(), sx);

    // Turning left, object 1 crosses from slot 1 to slot 3: small and faded all the way.
    helper->setCenter(objects[2].get());
    for (int i = 0; i < 5; ++i) {
        container->dispatchEventWith(engine::events::Event::ENTER_FRAME);
        EXPECT_EQ(objects[0]->scaleX(), 0.8);
        EXPECT_EQ(objects[0]->alpha(), 0.5);
    }
    // Depth: the outer pair below, the new middle object on top.
    EXPECT_EQ(container->getChildAt(2), objects[2].get());
    container->dispatchEventWith(engine::events::Event::ENTER_FRAME);
    // At its new home (x 270, still 80 wide), by the rule again; alpha stays as the turn left it.
    EXPECT_DOUBLE_EQ(objects[0]->scaleX(), 0.8 + 0.2 * (185 - (270 + 40 - 185)) / 185);
    EXPECT_EQ(objects[0]->alpha(), 0.5);
}
