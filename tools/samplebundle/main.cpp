// velmora-sample-bundle: writes the smallest asset set the client boots with, and
// the local server's web roots, from the text sources in data/, the features'
// sample folders and pictures drawn here. Nothing in the output is kept in the
// repository.
//
//   velmora-sample-bundle --source DIR [--features DIR] [--client DIR] [--bundle DIR] [--web DIR] [--port P]
//                         [--port-file FILE] [--cache DIR]
//
// --features: the features folder; each features/<name>/sample/ adds its
//   layouts, tables, pictures and answers (FeatureSamples.h).
// --client: the repository; the bitmap font draws every character of the
//   string literals of the client's folders (its scripts/layers.txt), as it
//   does those of the data and the features.
// --bundle: the application folder (Assets/..., main_.ver, main.ver), its
//   configuration pointing at the local server on 127.0.0.1:P.
// --port-file: P is read from FILE, waited for (up to 10 s) only when the
//   configuration is written, so the server can start meanwhile and write it
//   once it listens.
// --cache: with --bundle alone, the bundle's files are kept there under a stamp
//   of the inputs (this program, the source, features and client folders) and
//   copied from there while the stamp is unchanged; only the configuration is
//   written again.
// --web: the server's data folder: res/ (the bundle's own version),
//   res-update/ (one update: a changed tips table and a picture per system),
//   servers.json (the server list) and game/ (the game server's accounts and
//   answers, a feature's as game/answers/<name>.json).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Value.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/text/FontEngine.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "tools/samplebundle/BundleCache.h"
#include "tools/samplebundle/FeatureSamples.h"
#include "tools/samplebundle/SampleFont.h"
#include "tools/samplebundle/SampleKit.h"

using namespace samplebundle;
using runtime::Value;

namespace {

constexpr uint32_t kBundleVersion = 1;
constexpr uint32_t kUpdateVersion = 2;
constexpr const char* kConfig = "Assets/config.xml";
constexpr const char* kTips = "Assets/Config/LoadJIT/yltalk.xml";
constexpr const char* kVariant = "Assets/Ui/update/banner.png";

void writeTree(const fs::path& root, const Files& files) {
    for (const auto& [rel, bytes] : files) writeFile(root / rel, bytes);
}

Bytes bytesOf(runtime::ByteArray& b) { return b.toString(); }

Bytes versionNumber(uint32_t v) {
    runtime::ByteArray b;
    b.writeUnsignedInt(v);
    return bytesOf(b);
}

Bytes versionMap(const std::map<std::string, Value>& entries) {
    auto dict = std::make_shared<runtime::Dictionary>();
    for (const auto& [path, version] : entries) dict->set(Value(path), version);
    runtime::ByteArray b;
    runtime::writeObject(b, Value(dict));
    b.compress();
    return bytesOf(b);
}

// The texts of "number<TAB>text" lines by number.
std::map<int32_t, std::string> readTexts(const fs::path& source) {
    std::ifstream in(source, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + source.string());
    std::map<int32_t, std::string> texts;
    std::string line;
    int lineNumber = 0;
    std::map<long, int> firstLine;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        size_t tab = line.find('\t');
        char* end = nullptr;
        long id = tab == std::string::npos ? 0 : std::strtol(line.c_str(), &end, 10);
        if (tab == std::string::npos || end != line.c_str() + tab || id <= 0)
            throw std::runtime_error(source.string() + ":" + std::to_string(lineNumber) + ": expected number<TAB>text");
        std::string text = line.substr(tab + 1);
        // A number given twice would show only one of its texts, silently.
        if (!firstLine.emplace(id, lineNumber).second)
            throw std::runtime_error(source.string() + ":" + std::to_string(lineNumber) + ": text " +
                                     std::to_string(id) + " again (first on line " +
                                     std::to_string(firstLine[id]) + ")");
        texts[static_cast<int32_t>(id)] = text;
    }
    return texts;
}

// The text table: number -> {id, name}.
Bytes textTable(const fs::path& source) {
    auto dict = std::make_shared<runtime::Dictionary>();
    for (const auto& [id, text] : readTexts(source))
        dict->set(Value(id), Value::object({{"id", id}, {"name", text}}));
    runtime::ByteArray b;
    runtime::writeObject(b, Value(dict));
    return bytesOf(b);
}

// The band above and below the game on tall screens: night sky over a gold rule.
Bytes headPicture() {
    BitmapData head(640, 88, false, 0xFF000000);
    verticalGradient(head, Rectangle(0, 0, 640, 84), 0xFF101A3A, 0xFF3A2458);
    for (int i = 0; i < 40; ++i) head.setPixel((i * 157) % 640, (i * 37) % 76 + 4, 0xE8E0C0);
    head.fillRect(Rectangle(0, 84, 640, 4), 0xFFC8A040);
    return jpeg(head);
}

// The hero picker's marks in the UI atlas: a silver moon (stars past five) and
// the green tick of a picked hero, 16 wide from (16, 33); and the panels' first
// skins.
void pickerMarks(BitmapData& atlas, std::vector<Region>& regions) {
    // The regions leave out row 32, whose neighbour above is opaque: scaled up,
    // a region's edge would pick that colour up.
    const Rectangle moon(16, 33, 16, 15), tick(32, 33, 16, 15);
    regions.push_back({"moon", moon});
    regions.push_back({"check", tick});
    // A panel (the picker's sort menu) starts on these skins, its close button shown or not.
    regions.push_back({"Panel_backgroundSkin", Rectangle(32, 0, 32, 32)});
    regions.push_back({"Button_upSkin", Rectangle(0, 0, 32, 16)});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const double outer = std::hypot(x + 0.5 - 8, y + 0.5 - 8), inner = std::hypot(x + 0.5 - 11, y + 0.5 - 6);
            if (outer <= 7 && inner > 5.5) atlas.setPixel32(16 + x, 32 + y, 0xFFD8E4F8);
        }
    for (int i = 0; i < 5; ++i) atlas.fillRect(Rectangle(33 + i, 40 + i, 3, 3), 0xFF30D040);
    for (int i = 0; i < 9; ++i) atlas.fillRect(Rectangle(37 + i, 44 - i, 3, 3), 0xFF30D040);
}

// The UI atlas: two button states, a panel background, the home page's canvas
// skins (hero frames by star, rank badges, advancement arrow, new mark), the
// main window's VIP digits, count circle and clear patch, and the alert's back and button.
// Attack, defence and hit-point icons beside an item's value: a sword, a shield
// and a heart, 14 pixels in 16-pixel regions whose top row stays clear of the
// gain icons above.
void attributeIcons(BitmapData& atlas, std::vector<Region>& regions) {
    const int top = 241;
    regions.push_back({"attr_atk", Rectangle(0, 240, 16, 16)});
    for (int i = 0; i < 10; ++i) atlas.fillRect(Rectangle(4 + i, top + 9 - i, 2, 2), 0xFFE8E8F0);  // blade
    atlas.fillRect(Rectangle(2, top + 8, 6, 2), 0xFFE0A030);                                       // guard
    atlas.fillRect(Rectangle(3, top + 10, 2, 3), 0xFF8A5020);                                      // grip
    regions.push_back({"attr_def", Rectangle(18, 240, 16, 16)});
    for (int y = 0; y < 13; ++y) {
        const int half = y < 7 ? 6 : 12 - y;
        atlas.fillRect(Rectangle(18 + 7 - half, top + y, 2 * half + 1, 1), 0xFF4A80D0);
    }
    regions.push_back({"attr_hp", Rectangle(36, 240, 16, 16)});
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x) {
            const double u = (x - 6.5) / 5.5, v = (7.5 - y) / 6.5;  // the heart curve
            const double f = u * u + v * v - 1;
            if (f * f * f - u * u * v * v * v <= 0) atlas.setPixel32(37 + x, top + y, 0xFFE03040);
        }
}

// The career icons the client names by vocation (11 kinds): round badges of their
// own colour, 24 wide, in the band below the attribute icons. Each carries the first
// character of its vocation (the hero table's zhuanzhiDes), so a card says its job.
void careerIcons(BitmapData& atlas, std::vector<Region>& regions, runtime::FontEngine& fonts) {
    const uint32_t fills[] = {0xFFC04830, 0xFF3070C0, 0xFF40A050, 0xFF9050C0, 0xFFD0A030, 0xFF30A0A0,
                              0xFFC06090, 0xFF708090, 0xFF906030, 0xFF5060D0, 0xFFA0A030};
    const char* marks[] = {"卫", "法", "游", "术", "哨", "知", "剑", "木", "骑", "牧", "刺"};
    for (int i = 0; i < 11; ++i) {
        const Rectangle r((i % 5) * 26, 258 + (i / 5) * 26, 24, 24);
        regions.push_back({"career_" + std::to_string(i + 1), r});
        // A thin rim leaves the character room to read at the icon's own size.
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const double d = std::hypot(x + 0.5 - 12, y + 0.5 - 12);
                if (d <= 11.5)
                    atlas.setPixel32(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y,
                                     d > 10.5 ? 0xFFF8E0A0 : mix(fills[i], 0xFF000000, 0.15 + d / 11 * 0.3));
            }
        drawCaption(atlas, fonts, "Verdana", marks[i], Rectangle(r.x + 2, r.y + 2, r.width - 4, r.height - 4), 16,
                    0xFFFFFFFF, 0xFF000000);
    }
}

// The rings of the six grades (white, green, cyan, magenta, orange, red) that hero
// cards and battle unit items show beside their frame: 24 wide, open in the middle.
void gradeRings(BitmapData& atlas, std::vector<Region>& regions) {
    const uint32_t colours[] = {0xFFE8E8E8, 0xFF40D040, 0xFF40D0D0, 0xFFD040D0, 0xFFEB6100, 0xFFE03030};
    for (int i = 0; i < 6; ++i) {
        const int slot = i + 1;  // after the last career icon
        const Rectangle r(slot % 5 * 26, 310 + slot / 5 * 26, 24, 24);
        regions.push_back({"ring_" + std::to_string(i + 1), r});
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const double d = std::hypot(x + 0.5 - 12, y + 0.5 - 12);
                if (d <= 11 && d >= 7.5)
                    atlas.setPixel32(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y,
                                     d > 10 || d < 8.5 ? mix(colours[i], 0xFF000000, 0.45) : colours[i]);
            }
    }
}

// The top bar's coin of a currency ("icon_gold", "icon_crystal", "icon_diamond"):
// a rhombus in the currency's colour, drawn alike on every atlas that holds it.
uint32_t coinColour(const std::string& name) {
    if (name == "icon_gold") return 0xFFF0C040;
    if (name == "icon_crystal") return 0xFF50D0F0;
    return 0xFFE060E0;
}

void coin(BitmapData& atlas, const Rectangle& r, uint32_t colour) {
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            if (std::abs(x - 11.5) + std::abs(y - 11.5) <= 11)
                atlas.setPixel32(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y, colour);
}

