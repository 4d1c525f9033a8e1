/*
 * Checks how a BgTextList places, stacks, fades and removes short-lived names that each sit on a
 * background plate. The tests call textrueCallBack themselves to decide when a background counts
 * as loaded, and a name is placed only then. After that, juggler time drives the fade and the
 * expiry, while the store's reference counts show whether each name gave its background back. The
 * store and the juggler come from SceneFixture, so its SetUp has to run before the font and the
 * textures are registered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/scene/effect/BgText.h"
#include "battle/scene/effect/BgTextList.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "platform/runtime/lang/Value.h"
#include "tests/battle/support/SceneFixture.h"

namespace {

using scene::effect::BgText;
using scene::effect::BgTextList;

constexpr const char* kPlate = "Assets/Ui/minorFight/buffbg.png";
constexpr const char* kWide = "Assets/Ui/minorFight/skillbg.png";

// Backgrounds of 101 x 30 and 60 x 20 in the store; "loading" ends when a test says so.
class FloatingNames : public scenetest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::text::TextField::registerBitmapFont(std::make_shared<engine::text::BitmapFont>(), BgText::FONT);
        // Textures are filed under the name the store derives from a path, not under the path
        // itself.
        store().addTexture(store().getDirectName(runtime::Value(kPlate)),
                           std::make_shared<testdisplay::FakeTexture>(101, 30));
        store().addTexture(store().getDirectName(runtime::Value(kWide)),
                           std::make_shared<testdisplay::FakeTexture>(60, 20));
        list = std::make_shared<BgTextList>();
    }
    // Undone in reverse order: the list goes while the font and the store still exist.
    void TearDown() override {
        list->dispose();
        engine::text::TextField::unregisterBitmapFont(BgText::FONT, false);
        SceneFixture::TearDown();
    }
    std::shared_ptr<BgText> add(bool reversed = false, const char* plate = kPlate) {
        return list->addBgText(plate, "Haste", 20, 0xFFFFFF, false, reversed);
    }

    std::shared_ptr<BgTextList> list;
};

TEST_F(FloatingNames, NamesOfOneBurstStack) {
    struct Case {
        bool reversed;
        bool loadLater;  // backgrounds arrive after all three names, in order
        std::vector<double> ys;
    };
    // Normal names stack upwards from -15: the first is at -15 - 30 = -45, each next one 30
    // higher. Reversed names start at -8 and go down by the plate's height, to 22 and 52.
    for (const Case& k :
         {Case{false, false, {-45, -75, -105}}, Case{true, false, {-8, 22, 52}}, Case{false, true, {-45, -75, -105}}}) {
        std::vector<std::shared_ptr<BgText>> names;
        for (int i = 0; i < 3; ++i) {
            names.push_back(add(k.reversed));
            if (!k.loadLater) names.back()->textrueCallBack(1);  // a background the store holds
        }
        // For names that were loaded at once this is a second callback, which must not move them.
        for (auto& name : names) name->textrueCallBack(1);
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(names[i]->x(), -70) << i;  // -20 - (101 / 2)
            EXPECT_EQ(names[i]->y(), k.ys[i]) << i;
        }
        // The cases share one list; 1.5 s outlasts its names, so the next case stacks from the
        // anchor again.
        step(1.5);
        EXPECT_TRUE(list->texts().empty());
    }
}

TEST_F(FloatingNames, ANameWaitsForTheOneBelowToLoad) {
    auto first = add();
    auto second = add(false, kWide);
    second->textrueCallBack(0.5);
    EXPECT_EQ(second->numChildren(), 0);
    second->textrueCallBack(1);
    EXPECT_EQ(second->y(), -35);  // on the default anchor while the first is not placed
    first->textrueCallBack(1);
    EXPECT_EQ(first->y(), -45);
    EXPECT_EQ(second->y(), -45 - 20);
    EXPECT_EQ(second->x(), -50);  // -20 - 30, on the same vertical line
}

TEST_F(FloatingNames, NamesExpireAfterMoreThanASecondOfJugglerTime) {
    auto first = add();
    first->textrueCallBack(1);
    EXPECT_EQ(first->alpha(), 0);
    EXPECT_EQ(store().getRerenceCount(kPlate), 1);
    EXPECT_TRUE(juggler().contains(list));
    juggler().advanceTime(0.3);
    EXPECT_EQ(first->alpha(), 1);

    juggler().advanceTime(0.7);  // exactly one second: still shown
    ASSERT_EQ(list->texts().size(), 1u);
    auto late = add();  // the first is not younger than a second: no stacking
    late->textrueCallBack(1);
    EXPECT_EQ(late->y(), -45);
    EXPECT_EQ(late->name(), "1");

    juggler().advanceTime(0.01);
    EXPECT_EQ(list->texts(), std::vector<std::shared_ptr<BgText>>{late});
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(store().getRerenceCount(kPlate), 1);  // the first gave its background back

    // late was added at 1.0 and the clock stands at 1.01, so this brings its age to 1.01. With its
    // last name gone, the list leaves the juggler.
    juggler().advanceTime(1);
    EXPECT_TRUE(list->texts().empty());
    EXPECT_FALSE(juggler().contains(list));
    EXPECT_EQ(store().getRerenceCount(kPlate), 0);
    EXPECT_DOUBLE_EQ(list->curTime(), 2.01);  // the clock keeps its value between bursts
}

TEST_F(FloatingNames, ANameThatNeverLoadedGoesQuietly) {
    add(true);
    step(1.2);
    EXPECT_TRUE(list->texts().empty());
    EXPECT_EQ(store().getRerenceCount(kPlate), 0);
    // The final count alone could hide one release too many, so the traces are searched as well.
    for (const auto& line : traces) EXPECT_EQ(line.find("below zero"), std::string::npos) << line;
}

TEST_F(FloatingNames, AttachingMovesTheListAboveThePoint) {
    // The list sits 25 above the attach point, 200 - 25 = 175, and takes x unchanged.
    list->setCenterAttach(100, 200);
    EXPECT_EQ(list->x(), 100);
    EXPECT_EQ(list->y(), 175);
}

}  // namespace
