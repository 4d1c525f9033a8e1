/*
 * Turns PNG and JPEG bytes into premultiplied bitmaps and writes bitmaps out as PNG. decode picks
 * the decoder from the leading bytes, and both decoders check the size in the header before they
 * allocate pixels. The PNG side uses libpng's simplified API, which reports failure by return
 * value. The JPEG side uses libjpeg, whose fatal errors come through callbacks that leave by
 * longjmp, so its state is kept in one heap object that decodeJpeg cleans up on either way out.
 */
#include "platform/runtime/display/ImageCodec.h"

#include <png.h>
// jpeglib.h needs size_t and FILE declared first.
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display/PixelMath.h"

namespace runtime {

namespace {

constexpr uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// A progressive JPEG can carry any number of scans; real images have a dozen.
constexpr int MAX_JPEG_SCANS = 500;

std::string sizeError(const char* kind, uint64_t w, uint64_t h) {
    return std::string(kind) + " image of " + std::to_string(w) + " x " + std::to_string(h) +
           " pixels is larger than a bitmap may be";
}

ImageCodec::Result decodePng(const uint8_t* data, size_t size) {
    png_image image;
    // libpng needs the struct zeroed and the version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size))
        return {nullptr, std::string("PNG image could not be read: ") + image.message};
    // Reading has begun but will not be finished, so libpng's own state has to be freed here.
    if (!BitmapData::validSize(image.width, image.height)) {
        png_image_free(&image);
        return {nullptr, sizeError("PNG", image.width, image.height)};
    }
    // Read before the next line replaces the file's format with the wanted one.
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Names the byte order in memory: alpha, red, green, blue, on any processor. That is why p[0]
    // below is alpha.
    image.format = PNG_FORMAT_ARGB;
    std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, matching the buffer's size and the i * 4
    // indexing.
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr))
        return {nullptr, std::string("PNG image could not be decoded: ") + image.message};
    auto bitmap = std::make_shared<BitmapData>(static_cast<int32_t>(image.width), static_cast<int32_t>(image.height),
                                               alpha, 0);
    uint32_t* out = bitmap->data();
    const size_t n = static_cast<size_t>(image.width) * image.height;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* p = &bytes[i * 4];
        out[i] = pixel::premultiply(pixel::pack(alpha ? p[0] : 255, p[1], p[2], p[3]));
    }
    return {bitmap, {}};
}

// libjpeg reports fatal errors through a callback that must not return: it jumps
// back into decodeJpeg. Everything that lives across the jump is in this heap
// state, so no C++ object of decodeJpeg's frame is skipped.
struct JpegState {
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    jpeg_progress_mgr progress;
    jmp_buf jump;
    // Empty means that no callback has set its own text; jpegFail then asks libjpeg for one.
    char message[JMSG_LENGTH_MAX] = {};
    // Tells the jump handler whether cinfo has to be destroyed.
    bool created = false;
    std::shared_ptr<BitmapData> bitmap;
    std::vector<uint8_t> row;
};

JpegState* stateOf(j_common_ptr cinfo) { return static_cast<JpegState*>(cinfo->client_data); }

// Must not return, since libjpeg cannot go on after a fatal error. Control comes back at the
// setjmp in decodeJpeg, with the value 1.
[[noreturn]] void jpegFail(j_common_ptr cinfo) {
    JpegState* s = stateOf(cinfo);
    if (s->message[0] == 0) cinfo->err->format_message(cinfo, s->message);
    std::longjmp(s->jump, 1);
}

void jpegEmit(j_common_ptr cinfo, int level) {
    // Warnings are tolerated, except the end of data: a cut-off file is an error.
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) {
        // libjpeg's memory source only warns at the end of data and then supplies an end marker,
        // so without this stop a cut-off file would decode as a whole picture.
        std::snprintf(stateOf(cinfo)->message, JMSG_LENGTH_MAX, "the data ends before the image does");
        jpegFail(cinfo);
    }
}

// The default handler prints to stderr.
void jpegSilent(j_common_ptr) {}

void jpegProgress(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    // Each scan can cost a pass over the whole picture, so a small file with very many scans could
    // keep the decoder busy for long.
    if (d->input_scan_number > MAX_JPEG_SCANS) {
        std::snprintf(stateOf(cinfo)->message, JMSG_LENGTH_MAX, "too many scans");
        jpegFail(cinfo);
    }
}