Files uiAtlas() {
    std::vector<Region> regions = {{"btn_up", Rectangle(0, 0, 32, 16)},
                                         {"btn_down", Rectangle(0, 16, 32, 16)},
                                         {"panel_bg", Rectangle(32, 0, 32, 32)},
                                         {"frame_1", Rectangle(64, 0, 16, 16)},
                                         {"frame_2", Rectangle(80, 0, 16, 16)},
                                         {"frame_3", Rectangle(96, 0, 16, 16)},
                                         {"frame_4", Rectangle(112, 0, 16, 16)},
                                         {"frame_5", Rectangle(64, 16, 16, 16)},
                                         {"frame_6", Rectangle(80, 16, 16, 16)},
                                         {"mark_new", Rectangle(96, 16, 16, 16)},
                                         {"badge_rank", Rectangle(112, 16, 16, 16)},
                                         {"badge_rank2", Rectangle(64, 32, 16, 16)},
                                         {"arrow_up", Rectangle(80, 32, 16, 16)},
                                         // Hit areas' clear skin, kept off the arrow: stretched, a
                                         // region's edge picks up its neighbour's colour.
                                         {"blank", Rectangle(98, 34, 12, 12)}};
    BitmapData atlas(128, 432, true, 0x00000000);
    runtime::FreeTypeFontEngine fonts;
    if (!fonts.usable()) throw std::runtime_error("no device font found (scripts/install-deps installs them)");
    // A reward waiting to be taken: a small gold chest on a clear ground, beside the die.
    regions.push_back({"award_waiting", Rectangle(40, 396, 32, 32)});
    drawThing(atlas, Rectangle(40, 396, 32, 32), Thing::Chest, 0xFFB07830);
    regions.push_back({"count_circle", Rectangle(72, 64, 20, 20)});
    regions.push_back({"clear", Rectangle(96, 64, 4, 4)});
    // The canvases' default skin, drawn before a style is applied.
    regions.push_back({"CanvasSkin", Rectangle(104, 64, 4, 4)});
    // A dark strip under a name drawn over a card's picture.
    regions.push_back({"name_shade", Rectangle(116, 64, 4, 4)});
    // A pop-up's dim over the whole screen: its colour runs a texel past the region,
    // so stretched to the stage its edges do not fade towards the clear neighbours.
    regions.push_back({"screen_dim", Rectangle(110, 64, 4, 4)});
    // A link's underline, in the link's green.
    regions.push_back({"link_line", Rectangle(122, 64, 4, 4)});
    // The alert's back and its buttons, larger than the nine-slice grids the alert
    // puts on them (49,44 40x40 and 29,29 1x1).
    regions.push_back({"CanvasSkin79", Rectangle(0, 112, 96, 96)});
    regions.push_back({"Button_upSkin1", Rectangle(96, 112, 32, 32)});
    // The hero cards' stars, lit and dark.
    regions.push_back({"star_on", Rectangle(96, 144, 16, 16)});
    regions.push_back({"star_off", Rectangle(112, 144, 16, 16)});
    // The fills of bars sized by progress: opaque to their edges, so a bar's width shows.
    // Green for the value now, gold for a previewed value, red for anger, and a pale
    // red for the trail a falling hit-point bar leaves behind for a moment.
    const std::pair<const char*, std::pair<uint32_t, uint32_t>> fills[] = {
        {"bar_fill", {0xFF90F070, 0xFF2A9A30}},
        {"bar_fill_after", {0xFFFFE890, 0xFFD09020}},
        {"bar_fill_anger", {0xFFFF9060, 0xFFC02818}},
        {"bar_fill_trail", {0xFFF8D0C8, 0xFFD08878}}};
    for (int i = 0; i < 4; ++i) {
        const Rectangle fill(4 + i * 20, 102, 16, 8);
        regions.push_back({fills[i].first, fill});
        verticalGradient(atlas, fill, fills[i].second.first, fills[i].second.second);
    }
    // What a battle's collection gives, risen over the collector, and the confirm-spend
    // tip's currency icons: diamonds, gold, wood; large enough to stand beside a
    // line of text: the tip stands an icon on the bottom of its text's box, so the
    // coin leaves the box's lowest rows, below the line's baseline, empty.
    const std::pair<const char*, Rectangle> gains[] = {{"CanvasSkin35", Rectangle(0, 208, 26, 32)},
                                                       {"CanvasSkin29", Rectangle(28, 208, 26, 32)},
                                                       {"CanvasSkin34", Rectangle(56, 208, 26, 32)}};
    // A tab's count badge: a red pill round the point (16, 14) where its number's
    // digits stand (their ink, not the middle of the text's box), as wide as two
    // digits and no wider, so it keeps off a tab title of two characters.
    regions.push_back({"badge_count", Rectangle(84, 208, 38, 40)});
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 38; ++x) {
            const double u = x + 0.5, v = y + 0.5;
            const double d = std::hypot(u - std::clamp(u, 11.0, 21.0), v - 14);
            if (d <= 10) atlas.setPixel32(84 + x, 208 + y, d > 8.5 ? 0xFFFFF0C0 : 0xFFD02828);
        }
    for (const auto& [name, rect] : gains) regions.push_back({name, rect});
    // Digits of 2-pixel cells with their shade: 13 x 17 each.
    for (int d = 0; d < 10; ++d) {
        Rectangle cell((d % 5) * 14, 64 + (d / 5) * 18, 14, 18);
        regions.push_back({"vip_" + std::to_string(d), cell});
        blockText(atlas, std::to_string(d), static_cast<int>(cell.x), static_cast<int>(cell.y), 2, 0xFFFFF0A0,
                  0xFF402008);
    }
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if ((x - 9.5) * (x - 9.5) + (y - 9.5) * (y - 9.5) <= 100) atlas.setPixel32(72 + x, 64 + y, 0xFFD02828);
    atlas.fillRect(Rectangle(104, 64, 4, 4), 0x80182038);
    atlas.fillRect(Rectangle(116, 64, 4, 4), 0xD0101018);
    atlas.fillRect(Rectangle(109, 63, 6, 6), 0xD0101018);
    atlas.fillRect(Rectangle(121, 63, 6, 6), 0xFF40E040);
    // Buttons: dark lacquer in a gold rim, so the labels the screens give them (cream
    // when usable, grey when not) read, and a disabled one dimmed as a whole still does.
    const auto lacquer = [&](const Rectangle& r, uint32_t top, uint32_t bottom, uint32_t rim) {
        verticalGradient(atlas, r, top, bottom);
        frame(atlas, r, rim);
        atlas.fillRect(Rectangle(r.x + 2, r.y + 1, r.width - 4, 1), mix(top, 0xFFFFFFFF, 0.3));
    };
    lacquer(regions[0].rect, 0xFF9A4424, 0xFF561C0E, 0xFFE0B050);
    lacquer(regions[1].rect, 0xFF642A14, 0xFF3A1208, 0xFFB08838);
    // The gold plates: a content tab (the chosen one lit) and a mail title's plate.
    const Rectangle goldUp(0, 362, 32, 16), goldDown(0, 378, 32, 16);
    regions.push_back({"gold_up", goldUp});
    regions.push_back({"gold_down", goldDown});
    verticalGradient(atlas, goldUp, 0xFFF0C860, 0xFFB07820);
    frame(atlas, goldUp, 0xFF5A3A10);
    verticalGradient(atlas, goldDown, 0xFFB07820, 0xFF805010);
    frame(atlas, goldDown, 0xFF5A3A10);
    atlas.fillRect(regions[2].rect, 0xC0182038);
    frame(atlas, regions[2].rect, 0xFFC8A040);
    // Opaque: the alert's text must not mix with the window under it.
    atlas.fillRect(Rectangle(0, 112, 96, 96), 0xFF201830);
    frame(atlas, Rectangle(0, 112, 96, 96), 0xFFE0B050);
    frame(atlas, Rectangle(2, 114, 92, 92), 0xFF8A6020);
    lacquer(Rectangle(96, 112, 32, 32), 0xFF9A4424, 0xFF561C0E, 0xFFE0B050);
    const uint32_t frames[] = {0xFFE8E8E8, 0xFF40D040, 0xFF40D0D0, 0xFFD040D0, 0xFFEB6100, 0xFFE03030};
    for (int i = 0; i < 6; ++i) {
        const Rectangle& r = regions[3 + i].rect;
        atlas.fillRect(r, 0x60101820);
        frame(atlas, r, frames[i]);
        frame(atlas, Rectangle(r.x + 1, r.y + 1, r.width - 2, r.height - 2), frames[i]);
    }
    atlas.fillRect(Rectangle(100, 20, 8, 8), 0xFFE02020);
    atlas.fillRect(Rectangle(98, 22, 12, 4), 0xFFE02020);
    atlas.fillRect(Rectangle(102, 18, 4, 12), 0xFFE02020);
    atlas.fillRect(Rectangle(114, 18, 12, 12), 0xFFB0B8C8);
    atlas.fillRect(Rectangle(66, 34, 12, 12), 0xFFF0C040);
    for (int row = 0; row < 8; ++row) atlas.fillRect(Rectangle(88 - row, 36 + row, 1 + 2 * row, 1), 0xFF40E040);
    // The tab bar's scroll arrows, the up arrow turned to each side, clear of the
    // die and the chest on their left.
    regions.push_back({"arrow_left", Rectangle(76, 400, 16, 16)});
    regions.push_back({"arrow_right", Rectangle(96, 400, 16, 16)});
    for (int col = 0; col < 8; ++col) {
        atlas.fillRect(Rectangle(80 + col, 408 - col, 1, 1 + 2 * col), 0xFF40E040);
        atlas.fillRect(Rectangle(107 - col, 408 - col, 1, 1 + 2 * col), 0xFF40E040);
    }
    // A slot that holds nothing: dark inside a dim rim, so no grade colour suggests a thing.
    const Rectangle emptySlot(76, 382, 16, 16);
    regions.push_back({"frame_empty", emptySlot});
    atlas.fillRect(emptySlot, 0xC0101820);
    frame(atlas, emptySlot, 0xFF505868);
    frame(atlas, Rectangle(emptySlot.x + 1, emptySlot.y + 1, 14, 14), 0xFF303848);
    for (const auto& [left, colour] : {std::pair{96, 0xFFF8C830u}, std::pair{112, 0xFF384058u}})
        for (int row = 0; row < 7; ++row) {
            const int half = row < 4 ? row : 6 - row;  // a diamond of 13 rows would not fit: rows of 2
            atlas.fillRect(Rectangle(left + 7 - half, 145 + 2 * row, 2 + 2 * half, 2), colour);
        }
    // In the top bar's colours, so a price reads as the counter it is taken from.
    const uint32_t gainColours[] = {coinColour("icon_diamond"), coinColour("icon_gold")};
    for (int i = 0; i < 2; ++i) {
        const Rectangle& r = gains[i].second;
        const double half = (r.width - 1) / 2.0;
        for (int y = 0; y < r.width; ++y)
            for (int x = 0; x < r.width; ++x)
                if (std::abs(x - half) + std::abs(y - half) <= half) atlas.setPixel32(r.x + x, r.y + y, gainColours[i]);
        frame(atlas, Rectangle(r.x + 9, r.y + 9, 8, 8), mix(gainColours[i], 0xFFFFFFFF, 0.5));
    }
    // Wood: three stacked log ends, read as wood where a number stands beside it uncaptioned.
    const Rectangle& wood = gains[2].second;
    logEnds(atlas, static_cast<int>(wood.x), static_cast<int>(wood.y), 26);
    // The top bar's coins of the main atlas, for reward amounts in windows built on this atlas.
    for (const auto& [name, r] : {std::pair{"icon_diamond", Rectangle(100, 172, 24, 24)},
                                  std::pair{"icon_gold", Rectangle(52, 336, 24, 24)},
                                  std::pair{"icon_crystal", Rectangle(76, 336, 24, 24)}}) {
        regions.push_back({name, r});
        coin(atlas, r, coinColour(name));
    }
    // A chosen card's frame: a gold rim, clear inside so the hero shows through.
    const Rectangle chosenFrame(96, 72, 24, 24);
    regions.push_back({"frame_choose", chosenFrame});
    for (int i = 0; i < 3; ++i)
        frame(atlas, Rectangle(chosenFrame.x + i, chosenFrame.y + i, chosenFrame.width - 2 * i,
                               chosenFrame.height - 2 * i),
              i == 1 ? 0xFFFFE080 : 0xFFC08820);
    attributeIcons(atlas, regions);
    careerIcons(atlas, regions, fonts);
    gradeRings(atlas, regions);
    pickerMarks(atlas, regions);
    // The role screen's random-name button: a die showing five.
    const Rectangle die(0, 396, 36, 36);
    regions.push_back({"btn_random_name", die});
    verticalGradient(atlas, die, 0xFFF8F0E0, 0xFFD0C0A0);
    frame(atlas, die, 0xFFC08820);
    for (const auto& [px, py] : {std::pair{8, 8}, {23, 8}, {15, 15}, {8, 23}, {23, 23}})
        atlas.fillRect(Rectangle(die.x + px, die.y + py, 5, 5), 0xFF402818);
    return {{"Assets/Ui/skin/uiTexture.png", png(atlas)},
            {"Assets/Ui/skin/uiTexture.xml", atlasXml("uiTexture.png", regions)}};
}

