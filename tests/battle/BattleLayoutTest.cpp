// The sample bundle's battle layout as an automatic battle of five heroes (a cave
// fight) shows it: the heroes at their battle height, the enemies in the field,
// each item apart from the others, from the bands, the anger bar and the aura
// rows, and a damage number rising over its picture below the name.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "tests/support/TestEnv.h"

namespace battletest {
namespace {

// Where an automatic battle puts the hero items (their x stays).
constexpr double kHeroBattleY = 772.55;

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool overlaps(const Box& o) const { return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom(); }
    bool inside(const Box& o) const { return x >= o.x && y >= o.y && right() <= o.right() && bottom() <= o.bottom(); }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    Box unite(const Box& o) const {
        if (w <= 0 && h <= 0) return o;
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.x << ", " << b.y << ", " << b.w << " x " << b.h << ")";
}

Box boxOf(const pugi::xml_node& node) {
    return {node.attribute("x").as_double(), node.attribute("y").as_double(), node.attribute("width").as_double(),
            node.attribute("height").as_double()};
}

class BattleLayout : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path = testsupport::sourceDir() + "/tools/samplebundle/data/minorFightMain.xml";
        ASSERT_TRUE(doc.load_file(path.c_str())) << path;
        root = doc.child("view").child("component");
        for (const auto& node : root.children("component")) elements[node.attribute("name").as_string()] = node;
    }
    Box element(const std::string& name) {
        EXPECT_TRUE(elements.count(name)) << name;
        return boxOf(elements[name]);
    }
    // What an item draws, in its own space: its pictures, frames and bars, and the rows
    // of its labels over the width of its frame (a label's box is wider than its text).
    Box itemBox(const std::string& name) {
        const auto node = elements[name];
        EXPECT_TRUE(node) << name;
        const Box frame = boxOf(node.find_child_by_attribute("name", "_N_canvas_tab"));
        Box box;
        for (const auto& child : node.children("component")) {
            Box part = boxOf(child);
            if (std::string(child.attribute("type").as_string()) == "Label") part = {frame.x, part.y, frame.w, part.h};
            box = box.unite(part);
        }
        return box;
    }
    Box itemAt(const std::string& name, double y) {
        const auto node = elements[name];
        return itemBox(name).moved(node.attribute("x").as_double(), y);
    }
    Box itemWhereLaid(const std::string& name) { return itemAt(name, elements[name].attribute("y").as_double()); }

    pugi::xml_document doc;
    pugi::xml_node root;
    std::map<std::string, pugi::xml_node> elements;
};

TEST_F(BattleLayout, BothSidesStandApartFromTheBarsAndEachOther) {
    const Box field = element("_N_bitmapex_bg3");
    // Between the top band and the bottom one, which is flipped upwards from its y.
    const Box bottomBand = element("_N_bitmapex_fightbgnew_2");
    const double top = element("_N_bitmapex_top_1").bottom();
    const Box band = {0, top, 640, bottomBand.y - bottomBand.h - top};

    // The bars and rows an item must keep clear of: the anger bar with its caption,
    // glow and count, and both aura rows (the own one where a battle puts it).
    std::vector<std::pair<std::string, Box>> bars;
    for (const char* name : {"_N_bitmapex_angerbg", "_N_bitmapex_max", "_N_bitmapex_bot_1", "_N_label_anger",
                             "_N_label_angercap", "_N_label_gh_2", "_N_canvas_ghbg_2"})
        bars.emplace_back(name, element(name));
    bars.emplace_back("own aura background", element("_N_canvas_ghbg_1").moved(0, 694 - element("_N_canvas_ghbg_1").y));
    bars.emplace_back("own aura label", element("_N_label_gh_1").moved(0, 717 - element("_N_label_gh_1").y));
    for (int i = 1; i <= 10; ++i) {
        const std::string own = "_N_buff" + std::to_string(i), theirs = "_N_buff" + std::to_string(i + 20);
        bars.emplace_back(own, element(own).moved(0, 698 - element(own).y));
        bars.emplace_back(theirs, element(theirs));
    }

    std::vector<std::pair<std::string, Box>> items;
    for (int i = 1; i <= 5; ++i) {
        const std::string hero = "_N_mc_mercItem" + std::to_string(i), enemy = "_N_mc_monItem" + std::to_string(i);
        items.emplace_back(hero, itemAt(hero, kHeroBattleY));
        items.emplace_back(enemy, itemWhereLaid(enemy));
        EXPECT_TRUE(items.back().second.inside(field)) << enemy << " " << items.back().second << " field " << field;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& [name, box] = items[i];
        SCOPED_TRACE(name);
        EXPECT_TRUE(box.inside(band)) << box << " between the bands " << band;
        for (const auto& [bar, place] : bars) EXPECT_FALSE(box.overlaps(place)) << box << " over " << bar << place;
        for (size_t j = i + 1; j < items.size(); ++j)
            EXPECT_FALSE(box.overlaps(items[j].second)) << box << " over " << items[j].first;
    }
}

// A damage number (digits 20 high) stands 40 down in the item and pops to 1.4 times
// its size about its centre: it covers the picture, never the name above it.
TEST_F(BattleLayout, ADamageNumberRisesOverThePictureBelowTheName) {
    for (const char* item : {"_N_mc_mercItem1", "_N_mc_monItem1"}) {
        SCOPED_TRACE(item);
        const auto node = elements[item];
        ASSERT_TRUE(node);
        const Box name = boxOf(node.find_child_by_attribute("name", "_N_label_name"));
        const Box picture = boxOf(node.find_child_by_attribute("name", "_N_bitmapex_head"));
        const double height = 20, popped = height * 1.4, top = 40 - (popped - height) / 2;
        EXPECT_GE(top, name.bottom());
        EXPECT_GE(top, picture.y);
        EXPECT_LE(top + popped, picture.bottom());
    }
}

}  // namespace
}  // namespace battletest
