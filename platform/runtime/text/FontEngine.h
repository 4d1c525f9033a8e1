#pragma once
// Glyph metrics and rasterisation behind the native text field. The real engine
// uses FreeType with fontconfig; tests install a fixed-metric engine so layouts do
// not depend on the fonts of the machine.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/text/TextFormat.h"

namespace runtime {

struct FontMetrics {
    double ascent = 0;
    double descent = 0;
};

class FontEngine {
public:
    virtual ~FontEngine() = default;
    virtual FontMetrics metrics(const TextFormat& format) = 0;
    virtual double advance(char32_t c, const TextFormat& format) = 0;
    virtual double kerning(char32_t left, char32_t right, const TextFormat& format) { return 0; }
    // Whether a font of the format (or the fallback) draws the character.
    virtual bool hasGlyph(char32_t c, const TextFormat& format) { return true; }
    // Calls plot(x, y, coverage) for the glyph's pixels, the pen at (penX, baseline).
    virtual void render(char32_t c, const TextFormat& format, double penX, double baseline,
                        const std::function<void(int32_t x, int32_t y, uint8_t coverage)>& plot) = 0;
    // Fonts shipped with the application ("embedded"); none unless registered.
    virtual bool hasEmbeddedFont(const std::string& name) const { return false; }

    // The engine native text uses (FreeType until one is set).
    static FontEngine& current();
    static std::shared_ptr<FontEngine> setCurrent(std::shared_ptr<FontEngine> engine);
};

// Deterministic metrics for tests: every glyph advances size × 0.5 (a space
// too), ascent size × 0.8, descent size × 0.2; a glyph is a solid box.
class FixedMetricsFontEngine : public FontEngine {
public:
    FontMetrics metrics(const TextFormat& f) override { return {f.size * 0.8, f.size * 0.2}; }
    double advance(char32_t, const TextFormat& f) override { return f.size * 0.5; }
    void render(char32_t c, const TextFormat& f, double penX, double baseline,
                const std::function<void(int32_t, int32_t, uint8_t)>& plot) override;
};

// FreeType glyphs found through fontconfig. "Verdana", the iOS device fonts and
// the game's own "Custom_" families map to the CJK font WenQuanYi Micro Hei
// (fonts-wqy-microhei), which has Latin letters too, so Chinese and Latin text
// share one family; glyphs it lacks come from DejaVu Sans.
class FreeTypeFontEngine : public FontEngine {
public:
    FreeTypeFontEngine();
    ~FreeTypeFontEngine() override;
    FontMetrics metrics(const TextFormat& format) override;
    double advance(char32_t c, const TextFormat& format) override;
    double kerning(char32_t left, char32_t right, const TextFormat& format) override;
    bool hasGlyph(char32_t c, const TextFormat& format) override;
    void render(char32_t c, const TextFormat& format, double penX, double baseline,
                const std::function<void(int32_t, int32_t, uint8_t)>& plot) override;
    // Whether any usable font was found.
    bool usable() const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace runtime