// Hero portraits: a hooded head on a coloured ground, one per figure number. Each
// figure has a hood colour and headgear of its own, so cells that show only heads
// still tell their heroes apart.
Files portraits() {
    Files files;
    const uint32_t grounds[] = {0xFF305080, 0xFF803040, 0xFF407040, 0xFF705020,
                                0xFF503070, 0xFF307070, 0xFF806030, 0xFF404850};
    const uint32_t hoods[] = {0xFF384860, 0xFF5A2060, 0xFF2E5A2A, 0xFF8A2A18,
                              0xFF707880, 0xFF283C70, 0xFF4A3020, 0xFF806848};
    for (int id = 1; id <= 8; ++id) {
        const uint32_t hood = hoods[id - 1];
        BitmapData head(88, 88, false, 0xFF000000);
        verticalGradient(head, Rectangle(0, 0, 88, 88), mix(grounds[id - 1], 0xFFFFFFFF, 0.2), grounds[id - 1]);
        for (int y = 0; y < 88; ++y)
            for (int x = 0; x < 88; ++x) {
                const double face = std::hypot(x - 44.0, y - 40.0), body = std::hypot((x - 44.0) / 1.6, y - 96.0);
                if (body < 30) head.setPixel32(x, y, mix(hood, 0xFF000000, 0.35));
                if (face < 20) head.setPixel32(x, y, face < 15 ? (id == 8 ? 0xFFC89858 : 0xFFF0C8A0) : hood);
            }
        head.fillRect(Rectangle(36, 36, 4, 4), 0xFF202020);
        head.fillRect(Rectangle(48, 36, 4, 4), 0xFF202020);
        switch (id) {
            case 1:  // warden: a helmet's crest
                head.fillRect(Rectangle(40, 8, 8, 16), 0xFFC8C8D0);
                head.fillRect(Rectangle(30, 22, 28, 4), 0xFFA0A0B0);
                break;
            case 2:  // arcanist: a pointed hat
                for (int row = 0; row < 22; ++row)
                    head.fillRect(Rectangle(44 - row * 0.7, 2 + row, 1 + row * 1.4, 1), 0xFF7A3090);
                head.fillRect(Rectangle(24, 24, 40, 3), 0xFFE0C040);
                break;
            case 3:  // ranger: a feather
                for (int row = 0; row < 18; ++row) head.fillRect(Rectangle(58 + row / 3, 6 + row, 4, 1), 0xFFE0E070);
                break;
            case 4:  // adept: flames over the brow
                for (int k = 0; k < 4; ++k)
                    for (int row = 0; row < 10; ++row)
                        head.fillRect(Rectangle(31 + k * 7 + row / 3, 14 + row, 4, 1), row < 4 ? 0xFFFFD040 : 0xFFF06020);
                break;
            case 5:  // sentinel: a visor
                head.fillRect(Rectangle(28, 30, 32, 4), 0xFF505868);
                head.fillRect(Rectangle(36, 36, 16, 4), 0xFF505868);
                break;
            case 6:  // oracle: a crescent on the brow
                for (int y = 0; y < 12; ++y)
                    for (int x = 0; x < 12; ++x)
                        if (std::hypot(x - 6.0, y - 6.0) < 6 && std::hypot(x - 9.0, y - 5.0) >= 5)
                            head.setPixel32(38 + x, 20 + y, 0xFFF0F0C0);
                break;
            case 7:  // duelist: a red headband
                head.fillRect(Rectangle(26, 27, 36, 5), 0xFFD02828);
                head.fillRect(Rectangle(60, 30, 10, 3), 0xFFD02828);
                break;
            default:  // training dummy: a wooden crossbar
                head.fillRect(Rectangle(8, 58, 72, 6), 0xFF8A6030);
                break;
        }
        files["Assets/ModelPic/Player/Head/" + std::to_string(id) + ".png"] = png(head);
    }
    return files;
}

void mainWindowPictures(BitmapData& atlas, std::vector<Region>& regions);

// The hero details window's buttons in the "main" atlas: skills and bonds, each
// lit (in view) and dim, and the lock open and shut. They fill the column right
// of the home page's lock icon. Each disc names what it does (the lock what state
// the hero is in), since the window shows no caption beside them.
void heroDetailsButtons(BitmapData& atlas, std::vector<Region>& regions, runtime::FontEngine& fonts) {
    const char* names[] = {"YL_icon_sx2", "YL_icon_sx", "YL_icon_QY2", "YL_icon_QY", "yl_bn_lock_up", "yl_bn_lock_down"};
    const char* captions[] = {"技能", "技能", "羁绊", "羁绊", "未锁", "已锁"};
    const uint32_t fills[] = {0xFF3070C0, 0xFF304058, 0xFF40A050, 0xFF304838, 0xFF808890, 0xFFC04830};
    for (int i = 0; i < 6; ++i) {
        const Rectangle r(416 + (i % 2) * 48, (i / 2) * 48, 48, 48);
        regions.push_back({names[i], r});
        const bool lit = i < 4 && i % 2 == 0;
        badge(atlas, r, lit ? 0xFFF8E0A0 : 0xFF707880, fills[i], NO_GLYPH);
        drawCaption(atlas, fonts, "Verdana", captions[i], Rectangle(r.x + 6, r.y + 6, r.width - 12, r.height - 12), 16,
                    lit || i >= 4 ? 0xFFFFFFFF : 0xFFC8CCD4, 0xFF000000);
    }
}

// The team badges of hero cells in the "main" atlas: main team and mate team,
// below the home page's lock icon.
void teamBadges(BitmapData& atlas, std::vector<Region>& regions) {
    const Rectangle team(384, 32, 32, 32), mate(384, 64, 32, 32);
    regions.push_back({"YL_icon_czz", team});
    regions.push_back({"little_icon_xhb", mate});
    badge(atlas, team, 0xFFF8E0A0, 0xFFC03030, 2);
    badge(atlas, mate, 0xFFF8E0A0, 0xFF3060C0, 3);
}

// The tab buttons of windows with tabs (the hero bag) in the "main" atlas,
// chosen and not, in the free band left of the mystery-shop offer.
// The mail rows' envelopes, below the emblem marks: shut (unread) and open with
// its letter showing (read).
void mailEnvelopes(BitmapData& atlas, std::vector<Region>& regions) {
    const Rectangle shut(0, 576, 72, 64), open(72, 576, 72, 64);
    regions.push_back({"mail_icon_yj01", shut});
    regions.push_back({"mail_icon_yj02", open});
    const auto envelope = [&atlas](const Rectangle& body, uint32_t top, uint32_t bottom) {
        verticalGradient(atlas, body, top, bottom);
        frame(atlas, body, 0xFF6A4A20);
        // The flap: a V from the top corners to the middle.
        for (int i = 0; i < static_cast<int>(body.width) / 2; ++i) {
            const int y = static_cast<int>(body.y) + i * static_cast<int>(body.height) / static_cast<int>(body.width);
            atlas.fillRect(Rectangle(body.x + i, y, 2, 2), 0xFF6A4A20);
            atlas.fillRect(Rectangle(body.x + body.width - 2 - i, y, 2, 2), 0xFF6A4A20);
        }
    };
    envelope(Rectangle(shut.x + 4, shut.y + 10, 64, 48), 0xFFF0D890, 0xFFC8A050);
    // The open one: a white letter standing out of a paler envelope.
    const Rectangle letter(open.x + 12, open.y + 2, 48, 36);
    atlas.fillRect(letter, 0xFFF8F8F0);
    frame(atlas, letter, 0xFF9A9080);
    for (int line = 0; line < 3; ++line)
        atlas.fillRect(Rectangle(letter.x + 8, letter.y + 6 + line * 8, 32, 3), 0xFF8A8A9A);
    envelope(Rectangle(open.x + 4, open.y + 24, 64, 38), 0xFFE0D0B0, 0xFFB8A080);
}

void tabButtons(BitmapData& atlas, std::vector<Region>& regions) {
    const Rectangle chosen(132, 353, 120, 30), other(256, 353, 120, 30);
    regions.push_back({"tujian_bn_choose", chosen});
    regions.push_back({"tujian_bn_nochoose", other});
    verticalGradient(atlas, chosen, 0xFFC08830, 0xFF7A5018);
    frame(atlas, chosen, 0xFFF8E0A0);
    verticalGradient(atlas, other, 0xFF404858, 0xFF262C38);
    frame(atlas, other, 0xFF707880);
}

// The codex window's pictures in the "main" atlas, near its bottom: the open
// chapter's arrow and a shut one's, the shown hero's row highlight
// (nine-sliced) and the backings of the chapter and hero rows, which take the
// rows' touches.
void codexMarks(BitmapData& atlas, std::vector<Region>& regions) {
    const Rectangle arrow(448, 968, 24, 24), closed(476, 968, 24, 24), highlight(448, 996, 48, 24);
    const Rectangle chapterRow(0, 904, 227, 52), heroRow(232, 904, 219, 46);
    regions.push_back({"tujian_bn_down", arrow});
    regions.push_back({"tujian_bn_right", closed});
    regions.push_back({"tujian_select", highlight});
    regions.push_back({"tujian_chapter_bg", chapterRow});
    regions.push_back({"tujian_name_bg", heroRow});
    verticalGradient(atlas, chapterRow, 0xFF2A3450, 0xFF1A2034);
    frame(atlas, chapterRow, 0xFF40C8D0);
    verticalGradient(atlas, heroRow, 0xFF242A3C, 0xFF161A26);
    frame(atlas, heroRow, 0xFF4A5470);
    for (int row = 0; row < 10; ++row)
        atlas.fillRect(Rectangle(arrow.x + 2 + row, arrow.y + 7 + row, 20 - 2 * row, 1), 0xFFF8E0A0);
    for (int column = 0; column < 10; ++column)
        atlas.fillRect(Rectangle(closed.x + 7 + column, closed.y + 2 + column, 1, 20 - 2 * column), 0xFFF8E0A0);
    atlas.fillRect(highlight, 0x60F0C040);
    frame(atlas, highlight, 0xFFF8D060);
}

// The frames of the monsters on a village mine's track in the "main" atlas, right
// of the home page's icon rows: a boss's larger gold ring, a monster's silver one.
void villageMonsterFrames(BitmapData& atlas, std::vector<Region>& regions) {
    const Rectangle boss(432, 264, 40, 40), monster(476, 264, 30, 30);
    regions.push_back({"village7", boss});
    regions.push_back({"village8", monster});
    frame(atlas, boss, 0xFFF0C040);
    frame(atlas, Rectangle(boss.x + 1, boss.y + 1, boss.width - 2, boss.height - 2), 0xFFC08820);
    frame(atlas, Rectangle(boss.x + 2, boss.y + 2, boss.width - 4, boss.height - 4), 0xFFF0C040);
    frame(atlas, monster, 0xFFD0D8E0);
    frame(atlas, Rectangle(monster.x + 1, monster.y + 1, monster.width - 2, monster.height - 2), 0xFF8890A0);
}

// Dungeon selection's flags in the "main" atlas, in the column below the hero
// details window's buttons: a pennant per state (hidden dungeon open, done, not
// done), the key-maze tower and the two quality badges.
void copyFlagPictures(BitmapData& atlas, std::vector<Region>& regions) {
    const std::pair<const char*, uint32_t> pennants[] = {
        {"copy_icon_qizi", 0xFF9040C0}, {"copy_icon_qizi2", 0xFFE0B040}, {"copy_icon_qizi3", 0xFFC04030}};
    for (int i = 0; i < 3; ++i) {
        const Rectangle r(416 + (i % 2) * 48, 144 + (i / 2) * 48, 48, 48);
        regions.push_back({pennants[i].first, r});
        const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
        atlas.fillRect(Rectangle(x + 8, y + 42, 20, 4), 0xFF403020);
        atlas.fillRect(Rectangle(x + 12, y + 4, 4, 40), 0xFF806040);
        for (int row = 0; row < 22; ++row) {
            const int reach = 30 - std::abs(row - 11) * 30 / 11;
            atlas.fillRect(Rectangle(x + 16, y + 6 + row, reach, 1), row < 2 || row > 19 ? 0xFF302018 : pennants[i].second);
        }
    }
    const Rectangle tower(464, 192, 48, 48);
    regions.push_back({"ysmg_icon_ta01", tower});
    verticalGradient(atlas, Rectangle(tower.x + 12, tower.y + 12, 24, 34), 0xFF9098A8, 0xFF50586A);
    for (int c = 0; c < 3; ++c) atlas.fillRect(Rectangle(tower.x + 10 + c * 10, tower.y + 4, 8, 10), 0xFF9098A8);
    atlas.fillRect(Rectangle(tower.x + 20, tower.y + 32, 8, 14), 0xFF202830);
    const Rectangle silver(416, 240, 24, 24), gold(440, 240, 24, 24);
    regions.push_back({"copy_icon_yhg", silver});
    regions.push_back({"copy_icon_jhg", gold});
    badge(atlas, silver, 0xFFE8ECF0, 0xFF8890A0, 3);
    badge(atlas, gold, 0xFFFFF0B0, 0xFFD0A030, 3);
}

