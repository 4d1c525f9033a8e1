// The generated sample bundle is read by the client's own readers: the text table,
// the tables, the configuration, the start pictures, the UI atlas, the font and
// the busy spinner.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Config/ConfigProcessor.h"
#include "display/text/BitmapFont.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display3D/textures/AtfDecoder.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "tests/support/FakeTexture.h"
#include "ui/Module/sysTips/tips/TextTip.h"
#include "ui/common/uiComponents/manager/CreatePanel.h"

namespace {

namespace fs = std::filesystem;
const std::string kBundle = VELMORA_SAMPLE_BUNDLE;

std::string readFile(const std::string& rel) {
    std::ifstream in(kBundle + "/" + rel, std::ios::binary);
    EXPECT_TRUE(in) << rel;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

runtime::ByteArray bytesOf(const std::string& rel) {
    std::string bytes = readFile(rel);
    return runtime::ByteArray(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::shared_ptr<runtime::BitmapData> picture(const std::string& rel) {
    std::string bytes = readFile(rel);
    auto decoded = runtime::ImageCodec::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    EXPECT_TRUE(decoded) << rel << ": " << decoded.error;
    return decoded.bitmap;
}

TEST(SampleBundleTest, TextTableHoldsEveryTextTheStartShowsUnderItsNumber) {
    runtime::ByteArray bytes = bytesOf("Assets/Config/BIN/LoadJIT/lang.cfg");
    auto table = Config::ConfigProcessor::decodeTable(bytes, "lang.cfg");
    // The alerts and phases of the start and the loader's lines.
    for (int id : {883, 885, 886, 887, 888,  890,  891,  893,  894,  896,  900,  905,  906, 907,
                   909, 910, 911, 912, 1132, 1133, 1134, 1135, 1136, 1137, 1155, 1181, 1182}) {
        runtime::Value row = table->get(runtime::Value(id));
        EXPECT_EQ(row.get("id").toInt(), id);
        EXPECT_FALSE(row.get("name").toString().empty()) << id;
    }
    EXPECT_EQ(table->get(runtime::Value(905)).get("name").toString(), "正在检查更新");
    // Leading spaces are part of a text that follows another.
    EXPECT_EQ(table->get(runtime::Value(1298)).get("name").toString(), " 剩余：");
}

// Captions the client puts straight before a value (a count, a name, a time):
// each ends in the full-width colon, so caption and value read apart.
TEST(SampleBundleTest, CaptionsBeforeAValueEndInAFullWidthColon) {
    runtime::ByteArray bytes = bytesOf("Assets/Config/BIN/LoadJIT/lang.cfg");
    auto table = Config::ConfigProcessor::decodeTable(bytes, "lang.cfg");
    const std::string colon = "\xEF\xBC\x9A";  // U+FF1A
    // 363 guild of a ranked player, 391 old price, 785/787/788 boss trial tries and cost,
    // 1309 time left of the summon event, 1347-1350 guild hall, 1641 a member's last login.
    for (int id : {363, 391, 785, 787, 788, 1309, 1347, 1348, 1349, 1350, 1641}) {
        const std::string text = table->get(runtime::Value(id)).get("name").toString();
        EXPECT_TRUE(text.size() > colon.size() && text.ends_with(colon)) << id << ": \"" << text << "\"";
    }
}

TEST(SampleBundleTest, VersionFilesListEveryAssetButTheConfiguration) {
    runtime::ByteArray number = bytesOf("main_.ver");
    ASSERT_EQ(number.length(), 4u);
    EXPECT_EQ(number.readUnsignedInt(), 1u);

    runtime::ByteArray map = bytesOf("main.ver");
    map.uncompress();
    auto dict = runtime::readObject(map).as<runtime::Dictionary>();
    ASSERT_TRUE(dict);
    std::set<std::string> listed, files;
    for (const runtime::Value& key : dict->keys()) listed.insert(key.toString());
    for (const auto& entry : fs::recursive_directory_iterator(kBundle + "/Assets"))
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), kBundle).string());
    files.erase("Assets/config.xml");
    EXPECT_EQ(listed, files);
}

TEST(SampleBundleTest, ConfigurationAndTablesParse) {
    pugi::xml_document config;
    ASSERT_TRUE(config.load_string(readFile("Assets/config.xml").c_str()));
    std::string pointer = config.first_child().child("WebRootPointer").text().get();
    EXPECT_EQ(pointer.rfind("http://127.0.0.1:", 0), 0u) << pointer;
    EXPECT_EQ(pointer.substr(pointer.size() - 4), "/wrp");

    for (const char* table : {"sys.xml", "sys_open.xml", "main_role_index.xml", "yltalk.xml"})
        EXPECT_NO_THROW(runtime::XML::parse(readFile(std::string("Assets/Config/LoadJIT/") + table))) << table;
    pugi::xml_document tips;
    ASSERT_TRUE(tips.load_string(readFile("Assets/Config/LoadJIT/yltalk.xml").c_str()));
    int count = 0;
    for (pugi::xml_node tip : tips.first_child().children())
        count += !std::string(tip.attribute("talkContent").value()).empty();
    EXPECT_EQ(count, 2);
}

TEST(SampleBundleTest, PicturesAtlasAndFontAreAcceptedByTheEngine) {
    auto head = picture("Assets/startGame/gamehead.jpg");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->width(), 640);
    EXPECT_EQ(head->height(), 88);

