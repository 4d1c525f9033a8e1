/*
 * Answers measuring and drawing requests for one character at a time through a single shared
 * engine, created on first use. For a character and a format, the FreeType engine picks a cached
 * face by family, bold and italic, turns to a fallback face for glyphs that one lacks, and sets
 * the chosen face to the format's size before reading it. Faces are shared between sizes, so the
 * size is state that the next request overwrites, and a measure must be read right after faceFor.
 * Without a library or a face, metrics and advances become fixed fractions of the size and nothing
 * is drawn.
 */
#include "platform/runtime/text/FontEngine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "platform/runtime/display/DisplayObject.h"

namespace runtime {

namespace {
std::shared_ptr<FontEngine>& installedEngine() {
    static std::shared_ptr<FontEngine> engine;
    return engine;
}
}  // namespace

// An empty slot is filled here, at first use and also after setCurrent(nullptr). The reference
// lasts until another engine is set, unless the caller keeps the old one alive.
FontEngine& FontEngine::current() {
    auto& e = installedEngine();
    if (!e) e = std::make_shared<FreeTypeFontEngine>();
    return *e;
}

// Hands back the engine replaced so that a test can restore it. The result is null when none had
// been created yet, and passing that null back leads current() to build a FreeType engine.
std::shared_ptr<FontEngine> FontEngine::setCurrent(std::shared_ptr<FontEngine> engine) {
    auto previous = installedEngine();
    installedEngine() = std::move(engine);
    // Native texts draw differently now.
    DisplayObject::drawChanged();
    return previous;
}

// Both edges are rounded from the pen, so neighbouring boxes meet without a gap. Size 10 with the
// pen at 3 and the baseline at 20 fills columns 3 to 7 and rows 12 to 21.
void FixedMetricsFontEngine::render(char32_t c, const TextFormat& f, double penX, double baseline,
                                    const std::function<void(int32_t, int32_t, uint8_t)>& plot) {
    if (c == U' ') return;
    int32_t x0 = static_cast<int32_t>(std::lround(penX));
    int32_t x1 = static_cast<int32_t>(std::lround(penX + f.size * 0.5));
    int32_t y0 = static_cast<int32_t>(std::lround(baseline - f.size * 0.8));
    int32_t y1 = static_cast<int32_t>(std::lround(baseline + f.size * 0.2));
    for (int32_t y = y0; y < y1; ++y)
        for (int32_t x = x0; x < x1; ++x) plot(x, y, 255);
}

struct FreeTypeFontEngine::Impl {
    FT_Library library = nullptr;
    // A failed open is stored as null, so the same family and style is not searched for again.
    std::map<std::tuple<std::string, bool, bool>, FT_Face> faces;  // by family, bold, italic
    FT_Face fallback = nullptr;
    // Tells "not looked for yet" from "looked for and not found", which a null fallback alone
    // cannot.
    bool fallbackLooked = false;

    // Faces go before the library: FT_Done_FreeType releases the faces it still holds, and closing
    // one afterwards would touch freed memory.
    ~Impl() {
        for (auto& [k, f] : faces)
            if (f) FT_Done_Face(f);
        if (fallback) FT_Done_Face(fallback);
        if (library) FT_Done_FreeType(library);
    }

    static std::string substitute(const std::string& family) {
        // The game names iOS fonts and fonts it embedded; this machine has other families.
        if (family == "Verdana" || family == "Helvetica" || family == "Arial" || family == "_sans" ||
            family == "Times New Roman" || family.empty() || family.rfind("Custom_", 0) == 0)
            return "WenQuanYi Micro Hei";
        return family;
    }

    // Both substitution steps must run before FcFontMatch, which expects a completed pattern.
    // Fontconfig returns its nearest match, so the face may belong to another family than the one
    // asked for.
    FT_Face open(const std::string& family, bool bold, bool italic) {
        FcPattern* pat = FcPatternCreate();
        FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pat, &result);
        FT_Face face = nullptr;
        if (match) {
            // The path belongs to the match pattern, which therefore stays alive until FT_New_Face
            // has opened the file. The index picks one face out of a collection file.
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                FcPatternGetInteger(match, FC_INDEX, 0, &index);
                if (FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) != 0) face = nullptr;
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
        return face;
    }

    FT_Face face(const TextFormat& f) {
        // The key holds the substituted family, so all names mapped to one font share a face per
        // style.
        auto key = std::make_tuple(substitute(f.font), f.bold, f.italic);
        auto it = faces.find(key);
        if (it == faces.end()) it = faces.emplace(key, open(std::get<0>(key), f.bold, f.italic)).first;
        return it->second;
    }

    FT_Face fallbackFace() {
        if (!fallbackLooked) {
            fallbackLooked = true;
            fallback = open("DejaVu Sans", false, false);
        }
        return fallback;
    }