// A round button over its caption: the disc fills the top `disc` pixels of `r`, the
// caption lines (split at '\n') stand on a dark plate below it, clear of the glyph.
void discOverCaption(BitmapData& atlas, runtime::FontEngine& fonts, const Rectangle& r, double disc, uint32_t rim,
                     uint32_t fill, int glyph, const std::string& text, int size) {
    badge(atlas, Rectangle(r.x + (r.width - disc) / 2, r.y, disc, disc), rim, fill, glyph);
    std::vector<std::string> lines;
    for (size_t from = 0;;) {
        const size_t cut = text.find('\n', from);
        lines.push_back(text.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
        if (cut == std::string::npos) break;
        from = cut + 1;
    }
    const double top = r.y + disc, high = r.height - disc, line = high / static_cast<double>(lines.size());
    atlas.fillRect(Rectangle(r.x + 1, top + 1, r.width - 2, high - 2), 0xD0181008);
    for (size_t i = 0; i < lines.size(); ++i)
        drawCaption(atlas, fonts, "Verdana", lines[i],
                    Rectangle(r.x + 2, top + line * static_cast<double>(i), r.width - 4, line), size, 0xFFFFF4D8,
                    0xFF000000);
}

// The emblem screens' marks in the "main" atlas, in the band below the rest: the
// set-bonus tiers' icons, the advance-grade badges (low, middle, high) and the
// strengthening offer's mark.
void emblemMarks(BitmapData& atlas, std::vector<Region>& regions) {
    const uint32_t tiers[] = {0xFF6A8A40, 0xFF3A78B0, 0xFF8A40B0, 0xFFC08030, 0xFFC03030};
    for (int i = 0; i < 5; ++i) {
        const Rectangle r(i * 64, 512, 64, 64);
        regions.push_back({"icon_sp0" + std::to_string(i + 1), r});
        // The tier's own mark and colour: its number stands beside it where one is shown.
        badge(atlas, r, 0xFFF0D080, tiers[i], i);
    }
    const uint32_t grades[] = {0xFF707880, 0xFF2A9090, 0xFFC89020};
    for (int i = 0; i < 3; ++i) {
        const Rectangle r(320 + i * 32, 512, 32, 32);
        regions.push_back({"emblem_icon_je0" + std::to_string(i + 1), r});
        atlas.fillRect(r, grades[i]);
        frame(atlas, r, 0xFFF8F0D0);
    }
    const Rectangle offer(320, 544, 64, 32);
    regions.push_back({"emblem_discount", offer});
    verticalGradient(atlas, offer, 0xFFE04030, 0xFF902010);
    frame(atlas, offer, 0xFFF8E0A0);
    blockText(atlas, "20", 338, 553, 2, 0xFFFFFFFF, 0xFF501008);
}

// Pictures windows name in the "main" atlas, in the band below the emblem marks:
// the village window's tab buttons (normal, selected), the VIP window's emblem,
// the leader-skill page's titles, the rank and award frames, the unlocked lock,
// the summon cards' backing, the invite and first top-up marks, the compose
// button's caption, the guild emblems and post badges, the arena's cheer button,
// the title plate, the codex's "not obtained" mark and the gem tier icons.
void windowMarks(BitmapData& atlas, std::vector<Region>& regions, runtime::FontEngine& fonts) {
    auto caption = [&](const Rectangle& r, const std::string& text, uint32_t colour) {
        drawCaption(atlas, fonts, "Verdana", text, Rectangle(r.x + 2, r.y + 1, r.width - 4, r.height - 2),
                    static_cast<int>(r.height) - 6, colour, 0xFF000000);
    };
    // Village tabs: buildings, expeditions, tools, combos; the selected one lit.
    const struct {
        const char* normal;
        const char* selected;
        const char* text;
    } tabs[] = {{"village6", "village5", "建筑"},
                {"village4", "village3", "远征"},
                {"village18", "village17", "工具"},
                {"village2", "village1", "组合"}};
    for (int i = 0; i < 4; ++i) {
        const Rectangle normal(i * 70, 640, 70, 40), selected(i * 70, 680, 70, 40);
        regions.push_back({tabs[i].normal, normal});
        regions.push_back({tabs[i].selected, selected});
        verticalGradient(atlas, normal, 0xFF5A4A38, 0xFF2A2018);
        frame(atlas, normal, 0xFF8A7050);
        // The window draws these at twice their size: a caption of half the height reads as the other tabs do.
        const auto tabCaption = [&](const Rectangle& r, uint32_t colour) {
            drawCaption(atlas, fonts, "Verdana", tabs[i].text, Rectangle(r.x + 2, r.y + 1, r.width - 4, r.height - 2),
                        17, colour, 0xFF000000);
        };
        tabCaption(normal, 0xFFC8B890);
        verticalGradient(atlas, selected, 0xFFE0B050, 0xFF9A6818);
        frame(atlas, selected, 0xFFFFF0B0);
        tabCaption(selected, 0xFFFFFFFF);
    }
    const Rectangle vip(288, 640, 96, 32);
    regions.push_back({"vip_icon_VIP", vip});
    verticalGradient(atlas, vip, 0xFFB03050, 0xFF601028);
    frame(atlas, vip, 0xFFF0D080);
    blockText(atlas, "VIP", static_cast<int>(vip.x) + 21, static_cast<int>(vip.y) + 5, 3, 0xFFFFE080, 0xFF401008);
    const std::pair<const char*, const char*> titles[] = {{"Skill_wz_dqdzjn", "当前队长技能"},
                                                         {"Skill_wz_kxxdzjn", "可选队长技能"}};
    for (int i = 0; i < 2; ++i) {
        const Rectangle r(288, 672 + i * 28, 160, 28);
        regions.push_back({titles[i].first, r});
        caption(r, titles[i].second, 0xFFFFE080);
    }
    // The secret-skill page's titles in the same places, which the leader page replaces.
    const std::pair<const char*, const char*> secretTitles[] = {{"Skill_wz_dqay", "当前奥义"},
                                                               {"Skill_wz_kxay", "可兑换奥义"}};
    for (int i = 0; i < 2; ++i) {
        const Rectangle r(i * 164, 964, 160, 28);
        regions.push_back({secretTitles[i].first, r});
        caption(r, secretTitles[i].second, 0xFFFFE080);
    }
    const Rectangle rank(448, 640, 56, 40);
    regions.push_back({"bg_01", rank});
    verticalGradient(atlas, rank, 0xFF404870, 0xFF202438);
    frame(atlas, rank, 0xFFE0B050);
    // The unlocked lock: an open shackle over the body.
    const Rectangle open(448, 688, 32, 32);
    regions.push_back({"equip_icon_lock02", open});
    atlas.fillRect(Rectangle(open.x + 4, open.y + 14, 24, 16), 0xFF70A060);
    frame(atlas, Rectangle(open.x + 14, open.y + 2, 14, 14), 0xFFD0D8E0);
    atlas.fillRect(Rectangle(open.x + 14, open.y + 10, 2, 6), 0x00000000);
    atlas.fillRect(Rectangle(open.x + 14, open.y + 14, 24 - 10, 2), 0xFF70A060);
    atlas.fillRect(Rectangle(open.x + 14, open.y + 20, 4, 6), 0xFFF0F0D0);
    const Rectangle award(0, 720, 40, 26);
    regions.push_back({"YL_award", award});
    verticalGradient(atlas, award, 0xFFE04030, 0xFF901818);
    frame(atlas, award, 0xFFFFE080);
    caption(award, "奖励", 0xFFFFF4D8);
    const Rectangle card(48, 720, 192, 40);
    regions.push_back({"YLcall_icon_bg_tw", card});
    verticalGradient(atlas, card, 0xFF3A4A78, 0xFF181C38);
    frame(atlas, card, 0xFFE0B050);
    frame(atlas, Rectangle(card.x + 2, card.y + 2, card.width - 4, card.height - 4), 0xFF8A6020);
    const Rectangle invited(240, 720, 60, 60);
    regions.push_back({"invite_icon_czlq", invited});
    // Stamps whose caption is their mark: a plain disc, the caption as large as its inside allows.
    badge(atlas, invited, 0xFFF0D080, 0xFFC04040, NO_GLYPH);
    // The friend-code page's fixed flag: the gift a first recharge brings, never a claimed mark.
    drawCaption(atlas, fonts, "Verdana", "充值礼", Rectangle(invited.x + 6, invited.y + 20, 48, 20), 15, 0xFFFFF4D8,
                0xFF000000);
    const Rectangle doubled(304, 728, 48, 48);
    regions.push_back({"activity_icon_scfb", doubled});
    badge(atlas, doubled, 0xFFFFE080, 0xFFE05020, NO_GLYPH);
    drawCaption(atlas, fonts, "Verdana", "翻倍", Rectangle(doubled.x + 7, doubled.y + 13, 34, 22), 17, 0xFFFFFFFF,
                0xFF000000);
    const Rectangle compose(352, 736, 96, 32);
    regions.push_back({"YL_icon_hcwz", compose});
    caption(compose, "合成", 0xFFFFF4D8);
    // Guild emblems 0 to 8: a shield of its own colour and mark each.
    const uint32_t shields[] = {0xFF8A2A20, 0xFF2A5A9A, 0xFF3A7A3A, 0xFF7A3A9A, 0xFFB08020,
                                0xFF2A8A8A, 0xFF9A4A2A, 0xFF505A6A, 0xFFA02A6A};
    for (int i = 0; i < 9; ++i) {
        const Rectangle r(i * 48, 784, 48, 48);
        regions.push_back({"guild_icon_logo" + std::to_string(i), r});
        badge(atlas, r, 0xFFE0C060, shields[i], i);
    }
    // The arena's cheer button, up and pressed.
    for (int i = 0; i < 2; ++i) {
        const Rectangle r(i * 96, 832, 96, 48);
        regions.push_back({i == 0 ? "bn_z_up" : "bn_z_down", r});
        verticalGradient(atlas, r, i == 0 ? 0xFFF07050 : 0xFFA04030, i == 0 ? 0xFFB03020 : 0xFF702010);
        frame(atlas, r, 0xFFFFE0A0);
        caption(r, "点赞", 0xFFFFFFFF);
    }
    // Guild post badges: leader, deputy, elder. Plates that spell the post out at
    // the size a member row shows them, so a row says who leads.
    const std::pair<uint32_t, const char*> posts[] = {
        {0xFFC89018, "会长"}, {0xFF6878A0, "副会长"}, {0xFF985828, "长老"}};
    for (int i = 0; i < 3; ++i) {
        const Rectangle r(144 + i * 76, 576, 72, 28);
        regions.push_back({"guild_icon_post_" + std::to_string(i + 1), r});
        verticalGradient(atlas, r, mix(posts[i].first, 0xFFFFFFFF, 0.2), mix(posts[i].first, 0xFF000000, 0.3));
        frame(atlas, r, 0xFFFFF0C0);
        caption(r, posts[i].second, 0xFFFFFFFF);
    }
    const Rectangle title(288, 832, 150, 24);
    regions.push_back({"title_bg_01", title});
    verticalGradient(atlas, title, 0xC0503070, 0xC0281838);
    frame(atlas, title, 0xFFE0B050);
    const Rectangle notGot(288, 856, 60, 24);
    regions.push_back({"tujian_wz_whd", notGot});
    atlas.fillRect(notGot, 0xC0202020);
    caption(notGot, "未获得", 0xFFB0B0B0);
    // The gem window's tier icons, as the gem atlas draws them.
    const uint32_t tiers[] = {0xFF3A9060, 0xFF3A70B8, 0xFF8A48B8, 0xFFC88830, 0xFFC03838};
    for (int i = 0; i < 5; ++i) {
        const Rectangle r(352 + i * 32, 856, 32, 32);
        regions.push_back({"gem_icon_" + std::to_string(i + 1), r});
        badge(atlas, r, 0xFFE8E0C8, tiers[i], 4);
    }
}

// The "main" atlas: the home page's feature buttons and icons, captioned with
// the names of the features they open (`texts`: the text table).
Files mainAtlas(const std::map<int32_t, std::string>& texts) {
    runtime::FreeTypeFontEngine fonts;
    if (!fonts.usable()) throw std::runtime_error("no device font found (scripts/install-deps installs them)");
    auto text = [&](int32_t id) {
        auto found = texts.find(id);
        if (found == texts.end()) throw std::runtime_error("lang.tsv has no text " + std::to_string(id));
        return found->second;
    };
    // The feature buttons' names, in the order of `features` (the village's is a literal of its
    // own, on two lines so it reads at the size of the others).
    const std::string names[] = {text(397), text(398), text(399), text(1041), text(400), text(401),
                                 text(402), text(403), text(404), text(405), text(1707), "勇者村\n与地下城"};
    const char* iconNames[] = {"邮件", "日常", "投资", "成就",     "排行", "称号", "商店", "礼包",
                               "首充", "累充", "BOSS", "世界BOSS", "公会", "会战", "阵容", "活动"};
    const char* features[] = {"mainpage_icon_sj", "mainpage_icon_hc",    "mainpage_icon_zb",   "mainpage_icon_bs",
                              "mainpage_icon_hz", "mainpage_icon_mj",    "mainpage_icon_jl",   "mainpage_icon_cl",
                              "mainpage_icon_sjiao", "mainpage_icon_fairy", "mainpage_icon_zh", "mainpage_icon_vill"};
    const char* icons[] = {"icon_letter", "icon_hyd",  "icon_invest", "icon_achieve", "icon_rank",
                           "icon_title",  "icon_smshop", "icon_box",  "icon_sc",      "icon_lc",
                           "icon_boss",   "icon_sjboss", "icon_ghboss", "icon_ghzc",  "icon_zr",
                           "icon_hd"};
    const uint32_t colours[] = {0xFFC04830, 0xFF3070C0, 0xFF808890, 0xFF9040C0, 0xFFC0A030, 0xFF407040,
                                0xFFD08020, 0xFF30A0A0, 0xFF4060A0, 0xFFD060A0, 0xFF60A040, 0xFF806040};
    std::vector<Region> regions;
    BitmapData atlas(512, 1024, true, 0x00000000);
    for (int i = 0; i < 12; ++i) {
        Rectangle r((i % 4) * 96, (i / 4) * 96, 96, 96);
        regions.push_back({features[i], r});
        discOverCaption(atlas, fonts, r, 60, 0xFFE0B050, colours[i], i, names[i],
                        names[i].find('\n') == std::string::npos ? 22 : 17);
    }
    const Rectangle lock(384, 0, 32, 32);
    regions.push_back({"mainpage_icon_sl", lock});
    // A padlock: a steel shackle over a gold body with its keyhole, read at a glance as "locked".
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            const double d = std::hypot(x + 0.5 - 16, y + 0.5 - 13);
            if (d >= 6 && d <= 9.5 && (y < 13 || x < 10 || x > 21))
                atlas.setPixel32(static_cast<int>(lock.x) + x, static_cast<int>(lock.y) + y, 0xFFC8D0DC);
        }
    atlas.fillRect(Rectangle(lock.x + 5, lock.y + 13, 22, 17), 0xFF5A3A10);
    atlas.fillRect(Rectangle(lock.x + 6, lock.y + 14, 20, 15), 0xFFE0B040);
    atlas.fillRect(Rectangle(lock.x + 14, lock.y + 18, 4, 4), 0xFF302010);
    atlas.fillRect(Rectangle(lock.x + 15, lock.y + 22, 2, 4), 0xFF302010);
    for (int i = 0; i < 16; ++i) {
        Rectangle r((i % 8) * 64, 384 + (i / 8) * 64, 64, 64);
        regions.push_back({icons[i], r});
        discOverCaption(atlas, fonts, r, 46, 0xFFF0D080, colours[(i * 5) % 12], i + 1, iconNames[i], 15);
    }
    const Rectangle task(0, 288, 256, 32), arrow(256, 288, 32, 16), bubble(288, 288, 32, 32), pointer(320, 288, 16, 10),
        mateTip(336, 288, 96, 24);
    regions.push_back({"task_bg", task});
    verticalGradient(atlas, task, 0xE0302848, 0xE0181428);
    frame(atlas, task, 0xFFC8A040);
    regions.push_back({"xl_arrow", arrow});
    for (int row = 0; row < 8; ++row) atlas.fillRect(Rectangle(arrow.x + row * 2, arrow.y + row, 32 - row * 4, 2), 0xFFF0D060);
    // The activity icon's caption: a dark plate in a gold line, as the other icons' captions
    // stand, with a notch rising from its top into the icon.
    regions.push_back({"bubble", bubble});
    atlas.fillRect(bubble, 0xE0181008);
    frame(atlas, bubble, 0xFFC8A040);
    regions.push_back({"bubble_ptr", pointer});
    for (int row = 0; row < 6; ++row)
        atlas.fillRect(Rectangle(pointer.x + 7 - row, pointer.y + 4 + row, 2 + 2 * row, 1), 0xFFC8A040);
    regions.push_back({"mate_tip", mateTip});
    verticalGradient(atlas, mateTip, 0xFF60B060, 0xFF307030);
    frame(atlas, mateTip, 0xFFE0F0C0);
    drawCaption(atlas, fonts, "Verdana", "助战 >", Rectangle(mateTip.x + 4, mateTip.y + 2, mateTip.width - 8, 20), 18,
                0xFFF8F0D0, 0xFF204020);
    // The mystery-shop offer's backing.
    const Rectangle offer(432, 320, 64, 64);
    regions.push_back({"specialshop_bg_01", offer});
    verticalGradient(atlas, offer, 0xF0402850, 0xF0201428);
    frame(atlas, offer, 0xFFE0B050);
    // The offer's refresh button: a round arrow on a green disc.
    const Rectangle refresh(384, 96, 32, 32);
    regions.push_back({"specialshop_refresh", refresh});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double dx = x + 0.5 - 16, dy = y + 0.5 - 16, d = std::hypot(dx, dy);
            const double angle = std::atan2(dy, dx);
            uint32_t c = 0;
            if (d <= 15) c = d > 13.5 ? 0xFFE0F0C0 : 0xFF308838;
            // The arc leaves a gap in the upper right, where the head points into it.
            if (d >= 6.5 && d <= 10 && !(angle > -1.4 && angle < -0.2)) c = 0xFFFFF8E0;
            if (c) atlas.setPixel32(static_cast<int>(refresh.x) + x, static_cast<int>(refresh.y) + y, c);
        }
    for (int row = 0; row < 6; ++row)
        atlas.fillRect(Rectangle(refresh.x + 20 - row, refresh.y + 4 + row, 1 + 2 * row, 1), 0xFFFFF8E0);
    mainWindowPictures(atlas, regions);
    heroDetailsButtons(atlas, regions, fonts);
    copyFlagPictures(atlas, regions);
    teamBadges(atlas, regions);
    tabButtons(atlas, regions);
    mailEnvelopes(atlas, regions);
    emblemMarks(atlas, regions);
    villageMonsterFrames(atlas, regions);
    codexMarks(atlas, regions);
    windowMarks(atlas, regions, fonts);
    return {{"Assets/Ui/main/main.png", png(atlas)}, {"Assets/Ui/main/main.xml", atlasXml("main.png", regions)}};
}

