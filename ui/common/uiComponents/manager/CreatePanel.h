#pragma once
// Builds views from UI description files: an XML tree of "component" nodes, each
// naming a widget kind, its name, position, size and the attributes of that kind.
// A file chooses only among the kinds of the builder's own table; any other kind
// is written to the trace output and skipped.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}
namespace runtime {
class ByteArray;
class XML;
}  // namespace runtime
namespace engine::display {
class Sprite;
}

namespace common::uiComponents {
class Scale9Button;
}

namespace common::uiComponents::manager {

class CreatePanel {
public:
    // Largest description accepted once inflated.
    static constexpr size_t MAX_DESCRIPTION = 4u * 1024u * 1024u;
    static constexpr const char* NO_DOCUMENT = "CreatePanel: no description document";
    static constexpr const char* NO_VIEW = "CreatePanel: the description has no view component";

    // Builds the display tree of a parsed description. Throws the runtime's
    // errors: a missing style, the UI atlas not set, a misplaced "index".
    static std::shared_ptr<engine::display::Sprite> getComponent2(const std::shared_ptr<runtime::XML>& document);
    // Inflates (zlib) and parses a description file, then builds it. Bad,
    // truncated or oversized data throw IOError or TypeError with the reason.
    static std::shared_ptr<engine::display::Sprite> build(const runtime::ByteArray& compressed);
    // Inflates (a copy of) a description file and parses it; the bytes stay as
    // they were. Throws as build does.
    static std::shared_ptr<runtime::XML> parse(const runtime::ByteArray& compressed);
    // Makes (or restyles) a nine-slice button from the style of that name;
    // throws ArgumentError for a name the style sheet lacks.
    static std::shared_ptr<Scale9Button> getBtn(const std::string& styleName,
                                                 std::shared_ptr<Scale9Button> button = nullptr);

    // Labels and buttons draw in the bitmap font, a little larger than the size
    // their description gives.
    static constexpr const char* BITMAP_FONT = "QV_Font";
    static int32_t fontSizeOf(int32_t describedSize) { return describedSize + 4; }

    // The atlas of the last description that named one (empty before).
    static const std::string& atlsName() { return sAtlsName; }
    static void resetAtlsName() { sAtlsName.clear(); }

    // The attribute conversions of the description files.
    static double toNumber(std::string_view text);
    static double nearest(std::string_view text);
    static int32_t whole(std::string_view text);
    static uint32_t toUnsigned(std::string_view text);
    static double scale(const pugi::xml_node& node, const char* name);

private:
    static std::shared_ptr<engine::display::Sprite> buildView(const pugi::xml_node& view, int depth);

    static inline std::string sAtlsName;
};

}  // namespace common::uiComponents::manager
