#pragma once
// Names of the ways a display object's pixels combine with what is drawn, and
// the GPU blend factors (source, destination) each name stands for, for
// straight and for premultiplied alpha.
#include <array>
#include <string>

namespace engine::display {

class BlendMode {
public:
    // [source factor, destination factor], as the GPU context's factor names.
    using Factors = std::array<std::string, 2>;

    static constexpr const char* AUTO = "auto";
    static constexpr const char* NONE = "none";
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* ADD = "add";
    static constexpr const char* MULTIPLY = "multiply";
    static constexpr const char* SCREEN = "screen";
    static constexpr const char* ERASE = "erase";

    // Holds only names and static operations: throws AbstractClassError.
    BlendMode();

    // The stored pair; throws ArgumentError "Invalid blend mode" for an unknown name ("auto" included).
    static const Factors& getBlendFactors(const std::string& mode, bool premultipliedAlpha = true);
    // Adds or replaces the mode for this kind of alpha; the other kind gets the
    // same factors only when it does not know the name yet.
    static void register_(const std::string& name, const std::string& sourceFactor, const std::string& destFactor,
                          bool premultipliedAlpha = true);
};

}  // namespace engine::display
