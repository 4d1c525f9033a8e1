// Content tabs with a count, drawn by the headless GPU context from the generated
// sample bundle (its tab skin, count badge, bitmap font and text table): the badge
// keeps clear of the titles of the tabs that carry counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/LanguageConfig.h"
#include "display/display/Stage.h"
#include "mainscreen/GameBase/Main/view/components/TabCell.h"
#include "mainscreen/GameBase/Main/view/map/TabInfo.h"
#include "platform/runtime/display/BitmapData.h"
#include "tests/support/FeatureStage.h"

using GameBase::Main::view::components::TabCell;
using GameBase::Main::view::map::TabInfo;

namespace {

struct Pixel {
    int x, y;
};

class TabBadgePicture : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x203040;
        return w;
    }
    void TearDown() override {
        if (cell) cell->dispose();
        cell.reset();
        FeatureStage::TearDown();
    }

    // The stage with the cell showing `title` and `count`.
    std::shared_ptr<runtime::BitmapData> draw(const std::string& title, int32_t count) {
        auto record = std::make_shared<TabInfo>(66, title);
        record->msgNum = count;
        cell->setData(record);
        return stage().drawToBitmapData();
    }

    // The pixels of the cell's box (and the badge's reach above and right of it) that differ.
    static std::vector<Pixel> differing(const runtime::BitmapData& a, const runtime::BitmapData& b) {
        std::vector<Pixel> out;
        for (int y = kTop - 12; y < kTop + static_cast<int>(TabCell::HEIGHT); ++y)
            for (int x = kLeft; x < kLeft + static_cast<int>(TabCell::WIDTH) + 12; ++x)
                if ((a.getPixel32(x, y) & 0xFFFFFF) != (b.getPixel32(x, y) & 0xFFFFFF)) out.push_back({x, y});
        return out;
    }

    static constexpr int kLeft = 100, kTop = 100;
    std::shared_ptr<TabCell> cell;
};

}  // namespace

TEST_F(TabBadgePicture, TheCountBadgeKeepsClearOfTheTitle) {
    cell = TabCell::create();
    cell->setX(kLeft);
    cell->setY(kTop);
    stage().addChild(cell);
    const auto bare = draw("", 0);
    ASSERT_TRUE(bare);
    // The welfare hall's invitation tabs and the guild's ranking tab, with one digit and with two.
    for (const int32_t text : {1052, 1053, 1006})
        for (const int32_t count : {3, 10}) {
            const std::string name = Config::LanguageConfig::Get(text);
            SCOPED_TRACE(name + " " + std::to_string(count));
            const auto titled = draw(name, 0);
            const auto counted = draw(name, count);
            ASSERT_TRUE(titled && counted);
            keepPicture(*counted, "tab-badge-" + std::to_string(text) + "-" + std::to_string(count));
            const std::vector<Pixel> title = differing(*titled, *bare), badge = differing(*counted, *titled);
            ASSERT_FALSE(title.empty()) << "the title drew nothing";
            ASSERT_FALSE(badge.empty()) << "the badge drew nothing";
            constexpr int kGap = 2;
            int closest = 1 << 20;
            for (const Pixel& b : badge)
                for (const Pixel& t : title)
                    closest = std::min(closest, std::max(std::abs(b.x - t.x), std::abs(b.y - t.y)));
            EXPECT_GT(closest, kGap) << "the badge touches the title";
        }
}
