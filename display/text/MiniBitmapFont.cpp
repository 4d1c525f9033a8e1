/*
 * Builds the mini font's data from the word and text constants in the included data file. The
 * steps chain: texture() calls sheet(), which unpacks what compressedSheet() writes out. These
 * three make new objects on each call, while the descriptor is parsed on first use and then
 * shared.
 */
#include "display/text/MiniBitmapFont.h"

#include "display/textures/Texture.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/lang/XML.h"

namespace engine::text {

namespace {
#include "display/text/MiniBitmapFontData.inc"
}  // namespace

std::shared_ptr<runtime::ByteArray> MiniBitmapFont::compressedSheet() {
    auto bytes = std::make_shared<runtime::ByteArray>();
    for (uint32_t word : kBitmapWords) bytes->writeUnsignedInt(word);
    return bytes;
}

std::shared_ptr<runtime::BitmapData> MiniBitmapFont::sheet() {
    auto bitmap = std::make_shared<runtime::BitmapData>(BITMAP_WIDTH, BITMAP_HEIGHT, true, 0xFFFFFFFF);
    auto bytes = compressedSheet();
    // The argument is the unpacked size, 128 * 64 * 4 = 32768 bytes at four bytes a pixel.
    bytes->uncompress(static_cast<size_t>(BITMAP_WIDTH) * BITMAP_HEIGHT * 4);
    bytes->setPosition(0);
    bitmap->setPixels(runtime::Rectangle(0, 0, BITMAP_WIDTH, BITMAP_HEIGHT), *bytes);
    return bitmap;
}

std::shared_ptr<textures::Texture> MiniBitmapFont::texture() {
    return textures::Texture::fromBitmapData(sheet(), false, false, 1, "bgra");
}

const runtime::XML& MiniBitmapFont::xml() {
    static const std::shared_ptr<runtime::XML> sXml = runtime::XML::parse(kXmlText);
    return *sXml;
}

}  // namespace engine::text
