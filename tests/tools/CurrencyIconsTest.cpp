// The reward cells' currency icons of the sample bundle (the fixed goods icons and
// the currency items) are drawn in the colour of the top bar's coin of the same
// currency, so that a reward reads as the figure of the top bar it pays into.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <pugixml.hpp>

#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(CurrencyIcons, RewardIconsTakeTheTopBarCoinOfTheirCurrency) {
    const std::string bundle = VELMORA_SAMPLE_BUNDLE;
    pugi::xml_document atlas;
    ASSERT_TRUE(atlas.load_string(readFile(bundle + "/Assets/Ui/main/main.xml").c_str()));
    const std::string sheet = readFile(bundle + "/Assets/Ui/main/main.png");
    auto coins = runtime::ImageCodec::decode(reinterpret_cast<const uint8_t*>(sheet.data()), sheet.size());
    ASSERT_TRUE(coins) << coins.error;

    const struct {
        const char* coin;  // the top bar's texture
        const char* icon;  // a reward cell's picture of that currency
    } cases[] = {
        {"icon_gold", "Assets/GoodsIcon/43.png"},    {"icon_gold", "Assets/GoodsIcon/530.png"},
        {"icon_crystal", "Assets/GoodsIcon/44.png"}, {"icon_crystal", "Assets/GoodsIcon/531.png"},
        {"icon_diamond", "Assets/GoodsIcon/45.png"}, {"icon_diamond", "Assets/GoodsIcon/532.png"},
    };
    for (const auto& c : cases) {
        const pugi::xml_node region = atlas.child("TextureAtlas").find_child_by_attribute("SubTexture", "name", c.coin);
        ASSERT_TRUE(region) << c.coin;
        const uint32_t coin = coins.bitmap->getPixel32(region.attribute("x").as_int() + region.attribute("width").as_int() / 2,
                                                       region.attribute("y").as_int() + region.attribute("height").as_int() / 2);
        const std::string png = readFile(bundle + "/" + c.icon);
        auto icon = runtime::ImageCodec::decode(reinterpret_cast<const uint8_t*>(png.data()), png.size());
        ASSERT_TRUE(icon) << c.icon << ": " << icon.error;
        // Below and right of the centre the stone shows its own colour, unlit.
        const int side = icon.bitmap->width();
        EXPECT_EQ(icon.bitmap->getPixel32(side * 5 / 8, side * 5 / 8), coin) << c.icon << " against " << c.coin;
    }
}

// The confirm-spend tip prices in a currency by its icon: that icon wears the colour of
// the top bar's counter the price is taken from.
TEST(CurrencyIcons, SpendTipIconsTakeTheTopBarCoinOfTheirCurrency) {
    const std::string skin = std::string(VELMORA_SAMPLE_BUNDLE) + "/Assets/Ui/skin/";
    pugi::xml_document atlas;
    ASSERT_TRUE(atlas.load_string(readFile(skin + "uiTexture.xml").c_str()));
    const std::string sheet = readFile(skin + "uiTexture.png");
    auto pixels = runtime::ImageCodec::decode(reinterpret_cast<const uint8_t*>(sheet.data()), sheet.size());
    ASSERT_TRUE(pixels) << pixels.error;
    const auto region = [&](const char* name) {
        return atlas.child("TextureAtlas").find_child_by_attribute("SubTexture", "name", name);
    };
    const struct {
        const char* coin;
        const char* icon;  // the tip's icon of that currency
    } cases[] = {{"icon_diamond", "CanvasSkin35"}, {"icon_gold", "CanvasSkin29"}};
    for (const auto& c : cases) {
        const pugi::xml_node coin = region(c.coin), icon = region(c.icon);
        ASSERT_TRUE(coin && icon) << c.coin << ", " << c.icon;
        const uint32_t coinColour = pixels.bitmap->getPixel32(coin.attribute("x").as_int() + coin.attribute("width").as_int() / 2,
                                                              coin.attribute("y").as_int() + coin.attribute("height").as_int() / 2);
        // Halfway up the upper half of the stone, clear of the lighter facet at its middle.
        const int x = icon.attribute("x").as_int() + icon.attribute("width").as_int() / 2;
        const int y = icon.attribute("y").as_int() + icon.attribute("width").as_int() / 4;
        EXPECT_EQ(pixels.bitmap->getPixel32(x, y), coinColour) << c.icon << " against " << c.coin;
    }
}

// A currency's coin is its own: an item of another kind wearing it would read as that currency.
TEST(CurrencyIcons, NoOtherItemWearsACurrencysCoin) {
    const std::string items = readFile(std::string(VELMORA_SOURCE_DIR) + "/features/item/sample/tables/item_main.json");
    static const std::regex entry(R"re("id":\s*(\d+),\s*"name":\s*"([^"]*)",\s*"item_icon":\s*(\d+))re");
    int coins = 0;
    for (std::sregex_iterator it(items.begin(), items.end(), entry), end; it != end; ++it) {
        const int id = std::stoi((*it)[1].str()), icon = std::stoi((*it)[3].str());
        if (icon < 530 || icon > 532) continue;
        ++coins;
        EXPECT_EQ(id, icon) << (*it)[2].str() << " (" << id << ") wears the coin " << icon;
    }
    // The scan finds the three currencies, so a table written another way is noticed.
    EXPECT_GE(coins, 3);
}

}  // namespace