// The busy spinner: eight dots on a ring, the bright one a step further each frame.
Files spinner() {
    constexpr int kFrames = 8, kSide = 32, kColumns = 4;
    BitmapData atlas(kSide * kColumns, kSide * ((kFrames + kColumns - 1) / kColumns), true, 0x00000000);
    std::vector<Region> regions;
    for (int f = 0; f < kFrames; ++f) {
        const int left = (f % kColumns) * kSide, top = (f / kColumns) * kSide;
        char name[16];
        std::snprintf(name, sizeof name, "loading_%02d", f);
        regions.push_back({name, Rectangle(left, top, kSide, kSide)});
        for (int dot = 0; dot < kFrames; ++dot) {
            const double angle = dot * 2 * M_PI / kFrames;
            // Dots sit on the 4x4 block grid so the compressed picture stays sharp.
            const int x = static_cast<int>(std::lround((kSide / 2 - 2 + 11 * std::sin(angle)) / 4)) * 4;
            const int y = static_cast<int>(std::lround((kSide / 2 - 2 - 11 * std::cos(angle)) / 4)) * 4;
            const int behind = (f - dot + kFrames) % kFrames;
            const uint32_t alpha = static_cast<uint32_t>(255 - behind * 28);
            atlas.fillRect(Rectangle(left + x, top + y, 4, 4), alpha << 24 | 0xF0D080);
        }
    }
    return {{"Assets/MainUI/loading.atf", compressedTexture(atlas)},
            {"Assets/MainUI/loading.xml", atlasXml("loading.atf", regions)}};
}

// "QV_Font", the game's bitmap font, drawn from the device font at the size
// most labels use, with every character the texts and the client can show.
Files bitmapFont(const NeededChars& chars) {
    runtime::FreeTypeFontEngine fonts;
    if (!fonts.usable()) throw std::runtime_error("no device font found (scripts/install-deps installs them)");
    // "Verdana" is the game's device font, so bitmap and device text share one family.
    BitmapFontFiles font = drawBitmapFont("QV_Font", chars, fonts, "Verdana", 24);
    return {{"Assets/font/QV_Font.png", std::move(font.picture)}, {"Assets/font/QV_Font.fnt", std::move(font.descriptor)}};
}

// The login background: a dusk sky over two ranges of hills and a castle.
Bytes loginBackground() {
    BitmapData bg(640, 960, false, 0xFF000000);
    verticalGradient(bg, Rectangle(0, 0, 640, 620), 0xFF141C48, 0xFFE08850);
    verticalGradient(bg, Rectangle(0, 620, 640, 340), 0xFF2A3A28, 0xFF101810);
    for (int i = 0; i < 70; ++i) bg.setPixel((i * 211) % 640, (i * 53) % 360, 0xF0E8C8);
    bg.fillRect(Rectangle(470, 120, 60, 60), 0xFFF8E8B0);
    for (int x = 0; x < 640; ++x) {
        int far = 560 + static_cast<int>(40 * std::sin(x / 70.0) + 20 * std::sin(x / 23.0));
        bg.fillRect(Rectangle(x, far, 1, 640 - far), 0xFF3A3058);
        int near = 640 + static_cast<int>(30 * std::sin(x / 110.0 + 1.5));
        bg.fillRect(Rectangle(x, near, 1, 960 - near), 0xFF1E2A1C);
    }
    bg.fillRect(Rectangle(250, 520, 140, 110), 0xFF2A2238);
    for (int t = 0; t < 3; ++t) bg.fillRect(Rectangle(240 + t * 64, 470, 32, 160), 0xFF2A2238);
    for (int w = 0; w < 5; ++w) bg.fillRect(Rectangle(268 + w * 24, 560, 8, 14), 0xFFF0C860);
    return jpeg(bg);
}

// The "login" atlas: the game's name on a gold-rimmed plate.
Files loginAtlas() {
    const std::vector<Region> regions = {{"LOGO", Rectangle(0, 0, 579, 211)}};
    BitmapData atlas(580, 212, true, 0x00000000);
    verticalGradient(atlas, Rectangle(10, 40, 559, 131), 0xFF4A1830, 0xFF200818);
    frame(atlas, Rectangle(10, 40, 559, 131), 0xFFE0B050);
    frame(atlas, Rectangle(14, 44, 551, 123), 0xFF8A6020);
    runtime::FreeTypeFontEngine fonts;
    if (!fonts.usable()) throw std::runtime_error("no device font found (scripts/install-deps installs them)");
    drawCaption(atlas, fonts, "Verdana", "维尔莫拉", Rectangle(30, 50, 519, 111), 96, 0xFFF0C860, 0xFF100408);
    return {{"Assets/Ui/login/login.png", png(atlas)}, {"Assets/Ui/login/login.xml", atlasXml("login.png", regions)}};
}

// The main window's part of the "main" atlas, in the band below the home page's
// pictures: portrait, bars, currency icons, VIP plate, marks and buttons.
void mainWindowPictures(BitmapData& atlas, std::vector<Region>& regions) {
    const Rectangle head(0, 320, 64, 64), button(64, 320, 64, 64), plate(128, 320, 96, 32), exp(224, 320, 16, 8),
        power(240, 320, 16, 8), track(256, 320, 16, 8), add(272, 320, 24, 24), mark(368, 320, 16, 16),
        setting(384, 320, 36, 36);
    regions.insert(regions.end(), {{"head", head}, {"btn", button}, {"vip_bg", plate}, {"exp_bar", exp},
                                   {"power_bar", power}, {"bar_bg", track}, {"add", add}, {"new", mark},
                                   {"setting", setting}});
    // Portrait: a hooded figure in a gold frame.
    verticalGradient(atlas, head, 0xFF30406A, 0xFF141C34);
    atlas.fillRect(Rectangle(head.x + 22, head.y + 14, 20, 20), 0xFFE8C8A0);
    atlas.fillRect(Rectangle(head.x + 14, head.y + 36, 36, 28), 0xFF6A2430);
    frame(atlas, head, 0xFFE0B050);
    frame(atlas, Rectangle(head.x + 1, head.y + 1, 62, 62), 0xFF8A6020);
    verticalGradient(atlas, button, 0xFF5A3A78, 0xFF24143A);
    frame(atlas, button, 0xFFE0B050);
    frame(atlas, Rectangle(button.x + 3, button.y + 3, 58, 58), 0xFF8A6020);
    // The bottom button of the content shown: gold, as a chosen tab.
    const Rectangle lit(416, 512, 64, 64);
    regions.push_back({"btn_on", lit});
    verticalGradient(atlas, lit, 0xFFC89038, 0xFF5A3410);
    frame(atlas, lit, 0xFFFFF0C0);
    frame(atlas, Rectangle(lit.x + 3, lit.y + 3, 58, 58), 0xFF5A3A10);
    verticalGradient(atlas, plate, 0xFFF0C860, 0xFF9A6818);
    frame(atlas, plate, 0xFF5A3A10);
    blockText(atlas, "VIP", static_cast<int>(plate.x) + 6, static_cast<int>(plate.y) + 5, 3, 0xFF5A1020, 0xFFB08030);
    verticalGradient(atlas, exp, 0xFF90F070, 0xFF30A030);
    verticalGradient(atlas, power, 0xFFFFD060, 0xFFE07010);
    atlas.fillRect(track, 0xFF101018);
    verticalGradient(atlas, add, 0xFF60D060, 0xFF208020);
    atlas.fillRect(Rectangle(add.x + 10, add.y + 5, 4, 14), 0xFFFFFFFF);
    atlas.fillRect(Rectangle(add.x + 5, add.y + 10, 14, 4), 0xFFFFFFFF);
    const char* const coins[] = {"icon_gold", "icon_crystal", "icon_diamond"};
    for (int i = 0; i < 3; ++i) {
        const Rectangle r(296 + i * 24, 320, 24, 24);
        regions.push_back({coins[i], r});
        coin(atlas, r, coinColour(coins[i]));
    }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if ((x - 7.5) * (x - 7.5) + (y - 7.5) * (y - 7.5) <= 49)
                atlas.setPixel32(static_cast<int>(mark.x) + x, static_cast<int>(mark.y) + y, 0xFFFF3030);
    verticalGradient(atlas, setting, 0xFF9098A8, 0xFF505868);
    frame(atlas, setting, 0xFF202830);
    atlas.fillRect(Rectangle(setting.x + 12, setting.y + 12, 12, 12), 0xFF202830);
}

