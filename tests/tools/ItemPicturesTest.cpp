// A reward, drop or bag cell says what it holds by its picture: every item of the
// sample item table and every fixed good a cell shows (gold, crystals, diamonds,
// wood, experience, scores, stamina, the shop's chests, the maze key) has a picture
// of its own, never the plain framed mark the generator draws for icons nobody named.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include <pugixml.hpp>

#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/lang/JSON.h"
#include "tools/samplebundle/SampleKit.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

runtime::ImageCodec::Result decode(const std::string& png) {
    return runtime::ImageCodec::decode(reinterpret_cast<const uint8_t*>(png.data()), png.size());
}

// A plain mark: inside the two-pixel frame, every pixel off its row's ground is of
// one colour, which is all a cell would show of the thing: a bar, a slab, a ring.
bool plainMark(const runtime::BitmapData& icon) {
    std::set<uint32_t> marks;
    for (int y = 2; y < icon.height() - 2; ++y) {
        const uint32_t ground = icon.getPixel32(2, y);
        for (int x = 2; x < icon.width() - 2; ++x)
            if (const uint32_t c = icon.getPixel32(x, y); c != ground) marks.insert(c);
    }
    return marks.size() <= 1;
}

TEST(ItemPictures, TheGeneratorsPlainMarkIsTakenForAPlaceholder) {
    for (const int glyph : {0, 1, 2, 3}) {
        auto icon = decode(samplebundle::iconPicture(64, 0xFF3050A0, glyph));
        ASSERT_TRUE(icon) << icon.error;
        EXPECT_TRUE(plainMark(*icon.bitmap)) << "glyph " << glyph;
    }
    auto blade = decode(samplebundle::thingPicture(64, samplebundle::Thing::Blade, 0xFFB8C0C8));
    ASSERT_TRUE(blade) << blade.error;
    EXPECT_FALSE(plainMark(*blade.bitmap));
}

TEST(ItemPictures, EveryItemAndFixedGoodHasAPictureOfItsOwn) {
    const std::string bundle = VELMORA_SAMPLE_BUNDLE;
    // Picture -> the good that wears it, so two goods drawn alike are noticed (the
    // currency items and the cells' fixed currency icons are one good each).
    std::map<std::string, std::string> pictures;
    auto check = [&](const std::string& icon, const std::string& good, const std::string& what) {
        const std::string png = readFile(bundle + "/Assets/GoodsIcon/" + icon + ".png");
        ASSERT_FALSE(png.empty()) << what << ": no picture " << icon;
        auto decoded = decode(png);
        ASSERT_TRUE(decoded) << what << ": " << decoded.error;
        EXPECT_FALSE(plainMark(*decoded.bitmap)) << what << " is a bare placeholder";
        const auto [seen, fresh] = pictures.emplace(png, good);
        if (!fresh && seen->second != good) ADD_FAILURE() << what << " looks the same as " << seen->second;
    };

    const runtime::Value rows = runtime::JSON::parse(
            readFile(std::string(VELMORA_SOURCE_DIR) + "/features/item/sample/tables/item_main.json")).get("rows");
    ASSERT_GT(rows.length(), 0u);
    for (size_t i = 0; i < rows.length(); ++i) {
        const runtime::Value row = rows.at(i);
        // A hero's shard wears the hero's head.
        if (row.get("role_icon").toInt() > 0) continue;
        const std::string icon = std::to_string(row.get("item_icon").toInt());
        const std::string item = "item " + std::to_string(row.get("id").toInt());
        check(icon, item, item + " " + row.get("name").toString() + " (picture " + icon + ")");
    }

    // The fixed currency icons stand for the currency items.
    const struct {
        const char* icon;
        const char* good;
    } fixed[] = {{"42", "wood"},        {"43", "item 530"},   {"44", "item 531"},     {"45", "item 532"},
                 {"52", "experience"},  {"55", "scores"},     {"81", "guild points"}, {"241", "honor"},
                 {"242", "box experience"}, {"243", "stamina"}, {"64", "small chest"}, {"65", "middle chest"},
                 {"66", "great chest"}, {"2022", "maze key"}};
    for (const auto& f : fixed) check(f.icon, f.good, std::string(f.good) + " (picture " + f.icon + ")");

    // What the treasure cave's grid and item bar hold (two buffs share one picture).
    pugi::xml_document events;
    ASSERT_TRUE(events.load_string(
            readFile(std::string(VELMORA_SOURCE_DIR) + "/features/cave/sample/tables/cave_event.xml").c_str()));
    int found = 0;
    for (const pugi::xml_node event : events.child("data").children("item")) {
        const std::string icon = event.attribute("icon").value();
        check("cave/" + icon, "cave " + icon, std::string("cave event ") + event.attribute("name").value() + " (picture cave/" + icon + ")");
        ++found;
    }
    EXPECT_GT(found, 0);
}

}  // namespace