ImageCodec::Result decodeJpeg(const uint8_t* data, size_t size) {
    auto holder = std::make_unique<JpegState>();
    // Set before setjmp and never changed, so its value still holds after a jump.
    JpegState* const s = holder.get();
    j_decompress_ptr cinfo = &s->cinfo;
    cinfo->err = jpeg_std_error(&s->err);
    s->err.error_exit = [](j_common_ptr c) { jpegFail(c); };
    s->err.emit_message = jpegEmit;
    s->err.output_message = jpegSilent;
    // Returns 0 when first called and 1 when jpegFail jumps back. The holder then frees the row
    // and any bitmap already made.
    if (setjmp(s->jump)) {
        if (s->created) jpeg_destroy_decompress(&s->cinfo);
        return {nullptr, std::string("JPEG image could not be decoded: ") + s->message};
    }
    jpeg_create_decompress(cinfo);
    s->created = true;
    cinfo->client_data = s;
    s->progress.progress_monitor = jpegProgress;
    cinfo->progress = &s->progress;
    // The source reads straight from data without copying it, so the bytes must stay in place
    // until decoding ends.
    jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(cinfo, TRUE);
    if (!BitmapData::validSize(cinfo->image_width, cinfo->image_height)) {
        std::string error = sizeError("JPEG", cinfo->image_width, cinfo->image_height);
        jpeg_destroy_decompress(cinfo);
        return {nullptr, error};
    }
    // libjpeg turns YCCK into CMYK but neither into RGB, so these two are converted by hand below.
    // Other layouts are requested as RGB.
    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(cinfo);
    const int comps = cinfo->output_components;
    if (comps != (cmyk ? 4 : 3)) {
        std::snprintf(s->message, JMSG_LENGTH_MAX, "unsupported colour layout");
        jpegFail(reinterpret_cast<j_common_ptr>(cinfo));
    }
    const uint32_t w = cinfo->output_width;
    s->bitmap = std::make_shared<BitmapData>(static_cast<int32_t>(w), static_cast<int32_t>(cinfo->output_height),
                                             false, 0xFF000000u);
    s->row.resize(static_cast<size_t>(w) * comps);
    // Adobe writes CMYK inverted (255 = no ink); others store ink amounts.
    const bool inverted = cinfo->saw_Adobe_marker;
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW rows[1] = {s->row.data()};
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        const JDIMENSION y = cinfo->output_scanline;
        jpeg_read_scanlines(cinfo, rows, 1);
        uint32_t* out = s->bitmap->data() + static_cast<size_t>(y) * w;
        const uint8_t* p = s->row.data();
        for (uint32_t x = 0; x < w; ++x, p += comps) {
            if (!cmyk) {
                out[x] = pixel::pack(255, p[0], p[1], p[2]);
            } else {
                // Gives the light left by an ink, 255 for none. Adobe bytes 200 and 128 (black),
                // or plain ink amounts 55 and 127, both yield (200 * 128 + 127) / 255 = 100.
                auto ink = [inverted](uint8_t v) { return inverted ? v : static_cast<uint32_t>(255 - v); };
                const uint32_t k = ink(p[3]);
                out[x] = pixel::pack(255, (ink(p[0]) * k + 127) / 255, (ink(p[1]) * k + 127) / 255,
                                     (ink(p[2]) * k + 127) / 255);
            }
        }
    }
    // Can still fail and jump, so created stays true until cinfo has been destroyed.
    jpeg_finish_decompress(cinfo);
    jpeg_destroy_decompress(cinfo);
    s->created = false;
    return {std::move(s->bitmap), {}};
}

}  // namespace

// Looks at the leading bytes alone; damage further on is left for the decoder to find. Null or too
// short data is Unknown.
ImageCodec::Kind ImageCodec::sniff(const uint8_t* data, size_t size) {
    if (!data) return Kind::Unknown;
    if (size >= sizeof PNG_SIGNATURE && std::memcmp(data, PNG_SIGNATURE, sizeof PNG_SIGNATURE) == 0) return Kind::Png;
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Kind::Jpeg;
    return Kind::Unknown;
}

ImageCodec::Result ImageCodec::decode(const uint8_t* data, size_t size) {
    switch (sniff(data, size)) {
        case Kind::Png: return decodePng(data, size);
        case Kind::Jpeg: return decodeJpeg(data, size);
        case Kind::Unknown: break;
    }
    return {nullptr, "not a PNG or JPEG image"};
}

std::vector<uint8_t> ImageCodec::encodePng(const BitmapData& bitmap, PngEffort effort) {
    if (bitmap.disposed()) throw ArgumentError("Error #2015: Invalid BitmapData.", 2015);
    const size_t n = static_cast<size_t>(bitmap.width()) * bitmap.height();
    std::vector<uint8_t> straight(n * 4);
    const uint32_t* src = bitmap.data();
    for (size_t i = 0; i < n; ++i) {
        // PNG stores straight colour. Splitting the word by shifts gives the ARGB byte order
        // whatever the processor's own order.
        const uint32_t p = pixel::unmultiply(src[i]);
        straight[i * 4] = static_cast<uint8_t>(p >> 24);
        straight[i * 4 + 1] = static_cast<uint8_t>(p >> 16);
        straight[i * 4 + 2] = static_cast<uint8_t>(p >> 8);
        straight[i * 4 + 3] = static_cast<uint8_t>(p);
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width());
    image.height = static_cast<png_uint_32>(bitmap.height());
    image.format = PNG_FORMAT_ARGB;
    if (effort == PngEffort::Fast) image.flags = PNG_IMAGE_FLAG_FAST;
    // Encoded once into a buffer of the largest size it can take (asking for the
    // size first encodes the picture twice).
    std::vector<uint8_t> out(PNG_IMAGE_PNG_SIZE_MAX(image));
    // Goes in as the buffer's capacity and comes back as the number of bytes written, to which the
    // buffer is then cut.
    png_alloc_size_t size = out.size();
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, straight.data(), 0, nullptr))
        throw Error(std::string("PNG encoding failed: ") + image.message);
    out.resize(size);
    return out;
}

}  // namespace runtime