// The main background: a sky over a walled town, dimmed where pages stand.
Bytes mainBackground() {
    BitmapData bg(640, 960, false, 0xFF000000);
    verticalGradient(bg, Rectangle(0, 0, 640, 600), 0xFF203060, 0xFF7090C0);
    verticalGradient(bg, Rectangle(0, 600, 640, 360), 0xFF3A5A30, 0xFF1A2A18);
    for (int x = 0; x < 640; ++x) {
        int hill = 540 + static_cast<int>(30 * std::sin(x / 90.0) + 12 * std::sin(x / 31.0));
        bg.fillRect(Rectangle(x, hill, 1, 600 - hill), 0xFF4A6A48);
    }
    for (int t = 0; t < 6; ++t) bg.fillRect(Rectangle(60 + t * 96, 500 - (t % 3) * 30, 48, 100 + (t % 3) * 30), 0xFF5A5068);
    bg.fillRect(Rectangle(0, 580, 640, 24), 0xFF6A6078);
    return jpeg(bg);
}

// The opening story: a sun rising over the hills, frames in one sheet.
Files storyMovie() {
    constexpr int kWidth = 160, kHeight = 200, kFrames = 72, kColumns = 12;
    BitmapData sheet(kWidth * kColumns, kHeight * (kFrames / kColumns), false, 0xFF000000);
    for (int f = 0; f < kFrames; ++f) {
        Rectangle cell((f % kColumns) * kWidth, (f / kColumns) * kHeight, kWidth, kHeight);
        double t = f / static_cast<double>(kFrames - 1);
        verticalGradient(sheet, cell, mix(0xFF080818, 0xFF3050A0, t), mix(0xFF301828, 0xFFF0A060, t));
        int sun = static_cast<int>(150 - 110 * t);
        sheet.fillRect(Rectangle(cell.x + 64, cell.y + sun, 32, 32), 0xFFF8E0A0);
        sheet.fillRect(Rectangle(cell.x, cell.y + 150, kWidth, 50), 0xFF1E2A1C);
    }
    std::string manifest = "<movie width=\"" + std::to_string(kWidth) + "\" height=\"" + std::to_string(kHeight) +
                           "\" frames=\"" + std::to_string(kFrames) + "\" columns=\"" + std::to_string(kColumns) +
                           "\" sheet=\"startmovie.png\"/>";
    return {{"Assets/startMovie/startmovie.xml", manifest}, {"Assets/startMovie/startmovie.png", png(sheet)}};
}

// The title strip over the content area's tabs. Every content type shows this one
// band, so it carries no words: the chosen tab names the page. A plain band in a
// double rim: a rule with a mark across it would read as an empty slider.
Bytes contentTitle() {
    BitmapData title(640, 56, true, 0x00000000);
    verticalGradient(title, Rectangle(0, 0, 640, 56), 0xFF30284A, 0xFF181228);
    frame(title, Rectangle(0, 0, 640, 56), 0xFFC8A040);
    frame(title, Rectangle(4, 4, 632, 48), 0xFF8A6020);
    return png(title);
}

// The dungeon result's backdrop: a framed dark panel.
Bytes resultBackground() {
    BitmapData panel(600, 840, true, 0x00000000);
    verticalGradient(panel, Rectangle(0, 0, 600, 840), 0xF0282038, 0xF0141020);
    frame(panel, Rectangle(0, 0, 600, 840), 0xFFC8A040);
    frame(panel, Rectangle(4, 4, 592, 832), 0xFF8A6020);
    return png(panel);
}

// The hero windows' backdrop (content background 8): a dim hall behind the line-ups.
Bytes heroHallBackground() {
    BitmapData hall(640, 700, false, 0xFF000000);
    verticalGradient(hall, Rectangle(0, 0, 640, 700), 0xFF1E2A40, 0xFF0E1220);
    for (int c = 0; c < 4; ++c) hall.fillRect(Rectangle(60 + c * 160, 40, 36, 660), 0xFF222E46);
    return png(hall);
}

// A picture published once per system; only the client's own system's is fetched.
// A currency's reward icon: the top bar's coin of that currency (a rhombus of its
// colour) on a dark ground, so a reward cell of gold or crystals reads as the figure
// the top bar holds.
Bytes currencyPicture(int side, uint32_t colour) {
    BitmapData icon(side, side, true, 0x00000000);
    verticalGradient(icon, Rectangle(0, 0, side, side), 0xFF2A2838, 0xFF14121C);
    frame(icon, Rectangle(0, 0, side, side), 0xFFE0B050);
    const double centre = (side - 1) / 2.0, reach = side * 0.36;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double d = std::abs(x - centre) + std::abs(y - centre);
            if (d > reach) continue;
            // Lit on its upper left half, as a cut stone catches the light.
            const bool lit = x + y < 2 * centre;
            icon.setPixel32(x, y, d > reach - 2 ? mix(colour, 0xFF000000, 0.35) : lit ? mix(colour, 0xFFFFFFFF, 0.3) : colour);
        }
    return png(icon);
}

Bytes variantPicture(uint32_t color) {
    BitmapData picture(32, 32, false, color);
    frame(picture, Rectangle(0, 0, 32, 32), 0xFFFFFFFF);
    return png(picture);
}

Bytes configuration(int port) {
    std::string host = "http://127.0.0.1:" + std::to_string(port);
    return "<config>\n"
           "  <WebRootPointer>" +
           host +
           "/wrp</WebRootPointer>\n"
           "  <KernalVerPointer>" +
           host +
           "/kver</KernalVerPointer>\n"
           "  <DownLoadUrl>" +
           host +
           "/download</DownLoadUrl>\n"
           "  <logUrl>" +
           host +
           "/log/</logUrl>\n"
           "  <ListServer>" +
           host +
           "/list/</ListServer>\n"
           "</config>";
}

// The VIP, daily award and level-up screens: their layouts, the daily award
// window's title atlas and the level-up effect (the VIP window stands on the
// result backdrop, contentbg/23).
Files awardScreens(const fs::path& source) {
    Files files;
    const std::pair<const char*, const char*> layouts[] = {
        {"VIP.xml", "Assets/Ui/vip/VIP.ui"},
        {"item_bag.xml", "Assets/Ui/vip/item_bag.ui"},
        {"vip_member.xml", "Assets/Ui/vip/vip_member.ui"},
        {"viplibaoview.xml", "Assets/Ui/vip/viplibaoview.ui"},
        {"viplibaoitem.xml", "Assets/Ui/vip/viplibaoitem.ui"},
        {"dailyaward.xml", "Assets/Ui/dailyaward/dailyaward.ui"},
        {"dailyawardItem.xml", "Assets/Ui/dailyaward/dailyawardItem.ui"},
        {"Role_Lvup.xml", "Assets/Ui/role/Role_Lvup.ui"}};
    for (const auto& [name, path] : layouts) files[path] = layout(source / name);
    BitmapData title(300, 48, true, 0x00000000);
    verticalGradient(title, Rectangle(0, 0, 300, 48), 0xFFF0C860, 0xFFB07820);
    frame(title, Rectangle(0, 0, 300, 48), 0xFF5A3A10);
    files["Assets/Ui/dailyaward/dailyaward.png"] = png(title);
    files["Assets/Ui/dailyaward/dailyaward.xml"] = atlasXml("dailyaward.png", {{"title", Rectangle(0, 0, 300, 48)}});
    addFiles(files, ringEffect("Assets/Effects/ui/levelUp/sjktx", 0xFFFFE080), "level-up effect");
    return files;
}

// A dungeon's ground: a walled field seen from above, one picture per map.
Bytes groundPicture(int width, int height, uint32_t grass, uint32_t path) {
    BitmapData ground(width, height, false, 0xFF000000);
    verticalGradient(ground, Rectangle(0, 0, width, height), grass, mix(grass, 0xFF000000, 0.35));
    for (int i = 0; i < 120; ++i)
        ground.fillRect(Rectangle((i * 97) % width, (i * 61) % height, 3, 3), mix(grass, 0xFFFFFFFF, 0.25));
    for (int y = 0; y < height; y += 40)
        for (int x = 0; x < width; x += 40)
            if ((x / 40 + y / 40) % 5 == 0) ground.fillRect(Rectangle(x + 4, y + 4, 32, 32), path);
    frame(ground, Rectangle(0, 0, width, height), 0xFF302820);
    return jpeg(ground);
}