    // The face that has the glyph, sized for the format; nullptr when none has it.
    FT_Face faceFor(char32_t c, const TextFormat& f, FT_UInt& glyph) {
        FT_Face primary = face(f);
        for (FT_Face candidate : {primary, fallbackFace()}) {
            if (!candidate) continue;
            glyph = FT_Get_Char_Index(candidate, c);
            if (glyph || candidate == fallback) {
                double px = std::clamp(f.size, 1.0, 1000.0);
                // FreeType takes sizes in 64ths of a point, and at 72 dpi a point is a pixel: size
                // 12 is passed as 768.
                FT_Set_Char_Size(candidate, 0, static_cast<FT_F26Dot6>(px * 64), 72, 72);
                if (glyph) return candidate;
            }
        }
        // Neither face has the character. The primary face comes back with glyph 0, its
        // missing-glyph shape, so a non-null result does not prove that the character can be
        // drawn.
        glyph = 0;
        if (primary) FT_Set_Char_Size(primary, 0, static_cast<FT_F26Dot6>(std::clamp(f.size, 1.0, 1000.0) * 64), 72, 72);
        return primary;
    }
};

FreeTypeFontEngine::FreeTypeFontEngine() : mImpl(std::make_unique<Impl>()) {
    FcInit();
    // A null library is the mark the other methods test before they touch a face.
    if (FT_Init_FreeType(&mImpl->library) != 0) mImpl->library = nullptr;
}

FreeTypeFontEngine::~FreeTypeFontEngine() = default;

bool FreeTypeFontEngine::usable() const { return mImpl->library && mImpl->face(TextFormat()); }

FontMetrics FreeTypeFontEngine::metrics(const TextFormat& f) {
    if (!mImpl->library) return {f.size * 0.8, f.size * 0.2};
    FT_UInt g;
    FT_Face face = mImpl->faceFor(U'H', f, g);
    if (!face) return {f.size * 0.8, f.size * 0.2};
    // FreeType gives these in 64ths of a pixel, with the descender negative below the baseline;
    // the sign is turned so that descent is a positive height. The letter H merely decides which
    // face is asked.
    return {face->size->metrics.ascender / 64.0, -face->size->metrics.descender / 64.0};
}

double FreeTypeFontEngine::advance(char32_t c, const TextFormat& f) {
    if (!mImpl->library) return f.size * 0.5;
    FT_UInt g;
    FT_Face face = mImpl->faceFor(c, f, g);
    if (!face || FT_Load_Glyph(face, g, FT_LOAD_DEFAULT) != 0) return f.size * 0.5;
    return face->glyph->advance.x / 64.0;
}

double FreeTypeFontEngine::kerning(char32_t left, char32_t right, const TextFormat& f) {
    if (!mImpl->library) return 0;
    FT_UInt gl, gr;
    FT_Face a = mImpl->faceFor(left, f, gl);
    FT_Face b = mImpl->faceFor(right, f, gr);
    // Glyph numbers have meaning within one face, so a pair drawn from two different faces gets no
    // kerning.
    if (!a || a != b || !FT_HAS_KERNING(a)) return 0;
    FT_Vector k;
    if (FT_Get_Kerning(a, gl, gr, FT_KERNING_DEFAULT, &k) != 0) return 0;
    return k.x / 64.0;
}

bool FreeTypeFontEngine::hasGlyph(char32_t c, const TextFormat& f) {
    if (!mImpl->library) return false;
    FT_UInt g;
    return mImpl->faceFor(c, f, g) && g != 0;
}

void FreeTypeFontEngine::render(char32_t c, const TextFormat& f, double penX, double baseline,
                                const std::function<void(int32_t, int32_t, uint8_t)>& plot) {
    if (!mImpl->library) return;
    FT_UInt g;
    FT_Face face = mImpl->faceFor(c, f, g);
    if (!face || FT_Load_Glyph(face, g, FT_LOAD_DEFAULT) != 0) return;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return;
    const FT_Bitmap& bm = face->glyph->bitmap;
    // bitmap_left and bitmap_top lead from the pen to the bitmap's corner, with top counted
    // upwards: baseline 20 and top 9 put the first row at 11.
    int32_t ox = static_cast<int32_t>(std::lround(penX)) + face->glyph->bitmap_left;
    int32_t oy = static_cast<int32_t>(std::lround(baseline)) - face->glyph->bitmap_top;
    for (unsigned row = 0; row < bm.rows; ++row)
        for (unsigned col = 0; col < bm.width; ++col) {
            // Rows lie pitch bytes apart, which can exceed the width, with one coverage byte per
            // pixel in this render mode.
            uint8_t cov = bm.buffer[row * static_cast<unsigned>(std::abs(bm.pitch)) + col];
            if (cov) plot(ox + static_cast<int32_t>(col), oy + static_cast<int32_t>(row), cov);
        }
}

}  // namespace runtime
