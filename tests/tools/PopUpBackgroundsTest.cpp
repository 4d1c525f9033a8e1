// The sample bundle's pop-up windows and tips: the canvas each lays under its
// content takes a skin of the generated UI atlas that is opaque in every pixel,
// so that nothing of the screen below reads through the window.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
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

TEST(PopUpBackgrounds, EveryPopUpLiesOnAnOpaqueSkin) {
    const std::string bundle = VELMORA_SAMPLE_BUNDLE;
    const std::string source = VELMORA_SOURCE_DIR;
    pugi::xml_document css, atlas;
    ASSERT_TRUE(css.load_string(readFile(bundle + "/Assets/Ui/skin/uiCss.xml").c_str()));
    ASSERT_TRUE(atlas.load_string(readFile(bundle + "/Assets/Ui/skin/uiTexture.xml").c_str()));
    const std::string png = readFile(bundle + "/Assets/Ui/skin/uiTexture.png");
    auto decoded = runtime::ImageCodec::decode(reinterpret_cast<const uint8_t*>(png.data()), png.size());
    ASSERT_TRUE(decoded) << decoded.error;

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
        ASSERT_TRUE(doc.load_string(readFile(source + "/" + layout).c_str())) << layout;
        const pugi::xml_node canvas = firstCanvas(doc.child("view"));
        ASSERT_TRUE(canvas) << layout << ": no background canvas";
        const std::string style = canvas.attribute("styleName").as_string();
        const pugi::xml_node entry =
            css.child("css").find_child_by_attribute("component", "name", "Canvas").find_child_by_attribute(
                "style", "name", style.c_str());
        ASSERT_TRUE(entry) << layout << ": no canvas style " << style;
        const std::string skin = entry.attribute("skin").as_string();
        const pugi::xml_node region =
            atlas.child("TextureAtlas").find_child_by_attribute("SubTexture", "name", skin.c_str());
        ASSERT_TRUE(region) << layout << ": no skin " << skin;
        const int x0 = region.attribute("x").as_int(), y0 = region.attribute("y").as_int();
        const int w = region.attribute("width").as_int(), h = region.attribute("height").as_int();
        int seeThrough = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) seeThrough += (decoded.bitmap->getPixel32(x, y) >> 24) != 0xFF;
        EXPECT_EQ(seeThrough, 0) << layout << ": style " << style << ", skin " << skin;
    }
}

// A pop-up that dims the whole screen stretches a few texels over the stage;
// sampled between texels, the region's edge mixes in its atlas neighbours over
// half a stretched texel (80 screen pixels), so the ring round the region must
// be the region's own colour for the dim to reach the screen's edges evenly.
TEST(PopUpBackgrounds, ScreenDimsStayEvenToTheScreenEdges) {
    const std::string bundle = VELMORA_SAMPLE_BUNDLE;
    const std::string source = VELMORA_SOURCE_DIR;
    pugi::xml_document css, atlas;
    ASSERT_TRUE(css.load_string(readFile(bundle + "/Assets/Ui/skin/uiCss.xml").c_str()));
    ASSERT_TRUE(atlas.load_string(readFile(bundle + "/Assets/Ui/skin/uiTexture.xml").c_str()));
    const std::string png = readFile(bundle + "/Assets/Ui/skin/uiTexture.png");
    auto decoded = runtime::ImageCodec::decode(reinterpret_cast<const uint8_t*>(png.data()), png.size());
    ASSERT_TRUE(decoded) << decoded.error;
    const auto& bitmap = *decoded.bitmap;

    for (const char* layout : {"features/guide/sample/ui/task/task_reward.xml",  // the task's reward
                               "features/arena/sample/ui/rob/rob_result.xml"}) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(readFile(source + "/" + layout).c_str())) << layout;
        const pugi::xml_node canvas = firstCanvas(doc.child("view"));
        ASSERT_TRUE(canvas && canvas.attribute("width").as_int() == 640 && canvas.attribute("height").as_int() == 960)
            << layout << ": no stage-sized dim first";
        const std::string style = canvas.attribute("styleName").as_string();
        const pugi::xml_node entry =
            css.child("css").find_child_by_attribute("component", "name", "Canvas").find_child_by_attribute(
                "style", "name", style.c_str());
        ASSERT_TRUE(entry) << layout << ": no canvas style " << style;
        const std::string skin = entry.attribute("skin").as_string();
        const pugi::xml_node region =
            atlas.child("TextureAtlas").find_child_by_attribute("SubTexture", "name", skin.c_str());
        ASSERT_TRUE(region) << layout << ": no skin " << skin;
        const int x0 = region.attribute("x").as_int(), y0 = region.attribute("y").as_int();
        const int w = region.attribute("width").as_int(), h = region.attribute("height").as_int();
        ASSERT_GT(x0, 0);
        ASSERT_GT(y0, 0);
        const uint32_t colour = bitmap.getPixel32(x0, y0);
        int uneven = 0;
        for (int y = y0 - 1; y <= y0 + h; ++y)
            for (int x = x0 - 1; x <= x0 + w; ++x) uneven += bitmap.getPixel32(x, y) != colour;
        EXPECT_EQ(uneven, 0) << layout << ": style " << style << ", skin " << skin;
    }
}

}  // namespace