// The battle scene's pieces: the "minorFight" atlas, the dungeon maps and their
// grounds, unit clips and marks, hero and monster pictures, skill and goods icons.
Files battleAssets(const fs::path& source) {
    Files files;
    std::vector<Region> regions = {{"fight_icon_x01", Rectangle(0, 0, 8, 64)},
                                   {"fight_icon_old_x01", Rectangle(8, 0, 8, 64)},
                                   {"fight_icon_x04", Rectangle(16, 0, 8, 64)},
                                   {"fight_icon_x02", Rectangle(32, 0, 64, 8)},
                                   {"fight_icon_old_x02", Rectangle(32, 8, 64, 8)},
                                   {"fight_icon_x03", Rectangle(32, 16, 64, 8)},
                                   {"fight_icon_dtbg", Rectangle(96, 0, 64, 64)},
                                   {"fight_icon_boss", Rectangle(160, 0, 24, 24)},
                                   {"bn_zd", Rectangle(184, 0, 64, 32)},
                                   {"fight_line", Rectangle(32, 24, 64, 4)},
                                   {"fight_band", Rectangle(0, 64, 256, 32)},
                                   {"fight_bar_bg", Rectangle(0, 96, 64, 8)},
                                   {"fight_bar_hp", Rectangle(64, 96, 64, 8)},
                                   {"fight_bar_anger", Rectangle(128, 96, 64, 8)},
                                   {"fight_btn", Rectangle(192, 96, 48, 48)},
                                   {"fight_head", Rectangle(0, 104, 64, 64)},
                                   {"bn_sd", Rectangle(184, 32, 64, 32)},
                                   // The full anger bar's glow: a gold rim, cut in nine.
                                   {"fight_bar_glow", Rectangle(68, 108, 16, 16)},
                                   // The scene's backdrop: a dark stone wall round the map, a tenth of the
                                   // screen's height, clear where the map lies (170 to 690 of 960).
                                   {"fight_backdrop", Rectangle(200, 160, 56, 96)}};
    BitmapData atlas(256, 384, true, 0x00000000);
    {
        const Rectangle& wall = regions.back().rect;
        for (int row = 0; row < 24; ++row) {
            const int y = row * 4;
            int top = y, bottom = y + 4;
            if (top < 17) bottom = std::min(bottom, 17);
            else if (bottom > 69) top = std::max(top, 69);
            else continue;
            atlas.fillRect(Rectangle(wall.x, wall.y + top, wall.width, bottom - top), 0xFF0E0C12);
            for (int x = (row % 2) * 4 - 8; x < wall.width; x += 8) {
                const int left = std::max(0, x) + 1, right = std::min(x + 8, static_cast<int>(wall.width));
                if (right - left <= 0 || bottom - top < 2) continue;
                const double shade = ((row * 7 + x * 3 + 40) % 5) / 8.0;
                atlas.fillRect(Rectangle(wall.x + left, wall.y + top, right - left, bottom - top - 1),
                               mix(0xFF221E2A, 0xFF17141D, shade));
            }
        }
        // The same wall's rows from 60 to 160 of 960, laid over the map: the map reaches
        // 40 above the field, and its top row's edge pieces would otherwise stand out
        // on the wall. The last 10 above the field stay open for the figures of the
        // first row in the field, which rise a little above their cells.
        const Rectangle over(200, 264, 56, 10);
        for (int y = 0; y < over.height; ++y)
            for (int x = 0; x < over.width; ++x)
                atlas.setPixel32(over.x + x, over.y + y, atlas.getPixel32(wall.x + x, wall.y + 6 + y));
        regions.push_back({"fight_wall_top", over});
    }
    for (int i = 0; i < 3; ++i) verticalGradient(atlas, regions[i].rect, 0xFFC8A040, 0xFF6A4818);
    for (int i = 3; i < 6; ++i) verticalGradient(atlas, regions[i].rect, 0xFFC8A040, 0xFF6A4818);
    atlas.fillRect(regions[6].rect, 0xFF203028);
    frame(atlas, regions[6].rect, 0xFFC8A040);
    atlas.fillRect(regions[7].rect, 0xFFD03030);
    frame(atlas, regions[7].rect, 0xFFFFE080);
    verticalGradient(atlas, regions[8].rect, 0xFFF0C860, 0xFFB07820);
    frame(atlas, regions[8].rect, 0xFF5A3A10);
    atlas.fillRect(regions[9].rect, 0xFFFFF0A0);
    verticalGradient(atlas, regions[10].rect, 0xE0302848, 0xE0181428);
    frame(atlas, regions[10].rect, 0xFFC8A040);
    atlas.fillRect(regions[11].rect, 0xFF101018);
    verticalGradient(atlas, regions[12].rect, 0xFF90F070, 0xFF30A030);
    verticalGradient(atlas, regions[13].rect, 0xFFFFD060, 0xFFE07010);
    verticalGradient(atlas, regions[14].rect, 0xFF5A3A78, 0xFF24143A);
    frame(atlas, regions[14].rect, 0xFFE0B050);
    frame(atlas, regions[15].rect, 0xFFE0B050);
    // The automatic-mode button: "自动" while off (a tap turns it on), "手动" while on.
    runtime::FreeTypeFontEngine fonts;
    if (!fonts.usable()) throw std::runtime_error("no device font found (scripts/install-deps installs them)");
    verticalGradient(atlas, regions[16].rect, 0xFF90D0F0, 0xFF306890);
    frame(atlas, regions[16].rect, 0xFF10304A);
    for (const auto& [index, word] : {std::pair{8, "自动"}, std::pair{16, "手动"}}) {
        const Rectangle& button = regions[index].rect;
        drawCaption(atlas, fonts, "Verdana", word,
                    Rectangle(button.x + 4, button.y + 2, button.width - 8, button.height - 4), 22, 0xFFFFF8E0,
                    0xFF301808);
    }
    frame(atlas, Rectangle(1, 105, 62, 62), 0xFF8A6020);
    frame(atlas, regions[17].rect, 0xFFFFE070);
    frame(atlas, Rectangle(69, 109, 14, 14), 0xFFFFF0A0);
    frame(atlas, Rectangle(70, 110, 12, 12), 0xC0E09020);
    // Damage digits and the minus sign, 16 x 20 each, drawn in block letters ringed in
    // dark red, so a number stays legible over the portrait it rises from.
    const char* digits = "0123456789";
    for (int d = 0; d <= 10; ++d) {
        const Rectangle cell((d % 8) * 16, 176 + (d / 8) * 20, 16, 20);
        const std::string glyph = d < 10 ? std::string(1, digits[d]) : "-";
        regions.push_back({"fight_icon_" + glyph, cell});
        if (d < 10) {
            outlinedBlockText(atlas, glyph, static_cast<int>(cell.x) + 1, static_cast<int>(cell.y) + 1, 2, 0xFFFFF0A0,
                              0xFF601008);
        } else {
            atlas.fillRect(Rectangle(cell.x + 1, cell.y + 7, 14, 7), 0xFF601008);
            atlas.fillRect(Rectangle(cell.x + 3, cell.y + 9, 10, 3), 0xFFFFF0A0);
        }
    }
    // Healing digits and the plus sign, green ringed in dark green, in the two rows below.
    for (int d = 0; d <= 10; ++d) {
        const Rectangle cell((d % 8) * 16, 216 + (d / 8) * 20, 16, 20);
        regions.push_back({d < 10 ? "fight_icon_" + std::string(1, digits[d]) + "g" : "fight_icon_+", cell});
        if (d < 10) {
            outlinedBlockText(atlas, std::string(1, digits[d]), static_cast<int>(cell.x) + 1,
                              static_cast<int>(cell.y) + 1, 2, 0xFFA0F080, 0xFF105010);
        } else {
            atlas.fillRect(Rectangle(cell.x + 1, cell.y + 7, 14, 7), 0xFF105010);
            atlas.fillRect(Rectangle(cell.x + 4, cell.y + 3, 7, 15), 0xFF105010);
            atlas.fillRect(Rectangle(cell.x + 3, cell.y + 9, 10, 3), 0xFFA0F080);
            atlas.fillRect(Rectangle(cell.x + 6, cell.y + 5, 3, 11), 0xFFA0F080);
        }
    }
    // The result pop-up's titles, won and lost, the size of their place in its layout.
    const struct {
        const char* name;
        const char* word;
        uint32_t top, bottom, rim;
    } titles[] = {{"fight_icon_wz_cg", "胜利", 0xFF2C6E3A, 0xFF123A1C, 0xFFE8C050},
                  {"fight_icon_wz_sb", "失败", 0xFF7A2A2A, 0xFF3A1010, 0xFFA08870}};
    for (int i = 0; i < 2; ++i) {
        const Rectangle place(0, 256 + i * 64, 200, 60);
        regions.push_back({titles[i].name, place});
        verticalGradient(atlas, place, titles[i].top, titles[i].bottom);
        frame(atlas, place, titles[i].rim);
        drawCaption(atlas, fonts, "Verdana", titles[i].word,
                    Rectangle(place.x + 10, place.y + 4, place.width - 20, place.height - 8), 44, 0xFFFFE8A0,
                    0xFF000000);
    }
    files["Assets/Ui/minorFight/minorFight.png"] = png(atlas);
    files["Assets/Ui/minorFight/minorFight.xml"] = atlasXml("minorFight.png", regions);
    files["Assets/Ui/minorFight/minorFightMain.ui"] = layout(source / "minorFightMain.xml");
    // The frame of the pop-ups of style 3 (the plunder result): nothing drawn, no return button.
    files["Assets/Ui/PopContainer3.ui"] = layout(source / "PopContainer3.xml");
    // The shared award tip (`AwardTip`) that features raise for what a claim gave.
    files["Assets/Ui/welfare/welfare_award_tips.ui"] = layout(source / "welfare_award_tips.xml");
    // The shared two-line tip (`AwardTip2`) and award list (`AwardTip3`, its rows `AwardItem`).
    files["Assets/Ui/welfare/welfare_award_tips2.ui"] = layout(source / "welfare_award_tips2.xml");
    files["Assets/Ui/welfare/welfare_award_tips3.ui"] = layout(source / "welfare_award_tips3.xml");
    files["Assets/Ui/welfare/welfare_award_item.ui"] = layout(source / "welfare_award_item.xml");

    // Two maps (dungeon tables' xmlId 1 and 2): an open field of 12 x 12 cells, its small
    // map ten rows of ten explorable cells (what the local server's exploration counts).
    const std::pair<int, std::pair<uint32_t, uint32_t>> maps[] = {{1, {0xFF4A6A30, 0xFF8A7048}},
                                                                  {2, {0xFF305A50, 0xFF506A60}}};
    for (const auto& [id, colours] : maps) {
        const std::string piece = "face/" + std::to_string(id) + ".jpg";
        files["Assets/scene/res/" + piece] = groundPicture(480, 480, colours.first, colours.second);
        std::string xml = "<map>\n  <mapInfo mapID=\"" + std::to_string(id) +
                          "\" cellWidth=\"40\" cellHeight=\"40\"/>\n"
                          "  <background width=\"480\" height=\"480\" blockW=\"480\" blockH=\"480\" "
                          "smallMapBlockW=\"48\" smallMapBlockH=\"48\"/>\n"
                          "  <mapdata value=\"" +
                          std::string(15 * 15, '0') +
                          "\"/>\n"
                          "  <smallmapdata value=\"" +
                          std::string(10 * 10, '0') +
                          "\"/>\n"
                          "  <imagedata>\n    <item fileName=\"" +
                          piece + "\" resType=\"1\" layerIndex=\"1\" x=\"0\" y=\"0\"/>\n  </imagedata>\n</map>";
        files["Assets/scene/xmlNew/" + std::to_string(id) + ".xml"] = xml;
        files["Assets/scene/resNew/" + std::to_string(id) + ".jpg"] =
            groundPicture(640, 520, mix(colours.first, 0xFF000000, 0.3), mix(colours.second, 0xFF000000, 0.3));
    }

    auto bodies = [](int id) {
        const uint32_t colours[] = {0xFF3050A0, 0xFF803040, 0xFF407040, 0xFF705020,
                                    0xFF503070, 0xFF307070, 0xFF806030, 0xFF404850};
        return colours[(id + 7) % 8];
    };
    const std::string common = "Assets/Effects/Battle/common/old/";
    addFiles(files, unitClip(common + "monster", 0xFF802828), "shared bundle");
    addFiles(files, unitClip(common + "collect", 0xFFC0A030), "shared bundle");
    addFiles(files, unitClip(common + "door", 0xFF505868), "shared bundle");
    // The player's figure under the role key of the sample roles (no role index: 0).
    addFiles(files, unitClip(common + "role0", 0xFF3050A0), "shared bundle");
    addFiles(files, ringEffect(common + "win0", 0xFFF0D060), "shared bundle");
    addFiles(files, ringEffect(common + "Lv.up0", 0xFF60F060), "shared bundle");
    addFiles(files, ringEffect(common + "lose0", 0xFF808080), "shared bundle");
    // The playback's own effects: the battle's fog, which stands where the role stood
    // (hidden while it fights), so the player's side shows in the field; the time-out
    // mark, the walk's end.
    addFiles(files, fightClip(common + "fog", 0xFF3050A0), "shared bundle");
    for (const char* name : {"dumiao", "shuizhao"})
        addFiles(files, ringEffect(common + name, 0xFFB0B0C0), "shared bundle");
    // Skill effects play over the fighting role: bursts with a clear middle.
    for (int key = 1; key <= 2; ++key)
        addFiles(
            files,
            burstEffect("Assets/Effects/Battle/skill/old/" + std::to_string(key), key == 1 ? 0xFFF08030 : 0xFF80C0F0),
            "shared bundle");
    // Attack, bullet, ultimate and level-up flashes (skill table's attackId, showId, bulletId).
    for (int id = 1; id <= 3; ++id) {
        addFiles(files, ringEffect("Assets/Effects/Battle/fight/" + std::to_string(id), bodies(id)), "shared bundle");
        addFiles(files, ringEffect("Assets/Effects/Battle/bullet/" + std::to_string(id), 0xFFF0F0A0), "shared bundle");
    }
    for (const char* flash : {"Assets/Effects/Battle/Aoyi/all", "Assets/Ui/minorFight/effect/shenjitexiao",
                              "Assets/Effects/Battle/common/new/kuang", "Assets/Ui/cave/effect/jiantou",
                              "Assets/Ui/cave/effect/dianji", "Assets/Effects/ui/explore/tixing",
                              "Assets/Effects/ui/touch/dianji", "Assets/Ui/minorFight/effect/newNormalCopyOpen"})
        addFiles(files, ringEffect(flash, 0xFFFFE080), "shared bundle");
    for (int id = 21; id <= 24; ++id)
        files["Assets/Effects/Battle/Aoyi_Name/" + std::to_string(id) + ".png"] = iconPicture(128, bodies(id), id);
    for (int id = 1; id <= 2; ++id)
        files["Assets/Effects/Battle/buff/" + std::to_string(id) + ".png"] = iconPicture(16, bodies(id + 3), id);
    files["Assets/Effects/Battle/under_attack.png"] = iconPicture(64, 0xFFC02020, 3);
    files["Assets/Ui/minorFight/weather/cloud.png"] = iconPicture(64, 0xC0F0F0F0, 3);
    files["Assets/Ui/minorFight/weather/leaf1.png"] = iconPicture(16, 0xFF60A040, 1);
    files["Assets/Ui/minorFight/weather/leaf2.png"] = iconPicture(16, 0xFFA0A030, 0);
    const std::string icons = "Assets/Effects/Battle/Icon/old/";
    // A boss group: a horned red face over a plate that names it.
    {
        BitmapData boss(48, 48, true, 0x00000000);
        for (int y = 0; y < 34; ++y)
            for (int x = 0; x < 48; ++x) {
                const double u = x + 0.5, v = y + 0.5;
                uint32_t c = 0;
                for (const double hx : {10.0, 38.0}) {
                    const double dx = std::abs(u - hx);
                    if (v < 16 && dx < (16 - v) * 0.35 + 1) c = 0xFFE8D8B0;  // horns
                }
                const double face = std::hypot((u - 24) / 15, (v - 19) / 13);
                if (face < 1) c = face > 0.88 ? 0xFF4A0C0C : mix(0xFFC03028, 0xFF801818, face);
                for (const double ex : {18.0, 30.0})
                    if (std::hypot((u - ex) / 3.5, (v - 17) / 2.5) < 1) c = 0xFFFFE040;  // eyes
                if (v > 24 && v < 27 && std::abs(u - 24) < 7) c = 0xFF2A0808;         // mouth
                if (c) boss.setPixel32(x, y, c);
            }
        const Rectangle plate(2, 32, 44, 16);
        verticalGradient(boss, plate, 0xFF802020, 0xFF401010);
        frame(boss, plate, 0xFFF0C860);
        drawCaption(boss, fonts, "Verdana", "首领", Rectangle(plate.x + 2, plate.y + 1, plate.width - 4, plate.height - 2),
                    12, 0xFFFFFFFF, 0xFF000000);
        files[icons + "4.png"] = png(boss);
    }
    // Collection points by the collection table's resId (1 a herb, 2 a chest), then
    // what a visited point shows: 5 picked, 6 an opened chest.
    files[icons + "1.png"] = iconPicture(40, 0xFF50A040, 1);
    files[icons + "2.png"] = iconPicture(40, 0xFFB07830, 2);
    files[icons + "5.png"] = iconPicture(40, 0xFF607050, 0);
    files[icons + "6.png"] = iconPicture(40, 0xFF806040, 3);
    // The door on a dungeon's start cell: planks under a stone arch, clear around it.
    BitmapData door(48, 48, true, 0x00000000);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const double arch = y < 20 ? std::hypot(x + 0.5 - 24, y + 0.5 - 20) : std::abs(x + 0.5 - 24);
            if (arch > 20 || y > 45) continue;
            const bool plankGap = arch < 15 && (x - 9) % 8 == 0;
            door.setPixel32(x, y,
                            arch > 15 ? mix(0xFF8A8A90, 0xFF505058, (x + y) % 5 / 5.0)
                                      : (plankGap ? 0xFF3A2410 : mix(0xFF9A6A38, 0xFF6A4420, y / 48.0)));
        }
    door.fillRect(Rectangle(30, 28, 4, 4), 0xFFE0C060);
    files[icons + "door.png"] = png(door);
    files[icons + "wp.png"] = iconPicture(32, 0xFFC0A030, 0);
    files["Assets/GoodsIcon/else/skill_name_bg.png"] = iconPicture(64, 0xFF302848, 1);
    files["Assets/GoodsIcon/else/yl_skill_name_bg.png"] = iconPicture(64, 0xFF483028, 1);

    // Hero figures by picture number (the hero table's resId), monster faces by headId.
    for (int id = 1; id <= 8; ++id) {
        BitmapData fighter(128, 128, true, 0x00000000);
        figure(fighter, 0, 0, 128, bodies(id), 0);
        files["Assets/ModelPic/Player/Fight/" + std::to_string(id) + ".png"] = png(fighter);
        files["Assets/ModelPic/Player/Whole/" + std::to_string(id) + ".png"] = png(fighter);
        files["Assets/ModelPic/Monster/Head/" + std::to_string(id) + ".png"] = monsterHeadPicture(88, bodies(id), id);
    }
    for (int id = 1; id <= 12; ++id)
        files["Assets/SkillIcon/" + std::to_string(id) + ".png"] = iconPicture(64, bodies(id), id);
    // Gold, crystals and diamonds in the top bar's colours ("main" atlas, icon_gold and the rest):
    // the items 530 to 532 and the fixed icons of reward cells (43 gold, 44 crystals, 45 diamonds).
    for (const auto& [id, colour] : {std::pair{530, 0xFFF0C040u}, std::pair{531, 0xFF50D0F0u}, std::pair{532, 0xFFE060E0u},
                                     std::pair{43, 0xFFF0C040u}, std::pair{44, 0xFF50D0F0u}, std::pair{45, 0xFFE060E0u}})
        files["Assets/GoodsIcon/" + std::to_string(id) + ".png"] = currencyPicture(64, colour);
    return files;
}

