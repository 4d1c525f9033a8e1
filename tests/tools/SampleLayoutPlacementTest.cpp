// Placement in the sample bundle's layouts, read from their source files: what a
// screen draws where, as far as the layout alone decides it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace {

const std::string kSource = VELMORA_SOURCE_DIR;

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

class Layout {
public:
    explicit Layout(const std::string& file) : mFile(file) {
        std::ifstream in(kSource + "/" + file, std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        mLoaded = static_cast<bool>(mDoc.load_string(text.c_str()));
    }
    bool loaded() const { return mLoaded; }
    pugi::xml_node root() const { return mDoc.child("view").child("component"); }

    // The first component of that name, depth first.
    pugi::xml_node find(const std::string& name) const { return find(root(), name); }

    // A component's box on the stage: the layout root takes its own place too.
    Box box(const pugi::xml_node& node) const {
        Box b{0, 0, node.attribute("width").as_double(), node.attribute("height").as_double()};
        for (auto n = node; n && std::string(n.name()) == "component"; n = n.parent()) {
            b.x += n.attribute("x").as_double();
            b.y += n.attribute("y").as_double();
        }
        return b;
    }
    Box box(const std::string& name) const { return box(find(name)); }

private:
    static pugi::xml_node find(const pugi::xml_node& node, const std::string& name) {
        for (auto child : node.children("component")) {
            if (name == child.attribute("name").as_string()) return child;
            if (auto inner = find(child, name)) return inner;
        }
        return {};
    }

    std::string mFile;
    pugi::xml_document mDoc;
    bool mLoaded = false;
};

// The room a content page has under the content area's tab bar.
double pageRoom() {
    Layout area("tools/samplebundle/data/mainContainer.xml");
    return area.box("_M_content_bg").h;
}

// Every part of a screen lies on its panel, off the panel's border, and a content
// page's panel in the page room. A deep case checks every sized part at any depth:
// the level-up result's skill slots are sized only by the frames inside them.
TEST(SampleLayoutPlacement, PartsLieOnTheirPanel) {
    struct Case {
        const char* layout;
        const char* panel;
        bool contentPage;
        double border;
        bool deep = false;
    };
    const Case cases[] = {
        {"features/boss/sample/ui/worldboss/worldbossview.xml", "_N_canvas_bg", true, 0},
        {"features/tower/sample/ui/ylhouse/main_mate2.xml", "_N_canvas_bg", false, 2},
        {"features/herogrowth/sample/ui/yingling/yingling_sj_tip.xml", "_N_canvas_bg", false, 8, true},
        {"features/tower/sample/ui/ylhouse/ylhouse_enemy.xml", "_N_canvas_bg", true, 0},
        {"features/herogrowth/sample/ui/vocationAwake/skillview.xml", "_N_canvas_bg", true, 0},
    };
    const double room = pageRoom();
    ASSERT_GT(room, 0);
    for (const auto& c : cases) {
        Layout layout(c.layout);
        ASSERT_TRUE(layout.loaded()) << c.layout;
        const Box panel = layout.box(c.panel);
        if (c.contentPage) {
            EXPECT_LE(panel.bottom(), room) << c.layout << ": the panel runs below the page room";
        }
        const double d = c.border;
        auto check = [&](auto&& self, const pugi::xml_node& parent) -> void {
            for (auto child : parent.children("component")) {
                const std::string name = child.attribute("name").as_string();
                if (name == c.panel) continue;
                const Box b = layout.box(child);
                EXPECT_TRUE(b.x >= panel.x + d && b.y >= panel.y + d && b.right() <= panel.right() - d &&
                            b.bottom() <= panel.bottom() - d)
                    << c.layout << ": " << name << " sticks out of " << c.panel << " or lies on its border";
                if (c.deep) self(self, child);
            }
        };
        check(check, layout.root());
    }
}

// A list's viewport ends in its bottom margin (2 units), where the top of the row after
// the last whole one shows: a row keeps that strip empty, or the next row peeks in as a
// bare line under the list.
TEST(SampleLayoutPlacement, ListRowsKeepTheirTopMarginClear) {
    const char* const rows[] = {"features/welfare/sample/ui/welfare/welfare_tl_item.xml"};
    const double margin = 2;
    for (const char* file : rows) {
        Layout layout(file);
        ASSERT_TRUE(layout.loaded()) << file;
        for (auto child : layout.root().children("component"))
            EXPECT_GE(layout.box(child).y, margin) << file << ": " << child.attribute("name").as_string();
    }
}

// An empty line-up slot (the home page's, the hero hall's) shows its add marker and no
// level: the marker covers the slot's level and its caption and is drawn over them (a
// filled slot hides the marker).
TEST(SampleLayoutPlacement, AnEmptyLineUpSlotsAddMarkerCoversItsLevel) {
    for (const char* file : {"tools/samplebundle/data/main_mate1.xml", "tools/samplebundle/data/main_mate2.xml",
                             "features/tower/sample/ui/ylhouse/main_mate1.xml",
                             "features/tower/sample/ui/ylhouse/main_mate2.xml"}) {
        Layout layout(file);
        ASSERT_TRUE(layout.loaded()) << file;
        for (int n = 1; n <= 5; ++n) {
            const pugi::xml_node slot = layout.find("_mer" + std::to_string(n));
            ASSERT_TRUE(slot) << file << " _mer" << n;
            auto child = [&](const char* name) { return slot.find_child_by_attribute("component", "name", name); };
            const pugi::xml_node add = child("_add");
            ASSERT_TRUE(add) << file << " _mer" << n;
            // The builder puts each child at its index: a shared index moves the earlier one up.
            std::vector<int> indexes;
            for (auto part : slot.children("component")) indexes.push_back(part.attribute("index").as_int());
            std::sort(indexes.begin(), indexes.end());
            EXPECT_EQ(std::adjacent_find(indexes.begin(), indexes.end()), indexes.end())
                << file << " _mer" << n << ": two parts share an index";
            const Box marker = layout.box(add);
            for (const char* covered : {"_lv", "_N_label_lvcap"}) {
                const pugi::xml_node node = child(covered);
                ASSERT_TRUE(node) << file << " _mer" << n << " " << covered;
                const Box b = layout.box(node);
                EXPECT_TRUE(b.x >= marker.x && b.y >= marker.y && b.right() <= marker.right() &&
                            b.bottom() <= marker.bottom())
                    << file << " _mer" << n << ": " << covered << " shows beside the add marker";
                EXPECT_GT(add.attribute("index").as_int(), node.attribute("index").as_int())
                    << file << " _mer" << n << ": " << covered << " is drawn over the add marker";
            }
        }
    }
}

// A one-line tip stands in the middle of its box: the warning tip's message whether
// or not its touch-to-close line shows (that line is empty unless a feature fills it).
TEST(SampleLayoutPlacement, WarningTipMessageIsCentredInItsBox) {
    Layout tip("tools/samplebundle/data/tishikuang.xml");
    ASSERT_TRUE(tip.loaded());
    const Box bg = tip.box("_N_canvas_bg"), info = tip.box("_T_label_info"), click = tip.box("_T_label_click");
    EXPECT_NEAR(info.y + info.h / 2, bg.y + bg.h / 2, 1);
    EXPECT_EQ(std::string(tip.find("_T_label_info").attribute("VAlign").as_string()), "center");
    EXPECT_LE(click.bottom(), bg.bottom());
    EXPECT_GE(click.y + click.h / 2, info.bottom() - 4) << "the touch line stands below the message";
    // Its glyphs (drawn 4 points above the described size), centred in the
    // label, keep a margin above the box's edge.
    const double size = tip.find("_T_label_click").attribute("size").as_double() + 4;
    EXPECT_GE(click.h, size * 1.2) << "the touch line is lower than its font";
    const double glyphBottom = click.y + click.h / 2 + size / 2;
    EXPECT_LE(glyphBottom, bg.bottom() - 12) << "the touch line sits on the box's bottom edge";
}

// Labels beside a button keep clear of it.
TEST(SampleLayoutPlacement, LabelsKeepClearOfTheirButtons) {
    struct Case {
        const char* layout;
        const char* label;
        const char* button;
    };
    const Case cases[] = {
        {"tools/samplebundle/data/VIP.xml", "_N_label_vip_right", "_N_cb_jtright"},
        {"tools/samplebundle/data/VIP.xml", "_N_label_vip_right_2", "_N_cb_jtright"},
        {"tools/samplebundle/data/VIP.xml", "_N_label_vip_left", "_N_cb_jtleft"},
        {"tools/samplebundle/data/VIP.xml", "_N_label_vip_left_2", "_N_cb_jtleft"},
        // A village combo's name fills the strip cell's first line: the info button stands below it.
        {"features/village/sample/ui/village/village_build_combo_item.xml", "_N_label_info", "_N_btn_choose"},
    };
    constexpr double kGap = 4;
    for (const auto& c : cases) {
        Layout layout(c.layout);
        ASSERT_TRUE(layout.loaded()) << c.layout;
        const Box label = layout.box(c.label), button = layout.box(c.button);
        const bool apart = label.right() + kGap <= button.x || button.right() + kGap <= label.x ||
                           label.bottom() <= button.y || button.bottom() <= label.y;
        EXPECT_TRUE(apart) << c.layout << ": " << c.label << " touches " << c.button;
    }
}

// A button over a row of slots keeps a gap above the slot it stands over.
TEST(SampleLayoutPlacement, ButtonsKeepClearOfTheSlotsUnderThem) {
    struct Case {
        const char* layout;
        const char* button;
        const char* slot;  // the slot's container; its frame is "_tab"
    };
    const Case cases[] = {{"features/tower/sample/ui/ylhouse/main_mate2.xml", "_btn", "_mer5"}};
    constexpr double kGap = 3;
    for (const auto& c : cases) {
        Layout layout(c.layout);
        ASSERT_TRUE(layout.loaded()) << c.layout;
        const pugi::xml_node slot = layout.find(c.slot);
        ASSERT_TRUE(slot) << c.slot;
        const Box button = layout.box(c.button),
                  frame = layout.box(slot.find_child_by_attribute("component", "name", "_tab"));
        const bool apart = button.right() <= frame.x || frame.right() <= button.x ||
                           button.bottom() + kGap <= frame.y;
        EXPECT_TRUE(apart) << c.layout << ": " << c.button << " sits on " << c.slot;
    }
}

// A caption stands before the figures it names, on their line: "已邀请 3 / 5".
TEST(SampleLayoutPlacement, CaptionsStandBeforeTheirFigures) {
    struct Case {
        const char* layout;
        const char* caption;
        const char* first;  // the first of the figures
    };
    const Case cases[] = {{"features/welfare/sample/ui/invite/MyInviteView.xml", "_N_label_players", "_N_text_num_2"}};
    for (const auto& c : cases) {
        Layout layout(c.layout);
        ASSERT_TRUE(layout.loaded()) << c.layout;
        const Box caption = layout.box(c.caption), first = layout.box(c.first);
        EXPECT_LE(caption.right(), first.x) << c.layout << ": " << c.caption << " stands after " << c.first;
        EXPECT_NEAR(caption.y + caption.h / 2, first.y + first.h / 2, 1) << c.layout << ": not on one line";
    }
}

// A guild member row shows the post badge at the size its picture is drawn, so the
// post it spells out stays readable.
TEST(SampleLayoutPlacement, GuildPostBadgesShowAtTheirOwnSize) {
    Layout row("features/guild/sample/ui/guild/guild_insiderank.xml");
    ASSERT_TRUE(row.loaded());
    const Box place = row.box("_L_bitmapex_logo_1");
    pugi::xml_document atlas;
    {
        std::ifstream in(std::string(VELMORA_SAMPLE_BUNDLE) + "/Assets/Ui/main/main.xml", std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        ASSERT_TRUE(atlas.load_string(text.c_str()));
    }
    for (int post = 1; post <= 3; ++post) {
        const std::string name = "guild_icon_post_" + std::to_string(post);
        const pugi::xml_node region =
                atlas.child("TextureAtlas").find_child_by_attribute("SubTexture", "name", name.c_str());
        ASSERT_TRUE(region) << name;
        EXPECT_EQ(place.w, region.attribute("width").as_double()) << name;
        EXPECT_EQ(place.h, region.attribute("height").as_double()) << name;
        // Room for a caption of at least 16 points.
        EXPECT_GE(place.h, 24) << name;
    }
}

// An award cell's name keeps its own line: a long name is cut at its box's end, never
// drawn over the count or the description, and every text stays inside the cell.
TEST(SampleLayoutPlacement, AwardCellNameKeepsClearOfItsCount) {
    Layout layout("tools/samplebundle/data/welfare_award_item.xml");
    ASSERT_TRUE(layout.loaded());
    const Box cell = layout.box("_N_canvas_bg"), name = layout.box("_txt2");
    for (const char* other : {"_txt3", "_txt4"}) {
        const Box b = layout.box(other);
        const bool apart = name.right() <= b.x || b.right() <= name.x || name.bottom() <= b.y || b.bottom() <= name.y;
        EXPECT_TRUE(apart) << "the name touches " << other;
    }
    for (const char* text : {"_txt2", "_txt3", "_txt4"}) {
        const Box b = layout.box(text);
        EXPECT_TRUE(b.x >= cell.x && b.right() <= cell.right() && b.y >= cell.y && b.bottom() <= cell.bottom())
            << text << " outside the cell";
    }
}

// A cell's selection light (the lucky draw's pointer, the first-recharge gift's chosen
// reward) rims its cell and stays inside it, and leaves the prize visible: a quality
// frame's shaded skin would grey the chosen cell as if it were out of reach.
TEST(SampleLayoutPlacement, SelectionLightsRimTheirCells) {
    const struct {
        const char* layout;
        const char* light;
    } cases[] = {
        {"features/welfare/sample/ui/welfare/welfare_qfgood.xml", "_N_Select"},
        {"features/shop/sample/ui/purchase/purchasefirst.xml", "_N_canvas_choose"},
    };
    for (const auto& c : cases) {
        Layout layout(c.layout);
        ASSERT_TRUE(layout.loaded()) << c.layout;
        int lights = 0;
        auto check = [&](auto&& self, const pugi::xml_node& parent) -> void {
            for (auto child : parent.children("component")) {
                self(self, child);
                if (std::string(child.attribute("name").as_string()) != c.light) continue;
                ++lights;
                const pugi::xml_node tab = parent.find_child_by_attribute("component", "name", "_N_canvas_tab");
                ASSERT_TRUE(tab) << c.layout << ": a light without its cell";
                const Box light = layout.box(child), cell = layout.box(tab);
                EXPECT_TRUE(light.x >= cell.x && light.y >= cell.y && light.right() <= cell.right() &&
                            light.bottom() <= cell.bottom())
                        << c.layout << ": the light runs over the neighbouring cells";
                EXPECT_STREQ(child.attribute("styleName").as_string(), "Canvas_choose") << c.layout;
            }
        };
        check(check, layout.root());
        EXPECT_GT(lights, 0) << c.layout;
    }
}

// A cell's quality frame, restyled by the item it shows, starts on a nine-slice style:
// a plain first style's image would be replaced by a new nine-slice background at its
// texture's natural size, a coloured corner peeking from under the icon.
TEST(SampleLayoutPlacement, QualityFramesStartStretchable) {
    pugi::xml_document css;
    {
        std::ifstream in(kSource + "/tools/samplebundle/data/uiCss.xml", std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        ASSERT_TRUE(css.load_string(text.c_str()));
    }
    auto stretchable = [&](const std::string& style) {
        const pugi::xml_node node =
                css.child("css").find_child_by_attribute("component", "name", "Canvas").find_child_by_attribute(
                        "style", "name", style.c_str());
        const std::string rect = node.attribute("rect").as_string();
        return node && !rect.empty() && rect != "0,0,0,0";
    };
    const struct {
        const char* layout;
        const char* frame;  // the frames' names begin so
    } cases[] = {
        {"features/tower/sample/ui/copy/item_leizhuReward.xml", "_N_canvas_kuang"},
        {"features/tower/sample/ui/ylhouse/ylhouse_prize_list.xml", "_N_canvas_iconbg"},
        {"features/welfare/sample/ui/welfare/welfare_qfgood.xml", "_N_canvas_tab"},
        {"features/shop/sample/ui/purchase/purchasefirst.xml", "_N_canvas_tab"},
        {"features/equip/sample/ui/item/item_cp_item.xml", "_L_canvas_mcbg_1"},
    };
    for (const auto& c : cases) {
        Layout layout(c.layout);
        ASSERT_TRUE(layout.loaded()) << c.layout;
        int frames = 0;
        auto check = [&](auto&& self, const pugi::xml_node& parent) -> void {
            for (auto child : parent.children("component")) {
                self(self, child);
                if (std::string(child.attribute("name").as_string()).rfind(c.frame, 0) != 0) continue;
                ++frames;
                EXPECT_TRUE(stretchable(child.attribute("styleName").as_string()))
                        << c.layout << ": " << child.attribute("name").as_string() << " starts on "
                        << child.attribute("styleName").as_string();
            }
        };
        check(check, layout.root());
        EXPECT_GT(frames, 0) << c.layout;
    }
}

// A lucky-draw prize cell's amount and won count stand side by side under the
// prize's icon, never over it.
TEST(SampleLayoutPlacement, LuckyDrawCellKeepsItsCountsOffTheIcon) {
    Layout layout("features/welfare/sample/ui/welfare/welfare_qfgood.xml");
    ASSERT_TRUE(layout.loaded());
    const Box cell = layout.box("_N_canvas_tab"), icon = layout.box("_N_bitmap_icon");
    auto apart = [](const Box& a, const Box& b) {
        return a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y;
    };
    for (const char* count : {"_N_label_num", "_N_canvas_numbg", "_N_label_got_num", "_N_canvas_gotbg"}) {
        const Box b = layout.box(count);
        EXPECT_TRUE(b.x >= cell.x && b.y >= cell.y && b.right() <= cell.right() && b.bottom() <= cell.bottom())
                << count << " outside the cell";
        EXPECT_TRUE(apart(b, icon)) << count << " over the icon";
    }
    EXPECT_TRUE(apart(layout.box("_N_label_num"), layout.box("_N_label_got_num"))) << "the amount and the won count meet";
}

// A count badge sits at the top right of the title of the tab it counts for, not in
// the gap between two tabs: the title is centred in its box, the badge over its right half.
TEST(SampleLayoutPlacement, TabBadgesSitOnTheirTabs) {
    struct Case {
        const char* layout;
        const char* tab;
        const char* badge;
    };
    const Case cases[] = {
        {"features/village/sample/ui/village/village_main.xml", "_N_label_tab1", "_N_village_newbg"},
        {"features/village/sample/ui/village/village_main.xml", "_N_label_tab2", "_N_village_newbg2"},
    };
    for (const auto& c : cases) {
        Layout layout(c.layout);
        ASSERT_TRUE(layout.loaded()) << c.layout;
        const Box tab = layout.box(c.tab), badge = layout.box(c.badge);
        EXPECT_EQ(std::string(layout.find(c.tab).attribute("HAlign").as_string()), "center") << c.tab;
        const double tabMiddle = tab.x + tab.w / 2, badgeMiddle = badge.x + badge.w / 2;
        EXPECT_GT(badgeMiddle, tabMiddle) << c.badge;
        EXPECT_LE(badgeMiddle, tabMiddle + tab.w / 4) << c.badge << " stands past its tab's title";
        EXPECT_LE(badge.bottom(), tab.y + tab.h / 2) << c.badge << " covers its tab's title";
    }
}

// A window that covers the screen hides the windows under it: its own backdrop
// fills the stage, or the stage's bare black shows round its panel.
TEST(SampleLayoutPlacement, ScreenCoveringWindowsFillTheStage) {
    struct Case {
        const char* layout;
        const char* backdrop;
    };
    const Case cases[] = {{"features/rewards/sample/ui/ContinueLoginReward/login_award.xml", "_N_bitmap_bg"}};
    for (const auto& c : cases) {
        Layout layout(c.layout);
        ASSERT_TRUE(layout.loaded()) << c.layout;
        const Box b = layout.box(c.backdrop);
        EXPECT_TRUE(b.x <= 0 && b.y <= 0 && b.right() >= 640 && b.bottom() >= 960) << c.layout;
    }
}

// A pop-up that shows a result over the page it came from dims that page: its
// shade fills the stage and lies under everything else of the pop-up.
TEST(SampleLayoutPlacement, ResultPopUpsShadeThePageUnderThem) {
    struct Case {
        const char* layout;
        const char* shade;
    };
    const Case cases[] = {{"features/arena/sample/ui/rob/rob_result.xml", "_N_canvas_shade"}};
    for (const auto& c : cases) {
        Layout layout(c.layout);
        ASSERT_TRUE(layout.loaded()) << c.layout;
        const pugi::xml_node shade = layout.find(c.shade);
        ASSERT_TRUE(shade) << c.layout << " has no " << c.shade;
        const Box b = layout.box(shade);
        EXPECT_TRUE(b.x <= 0 && b.y <= 0 && b.right() >= 640 && b.bottom() >= 960) << c.layout;
        EXPECT_EQ(layout.root().first_child(), shade) << c.shade << " lies over part of " << c.layout;
        // Each child is moved to its index in turn, so a sibling sharing the shade's
        // index pushes the shade above it.
        const int shadeIndex = shade.attribute("index").as_int();
        for (auto sibling : shade.parent().children("component")) {
            if (sibling == shade) continue;
            EXPECT_GT(sibling.attribute("index").as_int(), shadeIndex)
                << sibling.attribute("name").as_string() << " is drawn under " << c.shade;
        }
    }
}

// A card's frame stands round what the card shows: the login card's frame is
// centred on its icon, its count and its view button, and the six cards stand in
// the middle of the stage.
TEST(SampleLayoutPlacement, LoginCardsFrameTheirContent) {
    Layout layout("features/rewards/sample/ui/ContinueLoginReward/login_award.xml");
    ASSERT_TRUE(layout.loaded());
    double left = 1e9, right = -1e9;
    for (int n = 1; n <= 6; ++n) {
        const auto card = layout.find("item_" + std::to_string(n));
        ASSERT_TRUE(card) << n;
        auto part = [&](const char* name) {
            for (auto child : card.children("component"))
                if (std::string(child.attribute("name").as_string()) == name) return layout.box(child);
            ADD_FAILURE() << "card " << n << " has no " << name;
            return Box{};
        };
        const Box frame = part("_N_bitmap_bg");
        const double middle = frame.x + frame.w / 2;
        for (const char* name : {"_N_canvas_iconbg", "_N_numTxt", "_N_btn_view"}) {
            const Box b = part(name);
            EXPECT_NEAR(b.x + b.w / 2, middle, 1) << "card " << n << ": " << name << " off the frame's middle";
            EXPECT_TRUE(b.x >= frame.x && b.right() <= frame.right() && b.y >= frame.y && b.bottom() <= frame.bottom())
                << "card " << n << ": " << name << " outside the frame";
        }
        left = std::min(left, frame.x);
        right = std::max(right, frame.right());
    }
    EXPECT_NEAR((left + right) / 2, 320, 2) << "the cards stand off the middle of the stage";
}


// The fight's anger row (caption, bar, glow, figures) keeps clear of the heroes'
// items at each height the scene puts them: the layout's own (the walk), an
// automatic battle's and a hand battle's, where the skill bar stands below them
// and the own aura row above; it also keeps clear of the report and
// automatic-mode buttons and lies over the bottom band.
TEST(SampleLayoutPlacement, TheFightsAngerRowKeepsClearOfTheHeroes) {
    Layout fight("tools/samplebundle/data/minorFightMain.xml");
    ASSERT_TRUE(fight.loaded());
    const auto overlap = [](const Box& a, const Box& b) {
        return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
    };
    std::vector<Box> anger;
    for (const char* name : {"_N_label_angercap", "_N_bitmapex_angerbg", "_N_bitmapex_bot_1", "_N_bitmapex_max",
                             "_N_label_anger"}) {
        ASSERT_TRUE(fight.find(name)) << name;
        anger.push_back(fight.box(name));
    }
    // Drawn over the bottom band it stands on.
    const int band = fight.find("_N_bitmapex_fightbgnew_2").attribute("index").as_int();
    for (const char* name : {"_N_label_angercap", "_N_bitmapex_angerbg", "_N_bitmapex_bot_1", "_N_label_anger"})
        EXPECT_GT(fight.find(name).attribute("index").as_int(), band) << name << " lies under the bottom band";
    // The scene's battle heights of the hero items (slot 6 its own) and its hand-battle lift.
    constexpr double kBattleY = 772.55, kBattleY6 = 568.1, kHandLift = -125, kHandBar = 827;
    for (int slot = 1; slot <= 7; ++slot) {
        const std::string item = "_N_mc_mercItem" + std::to_string(slot);
        const pugi::xml_node node = fight.find(item);
        ASSERT_TRUE(node) << item;
        const double layoutY = node.attribute("y").as_double(), battleY = slot == 6 ? kBattleY6 : kBattleY;
        for (const double y : {layoutY, battleY, battleY + kHandLift}) {
            for (auto part : node.children("component")) {
                Box b = fight.box(part);
                b.y += y - layoutY;
                for (size_t i = 0; i < anger.size(); ++i)
                    EXPECT_FALSE(overlap(b, anger[i])) << item << " at y " << y << ": "
                                                       << part.attribute("name").as_string() << " covers anger part " << i;
            }
        }
    }
    // The automatic-mode button where the layout leaves it (a fight without a skill bar).
    std::vector<Box> others = {fight.box("_btnDetail"), fight.box("_N_label_detail"), fight.box("_N_bitmap_zd")};
    for (int slot = 1; slot <= 5; ++slot) {
        const pugi::xml_node node = fight.find("_skill" + std::to_string(slot));
        for (auto part : node.children("component")) {
            Box b = fight.box(part);
            b.y += kHandBar - node.attribute("y").as_double();
            others.push_back(b);
        }
    }
    // The own aura row at both battle heights (label 717, canvas 694, icons 698 before the lift).
    for (const double lift : {0.0, kHandLift}) {
        others.push_back({fight.box("_N_label_gh_1").x, 717 + lift, fight.box("_N_label_gh_1").w,
                          fight.box("_N_label_gh_1").h});
        others.push_back({fight.box("_N_canvas_ghbg_1").x, 694 + lift, fight.box("_N_canvas_ghbg_1").w,
                          fight.box("_N_canvas_ghbg_1").h});
    }
    for (const Box& other : others)
        for (size_t i = 0; i < anger.size(); ++i)
            EXPECT_FALSE(overlap(other, anger[i])) << "a part at " << other.x << "," << other.y
                                                   << " covers anger part " << i;
}

// The scene lays the map 40 above the field's frame, under the frame: something of
// the layout drawn over the map hides that strip across the screen (but for the last
// 10, where the figures of the field's first row rise), so the edge pieces of the
// map's top row never stand on the wall above the field.
TEST(SampleLayoutPlacement, TheFightsMapReachAboveTheFieldLiesUnderTheWall) {
    Layout fight("tools/samplebundle/data/minorFightMain.xml");
    ASSERT_TRUE(fight.loaded());
    const pugi::xml_node frame = fight.find("_N_bitmapex_bg3");
    ASSERT_TRUE(frame);
    const Box field = fight.box(frame);
    const double top = field.y - 40, bottom = field.y - 10;
    bool covered = false;
    for (auto part : fight.root().children("component")) {
        if (part.attribute("index").as_int() <= frame.attribute("index").as_int()) continue;
        if (std::string(part.attribute("type").as_string()) != "BitmapEx" ||
            std::string(part.attribute("texture").as_string()).empty() || !part.attribute("visible").as_bool())
            continue;
        const Box b = fight.box(part);
        covered = covered || (b.x <= 0 && b.right() >= 640 && b.y <= top && b.bottom() >= bottom);
    }
    EXPECT_TRUE(covered) << "the map shows between " << top << " and " << bottom;
}

// A hit's number pops at y 40 of the struck unit's item, 20 high grown to 1.4
// about its middle (36 to 64), and vanishes there. The level stands in the card's
// own strip under the picture, below that band, and the marks at the card's top
// above it, so none of them covers the number or the face; the name keeps a gap
// above the card, which turns and grows by a tenth as the unit strikes.
TEST(SampleLayoutPlacement, TheFightsUnitLevelsStandClearOfTheHitNumbers) {
    Layout fight("tools/samplebundle/data/minorFightMain.xml");
    ASSERT_TRUE(fight.loaded());
    constexpr double kNumberTop = 36, kNumberBottom = 64, kNameGap = 4;
    // The scene stands each picture with its lower right corner on this point.
    const pugi::xml_node anchor = fight.find("_headIconPoint");
    ASSERT_TRUE(anchor);
    std::vector<std::string> items;
    for (int slot = 1; slot <= 7; ++slot) items.push_back("_N_mc_mercItem" + std::to_string(slot));
    for (int slot = 1; slot <= 5; ++slot) items.push_back("_N_mc_monItem" + std::to_string(slot));
    for (const std::string& item : items) {
        const pugi::xml_node node = fight.find(item);
        ASSERT_TRUE(node) << item;
        auto part = [&](const char* name) {
            const pugi::xml_node child = node.find_child_by_attribute("component", "name", name);
            EXPECT_TRUE(child) << item << " has no " << name;
            return Box{child.attribute("x").as_double(), child.attribute("y").as_double(),
                       child.attribute("width").as_double(), child.attribute("height").as_double()};
        };
        const Box level = part("_N_label_level"), picture = part("_N_bitmapex_head"), card = part("_N_canvas_tab"),
                  name = part("_N_label_name");
        EXPECT_EQ(picture.right(), anchor.attribute("x").as_double()) << item;
        EXPECT_EQ(picture.bottom(), anchor.attribute("y").as_double()) << item;
        EXPECT_GE(level.y, kNumberBottom) << item << ": the level meets the hit numbers";
        EXPECT_GE(level.y, picture.bottom()) << item << ": the level lies on the picture";
        EXPECT_TRUE(level.x >= card.x && level.right() <= card.right() && level.bottom() <= card.bottom())
            << item << ": the level sticks out of its card";
        for (const char* mark : {"_N_bitmapex_boss", "_N_canvas_jingying"})
            EXPECT_LE(part(mark).bottom(), kNumberTop) << item << ": " << mark << " meets the hit numbers";
        EXPECT_GE(card.y - name.bottom(), kNameGap) << item << ": the name sits on the card's edge";
    }
}

}  // namespace

// The role screen's coloured description takes its field's place with runs 40 high,
// their text centred in them: the plain line under it must start below that text.
TEST(SampleLayoutPlacement, TheRoleScreensDescriptionLinesDoNotOverlap) {
    Layout panel("tools/samplebundle/data/login_role_panel.xml");
    ASSERT_TRUE(panel.loaded());
    const auto coloured = panel.find("_N_jscontent");
    const auto plain = panel.find("_N_cardescribe");
    ASSERT_TRUE(coloured && plain);
    const double colouredBottom =
        panel.box(coloured).y + 40.0 / 2 + coloured.attribute("size").as_double() / 2;
    const Box p = panel.box(plain);
    const double plainTop = p.y + p.h / 2 - plain.attribute("size").as_double() / 2;
    EXPECT_GE(plainTop, colouredBottom + 2);
}

// The notice lists show four rows in a window of 2 + 4 rows + 2 pixels; a row's
// frame drawn from its cell's very top lets the fifth row's top edge peep in
// under the fourth like a half-drawn row.
TEST(SampleLayoutPlacement, WelfareNoticeListShowsNoSliverOfTheFifthRow) {
    Layout layout("features/welfare/sample/ui/welfare/welfare_content_item.xml");
    ASSERT_TRUE(layout.loaded());
    const Box row = layout.box("_N_canvas_row");
    const double edge = 2;
    for (const double cell : {120.0, 130.0}) {
        const double window = edge + 4 * cell + edge;
        EXPECT_LE(edge + 3 * cell + row.bottom(), window) << "the fourth row is cut, rows of " << cell;
        EXPECT_GE(edge + 4 * cell + row.y, window) << "the fifth row shows its top, rows of " << cell;
    }
}

// A bond card's level stands inside the chosen frame's rim: the frame's 16-pixel
// skin with its 2-pixel border is stretched over the whole card.
TEST(SampleLayoutPlacement, BondCardLevelStaysInsideTheFrameRim) {
    Layout layout("features/hero/sample/ui/yingling/yingling_mate_item.xml");
    ASSERT_TRUE(layout.loaded());
    const Box card = layout.box("_N_bitmap_choose"), level = layout.box("_N_label_lv");
    const double rim = card.w * 2 / 16;
    EXPECT_GE(level.x, card.x + rim);
    EXPECT_LE(level.right(), card.right() - rim);
}

// A canvas the code restyles to a grade frame starts with a nine-slice style: a
// plain one is replaced by a new frame of the frame skin's natural size, a small
// box in the corner of the place the layout gives it.
TEST(SampleLayoutPlacement, CanvasesRestyledToFramesStartAsFrames) {
    pugi::xml_document css;
    ASSERT_TRUE(css.load_file((kSource + "/tools/samplebundle/data/uiCss.xml").c_str()));
    auto sliced = [&](const std::string& style) {
        for (auto node : css.child("css").children("component"))
            if (std::string(node.attribute("name").as_string()) == "Canvas")
                if (auto found = node.find_child_by_attribute("style", "name", style.c_str()))
                    return std::string(found.attribute("rect").as_string()) != "0,0,0,0";
        return false;
    };
    struct Case {
        const char* layout;
        const char* canvas;
    };
    const Case cases[] = {
        {"features/rank/sample/ui/yingling/yingling_rank.xml", "_L_rank_tab"},
        {"features/rank/sample/ui/yingling/yingling_rank.xml", "_L_tab"},
        {"features/tower/sample/ui/ylhouse/ylhouse_enemy.xml", "_N_canvas_monstab"},
    };
    for (const auto& c : cases) {
        Layout layout(c.layout);
        ASSERT_TRUE(layout.loaded()) << c.layout;
        const pugi::xml_node canvas = layout.find(c.canvas);
        ASSERT_TRUE(canvas) << c.layout << " " << c.canvas;
        EXPECT_TRUE(sliced(canvas.attribute("styleName").as_string()))
            << c.layout << ": " << c.canvas << " starts with a plain style";
    }
}
