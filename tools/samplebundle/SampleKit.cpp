#include "tools/samplebundle/SampleKit.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <jpeglib.h>
#include <memory>
#include <numbers>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/JSON.h"
#include "platform/runtime/lang/Value.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"

namespace samplebundle {

using runtime::Value;

namespace {

Bytes bytesOf(runtime::ByteArray& b) { return b.toString(); }

uint16_t rgb565(uint32_t argb) {
    return static_cast<uint16_t>(((argb >> 8) & 0xF800) | ((argb >> 5) & 0x07E0) | ((argb >> 3) & 0x001F));
}

// Blocky capitals for the pictures drawn here: 5 x 7 cells, a row per string.
const std::map<char, std::array<const char*, 7>>& blockLetters() {
    static const std::map<char, std::array<const char*, 7>> letters = {
        {'V', {"X...X", "X...X", "X...X", "X...X", ".X.X.", ".X.X.", "..X.."}},
        {'E', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"}},
        {'L', {"X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"}},
        {'M', {"X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"}},
        {'O', {".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
        {'R', {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"}},
        {'A', {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
        {'I', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "XXXXX"}},
        {'C', {".XXX.", "X...X", "X....", "X....", "X....", "X...X", ".XXX."}},
        {'T', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."}},
        {'Y', {"X...X", "X...X", ".X.X.", "..X..", "..X..", "..X..", "..X.."}},
        {'D', {"XXXX.", "X...X", "X...X", "X...X", "X...X", "X...X", "XXXX."}},
        {'F', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "X...."}},
        {'S', {".XXXX", "X....", "X....", ".XXX.", "....X", "....X", "XXXX."}},
        {'>', {"X....", ".X...", "..X..", "...X.", "..X..", ".X...", "X...."}},
        {'P', {"XXXX.", "X...X", "X...X", "XXXX.", "X....", "X....", "X...."}},
        {'0', {".XXX.", "X...X", "X..XX", "X.X.X", "XX..X", "X...X", ".XXX."}},
        {'1', {"..X..", ".XX..", "..X..", "..X..", "..X..", "..X..", ".XXX."}},
        {'2', {".XXX.", "X...X", "....X", "...X.", "..X..", ".X...", "XXXXX"}},
        {'3', {"XXXX.", "....X", "....X", ".XXX.", "....X", "....X", "XXXX."}},
        {'4', {"...X.", "..XX.", ".X.X.", "X..X.", "XXXXX", "...X.", "...X."}},
        {'5', {"XXXXX", "X....", "XXXX.", "....X", "....X", "X...X", ".XXX."}},
        {'6', {".XXX.", "X....", "X....", "XXXX.", "X...X", "X...X", ".XXX."}},
        {'7', {"XXXXX", "....X", "...X.", "..X..", ".X...", ".X...", ".X..."}},
        {'8', {".XXX.", "X...X", "X...X", ".XXX.", "X...X", "X...X", ".XXX."}},
        {'9', {".XXX.", "X...X", "X...X", ".XXXX", "....X", "....X", ".XXX."}},
        {'U', {"X...X", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
        {'H', {"X...X", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
        {'N', {"X...X", "XX..X", "X.X.X", "X.X.X", "X..XX", "X...X", "X...X"}},
    };
    return letters;
}

}  // namespace

void addFiles(Files& into, Files more, const std::string& from) {
    for (auto& [path, bytes] : more)
        if (!into.emplace(path, std::move(bytes)).second)
            throw std::runtime_error(from + ": " + path + " is drawn twice");
}

void writeFile(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    // A new file: one linked to the kept bundle is replaced, not written through.
    std::error_code gone;
    fs::remove(path, gone);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

Bytes readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::stringstream s;
    s << in.rdbuf();
    Bytes text = s.str();
    // Served files never end with a line break: answers are compared as they come.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// A layout file: zlib over its XML.
Bytes layout(const fs::path& source) {
    runtime::ByteArray bytes;
    bytes.writeUTFBytes(readText(source));
    bytes.compress();
    return bytesOf(bytes);
}

// The game's shared tables from data/tables/: an XML table is served as it is; a
// JSON file {"key": field, "rows": [...]} becomes the binary table (AMF3 of a
// dictionary: the key field's value -> the row, or the list of rows sharing it).
Files gameTables(const fs::path& folder) {
    Files files;
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(folder)) sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());
    for (const fs::path& source : sources) {
        const std::string stem = source.stem().string();
        if (source.extension() == ".xml") {
            files["Assets/Config/LoadJIT/" + stem + ".xml"] = readText(source);
            continue;
        }
        if (source.extension() != ".json") continue;
        const Value table = runtime::JSON::parse(readText(source));
        const Value key = table.get("key"), rows = table.get("rows");
        if (!key.isString() || !rows.isArray() || rows.length() == 0)
            throw std::runtime_error(source.string() + ": needs a key field and rows");
        auto dict = std::make_shared<runtime::Dictionary>();
        for (size_t i = 0; i < rows.length(); ++i) {
            const Value row = rows.at(i);
            const Value id = row.get(key.toString());
            if (!id.isNumeric())
                throw std::runtime_error(source.string() + ": row " + std::to_string(i) + " has no " + key.toString());
            const Value k(id.toInt());
            if (!dict->has(k)) {
                dict->set(k, row);
            } else if (Value old = dict->get(k); old.isArray()) {
                old.getArray()->push_back(row);
            } else {
                dict->set(k, Value::array({old, row}));
            }
        }
        runtime::ByteArray bytes;
        runtime::writeObject(bytes, Value(dict));
        files["Assets/Config/BIN/LoadJIT/" + stem + ".cfg"] = bytesOf(bytes);
    }
    return files;
}

Bytes png(const BitmapData& bitmap) {
    std::vector<uint8_t> bytes = runtime::ImageCodec::encodePng(bitmap);
    return Bytes(bytes.begin(), bytes.end());
}

Bytes jpeg(const BitmapData& bitmap, int quality) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(bitmap.width());
    info.image_height = static_cast<JDIMENSION>(bitmap.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(bitmap.width()) * 3);
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            uint32_t rgb = bitmap.getPixel(x, y);
            row[x * 3] = static_cast<JSAMPLE>(rgb >> 16);
            row[x * 3 + 1] = static_cast<JSAMPLE>(rgb >> 8);
            row[x * 3 + 2] = static_cast<JSAMPLE>(rgb);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    Bytes bytes(reinterpret_cast<const char*>(out), size);
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

// A one-level compressed texture with alpha (DXT5). Every 4x4 block is stored as
// its mean colour, so pictures drawn on the block grid come out exact.
Bytes compressedTexture(const BitmapData& bitmap) {
    auto log2 = [](int side) {
        int n = 0;
        while ((1 << n) < side) ++n;
        if ((1 << n) != side || side < 4) throw std::runtime_error("compressed texture sides are powers of two");
        return n;
    };
    const int width = bitmap.width(), height = bitmap.height();
    Bytes blocks;
    for (int by = 0; by < height; by += 4) {
        for (int bx = 0; bx < width; bx += 4) {
            uint32_t sum[4] = {};
            for (int y = by; y < by + 4; ++y)
                for (int x = bx; x < bx + 4; ++x)
                    for (int c = 0; c < 4; ++c) sum[c] += (bitmap.getPixel32(x, y) >> (24 - 8 * c)) & 0xFF;
            uint32_t argb = 0;
            for (int c = 0; c < 4; ++c) argb |= ((sum[c] + 8) / 16) << (24 - 8 * c);
            const char alpha = static_cast<char>(argb >> 24);
            const uint16_t colour = rgb565(argb);
            // Both end points equal and every index 0: one value for the block.
            blocks += {alpha, alpha, 0, 0, 0, 0, 0, 0};
            for (int i = 0; i < 2; ++i) blocks += {static_cast<char>(colour), static_cast<char>(colour >> 8)};
            blocks.append(4, '\0');
        }
    }
    Bytes body = {5, static_cast<char>(log2(width)), static_cast<char>(log2(height)), 1};
    const size_t length = blocks.size();
    body += {static_cast<char>(length >> 16), static_cast<char>(length >> 8), static_cast<char>(length)};
    body += blocks;
    body.append(6, '\0');  // no images for the other GPU families
    Bytes file = {'A', 'T', 'F'};
    file += {static_cast<char>(body.size() >> 16), static_cast<char>(body.size() >> 8), static_cast<char>(body.size())};
    return file + body;
}

uint32_t mix(uint32_t a, uint32_t b, double t) {
    auto channel = [&](int shift) {
        double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        return static_cast<uint32_t>(ca + (cb - ca) * t + 0.5) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

void verticalGradient(BitmapData& bitmap, const Rectangle& r, uint32_t top, uint32_t bottom) {
    for (int y = 0; y < static_cast<int>(r.height); ++y)
        bitmap.fillRect(Rectangle(r.x, r.y + y, r.width, 1), mix(top, bottom, r.height > 1 ? y / (r.height - 1) : 0));
}

void frame(BitmapData& bitmap, const Rectangle& r, uint32_t color) {
    bitmap.fillRect(Rectangle(r.x, r.y, r.width, 1), color);
    bitmap.fillRect(Rectangle(r.x, r.y + r.height - 1, r.width, 1), color);
    bitmap.fillRect(Rectangle(r.x, r.y, 1, r.height), color);
    bitmap.fillRect(Rectangle(r.x + r.width - 1, r.y, 1, r.height), color);
}

void blockText(BitmapData& bitmap, const std::string& text, int left, int top, int cell, uint32_t color,
               uint32_t shade) {
    for (char c : text) {
        auto found = blockLetters().find(c);
        if (found != blockLetters().end()) {
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col) {
                    if (found->second[row][col] != 'X') continue;
                    bitmap.fillRect(Rectangle(left + col * cell + 3, top + row * cell + 3, cell, cell), shade);
                    bitmap.fillRect(Rectangle(left + col * cell, top + row * cell, cell, cell),
                                    mix(color, 0xFFFFFFFF, row < 3 ? 0.25 : 0.0));
                }
        }
        left += 6 * cell;
    }
}

void outlinedBlockText(BitmapData& bitmap, const std::string& text, int left, int top, int cell, uint32_t color,
                       uint32_t outline) {
    for (int pass = 0; pass < 2; ++pass) {
        int x0 = left + cell;
        for (char c : text) {
            auto found = blockLetters().find(c);
            if (found != blockLetters().end())
                for (int row = 0; row < 7; ++row)
                    for (int col = 0; col < 5; ++col) {
                        if (found->second[row][col] != 'X') continue;
                        const int x = x0 + col * cell, y = top + cell + row * cell;
                        if (pass == 0)
                            bitmap.fillRect(Rectangle(x - cell, y - cell, 3 * cell, 3 * cell), outline);
                        else
                            bitmap.fillRect(Rectangle(x, y, cell, cell), mix(color, 0xFFFFFFFF, row < 3 ? 0.25 : 0.0));
                    }
            x0 += 6 * cell;
        }
    }
}

// A round badge with a pictogram of plain shapes, for the "main" atlas.
void badge(BitmapData& atlas, const Rectangle& r, uint32_t rim, uint32_t fill, int glyph) {
    const double cx = r.x + r.width / 2, cy = r.y + r.height / 2, radius = r.width / 2 - 2;
    for (int y = 0; y < static_cast<int>(r.height); ++y)
        for (int x = 0; x < static_cast<int>(r.width); ++x) {
            const double d = std::hypot(r.x + x + 0.5 - cx, r.y + y + 0.5 - cy);
            if (d <= radius)
                atlas.setPixel32(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y,
                                 d > radius - 4 ? rim : mix(fill, 0xFF000000, d / radius * 0.45));
        }
    if (glyph == NO_GLYPH) return;
    const int s = static_cast<int>(r.width / 8), gx = static_cast<int>(cx), gy = static_cast<int>(cy);
    const uint32_t ink = 0xFFFFF4D8;
    switch (glyph % 6) {
        case 0: atlas.fillRect(Rectangle(gx - s, gy - 2 * s, 2 * s, 4 * s), ink); break;  // bar
        case 1: atlas.fillRect(Rectangle(gx - 2 * s, gy - s, 4 * s, 2 * s), ink); break;  // slab
        case 2:                                                                           // cross
            atlas.fillRect(Rectangle(gx - s / 2, gy - 2 * s, s, 4 * s), ink);
            atlas.fillRect(Rectangle(gx - 2 * s, gy - s / 2, 4 * s, s), ink);
            break;
        case 3:  // diamond
            for (int i = 0; i < 2 * s; ++i) atlas.fillRect(Rectangle(gx - i, gy - 2 * s + i, 2 * i + 1, 1), ink);
            for (int i = 0; i < 2 * s; ++i) atlas.fillRect(Rectangle(gx - i, gy + 2 * s - i, 2 * i + 1, 1), ink);
            break;
        case 4: frame(atlas, Rectangle(gx - 2 * s, gy - 2 * s, 4 * s, 4 * s), ink); break;  // ring
        default:                                                                            // steps
            for (int i = 0; i < 3; ++i)
                atlas.fillRect(Rectangle(gx - 2 * s + i * s * 4 / 3, gy + s - i * s, s, s + i * s), ink);
            break;
    }
}

// A square picture with a frame and a plain mark, for icons the tables name.
Bytes iconPicture(int side, uint32_t ground, int glyph) {
    BitmapData icon(side, side, true, 0x00000000);
    verticalGradient(icon, Rectangle(0, 0, side, side), mix(ground, 0xFFFFFFFF, 0.25), ground);
    frame(icon, Rectangle(0, 0, side, side), 0xFFE0B050);
    frame(icon, Rectangle(1, 1, side - 2, side - 2), 0xFF5A3A10);
    const int m = side / 4;
    switch (glyph % 4) {
        case 0: icon.fillRect(Rectangle(side / 2 - m / 4, m, m / 2, side - 2 * m), 0xFFFFF4D8); break;
        case 1: icon.fillRect(Rectangle(m, side / 2 - m / 4, side - 2 * m, m / 2), 0xFFFFF4D8); break;
        case 2: frame(icon, Rectangle(m, m, side - 2 * m, side - 2 * m), 0xFFFFF4D8); break;
        default: icon.fillRect(Rectangle(m + m / 2, m + m / 2, side - 3 * m, side - 3 * m), 0xFFFFF4D8); break;
    }
    return png(icon);
}

namespace {

// Shapes on a 64 x 64 grid; a point's part says how it is coloured (0 outside).
enum Part { OUT, BODY, FITTING, DARK, PALE, WOOD, SEAM, LIGHT };

struct P {
    double u, v;
};

bool inRect(P p, double x, double y, double w, double h) { return p.u >= x && p.u < x + w && p.v >= y && p.v < y + h; }
bool inCircle(P p, double cx, double cy, double r) { return std::hypot(p.u - cx, p.v - cy) <= r; }
bool inEllipse(P p, double cx, double cy, double rx, double ry) {
    return std::hypot((p.u - cx) / rx, (p.v - cy) / ry) <= 1;
}
bool inPolygon(P p, std::initializer_list<P> points) {
    bool inside = false;
    const P* prev = points.end() - 1;
    for (const P& q : points) {
        if ((q.v > p.v) != (prev->v > p.v) && p.u < (prev->u - q.u) * (p.v - q.v) / (prev->v - q.v) + q.u)
            inside = !inside;
        prev = &q;
    }
    return inside;
}

int thingPart(Thing thing, P p) {
    switch (thing) {
        case Thing::Blade:
            if (inCircle(p, 32, 59, 3.5) || inRect(p, 20, 42, 24, 5)) return FITTING;
            if (inRect(p, 29.5, 47, 5, 10)) return WOOD;
            if (inPolygon(p, {{32, 3}, {36, 10}, {35, 42}, {29, 42}, {28, 10}})) return p.u < 32 ? LIGHT : BODY;
            return OUT;
        case Thing::Helm:
            if (inRect(p, 30, 4, 4, 9)) return FITTING;
            if (inRect(p, 30, 34, 4, 12)) return BODY;
            if (inRect(p, 19, 34, 26, 4)) return DARK;
            if ((inEllipse(p, 32, 32, 18, 20) && p.v <= 32) || inRect(p, 14, 32, 36, 18)) return BODY;
            return OUT;
        case Thing::Mail:
            if (inCircle(p, 32, 14, 6)) return OUT;
            if (inRect(p, 20, 40, 24, 4)) return WOOD;
            if (inRect(p, 20, 14, 24, 42) || inPolygon(p, {{20, 14}, {7, 34}, {13, 38}, {20, 28}}) ||
                inPolygon(p, {{44, 14}, {57, 34}, {51, 38}, {44, 28}}))
                return (static_cast<int>(p.u) / 4 + static_cast<int>(p.v) / 4) % 2 ? SEAM : BODY;
            return OUT;
        case Thing::Boots:
            if (inRect(p, 20, 10, 18, 6)) return WOOD;
            if (inRect(p, 22, 48, 28, 4)) return DARK;
            if (inRect(p, 22, 16, 14, 32) || inRect(p, 22, 36, 22, 12) || inCircle(p, 44, 42, 6)) return BODY;
            return OUT;
        case Thing::Hammer:
            if (inRect(p, 28, 25, 8, 4)) return FITTING;
            if (inRect(p, 12, 10, 40, 16)) return p.v < 14 ? LIGHT : BODY;
            if (inRect(p, 29, 26, 6, 32)) return WOOD;
            return OUT;
        case Thing::Cloak:
            if (inCircle(p, 32, 21, 3.5)) return FITTING;
            if (inPolygon(p, {{24, 12}, {40, 12}, {54, 56}, {10, 56}}) || inCircle(p, 32, 13, 8))
                return std::abs(p.u - 25) < 1 || std::abs(p.u - 39) < 1 ? SEAM : BODY;
            return OUT;
        case Thing::Gem:
            if (inPolygon(p, {{22, 10}, {42, 10}, {54, 24}, {32, 56}, {10, 24}})) return p.v < 24 ? LIGHT : BODY;
            return OUT;
        case Thing::Seal:
            if (std::abs(p.u - 32) + std::abs(p.v - 32) < 9) return LIGHT;
            if (inCircle(p, 32, 32, 16)) return BODY;
            if (inCircle(p, 32, 32, 22)) return FITTING;
            return OUT;
        case Thing::Ore:
            if (inCircle(p, 26, 36, 2.5) || inCircle(p, 38, 30, 2.5) || inCircle(p, 37, 44, 2)) return FITTING;
            if (inCircle(p, 24, 40, 13) || inCircle(p, 40, 38, 12) || inCircle(p, 32, 26, 11)) return BODY;
            return OUT;
        case Thing::Dust:
            if (inCircle(p, 20, 18, 2.5) || inCircle(p, 32, 11, 3) || inCircle(p, 44, 20, 2.5) || inCircle(p, 26, 28, 2))
                return FITTING;
            if (inEllipse(p, 32, 54, 24, 20) && p.v <= 54) return BODY;
            return OUT;
        case Thing::Shard:
            if (inPolygon(p, {{30, 6}, {34, 30}, {25, 28}})) return LIGHT;
            if (inPolygon(p, {{30, 6}, {46, 22}, {40, 58}, {22, 48}, {18, 24}})) return BODY;
            return OUT;
        case Thing::Hourglass:
            if (inRect(p, 14, 6, 36, 6) || inRect(p, 14, 52, 36, 6)) return WOOD;
            if (inPolygon(p, {{23, 16}, {41, 16}, {33, 30}, {31, 30}}) || inPolygon(p, {{32, 36}, {44, 51}, {20, 51}}))
                return BODY;
            if (inPolygon(p, {{18, 12}, {46, 12}, {34, 32}, {46, 52}, {18, 52}, {30, 32}})) return PALE;
            return OUT;
        case Thing::Saw:
            if (inCircle(p, 53, 30, 3)) return OUT;
            if (inRect(p, 47, 16, 11, 28)) return WOOD;
            if (inRect(p, 8, 18, 40, 16)) return p.v < 22 ? LIGHT : BODY;
            if (p.u >= 8 && p.u < 48 && p.v >= 34 && p.v < 34 + 6 * (1 - std::abs(std::fmod(p.u - 8, 6) - 3) / 3))
                return BODY;
            return OUT;
        case Thing::Cart:
            if (inCircle(p, 20, 46, 3) || inCircle(p, 44, 46, 3)) return FITTING;
            if (inCircle(p, 20, 46, 9) || inCircle(p, 44, 46, 9)) return DARK;
            if (inRect(p, 8, 18, 48, 22)) return std::abs(p.v - 25) < 1 || std::abs(p.v - 32) < 1 ? SEAM : BODY;
            if (inRect(p, 54, 14, 4, 8)) return WOOD;
            return OUT;
        case Thing::Fang:
            if (inRect(p, 20, 6, 24, 7)) return BODY;
            if (inPolygon(p, {{21, 13}, {43, 13}, {40, 26}, {34, 44}, {29, 58}, {27, 40}, {24, 26}})) return PALE;
            return OUT;
        case Thing::Shell:
            if (inRect(p, 24, 44, 16, 8)) return BODY;
            if (inCircle(p, 32, 44, 24) && p.v <= 44)
                return static_cast<int>((std::atan2(44 - p.v, p.u - 32) + 0.1) / 0.42) % 2 ? SEAM : BODY;
            return OUT;
        case Thing::Lamp:
            if (inCircle(p, 32, 34, 4)) return PALE;
            if (inCircle(p, 32, 33, 8) || inPolygon(p, {{24.5, 30}, {39.5, 30}, {32, 9}})) return BODY;
            if (inEllipse(p, 32, 48, 19, 8) && p.v >= 42) return FITTING;
            return OUT;
        case Thing::Lantern:
            if (inCircle(p, 32, 10, 6) && !inCircle(p, 32, 10, 3)) return DARK;
            if (inRect(p, 19, 14, 26, 6) || inRect(p, 19, 48, 26, 6)) return DARK;
            if (inRect(p, 22, 20, 20, 28)) return std::abs(p.u - 27.5) < 1 || std::abs(p.u - 36.5) < 1 ? DARK : BODY;
            return OUT;
        case Thing::Book:
            if (std::abs(p.u - 35) + std::abs(p.v - 30) < 7) return FITTING;
            if (inRect(p, 20, 50, 30, 4)) return PALE;
            if (inRect(p, 14, 10, 7, 44)) return SEAM;
            if (inRect(p, 14, 10, 36, 42)) return BODY;
            return OUT;
        case Thing::Sprite:
            if (inCircle(p, 32, 20, 6)) return PALE;
            if (inEllipse(p, 32, 38, 8, 12)) return BODY;
            if (inEllipse(p, 18, 28, 10, 14) || inEllipse(p, 46, 28, 10, 14)) return LIGHT;
            return OUT;
        case Thing::Flask:
            if (inRect(p, 26, 4, 12, 6)) return WOOD;
            if (inCircle(p, 32, 41, 14) && p.v > 36) return BODY;
            if (inRect(p, 27, 10, 10, 16) || inCircle(p, 32, 41, 17)) return PALE;
            return OUT;
        case Thing::Star: {
            const double a = std::atan2(p.v - 34, p.u - 32) + std::numbers::pi / 2, r = std::hypot(p.u - 32, p.v - 34);
            const double k = std::fmod(a + 2 * std::numbers::pi + std::numbers::pi / 5, 2 * std::numbers::pi / 5) - std::numbers::pi / 5;
            const double edge = 11 / std::cos(std::min(std::abs(k) * 1.9, 1.35));
            if (r <= std::min(edge, 26.0)) return r < 7 ? LIGHT : BODY;
            return OUT;
        }
        case Thing::Medal:
            if (inCircle(p, 32, 42, 9)) return LIGHT;
            if (inCircle(p, 32, 42, 15)) return FITTING;
            if (inPolygon(p, {{20, 4}, {29, 4}, {35, 28}, {26, 28}}) || inPolygon(p, {{44, 4}, {35, 4}, {29, 28}, {38, 28}}))
                return BODY;
            return OUT;
        case Thing::Chest:
            if (inRect(p, 29, 30, 6, 9)) return DARK;
            if (inRect(p, 10, 32, 44, 4) || inRect(p, 16, 18, 4, 36) || inRect(p, 44, 18, 4, 36)) return FITTING;
            if (inRect(p, 10, 26, 44, 28) || (inEllipse(p, 32, 27, 22, 11) && p.v <= 27)) return BODY;
            return OUT;
        case Thing::Bolt:
            if (inPolygon(p, {{38, 4}, {16, 36}, {30, 36}, {24, 60}, {48, 26}, {34, 26}})) return BODY;
            return OUT;
        case Thing::Key:
            if (inCircle(p, 20, 32, 11) && !inCircle(p, 20, 32, 5)) return BODY;
            if (inRect(p, 30, 29, 26, 6) || inRect(p, 44, 35, 4, 9) || inRect(p, 51, 35, 4, 6)) return BODY;
            return OUT;
        case Thing::Stairs:
            for (int step = 0; step < 4; ++step)
                if (inRect(p, 10 + step * 11, 14 + step * 10, 11, 40 - step * 10)) return step % 2 ? SEAM : BODY;
            if (inPolygon(p, {{40, 6}, {54, 6}, {54, 10}, {47, 16}, {40, 10}})) return FITTING;
            return OUT;
        case Thing::Axe:
            if (inPolygon(p, {{34, 10}, {54, 4}, {58, 22}, {54, 40}, {34, 30}})) return p.u > 50 ? LIGHT : BODY;
            if (inRect(p, 27, 8, 7, 50)) return WOOD;
            return OUT;
        case Thing::Torch:
            if (inCircle(p, 32, 22, 5)) return PALE;
            if (inCircle(p, 32, 24, 10) || inPolygon(p, {{23, 22}, {41, 22}, {32, 4}})) return BODY;
            if (inRect(p, 26, 32, 12, 5)) return FITTING;
            if (inPolygon(p, {{27, 37}, {37, 37}, {34, 60}, {30, 60}})) return WOOD;
            return OUT;
        case Thing::Eye:
            if (inEllipse(p, 32, 32, 3, 8)) return DARK;
            if (inCircle(p, 32, 32, 10)) return BODY;
            if (inEllipse(p, 32, 32, 26, 14)) return PALE;
            return OUT;
    }
    return OUT;
}

}  // namespace

void drawThing(BitmapData& bitmap, const Rectangle& square, Thing thing, uint32_t colour, uint32_t accent) {
    const int side = static_cast<int>(square.width), left = static_cast<int>(square.x), top = static_cast<int>(square.y);
    const double k = side / 64.0, reach = 1.6;
    const auto at = [&](double u, double v) { return thingPart(thing, P{u, v}); };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double u = (x + 0.5) / k, v = (y + 0.5) / k;
            const int part = at(u, v);
            if (part == OUT) continue;
            uint32_t c = colour;
            switch (part) {
                case FITTING: c = accent; break;
                case DARK: c = 0xFF2A2228; break;
                case PALE: c = 0xFFE8E4D8; break;
                case WOOD: c = 0xFF7A5030; break;
                case SEAM: c = mix(colour, 0xFF000000, 0.2); break;
                case LIGHT: c = mix(colour, 0xFFFFFFFF, 0.35); break;
                default: break;
            }
            if (!at(u - reach, v) || !at(u + reach, v) || !at(u, v - reach) || !at(u, v + reach))
                c = mix(c, 0xFF000000, 0.55);
            else if (!at(u + 3, v + 3))
                c = mix(c, 0xFF000000, 0.25);
            else if (!at(u - 3, v - 3))
                c = mix(c, 0xFFFFFFFF, 0.25);
            bitmap.setPixel32(left + x, top + y, c);
        }
}

Bytes thingPicture(int side, Thing thing, uint32_t colour, uint32_t accent) {
    BitmapData icon(side, side, true, 0x00000000);
    verticalGradient(icon, Rectangle(0, 0, side, side), mix(colour, 0xFF000000, 0.6), mix(colour, 0xFF000000, 0.85));
    // The shapes keep two grid units off the edges, so the frame stays whole.
    drawThing(icon, Rectangle(0, 0, side, side), thing, colour, accent);
    frame(icon, Rectangle(0, 0, side, side), 0xFFE0B050);
    frame(icon, Rectangle(1, 1, side - 2, side - 2), 0xFF5A3A10);
    return png(icon);
}

Bytes monsterHeadPicture(int side, uint32_t fur, int kind) {
    BitmapData head(side, side, true, 0x00000000);
    verticalGradient(head, Rectangle(0, 0, side, side), 0xFF2A2430, 0xFF120E16);
    // Shapes on a 100 x 100 grid, scaled to the picture.
    const double k = side / 100.0;
    const uint32_t dark = mix(fur, 0xFF000000, 0.45), light = mix(fur, 0xFFFFFFFF, 0.35);
    const bool pointed = kind % 2 == 0;
    const uint32_t eye = kind % 3 == 0 ? 0xFFFFD040 : (kind % 3 == 1 ? 0xFFFF5030 : 0xFF60F0E0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double u = (x + 0.5) / k, v = (y + 0.5) / k;
            uint32_t c = 0;
            // Ears: triangles (pointed) or rounded lobes above the skull.
            for (const double ex : {28.0, 72.0}) {
                const double dx = std::abs(u - ex);
                if (pointed ? (v > 10 && v < 42 && dx < (v - 10) * 0.45) : std::hypot(u - ex, v - 28) < 13)
                    c = dx < (pointed ? (v - 10) * 0.2 : 6.0) ? light : fur;
            }
            // Skull and cheeks, then the snout below the eyes.
            const double skull = std::hypot((u - 50) / 34, (v - 52) / 30);
            if (skull < 1) c = skull > 0.9 ? dark : mix(fur, light, (1 - skull) * 0.4);
            const double snout = std::hypot((u - 50) / 17, (v - 70) / 14);
            if (snout < 1) c = snout > 0.85 ? dark : light;
            if (std::hypot((u - 50) / 6, (v - 62) / 4) < 1) c = 0xFF181018;  // nose
            // Eyes with slit pupils, brows above them.
            for (const double ex : {35.0, 65.0}) {
                const double e = std::hypot((u - ex) / 8, (v - 47) / 5);
                if (e < 1) c = std::abs(u - ex) < 1.6 ? 0xFF100808 : eye;
                if (v > 38 && v < 41.5 && std::abs(u - ex) < 10) c = dark;
            }
            // Fangs under the snout.
            for (const double fx : {42.0, 58.0})
                if (v > 80 && v < 92 && std::abs(u - fx) < (92 - v) * 0.3) c = 0xFFF8F0E0;
            if (c) head.setPixel32(x, y, c);
        }
    frame(head, Rectangle(0, 0, side, side), 0xFFE0B050);
    frame(head, Rectangle(1, 1, side - 2, side - 2), 0xFF5A3A10);
    return png(head);
}

void logEnds(BitmapData& bitmap, int left, int top, int side) {
    const double k = side / 26.0;
    for (const auto& [lx, ly] : {std::pair{7.0, 18.0}, std::pair{19.0, 18.0}, std::pair{13.0, 8.0}})
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const double d = std::hypot((x + 0.5) / k - lx, (y + 0.5) / k - ly);
                if (d > 6.5) continue;
                const uint32_t c = d > 5 ? 0xFF5A3418 : (d > 2.5 && d < 3.5 ? 0xFFA87038 : 0xFFE0B070);
                bitmap.setPixel32(left + x, top + y, c);
            }
}

Bytes woodPicture(int side) {
    BitmapData icon(side, side, true, 0x00000000);
    logEnds(icon, side / 8, side / 8, side - side / 4);
    return png(icon);
}

// A standing figure (head, shoulders, legs) on the 4 x 4 block grid, so a
// compressed sheet keeps it as drawn; `lean` shifts the head for a step.
void figure(BitmapData& bitmap, int left, int top, int side, uint32_t body, int lean) {
    const int u = side / 16 * 4 / 4, cx = left + side / 2;
    auto block = [&](int x, int y, int w, int h, uint32_t c) {
        bitmap.fillRect(Rectangle((x / 4) * 4, (y / 4) * 4, ((w + 3) / 4) * 4, ((h + 3) / 4) * 4), c);
    };
    block(cx - 3 * u + lean, top + 2 * u, 6 * u, 4 * u, 0xFFF0C8A0);           // head
    block(cx - 4 * u, top + 6 * u, 8 * u, 6 * u, body);                        // body
    block(cx - 6 * u, top + 6 * u, 2 * u, 4 * u, mix(body, 0xFF000000, 0.3));  // arms
    block(cx + 4 * u, top + 6 * u, 2 * u, 4 * u, mix(body, 0xFF000000, 0.3));
    block(cx - 3 * u - lean, top + 12 * u, 2 * u, 4 * u, 0xFF302820);  // legs
    block(cx + u + lean, top + 12 * u, 2 * u, 4 * u, 0xFF302820);
}

Bytes atlasXml(const char* imagePath, const std::vector<Region>& regions) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("TextureAtlas");
    root.append_attribute("imagePath") = imagePath;
    for (const Region& r : regions) {
        pugi::xml_node sub = root.append_child("SubTexture");
        sub.append_attribute("name") = r.name.c_str();
        sub.append_attribute("x") = static_cast<int>(r.rect.x);
        sub.append_attribute("y") = static_cast<int>(r.rect.y);
        sub.append_attribute("width") = static_cast<int>(r.rect.width);
        sub.append_attribute("height") = static_cast<int>(r.rect.height);
    }
    std::ostringstream xml;
    doc.save(xml, "  ", pugi::format_default | pugi::format_no_declaration);
    Bytes text = xml.str();
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

Files frameClip(const std::string& base, BitmapData sheet, int frames, int width, int height,
                const std::function<void(BitmapData&, int, int)>& paint) {
    std::vector<Region> regions;
    const std::string name = base.substr(base.find_last_of('/') + 1);
    for (int f = 0; f < frames; ++f) {
        char frameName[64];
        std::snprintf(frameName, sizeof frameName, "%s_%02d", name.c_str(), f);
        regions.push_back({frameName, Rectangle(f * width, 0, width, height)});
        paint(sheet, f, f * width);
    }
    return {{base + ".atf", compressedTexture(sheet)}, {base + ".xml", atlasXml((name + ".atf").c_str(), regions)}};
}

namespace {

// Four 64 x 64 frames side by side, each drawn by `draw(sheet, left, frame)`, with their atlas.
constexpr int kClipFrames = 4, kClipSide = 64;
Files fourFrameClip(const std::string& base, const std::function<void(BitmapData&, int, int)>& draw) {
    return frameClip(base, BitmapData(kClipSide * kClipFrames, kClipSide, true, 0x00000000), kClipFrames, kClipSide,
                     kClipSide, [&draw](BitmapData& sheet, int f, int left) { draw(sheet, left, f); });
}

}  // namespace

// A ring of light that widens over four frames (the home page's recharge glow and unlock burst).
Files ringEffect(const std::string& base, uint32_t colour) {
    return fourFrameClip(base, [colour](BitmapData& sheet, int left, int f) {
        const double radius = 10 + f * 6;
        // Blocks of 4 x 4 so the compressed picture stays as drawn.
        for (int by = 0; by < kClipSide; by += 4)
            for (int bx = 0; bx < kClipSide; bx += 4) {
                const double d = std::hypot(bx + 2 - kClipSide / 2.0, by + 2 - kClipSide / 2.0);
                const double edge = std::abs(d - radius);
                if (edge > 6) continue;
                const uint32_t alpha = static_cast<uint32_t>(220 * (1 - edge / 6));
                sheet.fillRect(Rectangle(left + bx, by, 4, 4), alpha << 24 | (colour & 0xFFFFFF));
            }
    });
}

Files haloEffect(const std::string& base, uint32_t colour, int width, int height, double cx, double cy, double inner,
                 double outer) {
    // Frames side by side in a sheet of powers of two, each the same steady halo.
    int sheetWidth = 4, sheetHeight = 4;
    while (sheetWidth < width * kClipFrames) sheetWidth *= 2;
    while (sheetHeight < height) sheetHeight *= 2;
    return frameClip(base, BitmapData(sheetWidth, sheetHeight, true, 0x00000000), kClipFrames, width, height,
                     [&](BitmapData& sheet, int, int left) {
                         // Blocks of 4 x 4 so the compressed picture stays as drawn.
                         for (int by = 0; by + 4 <= height; by += 4)
                             for (int bx = 0; bx + 4 <= width; bx += 4) {
                                 const double d = std::hypot(bx + 2 - cx, by + 2 - cy);
                                 if (d < inner || d > outer) continue;
                                 const uint32_t alpha = static_cast<uint32_t>(200 * (1 - (d - inner) / (outer - inner)));
                                 sheet.fillRect(Rectangle(left + bx, by, 4, 4), alpha << 24 | (colour & 0xFFFFFF));
                             }
                     });
}

Files arrowEffect(const std::string& base, uint32_t colour, bool up) {
    return fourFrameClip(base, [colour, up](BitmapData& sheet, int left, int f) {
        // A head of 24 rows over a shaft, bobbing 4 pixels a frame along its way.
        const int shift = (f % 2) * 4 * (up ? -1 : 1);
        const uint32_t ink = 0xFF000000 | (colour & 0xFFFFFF);
        for (int row = 0; row < 24; row += 4) {
            const int half = 4 + row;
            const int y = up ? 8 + row : 52 - row;
            sheet.fillRect(Rectangle(left + 32 - half, y + shift, 2 * half, 4), ink);
        }
        sheet.fillRect(Rectangle(left + 24, (up ? 32 : 12) + shift, 16, 20), ink);
    });
}

// A unit's clip: four frames of a figure stepping in place, with its atlas.
Files unitClip(const std::string& base, uint32_t body) {
    return fourFrameClip(base, [body](BitmapData& sheet, int left, int f) {
        figure(sheet, left, 0, kClipSide, body, (f % 2) * 4);
    });
}

Files fightClip(const std::string& base, uint32_t body) {
    return fourFrameClip(base, [body](BitmapData& sheet, int left, int f) {
        // Dust puffs round the feet, drifting a block a frame.
        for (int i = 0; i < 6; ++i) {
            const int x = 4 + ((i * 40 + f * 4) % 56), y = 48 + (i % 2) * 8;
            sheet.fillRect(Rectangle(left + x / 4 * 4, y, 8, 4), 0x90A8A098);
        }
        figure(sheet, left, 0, kClipSide, body, (f % 2) * 4);
        // The blade: a steel bar raised on odd frames, struck forward on even ones.
        const uint32_t steel = 0xFFE0E8F0;
        for (int i = 0; i < 6; ++i) {
            const int x = f % 2 ? 44 + (i / 2) * 4 : 44 + i * 4, y = f % 2 ? 20 - i * 4 : 24 - (i / 2) * 4;
            if (x < kClipSide && y >= 0) sheet.fillRect(Rectangle(left + x, y, 4, 4), steel);
        }
        sheet.fillRect(Rectangle(left + 40, 24, 8, 4), 0xFF806020);  // the hilt
    });
}

Files burstEffect(const std::string& base, uint32_t colour) {
    return fourFrameClip(base, [colour](BitmapData& sheet, int left, int f) {
        const double inner = 16 + f * 2, outer = 22 + f * 3;
        const uint32_t ink = 0xE0000000 | (colour & 0xFFFFFF);
        for (int ray = 0; ray < 8; ++ray) {
            const double angle = ray * 3.14159265358979 / 4 + f * 0.2;
            for (double r = inner; r <= outer; r += 3) {
                const int x = static_cast<int>(kClipSide / 2.0 + std::cos(angle) * r) / 4 * 4;
                const int y = static_cast<int>(kClipSide / 2.0 + std::sin(angle) * r) / 4 * 4;
                if (x >= 0 && y >= 0 && x + 4 <= kClipSide && y + 4 <= kClipSide)
                    sheet.fillRect(Rectangle(left + x, y, 4, 4), ink);
            }
        }
    });
}

}  // namespace samplebundle