    auto sheet = picture("Assets/Ui/skin/uiTexture.png");
    ASSERT_TRUE(sheet);
    auto atlasXml = runtime::XML::parse(readFile("Assets/Ui/skin/uiTexture.xml"));
    engine::textures::TextureAtlas atlas(std::make_shared<testdisplay::FakeTexture>(sheet->width(), sheet->height()),
                                         atlasXml.get());
    for (const char* region : {"btn_up", "btn_down", "panel_bg"}) EXPECT_TRUE(atlas.getRegion(region)) << region;

    auto glyphs = picture("Assets/font/QV_Font.png");
    ASSERT_TRUE(glyphs);
    auto fontXml = runtime::XML::parse(readFile("Assets/font/QV_Font.fnt"));
    engine::text::BitmapFont font(std::make_shared<testdisplay::FakeTexture>(glyphs->width(), glyphs->height()),
                                  fontXml.get());
    EXPECT_EQ(font.name(), "QV_Font");
    for (char c : std::string("Az09!?")) EXPECT_TRUE(font.getChar(c)) << c;
}

// Canvas skins of the UI atlas, stretched to a canvas's size. A bar the screens
// size by progress shows its width only when its skin is opaque to the edges
// (a glow or an outline reads the same at any width); a clear skin stays clear
// only when the pixels around it are clear too, as stretching blends them in.
TEST(SampleBundleTest, CanvasSkinsDrawTheirBarsFilledAndTheirClearSkinsEmpty) {
    auto sheet = picture("Assets/Ui/skin/uiTexture.png");
    ASSERT_TRUE(sheet);
    auto atlasXml = runtime::XML::parse(readFile("Assets/Ui/skin/uiTexture.xml"));
    engine::textures::TextureAtlas atlas(std::make_shared<testdisplay::FakeTexture>(sheet->width(), sheet->height()),
                                         atlasXml.get());
    pugi::xml_document css;
    ASSERT_TRUE(css.load_string(readFile("Assets/Ui/skin/uiCss.xml").c_str()));
    auto skinOf = [&](const std::string& style) {
        return std::string(
            css.select_node(("//component[@name='Canvas']/style[@name='" + style + "']").c_str()).node().attribute("skin").value());
    };
    // Runs `check` on the alpha of every pixel of a region grown by `grow` on each
    // side, until it answers false.
    auto alphaIn = [&](const runtime::Rectangle& r, int grow, auto&& check) {
        for (int y = static_cast<int>(r.y) - grow; y < r.y + r.height + grow; ++y)
            for (int x = static_cast<int>(r.x) - grow; x < r.x + r.width + grow; ++x) {
                if (x < 0 || y < 0 || x >= sheet->width() || y >= sheet->height()) continue;
                if (!check(sheet->getPixel32(x, y) >> 24, x, y)) return;
            }
    };
    // Every pixel of the style's skin, grown by `grow` on each side, has the alpha `want`.
    auto skinAlpha = [&](const std::string& what, const std::string& style, int grow, uint32_t want) {
        const std::string skin = skinOf(style);
        const runtime::Rectangle* region = atlas.getRegion(skin);
        ASSERT_TRUE(region) << what << " skin \"" << skin << "\"";
        alphaIn(*region, grow, [&](uint32_t alpha, int x, int y) {
            EXPECT_EQ(alpha, want) << what << " skin " << skin << " at " << x << "," << y;
            return alpha == want;
        });
    };
    using common::uiComponents::manager::CreatePanel;
    // Achievement row, the result's experience bar, the summon luck meter, treasure
    // strengthening, spirit and hero level-up, a village building's work, the cave's
    // hit points (and the trail a hit leaves) and anger.
    const std::pair<const char*, const char*> bars[] = {
        {"Assets/Ui/chengjiu/huadong.ui", "_N_canvas_line_green"},
        {"Assets/Ui/miningbill/miningbill.ui", "_N_canvas_bottom_5"},
        {"Assets/Ui/yingling/zhaohuan/call_main.ui", "_N_canvas_lucky_green"},
        {"Assets/Ui/item/item_treasure.ui", "_N_canvas_line"},
        {"Assets/Ui/fairy/fairy_lvup.ui", "_N_lv_bar"},
        {"Assets/Ui/yingling/yingling_mer.ui", "_bar"},
        {"Assets/Ui/village/village_building.ui", "_bar"},
        {"Assets/Ui/cave/cave_main.ui", "_greenline"},
        {"Assets/Ui/cave/cave_main.ui", "_bg"},
        {"Assets/Ui/cave/cave_main.ui", "_N_bitmapex_bot_1"}};
    for (const auto& [rel, name] : bars) {
        auto layout = CreatePanel::parse(bytesOf(rel));
        const pugi::xml_node bar =
            layout->root().select_node((".//component[@name='" + std::string(name) + "']").c_str()).node();
        ASSERT_TRUE(bar) << rel << " " << name;
        skinAlpha(std::string(rel) + " " + name, bar.attribute("styleName").value(), 0, 255u);
    }
    // The styles the views give those bars while they run: now and previewed.
    for (const char* style : {"Canvas11", "Canvas12"}) skinAlpha(style, style, 0, 255u);
    for (const char* style : {"Canvas0", "clear"}) skinAlpha(style, style, 1, 0u);
}

