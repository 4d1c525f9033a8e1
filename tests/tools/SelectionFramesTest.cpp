// The sample bundle's selection frames drawn over a picture (the role choice's
// chosen hero): the skin's stretched middle is clear, so the frame rims the
// picture and never covers it.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"

namespace {

// A path that cannot be opened gives an empty string rather than an error, so a missing file shows
// up at the caller's parse or decode assertion. Binary mode keeps the PNG's bytes unchanged.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SelectionFrames, TheChosenHerosFrameLeavesThePictureClear) {
    const std::string bundle = VELMORA_SAMPLE_BUNDLE;
    const std::string source = VELMORA_SOURCE_DIR;
    pugi::xml_document css, atlas, layout;
    ASSERT_TRUE(css.load_string(readFile(bundle + "/Assets/Ui/skin/uiCss.xml").c_str()));
    ASSERT_TRUE(atlas.load_string(readFile(bundle + "/Assets/Ui/skin/uiTexture.xml").c_str()));
    ASSERT_TRUE(layout.load_string(readFile(source + "/tools/samplebundle/data/login_role_panel.xml").c_str()));
    const std::string png = readFile(bundle + "/Assets/Ui/skin/uiTexture.png");
    auto decoded = runtime::ImageCodec::decode(reinterpret_cast<const uint8_t*>(png.data()), png.size());
    ASSERT_TRUE(decoded) << decoded.error;

    int frames = 0;
    for (const pugi::xpath_node& found : layout.select_nodes("//component[@name='_N_canvas_choose']")) {
        ++frames;
        const std::string style = found.node().attribute("styleName").as_string();
        // A failed pugixml lookup gives a null node, and searching a null node gives another, so
        // one assertion after the chain covers a missing root, component or style.
        const pugi::xml_node entry =
            css.child("css").find_child_by_attribute("component", "name", "Canvas").find_child_by_attribute(
                "style", "name", style.c_str());
        ASSERT_TRUE(entry) << "no canvas style " << style;
        const std::string skin = entry.attribute("skin").as_string();
        const pugi::xml_node region =
            atlas.child("TextureAtlas").find_child_by_attribute("SubTexture", "name", skin.c_str());
        ASSERT_TRUE(region) << "no skin " << skin;
        int left = 0, top = 0, width = 0, height = 0;
        char comma = 0;
        // The rect reads as four numbers with commas between, each comma swallowed by the char. A
        // missing or short rect leaves the later numbers at 0, which the area assertion then
        // catches.
        std::istringstream(entry.attribute("rect").as_string()) >> left >> comma >> top >> comma >> width >> comma >>
            height;
        ASSERT_GT(width * height, 0) << style << ": a frame is nine-sliced, its rim kept at every size";
        // The rect is relative to the skin's own region, so it is moved to atlas coordinates: a
        // region at x=100 with left=4 starts the scan at 104.
        const int x0 = region.attribute("x").as_int() + left, y0 = region.attribute("y").as_int() + top;
        int covered = 0;
        // The shift leaves the pixel's top byte, its alpha. Even an alpha of 1 counts as covered,
        // so a faint tint over the picture fails too.
        for (int y = y0; y < y0 + height; ++y)
            for (int x = x0; x < x0 + width; ++x) covered += (decoded.bitmap->getPixel32(x, y) >> 24) != 0;
        EXPECT_EQ(covered, 0) << style << ", skin " << skin;
    }
    // Without this count a layout in which the query finds nothing would pass, as the loop would
    // never run.
    EXPECT_EQ(frames, 3);
}

}  // namespace
