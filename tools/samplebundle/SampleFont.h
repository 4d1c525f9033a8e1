#pragma once
// The game's bitmap font, drawn from the device font: a glyph for every
// character the sample texts and the client's own string literals can show, so
// no label of the sample world loses a character.
#include <map>
#include <string>
#include <vector>

#include "tools/samplebundle/SampleKit.h"

namespace runtime {
class FontEngine;
}

namespace samplebundle {

// Character -> where it was first met ("lang.tsv:12"), to name it when the font lacks it.
using NeededChars = std::map<char32_t, std::string>;

// Every character of a text file (UTF-8; "\uXXXX" escapes of JSON files too).
void collectText(const fs::path& file, const std::string& name, NeededChars& chars);
// The characters of the string literals of a C++ source text (comments and
// character literals are skipped).
void collectQuoted(const std::string& source, const std::string& name, NeededChars& chars);
// collectText over the text files (.tsv, .xml, .json, .txt) of a folder tree,
// collectQuoted over its .cpp and .h files; names relative to `folder`'s parent.
void collectFolder(const fs::path& folder, NeededChars& chars);

// The client's source folders of a repository, as its scripts/layers.txt lists
// them, without those inside another listed one, and its local server's folder
// (the texts it sends are shown as they come).
std::vector<fs::path> clientFolders(const fs::path& root);

struct BitmapFontFiles {
    Bytes picture;     // PNG of white glyphs on transparent ground
    Bytes descriptor;  // BMFont XML naming the picture
};
// The printable ASCII characters and `chars`, drawn by `fonts` in `family` at
// `size` pixels. Throws std::runtime_error naming the first character the
// fonts cannot draw and where it was met.
BitmapFontFiles drawBitmapFont(const std::string& face, const NeededChars& chars, runtime::FontEngine& fonts,
                               const std::string& family, int size);

// Draws `text` (UTF-8) with `fonts` in `family`, centred in `box`, at the
// largest pixel size up to `size` whose line fits the box's width, over a
// one-pixel shade. Throws std::runtime_error for a character the fonts lack.
void drawCaption(BitmapData& bitmap, runtime::FontEngine& fonts, const std::string& family, const std::string& text,
                 const Rectangle& box, int size, uint32_t colour, uint32_t shade);

}  // namespace samplebundle