// A style the client names in code and the sheet lacks would fall back to the
// default skin: the grade tables, the advancement marks, stars, rank badges,
// attribute kinds, career icons and the text tip's background are all in the
// sample sheet with a skin of the UI atlas.
TEST(SampleBundleTest, EveryCanvasStyleTheClientNamesIsInTheSheet) {
    using common::Consts::Color;
    std::set<std::string> names = {Color::star(), Color::darkStar(), Color::moon(), Color::rankStytle(1),
                                   Color::rankStytle(2), Module::sysTips::tips::TextTip::BACKGROUND};
    for (int grade = -1; grade <= 26; ++grade)
        names.insert({Color::StarHeadTab(grade), Color::StarRankTab(grade), Color::StarFightTab(grade),
                      Color::StarTab(grade)});
    for (int level = 0; level <= 10; ++level) names.insert({Color::getAdvanUp(level), Color::getAdvanDown(level)});
    for (int kind = 0; kind <= 3; ++kind) names.insert(Color::attStyle(kind));
    for (const auto& icon : common::Consts::Global::CAREER_ICON())
        if (icon) names.insert(*icon);

    pugi::xml_document css;
    ASSERT_TRUE(css.load_string(readFile("Assets/Ui/skin/uiCss.xml").c_str()));
    auto sheet = picture("Assets/Ui/skin/uiTexture.png");
    ASSERT_TRUE(sheet);
    auto atlasXml = runtime::XML::parse(readFile("Assets/Ui/skin/uiTexture.xml"));
    engine::textures::TextureAtlas atlas(std::make_shared<testdisplay::FakeTexture>(sheet->width(), sheet->height()),
                                         atlasXml.get());
    for (const std::string& name : names) {
        const pugi::xml_node style =
            css.select_node(("//component[@name='Canvas']/style[@name='" + name + "']").c_str()).node();
        ASSERT_TRUE(style) << name;
        EXPECT_TRUE(atlas.getRegion(style.attribute("skin").value())) << name << " skin " << style.attribute("skin").value();
    }
}

