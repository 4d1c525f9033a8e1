// The achievement and collection banners: shown from the layout position once
// built, 50 down in 1 s, a 2 s hold, back up and away; a restart during the
// hold or the climb starts over from the rest position.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "display/text/TextField.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Seams/Seam.h"
#include "tests/support/ScopedTexts.h"
#include "tests/ui/Module/sysTips/support/TipsFixture.h"
#include "ui/Module/sysTips/tips/AwardItemAsks.h"
#include "ui/Module/sysTips/tips/Banners.h"

using Module::sysTips::tips::AwardItemAsks;
using Module::sysTips::tips::ChengjiuTip;
using Module::sysTips::tips::TujianHeTip;

namespace {

// A collection's bonus as "<name>+<value>", none for 0.
struct Attributes : AwardItemAsks {
    std::string attributeText(const std::string& name, int32_t value) override {
        return value == 0 ? std::string() : name + "+" + std::to_string(value);
    }
};

class BannersTest : public testui::TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        if (IsSkipped()) return;
        texts.emplace(std::initializer_list<std::pair<int32_t, std::string>>{{256, "bonus "}});
        common::Seams::Seam<AwardItemAsks>::provide(std::make_shared<Attributes>());
        // The layouts place the banner at (20, 30).
        writeView(ChengjiuTip::LAYOUT, label("_N_label_content", 0, 0, 200) + label("_N_label_prize2", 0, 30, 80), 20,
                  30);
        writeView(TujianHeTip::LAYOUT, label("_N_label_content", 0, 0, 200) + label("_N_label_prize", 0, 30, 80), 20,
                  30);
    }
    void TearDown() override {
        ChengjiuTip::resetInstance();
        TujianHeTip::resetInstance();
        common::Seams::Seam<AwardItemAsks>::withdraw();
        texts.reset();
        TipsFixture::TearDown();
    }

    // The hold is a timeout on the manual clock.
    void wait(double ms) {
        clock->advance(ms);
        runtime::EventLoop::instance().runPending();
    }
    static std::string textOf(const std::shared_ptr<engine::display::Sprite>& skin, const char* name) {
        return dynamic_cast<engine::text::TextField*>(skin->getChildByName(name))->text();
    }

    std::optional<testsupport::ScopedTexts> texts;
};

TEST_F(BannersTest, ShownOnceBuiltSlidesDownHoldsAndSlidesBackAway) {
    auto& banner = ChengjiuTip::getInstance();
    banner.vo = ChengjiuTip::Record{"ten wins", 0};
    banner.showTip();  // no skin yet
    ASSERT_TRUE(idle());
    ASSERT_TRUE(banner.isShown());
    EXPECT_EQ(textOf(banner.skin(), "_N_label_content"), "ten wins");
    EXPECT_EQ(textOf(banner.skin(), "_N_label_prize2"), "0");
    // idle() may have advanced the slide a little; it starts from the rest position.
    EXPECT_GE(banner.skin()->y(), 30);
    tweens(1.0);
    EXPECT_EQ(banner.skin()->y(), 80);
    EXPECT_EQ(banner.skin()->x(), 20);
    wait(1999);
    tweens(0.5);
    EXPECT_EQ(banner.skin()->y(), 80);  // holding
    wait(1);
    tweens(0.5);
    EXPECT_EQ(banner.skin()->y(), 55);
    tweens(0.5);
    EXPECT_EQ(banner.skin()->y(), 30);
    EXPECT_FALSE(banner.isShown());
}

TEST_F(BannersTest, RestartDuringTheHoldOrTheClimbStartsOverFromRest) {
    auto& banner = ChengjiuTip::getInstance();
    ASSERT_TRUE(idle());
    banner.vo = ChengjiuTip::Record{"first", 5};
    banner.showTip();
    tweens(1.0);
    wait(1000);  // in the hold
    banner.vo = ChengjiuTip::Record{"second", 9};
    banner.showTip();
    EXPECT_EQ(banner.skin()->y(), 30);
    EXPECT_EQ(textOf(banner.skin(), "_N_label_content"), "second");
    wait(1000);  // the first hold's end passes without effect
    tweens(1.0);
    EXPECT_EQ(banner.skin()->y(), 80);
    wait(2000);
    tweens(0.5);  // climbing
    EXPECT_EQ(banner.skin()->y(), 55);
    banner.showTip();
    EXPECT_EQ(banner.skin()->y(), 30);
    EXPECT_TRUE(banner.isShown());
    tweens(1.0);
    EXPECT_EQ(banner.skin()->y(), 80);  // never above the rest position
}

TEST_F(BannersTest, CollectionBannerKeepsThePrizeLabelForAnEmptyBonus) {
    auto& banner = TujianHeTip::getInstance();
    ASSERT_TRUE(idle());
    banner.vo = TujianHeTip::Record{"Twins", "atk", 12};
    banner.showTip();
    EXPECT_EQ(textOf(banner.skin(), "_N_label_content"), "Twins");
    EXPECT_EQ(textOf(banner.skin(), "_N_label_prize"), "bonus atk+12");
    banner.vo = TujianHeTip::Record{"Trio", "def", 0};
    banner.showTip();
    EXPECT_EQ(textOf(banner.skin(), "_N_label_content"), "Trio");
    EXPECT_EQ(textOf(banner.skin(), "_N_label_prize"), "bonus atk+12");
}

}  // namespace
