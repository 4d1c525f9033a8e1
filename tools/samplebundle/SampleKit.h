#pragma once
// What every part of the sample bundle draws and reads with: the file set, the
// picture encoders, plain shapes, atlases, effects and the text sources' readers.
// The shared generator and the pictures of features/<name>/sample/ both use it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/geom/Rectangle.h"

namespace samplebundle {

namespace fs = std::filesystem;
using runtime::BitmapData;
using runtime::Rectangle;

using Bytes = std::string;
// Relative path -> content; ordered so the output is the same on every run.
using Files = std::map<std::string, Bytes>;

// Adds `more` to `into`; a path already there is refused (std::runtime_error
// naming the path and `from`): two parts drawing one file would hide one of them.
void addFiles(Files& into, Files more, const std::string& from);

// Writes the file, making its folders.
void writeFile(const fs::path& path, const Bytes& bytes);
// A text source without its closing line breaks: served files never end with one.
Bytes readText(const fs::path& path);
// A layout file: zlib over its XML.
Bytes layout(const fs::path& source);
// The game tables of a folder: an XML table is served as it is; a JSON file
// {"key": field, "rows": [...]} becomes the binary table (AMF3 of a dictionary:
// the key field's value -> the row, or the list of rows sharing it).
Files gameTables(const fs::path& folder);

Bytes png(const BitmapData& bitmap);
Bytes jpeg(const BitmapData& bitmap, int quality = 88);
// A one-level compressed texture with alpha (DXT5) of 4x4 blocks of one colour each.
Bytes compressedTexture(const BitmapData& bitmap);

uint32_t mix(uint32_t a, uint32_t b, double t);
void verticalGradient(BitmapData& bitmap, const Rectangle& r, uint32_t top, uint32_t bottom);
void frame(BitmapData& bitmap, const Rectangle& r, uint32_t color);
// Blocky capitals and digits: 5 x 7 cells of `cell` pixels with a shade.
void blockText(BitmapData& bitmap, const std::string& text, int left, int top, int cell, uint32_t color,
               uint32_t shade);
// The same letters ringed all round by `outline` (one cell wide), which keeps them
// legible over any picture; the ring starts at (left, top).
void outlinedBlockText(BitmapData& bitmap, const std::string& text, int left, int top, int cell, uint32_t color,
                       uint32_t outline);
// A round badge with a pictogram of plain shapes (glyph 0-5), or none (NO_GLYPH) where a caption stands on it.
constexpr int NO_GLYPH = -1;
void badge(BitmapData& atlas, const Rectangle& r, uint32_t rim, uint32_t fill, int glyph);
// A square picture with a frame and a plain mark, for icons the tables name.
Bytes iconPicture(int side, uint32_t ground, int glyph);
// What an item's picture shows: a plain object a player can name at a glance.
enum class Thing {
    Blade, Helm, Mail, Boots, Hammer, Cloak, Gem, Seal, Ore, Dust, Shard, Hourglass, Saw, Cart,
    Fang, Shell, Lamp, Lantern, Book, Sprite, Flask, Star, Medal, Chest, Bolt, Key, Stairs, Axe, Torch, Eye,
};
// `thing` in `colour`, outlined and shaded, its fittings in `accent`, on a dark ground of
// the colour's hue in the frame of iconPicture: a cell's picture that says what it holds.
Bytes thingPicture(int side, Thing thing, uint32_t colour, uint32_t accent = 0xFFE8C060);
// The same thing alone, on what `square` of the bitmap already holds.
void drawThing(BitmapData& bitmap, const Rectangle& square, Thing thing, uint32_t colour, uint32_t accent = 0xFFE8C060);
// A monster's head picture: a beast's face (ears, eyes, snout and fangs) in its fur
// colour on a dark ground, framed; `kind` varies the ears and the eyes.
Bytes monsterHeadPicture(int side, uint32_t fur, int kind);
// Wood as the village's top bar shows it: three stacked log ends in a side x side box.
void logEnds(BitmapData& bitmap, int left, int top, int side);
// A reward cell's picture of wood: the log ends on a clear ground.
Bytes woodPicture(int side);
// A standing figure on the 4 x 4 block grid; `lean` shifts the head for a step.
void figure(BitmapData& bitmap, int left, int top, int side, uint32_t body, int lean);

struct Region {
    std::string name;
    Rectangle rect;
};
Bytes atlasXml(const char* imagePath, const std::vector<Region>& regions);
// Frames of width x height side by side on `sheet`, named base's last part + "_00", "_01"...,
// each drawn by `paint(sheet, frame, left)`: base.atf and base.xml.
Files frameClip(const std::string& base, BitmapData sheet, int frames, int width, int height,
                const std::function<void(BitmapData&, int, int)>& paint);
// A ring of light that widens over four frames: base.atf and base.xml.
Files ringEffect(const std::string& base, uint32_t colour);
// A steady halo over four frames of width x height: the ring between `inner` and `outer`
// around (cx, cy), fading outwards: base.atf and base.xml.
Files haloEffect(const std::string& base, uint32_t colour, int width, int height, double cx, double cy, double inner,
                 double outer);
// An arrow pointing up or down that bobs over four frames: base.atf and base.xml.
Files arrowEffect(const std::string& base, uint32_t colour, bool up);
// A unit's clip: four frames of a figure stepping in place: base.atf and base.xml.
Files unitClip(const std::string& base, uint32_t body);
// The party at grips with its foe: the figure swinging a blade in a cloud of dust,
// over four frames, so the fighting side stays in the field: base.atf and base.xml.
Files fightClip(const std::string& base, uint32_t body);
// Rays bursting out from a clear middle over four frames, so what stands there shows.
Files burstEffect(const std::string& base, uint32_t colour);

}  // namespace samplebundle