// Cells that show a hero by its head alone (bond rows, line-up slots, job choices)
// tell heroes apart only by what the head and its icons carry: every sample hero
// has a vocation with a career icon, and no two heads share the face and its hood.
TEST(SampleBundleTest, EverySampleHeroHasACareerIconAndAHeadOfItsOwn) {
    runtime::ByteArray bytes = bytesOf("Assets/Config/BIN/LoadJIT/yl_cs.cfg");
    auto heroes = Config::ConfigProcessor::decodeTable(bytes, "yl_cs.cfg");
    ASSERT_TRUE(heroes);
    const auto& icons = common::Consts::Global::CAREER_ICON();
    std::set<int32_t> figures;
    for (const runtime::Value& id : heroes->keys()) {
        const runtime::Value row = heroes->get(id);
        const int32_t vocation = row.get("zhuanzhi").toInt();
        EXPECT_TRUE(vocation >= 1 && static_cast<size_t>(vocation) < icons.size() && icons[vocation])
            << row.get("name").toString() << " vocation " << vocation;
        figures.insert(row.get("resId").toInt());
    }
    std::vector<std::shared_ptr<runtime::BitmapData>> heads;
    for (int32_t figure : figures) heads.push_back(picture("Assets/ModelPic/Player/Head/" + std::to_string(figure) + ".png"));
    for (size_t a = 0; a < heads.size(); ++a)
        for (size_t b = a + 1; b < heads.size(); ++b) {
            ASSERT_TRUE(heads[a] && heads[b]);
            int differing = 0;  // inside the hood's circle, the ground left out
            for (int y = 20; y < 60; ++y)
                for (int x = 24; x < 64; ++x)
                    if ((x - 44) * (x - 44) + (y - 40) * (y - 40) < 400)
                        differing += heads[a]->getPixel32(x, y) != heads[b]->getPixel32(x, y);
            EXPECT_GT(differing, 40) << "heads " << a << " and " << b;
        }
}

TEST(SampleBundleTest, EveryLayoutLabelHoldsALineOfItsFont) {
    using common::uiComponents::manager::CreatePanel;
    auto fontXml = runtime::XML::parse(readFile("Assets/font/QV_Font.fnt"));
    engine::text::BitmapFont font(std::make_shared<testdisplay::FakeTexture>(512, 512), fontXml.get());
    ASSERT_GT(font.lineHeight(), 0);
    int labels = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kBundle + "/Assets/Ui")) {
        if (entry.path().extension() != ".ui") continue;
        const std::string rel = fs::relative(entry.path(), kBundle).generic_string();
        auto layout = CreatePanel::parse(bytesOf(rel));
        for (const pugi::xpath_node& found : layout->root().select_nodes(".//component[@type='Label']")) {
            const pugi::xml_node label = found.node();
            if (std::string(label.attribute("font").value()).find("Custom_") != std::string::npos) continue;
            ++labels;
            const double size = CreatePanel::fontSizeOf(label.attribute("size").as_int());
            EXPECT_LE(font.lineHeight() * size / font.size(), label.attribute("height").as_double())
                << rel << ": label " << label.attribute("name").value();
        }
    }
    EXPECT_GT(labels, 100);
}

// A boss's hit-point trough is stretched along its bar: a rim inside its region
// would widen into a lighter block at the bar's end, so each row is one colour.
TEST(SampleBundleTest, BossBarTroughsAreOneColourAlongTheBar) {
    for (const std::string name : {"worldboss", "bossAttack"}) {
        const std::string folder = "Assets/Ui/" + name + "/" + name;
        runtime::AtfImage image = runtime::AtfDecoder::decode(bytesOf(folder + ".atf"));
        ASSERT_GT(image.width, 0) << name;
        auto xml = runtime::XML::parse(readFile(folder + ".xml"));
        engine::textures::TextureAtlas atlas(std::make_shared<testdisplay::FakeTexture>(image.width, image.height),
                                             xml.get());
        const runtime::Rectangle* trough = atlas.getRegion(name + "_trough");
        ASSERT_TRUE(trough) << name;
        const std::vector<uint32_t>& pixels = image.level(0, 0);
        for (int y = static_cast<int>(trough->y); y < trough->y + trough->height; ++y)
            for (int x = static_cast<int>(trough->x); x < trough->x + trough->width; ++x) {
                const uint32_t first = pixels[static_cast<size_t>(y * image.width + trough->x)];
                const uint32_t here = pixels[static_cast<size_t>(y * image.width + x)];
                ASSERT_EQ(here, first) << name << " trough at " << x << "," << y;
            }
    }
}

