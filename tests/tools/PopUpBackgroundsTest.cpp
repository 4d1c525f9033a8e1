// The sample bundle's pop-up windows and tips: the canvas each lays under its
// content takes a skin of the generated UI atlas that is opaque in every pixel,
// so that nothing of the screen below reads through the window; a pop-up's
// dim over the whole screen is even to the screen's edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The first canvas of a layout, depth first: the window's background.
pugi::xml_node firstCanvas(const pugi::xml_node& node) {
    for (auto child : node.children("component")) {
        if (std::string(child.attribute("type").as_string()) == "Canvas") return child;
        if (auto inner = firstCanvas(child)) return inner;
    }
    return {};
}

// The generated skin: styles, atlas regions and the atlas picture.
class PopUpBackgrounds : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string bundle = VELMORA_SAMPLE_BUNDLE;
        ASSERT_TRUE(css.load_string(readFile(bundle + "/Assets/Ui/skin/uiCss.xml").c_str()));
        ASSERT_TRUE(atlas.load_string(readFile(bundle + "/Assets/Ui/skin/uiTexture.xml").c_str()));
        const std::string png = readFile(bundle + "/Assets/Ui/skin/uiTexture.png");
        auto decoded = runtime::ImageCodec::decode(reinterpret_cast<const uint8_t*>(png.data()), png.size());
        ASSERT_TRUE(decoded) << decoded.error;
        bitmap = decoded.bitmap;
    }
    // A source layout's first canvas, or an empty node.
    static pugi::xml_node backgroundOf(pugi::xml_document& doc, const char* layout) {
        const std::string source = VELMORA_SOURCE_DIR;
        if (!doc.load_string(readFile(source + "/" + layout).c_str())) return {};
        return firstCanvas(doc.child("view"));
    }
    // The atlas region of a canvas's style, as x, y, width, height; empty when missing.
    std::vector<int> regionOf(const pugi::xml_node& canvas) const {
        const std::string style = canvas.attribute("styleName").as_string();
        const pugi::xml_node entry = css.child("css")
                                         .find_child_by_attribute("component", "name", "Canvas")
                                         .find_child_by_attribute("style", "name", style.c_str());
        if (!entry) return {};
        const pugi::xml_node region =
            atlas.child("TextureAtlas")
                .find_child_by_attribute("SubTexture", "name", entry.attribute("skin").as_string());
        if (!region) return {};
        return {region.attribute("x").as_int(), region.attribute("y").as_int(), region.attribute("width").as_int(),
                region.attribute("height").as_int()};
    }

    pugi::xml_document css, atlas;
    std::shared_ptr<runtime::BitmapData> bitmap;
};

TEST_F(PopUpBackgrounds, EveryPopUpLiesOnAnOpaqueSkin) {
    const char* layouts[] = {
        "tools/samplebundle/data/tishikuang.xml",  // the warning tip
        "tools/samplebundle/data/Role_Lvup.xml",   // the player's level-up prompt
        "tools/samplebundle/data/vip_member.xml",
        "tools/samplebundle/data/welfare_award_tips.xml",
        "tools/samplebundle/data/welfare_award_tips2.xml",
        "tools/samplebundle/data/welfare_award_tips3.xml",
        "features/rewards/sample/ui/levelReward/newer_tips.xml",
        "features/rewards/sample/ui/ContinueLoginReward/login_award.xml",
        "features/codex/sample/ui/yingLingShare/yl_share.xml",
        "features/settings/sample/ui/setting/setting_bugreport.xml",
        "features/welfare/sample/ui/invite/LingQuView.xml",
        "features/welfare/sample/ui/welfare/welfare_box_main.xml",
        "features/guild/sample/ui/guild/guild_callforhelp.xml",
        "features/guild/sample/ui/guild/guild_changename.xml",
        "features/tower/sample/ui/copy/copy_autofight_begin.xml",
        "features/tower/sample/ui/copy/copy_autofight_in.xml",
        "features/tower/sample/ui/copy/copy_autofight_final.xml",
        "features/tower/sample/ui/copy/view_leizhuReward.xml",
        "features/village/sample/ui/village/village_lv0.xml",
        "features/village/sample/ui/village/village_lvup.xml",
        "features/village/sample/ui/village/village_dun_award.xml",
        "features/herogrowth/sample/ui/yingling/yingling_sj_tip.xml",  // the level-up result
    };
    for (const char* layout : layouts) {
        pugi::xml_document doc;
        const pugi::xml_node canvas = backgroundOf(doc, layout);
        ASSERT_TRUE(canvas) << layout << ": no background canvas";
        const auto r = regionOf(canvas);
        ASSERT_EQ(r.size(), 4u) << layout << ": no skin for style " << canvas.attribute("styleName").as_string();
        int seeThrough = 0;
        for (int y = r[1]; y < r[1] + r[3]; ++y)
            for (int x = r[0]; x < r[0] + r[2]; ++x) seeThrough += (bitmap->getPixel32(x, y) >> 24) != 0xFF;
        EXPECT_EQ(seeThrough, 0) << layout << ": style " << canvas.attribute("styleName").as_string();
    }
}

// A pop-up that dims the whole screen stretches a few texels over the stage;
// sampled between texels, the region's edge mixes in its atlas neighbours over
// half a stretched texel (80 screen pixels), so the ring round the region must
// be the region's own colour for the dim to reach the screen's edges evenly.
TEST_F(PopUpBackgrounds, ScreenDimsStayEvenToTheScreenEdges) {
    for (const char* layout : {"features/guide/sample/ui/task/task_reward.xml",  // the task's reward
                               "features/arena/sample/ui/rob/rob_result.xml"}) {
        pugi::xml_document doc;
        const pugi::xml_node canvas = backgroundOf(doc, layout);
        ASSERT_TRUE(canvas && canvas.attribute("width").as_int() == 640 && canvas.attribute("height").as_int() == 960)
            << layout << ": no stage-sized dim first";
        const auto r = regionOf(canvas);
        ASSERT_EQ(r.size(), 4u) << layout << ": no skin for style " << canvas.attribute("styleName").as_string();
        ASSERT_GT(r[0], 0);
        ASSERT_GT(r[1], 0);
        const uint32_t colour = bitmap->getPixel32(r[0], r[1]);
        int uneven = 0;
        for (int y = r[1] - 1; y <= r[1] + r[3]; ++y)
            for (int x = r[0] - 1; x <= r[0] + r[2]; ++x) uneven += bitmap->getPixel32(x, y) != colour;
        EXPECT_EQ(uneven, 0) << layout << ": style " << canvas.attribute("styleName").as_string();
    }
}

}  // namespace