// Role creation: the starting heroes' portraits, the panel's background and the
// chosen card's glow.
Files roleCreationAssets(const fs::path& source) {
    Files files;
    files["Assets/Ui/login/login_select_role.ui"] = layout(source / "login_role_panel.xml");
    files["Assets/Ui/login/login_select_pic.ui"] = layout(source / "login_role_card.xml");
    files["Assets/GoodsIcon/login/1.png"] = iconPicture(88, 0xFF3050A0, 2);
    files["Assets/GoodsIcon/login/2.png"] = iconPicture(88, 0xFF803040, 3);
    files["Assets/GoodsIcon/login/3.png"] = iconPicture(88, 0xFF407040, 0);
    BitmapData back(640, 960, false, 0xFF000000);
    verticalGradient(back, Rectangle(0, 0, 640, 960), 0xFF18142C, 0xFF3A2448);
    frame(back, Rectangle(20, 20, 600, 920), 0xFFC8A040);
    files["Assets/scene/resNew/login_role.png"] = png(back);
    addFiles(files, ringEffect("Assets/Ui/login/effect/frame", 0xFFF0C040), "shared bundle");
    return files;
}

// Every bundle file but the configuration, which names the port of one run.
Files assets(const fs::path& source, const NeededChars& chars) {
    Files files;
    const std::pair<const char*, const char*> tables[] = {
        {"sys.xml", "Assets/Config/LoadJIT/sys.xml"},
        {"sys_open.xml", "Assets/Config/LoadJIT/sys_open.xml"},
        {"main_role_index.xml", "Assets/Config/LoadJIT/main_role_index.xml"},
        {"local_notify.xml", "Assets/Config/LoadJIT/local_notify.xml"},
        {"login_select_role.xml", "Assets/Config/LoadJIT/login_select_role.xml"},
        {"vip_level.xml", "Assets/Config/LoadJIT/vip_level.xml"},
        {"login_award.xml", "Assets/Config/LoadJIT/login_award.xml"},
        {"start_movie.xml", "Assets/Config/LoadJIT/start_movie.xml"},
        {"musicinfo.xml", "Assets/Config/LoadJIT/musicinfo.xml"},
        {"music_random.xml", "Assets/Config/LoadJIT/music_random.xml"},
        {"scenemucicmap.xml", "Assets/Config/LoadJIT/scenemucicmap.xml"},
        {"yltalk.xml", kTips},
        {"uiCss.xml", "Assets/Ui/skin/uiCss.xml"}};
    for (const auto& [name, path] : tables) files[path] = readText(source / name);
    // Layouts are zlib-compressed XML.
    const std::pair<const char*, const char*> layouts[] = {
        {"tishikuang.xml", "Assets/Ui/tips/tishikuang.ui"},       {"mainpage.xml", "Assets/Ui/main/mainpage.ui"},
        {"mainpage_btn.xml", "Assets/Ui/main/mainpage_btn.ui"},   {"main_mate1.xml", "Assets/Ui/main/main_mate1.ui"},
        {"main_mate2.xml", "Assets/Ui/main/main_mate2.ui"},       {"item_zr.xml", "Assets/Ui/main/item_zr.ui"},
        {"mainContainer.xml", "Assets/Ui/main/mainContainer.ui"},
    };
    for (const auto& [name, path] : layouts) {
        Bytes xml = readText(source / name);
        runtime::ByteArray b(reinterpret_cast<const uint8_t*>(xml.data()), xml.size());
        b.compress();
        files[path] = bytesOf(b);
    }
    files["Assets/Config/BIN/LoadJIT/lang.cfg"] = textTable(source / "lang.tsv");
    addFiles(files, gameTables(source / "tables"), "shared bundle");
    addFiles(files, battleAssets(source), "shared bundle");
    addFiles(files, roleCreationAssets(source), "shared bundle");
    addFiles(files, uiAtlas(), "shared bundle");
    addFiles(files, mainAtlas(readTexts(source / "lang.tsv")), "shared bundle");
    addFiles(files, portraits(), "shared bundle");
    // The recharge icon's glow, drawn from 1 left of and 20 above the icon: a halo hugging its
    // disc, so it stays clear of the top bar and the corner button beside the icon.
    addFiles(files, haloEffect("Assets/Effects/ui/main/ear_l", 0xFFF0C040, 64, 72, 33, 43, 20, 28), "shared bundle");
    addFiles(files, ringEffect("Assets/Ui/main/effect/open", 0xFFFFF0A0), "shared bundle");
    addFiles(files, bitmapFont(chars), "shared bundle");
    addFiles(files, spinner(), "shared bundle");
    files["Assets/startGame/gamehead.jpg"] = headPicture();
    files["Assets/singleTexture/contentTitleBg/1.png"] = contentTitle();
    files["Assets/singleTexture/contentbg/23.png"] = resultBackground();
    files["Assets/singleTexture/contentbg/8.png"] = heroHallBackground();
    files["Assets/MainUI/login_bg.jpg"] = loginBackground();
    addFiles(files, loginAtlas(), "shared bundle");
    addFiles(files, storyMovie(), "shared bundle");
    files["Assets/Ui/login/login_item.ui"] = layout(source / "login_item.xml");
    files["Assets/Ui/login/login_xfitem.ui"] = layout(source / "login_xfitem.xml");
    files["Assets/Ui/login/login_xflist.ui"] = layout(source / "login_xflist.xml");
    files["Assets/singleTexture/jpg/mainBg.jpg"] = mainBackground();
    files["Assets/Ui/main/mainView.ui"] = layout(source / "mainView.xml");
    addFiles(files, awardScreens(source), "shared bundle");
    return files;
}

std::map<std::string, Value> mapOf(const Files& files) {
    std::map<std::string, Value> map;
    for (const auto& [path, bytes] : files) map[path] = Value(1);
    return map;
}

const char* const kUsage =
    "usage: velmora-sample-bundle --source DIR [--features DIR] [--client DIR] [--bundle DIR] [--web DIR]\n"
    "                             [--port P] [--port-file FILE] [--cache DIR]\n"
    "  --client DIR  the repository: the bitmap font also draws the characters of the string\n"
    "                literals of its client folders (scripts/layers.txt)\n";

// The port a starting server writes into `file` once it listens (renamed into
// place whole); 0 when none came in time.
int waitForPort(const fs::path& file) {
    for (int waited = 0; waited < 10000; waited += 2) {
        std::ifstream in(file);
        int port = 0;
        if (in >> port && port > 0 && port <= 65535) return port;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return 0;
}

}  // namespace

// fontconfig keeps the configuration it loads for the font it draws until the
// process ends; that is no leak of ours (the fuzz build links this with ASan).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
    fs::path source, features, bundle, web, cache, portFile;
    fs::path client;
    int port = 8080;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "velmora-sample-bundle: %s needs a value\n%s", arg.c_str(), kUsage);
            return 2;
        }
        std::string value = argv[++i];
        if (arg == "--source") {
            source = value;
        } else if (arg == "--features") {
            features = value;
        } else if (arg == "--client") {
            client = value;
        } else if (arg == "--bundle") {
            bundle = value;
        } else if (arg == "--web") {
            web = value;
        } else if (arg == "--cache") {
            cache = value;
        } else if (arg == "--port-file") {
            portFile = value;
        } else if (arg == "--port") {
            port = std::atoi(value.c_str());
            if (port <= 0 || port > 65535) {
                std::fprintf(stderr, "velmora-sample-bundle: no port %s\n", value.c_str());
                return 2;
            }
        } else {
            std::fprintf(stderr, "velmora-sample-bundle: unknown option %s\n%s", arg.c_str(), kUsage);
            return 2;
        }
    }
    if (source.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Asked for once the bundle is ready for its configuration.
    auto configured = [&]() {
        if (!portFile.empty() && (port = waitForPort(portFile)) == 0)
            throw std::runtime_error("no port in " + portFile.string() + " within 10 s");
        return configuration(port);
    };
    try {
        std::string stamp;
        if (!cache.empty() && !bundle.empty() && web.empty()) {
            // This program by its build id where it has one (else its 30 MB were read on every run).
            const std::string program = programBuildId();
            std::vector<fs::path> inputs = {source};
            if (program.empty()) inputs.insert(inputs.begin(), fs::read_symlink("/proc/self/exe"));
            if (!features.empty()) inputs.push_back(features);
            if (!client.empty()) {
                inputs.push_back(client / "scripts" / "layers.txt");
                for (const fs::path& folder : clientFolders(client)) inputs.push_back(folder);
            }
            stamp = inputStamp(inputs, program);
            if (restoreFromCache(cache, stamp, bundle)) {
                writeFile(bundle / kConfig, configured());
                std::printf("velmora-sample-bundle: bundle %s copied from %s\n", stamp.c_str(), cache.c_str());
                return 0;
            }
        }
        NeededChars chars;
        collectFolder(source, chars);
        if (!features.empty()) collectFolder(features, chars);
        if (!client.empty())
            for (const fs::path& folder : clientFolders(client)) collectFolder(folder, chars);
        Files files = assets(source, chars);
        FeatureSamples samples;
        if (!features.empty()) samples = featureSamples(features, registeredPictures());
        for (auto& [path, bytes] : samples.bundle) {
            if (files.count(path))
                throw std::runtime_error(samples.origin.at(path) + ": " + path + " is in the shared bundle too");
            files.emplace(path, std::move(bytes));
        }
        std::map<std::string, Value> map = mapOf(files);
        if (!bundle.empty()) {
            Files app = files;
            app[kConfig] = configured();
            app["main_.ver"] = versionNumber(kBundleVersion);
            app["main.ver"] = versionMap(map);
            writeTree(bundle, app);
            if (!stamp.empty()) {
                app.erase(kConfig);
                storeInCache(cache, stamp, app);
                std::printf("velmora-sample-bundle: bundle %s written and kept in %s\n", stamp.c_str(), cache.c_str());
            }
        }
        if (!web.empty()) {
            Files current = files;
            current["main_.ver"] = versionNumber(kBundleVersion);
            current["main.ver"] = versionMap(map);
            writeTree(web / "res", current);
            writeFile(web / "servers.json", readText(source / "servers.json"));
            writeGameData(source / "game", samples, web / "game");

            Files update = files;
            update[kTips] = readText(source / "yltalk-update.xml");
            map[kTips] = Value(kUpdateVersion);
            for (const auto& [os, color] : {std::pair{"IOS", 0xFF3070D0u}, std::pair{"ANDROID", 0xFF30A050u}}) {
                std::string path = std::string("OSAssets/") + os + "/common/" + kVariant;
                update[path] = variantPicture(color);
                map[path] = Value(1);
            }
            update["main_.ver"] = versionNumber(kUpdateVersion);
            update["main.ver"] = versionMap(map);
            writeTree(web / "res-update", update);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-sample-bundle: %s\n", e.what());
        return 1;
    }
    return 0;
}