// Files the screens ask for by fixed names, and the children their code takes
// from the layouts.
TEST(SampleBundleTest, FilesTheScreensNameExistWithTheChildrenTheyUse) {
    const std::string icons = "Assets/Effects/Battle/Icon/old/";
    for (const std::string& rel : {icons + "1.png", icons + "2.png", icons + "5.png", icons + "6.png"})
        EXPECT_TRUE(picture(rel)) << rel;
    for (const char* glow : {"Assets/Ui/item/effect/green", "Assets/Ui/item/effect/red"}) {
        runtime::AtfImage image = runtime::AtfDecoder::decode(bytesOf(std::string(glow) + ".atf"));
        EXPECT_GT(image.width, 0) << glow;
        EXPECT_NO_THROW(runtime::XML::parse(readFile(std::string(glow) + ".xml"))) << glow;
    }
    using common::uiComponents::manager::CreatePanel;
    const std::pair<const char*, std::vector<std::string>> layouts[] = {
        {"Assets/Ui/login/login_xfitem.ui",
         {"_N_label_zjdlfwqtext", "_N_label_qbfwqlbtext", "_N_empty_servelist", "_N_yj_zjdl", "_N_label_fwqnametext1",
          "_N_label_fwqzttext1"}},
        {"Assets/Ui/login/login_xflist.ui", {"_N_label_fwqnametext1", "_N_label_fwqzttext1"}},
    };
    for (const auto& [rel, children] : layouts) {
        auto layout = CreatePanel::parse(bytesOf(rel));
        for (const std::string& child : children)
            EXPECT_TRUE(layout->root().select_node((".//component[@name='" + child + "']").c_str()))
                << rel << " " << child;
    }
}

// The spinner is played frame by frame from its atlas: every frame is larger than a
// position marker, and the bright dot moves on from frame to frame over a clear ground.
TEST(SampleBundleTest, SpinnerDecodesAndEveryFrameShowsTheDotFurtherOn) {
    runtime::AtfImage image = runtime::AtfDecoder::decode(bytesOf("Assets/MainUI/loading.atf"));
    EXPECT_EQ(image.format, "compressedAlpha");
    auto atlasXml = runtime::XML::parse(readFile("Assets/MainUI/loading.xml"));
    engine::textures::TextureAtlas atlas(std::make_shared<testdisplay::FakeTexture>(image.width, image.height),
                                         atlasXml.get());
    std::vector<std::string> names = atlas.getNames("");
    ASSERT_GE(names.size(), 4u);
    const std::vector<uint32_t>& pixels = image.level(0, 0);
    std::set<std::pair<int, int>> brightest;
    for (const std::string& name : names) {
        const runtime::Rectangle* r = atlas.getRegion(name);
        ASSERT_TRUE(r) << name;
        EXPECT_GT(r->width, 4) << name;
        ASSERT_LE(r->x + r->width, image.width) << name;
        ASSERT_LE(r->y + r->height, image.height) << name;
        uint32_t top = 0;
        std::pair<int, int> at;
        for (int y = static_cast<int>(r->y); y < r->y + r->height; ++y)
            for (int x = static_cast<int>(r->x); x < r->x + r->width; ++x)
                if (uint32_t alpha = pixels[y * image.width + x] >> 24; alpha > top)
                    top = alpha, at = {x - static_cast<int>(r->x), y - static_cast<int>(r->y)};
        EXPECT_EQ(top, 255u) << name;
        EXPECT_EQ(pixels[static_cast<int>(r->y) * image.width + static_cast<int>(r->x)] >> 24, 0u) << name;
        brightest.insert(at);
    }
    EXPECT_EQ(brightest.size(), names.size());
}

// The hero cards' pick prompt stands with its centre on the spot to tap: every
// frame marks that centre, so an empty card shows where to tap and not a ring
// around nothing, which reads as a busy spinner.
TEST(SampleBundleTest, PickPromptMarksTheSpotAtItsCentreInEveryFrame) {
    const std::string base = "Assets/Ui/yingling/effect/yl_select";
    runtime::AtfImage image = runtime::AtfDecoder::decode(bytesOf(base + ".atf"));
    ASSERT_GT(image.width, 0);
    auto atlasXml = runtime::XML::parse(readFile(base + ".xml"));
    engine::textures::TextureAtlas atlas(std::make_shared<testdisplay::FakeTexture>(image.width, image.height),
                                         atlasXml.get());
    std::vector<std::string> names = atlas.getNames("");
    ASSERT_GE(names.size(), 2u);
    const std::vector<uint32_t>& pixels = image.level(0, 0);
    for (const std::string& name : names) {
        const runtime::Rectangle* r = atlas.getRegion(name);
        ASSERT_TRUE(r) << name;
        const int cx = static_cast<int>(r->x + r->width / 2), cy = static_cast<int>(r->y + r->height / 2);
        bool marked = false;
        for (int y = cy - 6; y < cy + 6 && !marked; ++y)
            for (int x = cx - 6; x < cx + 6 && !marked; ++x) marked = (pixels[y * image.width + x] >> 24) == 255u;
        EXPECT_TRUE(marked) << name;
    }
}

// Layout facts a screen's reading depends on, each a fault once seen on a tour.
TEST(SampleBundleTest, ResultAndLevelUpLayoutsKeepWhatTheirScreensShow) {
    using common::uiComponents::manager::CreatePanel;
    auto element = [](const std::string& rel, const std::string& name) {
        auto layout = CreatePanel::parse(bytesOf(rel));
        EXPECT_TRUE(layout) << rel;
        pugi::xml_node found;
        if (layout) found = layout->root().select_node((".//component[@name='" + name + "']").c_str()).node();
        EXPECT_TRUE(found) << rel << " " << name;
        return std::pair{std::move(layout), found};
    };
    // The result's backdrop covers the whole stage: a screen below must not show
    // through the mask as text cut off at the backdrop's edge.
    {
        auto [layout, bg] = element("Assets/Ui/miningbill/miningbill.ui", "_N_bitmap_newbg");
        EXPECT_LE(bg.attribute("x").as_double(), 0);
        EXPECT_LE(bg.attribute("y").as_double(), 0);
        EXPECT_GE(bg.attribute("x").as_double() + bg.attribute("width").as_double(), 640);
        EXPECT_GE(bg.attribute("y").as_double() + bg.attribute("height").as_double(), 960);
    }
    // Before a hero is chosen the level-up figures are empty: their two captions
    // and their box hide with the gain, so neither bare captions nor an empty box
    // stand there. The room keeps no caption of its own: at the last breakthrough
    // its caption is the "top reached" line with no figure after it.
    for (const char* file : {"Assets/Ui/yingling/yingling_sj.ui", "Assets/Ui/yingling/yingling_tp.ui"}) {
        auto [layout, gain] = element(file, "_addexp");
        EXPECT_EQ(std::string(gain.attribute("captions").value()), "_txt1 _txt2 _N_canvas_figures") << file;
        auto [same, room] = element(file, "_totalexp");
        EXPECT_TRUE(std::string(room.attribute("captions").value()).empty()) << file;
    }
}

}  // namespace

namespace {

// The banners the server's messages bring up (an achievement reached, 2901) load their
// layout with the labels they fill as the skin's own children.
TEST(SampleBundleTest, TheAchievementBannerHasItsLayoutAndLabels) {
    using common::uiComponents::manager::CreatePanel;
    auto layout = CreatePanel::parse(bytesOf("Assets/Ui/welfare/tip_ach.ui"));
    ASSERT_TRUE(layout);
    for (const char* name : {"_N_label_content", "_N_label_prize2"})
        EXPECT_TRUE(layout->root().select_node((".//component[@name='" + std::string(name) + "']").c_str()).node())
            << name;
}

}  // namespace
