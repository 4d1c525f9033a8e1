/*
 * A software bitmap that stores premultiplied ARGB words row by row, while single-pixel, fill and
 * byte-array calls take and return unmultiplied colours. An empty pixel vector marks a disposed
 * bitmap, which makes pixel access throw. Changing calls raise mVersion even if clipping then
 * leaves nothing to change. draw() settles the clip and hands over to the source's drawInto(),
 * which maps target pixels back into the source and blends what it finds there.
 */
#include "platform/runtime/display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/display/PixelMath.h"

namespace runtime {

namespace {

// A bad size and a disposed bitmap both end here, so callers see the same error for either.
[[noreturn]] void invalidBitmap() { throw ArgumentError("Error #2015: Invalid BitmapData.", 2015); }

PixelBox intersect(const PixelBox& a, const PixelBox& b) {
    PixelBox r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
    // Boxes that miss each other give crossed edges, such as left 8 with right 5; the default box
    // replaces them.
    if (r.empty()) return {};
    return r;
}

int32_t clampToInt(double v) {
    // Casting NaN or an out-of-range double to int is undefined. The negated test also catches
    // NaN, which becomes INT32_MIN. In range, 3.9 gives 3 and -3.9 gives -3.
    if (!(v > -2147483648.0)) return INT32_MIN;
    if (!(v < 2147483647.0)) return INT32_MAX;
    return static_cast<int32_t>(v);
}

}  // namespace

bool BitmapData::validSize(int64_t width, int64_t height) {
    // The sides are bounded before they are multiplied, and the product is taken in 64 bits.
    return width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE && width * height <= MAX_PIXELS;
}

BitmapData::BitmapData(int32_t width, int32_t height, bool transparent, uint32_t fillColor)
    : mWidth(width), mHeight(height), mTransparent(transparent) {
    // Must come before the allocation, where a negative side would turn into a huge size_t. It
    // also ensures at least one pixel, which checkValid() relies on.
    if (!validSize(width, height)) invalidBitmap();
    if (!transparent) fillColor |= 0xFF000000u;
    mPixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), pixel::premultiply(fillColor));
}

void BitmapData::checkValid() const {
    if (mPixels.empty()) invalidBitmap();
}

Rectangle BitmapData::rect() const { return Rectangle(0, 0, mWidth, mHeight); }

// Integer pixel box of a rectangle (coordinates truncated), clipped to the bitmap.
PixelBox BitmapData::clampRect(const Rectangle& r) const {
    // Sums are 64-bit so that large positions and sizes cannot overflow. In a bitmap 10 wide, x
    // -2.5 and width 5.9 give edges -2 and 3, clipped to columns 0 to 2.
    int64_t l = clampToInt(r.x), t = clampToInt(r.y);
    int64_t rr = l + clampToInt(r.width), b = t + clampToInt(r.height);
    PixelBox box{static_cast<int32_t>(std::clamp<int64_t>(l, 0, mWidth)),
                 static_cast<int32_t>(std::clamp<int64_t>(t, 0, mHeight)),
                 static_cast<int32_t>(std::clamp<int64_t>(rr, 0, mWidth)),
                 static_cast<int32_t>(std::clamp<int64_t>(b, 0, mHeight))};
    if (box.empty()) return {};
    return box;
}

uint32_t BitmapData::getPixel(int32_t x, int32_t y) const {
    return getPixel32(x, y) & 0xFFFFFFu;
}

uint32_t BitmapData::getPixel32(int32_t x, int32_t y) const {
    checkValid();
    // Reading outside gives 0 even from an opaque bitmap, whose own pixels have alpha 255.
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return 0;
    // Premultiplied 8-bit storage rounds colours, so at low alpha the value read can differ from
    // the one set.
    return pixel::unmultiply(mPixels[static_cast<size_t>(y) * mWidth + x]);
}

void BitmapData::setPixel(int32_t x, int32_t y, uint32_t rgb) {
    checkValid();
    ++mVersion;
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
    uint32_t& p = mPixels[static_cast<size_t>(y) * mWidth + x];
    // Keeps the pixel's present alpha. Where that is 0 the new colour is lost, as premultiplying
    // reduces it to 0.
    p = pixel::premultiply((pixel::unmultiply(p) & 0xFF000000u) | (rgb & 0xFFFFFFu));
}

void BitmapData::setPixel32(int32_t x, int32_t y, uint32_t argb) {
    checkValid();
    ++mVersion;
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
    if (!mTransparent) argb |= 0xFF000000u;
    mPixels[static_cast<size_t>(y) * mWidth + x] = pixel::premultiply(argb);
}

void BitmapData::fillRect(const Rectangle& rect, uint32_t color) {
    checkValid();
    ++mVersion;
    // Alpha is forced before premultiplying, so 0x00FF0000 fills an opaque bitmap with solid red
    // rather than nothing.
    if (!mTransparent) color |= 0xFF000000u;
    uint32_t p = pixel::premultiply(color);
    PixelBox box = clampRect(rect);
    for (int32_t y = box.top; y < box.bottom; ++y) {
        uint32_t* row = &mPixels[static_cast<size_t>(y) * mWidth];
        std::fill(row + box.left, row + box.right, p);
    }
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                            bool mergeAlpha) {
    checkValid();
    ++mVersion;
    source.checkValid();
    // Source box in source pixels, then shifted to the destination and clipped there.
    int64_t sx = clampToInt(sourceRect.x), sy = clampToInt(sourceRect.y);
    int64_t sr = sx + clampToInt(sourceRect.width), sb = sy + clampToInt(sourceRect.height);
    int64_t dx = clampToInt(destPoint.x), dy = clampToInt(destPoint.y);
    int64_t l = std::max<int64_t>(sx, 0), t = std::max<int64_t>(sy, 0);
    int64_t r = std::min<int64_t>(sr, source.mWidth), b = std::min<int64_t>(sb, source.mHeight);
    // destination of source pixel (x, y) is (x - sx + dx, y - sy + dy)
    int64_t ox = dx - sx, oy = dy - sy;
    // A source column l lands on l + ox, which must not be negative, hence l >= -ox; the other
    // edges follow the same way. With both bitmaps and the rectangle 10 wide, sx 0 and dx -3, ox
    // is -3, so source columns 3 to 9 land on 0 to 6.
    l = std::max<int64_t>(l, -ox);
    t = std::max<int64_t>(t, -oy);
    r = std::min<int64_t>(r, mWidth - ox);
    b = std::min<int64_t>(b, mHeight - oy);
    if (r <= l || b <= t) return;

    const size_t w = static_cast<size_t>(r - l);
    // Copying within one bitmap may overlap: read the rows from a copy then.
    std::vector<uint32_t> scratch;
    if (&source == this) {
        // Holds just the clipped region, so scratch row 0 is source row t.
        scratch.resize(w * static_cast<size_t>(b - t));
        for (int64_t y = t; y < b; ++y)
            std::memcpy(&scratch[static_cast<size_t>(y - t) * w], &mPixels[static_cast<size_t>(y) * mWidth + l],
                        w * sizeof(uint32_t));
    }
    for (int64_t y = t; y < b; ++y) {
        // Scratch is empty only for a different source, since the clipped region has at least one
        // pixel.
        const uint32_t* s = scratch.empty() ? &source.mPixels[static_cast<size_t>(y) * source.mWidth + l]
                                            : &scratch[static_cast<size_t>(y - t) * w];
        uint32_t* d = &mPixels[static_cast<size_t>(y + oy) * mWidth + static_cast<size_t>(l + ox)];
        if (mergeAlpha) {
            for (size_t i = 0; i < w; ++i) d[i] = pixel::sourceOver(s[i], d[i]);
        } else if (mTransparent || !source.mTransparent) {
            // Stored words can be copied unchanged when this bitmap may hold any alpha or the
            // source is opaque too.
            std::memcpy(d, s, w * sizeof(uint32_t));
        } else {
            // An opaque bitmap keeps alpha 255: it takes the source's colour without its alpha.
            for (size_t i = 0; i < w; ++i) d[i] = pixel::unmultiply(s[i]) | 0xFF000000u;
        }
    }
}

void BitmapData::setPixels(const Rectangle& rect, ByteArray& input) {
    checkValid();
    ++mVersion;
    PixelBox box = clampRect(rect);
    for (int32_t y = box.top; y < box.bottom; ++y) {
        uint32_t* row = &mPixels[static_cast<size_t>(y) * mWidth];
        // Only pixels inside the bitmap consume input: a rectangle 10 wide with 4 columns outside
        // reads 6 values per row.
        for (int32_t x = box.left; x < box.right; ++x) {
            // If this throws, the pixels written before it keep their new values.
            uint32_t argb = input.readUnsignedInt();  // EOFError when the bytes run out
            if (!mTransparent) argb |= 0xFF000000u;
            row[x] = pixel::premultiply(argb);
        }
    }
}

std::shared_ptr<ByteArray> BitmapData::getPixels(const Rectangle& rect) const {
    checkValid();
    PixelBox box = clampRect(rect);
    auto out = std::make_shared<ByteArray>();
    if (box.empty()) return out;
    auto& bytes = out->data();
    bytes.reserve(static_cast<size_t>(box.right - box.left) * static_cast<size_t>(box.bottom - box.top) * 4);
    for (int32_t y = box.top; y < box.bottom; ++y) {
        for (int32_t x = box.left; x < box.right; ++x) {
            uint32_t p = pixel::unmultiply(mPixels[static_cast<size_t>(y) * mWidth + x]);
            // Bytes go out alpha first on every platform: 0x80FF0000 becomes 80 FF 00 00.
            bytes.push_back(static_cast<uint8_t>(p >> 24));
            bytes.push_back(static_cast<uint8_t>(p >> 16));
            bytes.push_back(static_cast<uint8_t>(p >> 8));
            bytes.push_back(static_cast<uint8_t>(p));
        }
    }
    return out;
}

void BitmapData::draw(const IBitmapDrawable& source, const Matrix* matrix, const Rectangle* clipRect,
                      bool smoothing) {
    checkValid();
    ++mVersion;
    PixelBox clip{0, 0, mWidth, mHeight};
    // The clip is in this bitmap's pixels and is not moved by the matrix.
    if (clipRect) clip = clampRect(*clipRect);
    if (clip.empty()) return;
    Matrix m = matrix ? *matrix : Matrix();
    // Compared as IBitmapDrawable pointers, because a base subobject may have a different address
    // from the whole object.
    if (&source == static_cast<const IBitmapDrawable*>(this)) {
        // Drawing a bitmap into itself reads the pixels as they were before the call.
        BitmapData copy(*this);
        copy.drawInto(*this, m, clip, smoothing);
        return;
    }
    source.drawInto(*this, m, clip, smoothing);
}

void BitmapData::drawInto(BitmapData& target, const Matrix& matrix, const PixelBox& clip, bool smoothing) const {
    checkValid();
    const double det = matrix.a * matrix.d - matrix.b * matrix.c;
    // A matrix that flattens the image, such as one with scale 0, has no inverse and draws
    // nothing. The negated test rejects a NaN determinant as well.
    if (!(std::fabs(det) > 1e-12) || !std::isfinite(det) || !std::isfinite(matrix.tx) || !std::isfinite(matrix.ty))
        return;
    Matrix inv = matrix;
    // Going from target to source gives each covered pixel one sample, so enlarging leaves no
    // holes.
    inv.invert();

    // Target pixels whose centres can map into the source: the bounds of its corners.
    const double W = mWidth, H = mHeight;
    const Point corners[4] = {matrix.transformPoint({0, 0}), matrix.transformPoint({W, 0}),
                              matrix.transformPoint({0, H}), matrix.transformPoint({W, H})};
    double minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x); maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y); maxY = std::max(maxY, p.y);
    }
    // Rounded outward to miss no pixel; the test on u and v below drops the extra ones.
    PixelBox box{clampToInt(std::floor(minX)), clampToInt(std::floor(minY)), clampToInt(std::ceil(maxX)),
                 clampToInt(std::ceil(maxY))};
    // This is the only bound on writes to the target, so the caller's clip must lie inside it, as
    // the one from draw() does.
    box = intersect(box, clip);
    if (box.empty()) return;

    const uint32_t* src = mPixels.data();
    uint32_t* dst = target.mPixels.data();
    const int32_t tw = target.mWidth;
    for (int32_t y = box.top; y < box.bottom; ++y) {
        const double cy = y + 0.5;
        for (int32_t x = box.left; x < box.right; ++x) {
            // Sampling at pixel centres: at scale 2 without offset, target column 3 gives 3.5,
            // then u 1.75, so source column 1.
            const double cx = x + 0.5;
            const double u = inv.a * cx + inv.c * cy + inv.tx;
            const double v = inv.b * cx + inv.d * cy + inv.ty;
            // Also false for NaN, and it keeps the index casts below within the source.
            if (!(u >= 0 && v >= 0 && u < W && v < H)) continue;
            uint32_t s;
            if (!smoothing) {
                s = src[static_cast<size_t>(v) * mWidth + static_cast<size_t>(u)];
            } else {
                // Bilinear between the four nearest pixel centres, clamped at the edges.
                const double fx = u - 0.5, fy = v - 0.5;
                // The fractions are the weights of the right and lower neighbours. For u 2.25, fx
                // is 1.75, so column 1 weighs 0.25 and column 2 weighs 0.75.
                const double flx = std::floor(fx), fly = std::floor(fy);
                const double wx = fx - flx, wy = fy - fly;
                const int32_t ix = static_cast<int32_t>(flx), iy = static_cast<int32_t>(fly);
                // At u 0.25 the left neighbour would be column -1; both indices become 0 and the
                // edge pixel is repeated.
                const int32_t x0 = std::clamp(ix, 0, mWidth - 1), x1 = std::clamp(ix + 1, 0, mWidth - 1);
                const int32_t y0 = std::clamp(iy, 0, mHeight - 1), y1 = std::clamp(iy + 1, 0, mHeight - 1);
                const uint32_t p00 = src[static_cast<size_t>(y0) * mWidth + x0];
                const uint32_t p10 = src[static_cast<size_t>(y0) * mWidth + x1];
                const uint32_t p01 = src[static_cast<size_t>(y1) * mWidth + x0];
                const uint32_t p11 = src[static_cast<size_t>(y1) * mWidth + x1];
                const double w00 = (1 - wx) * (1 - wy), w10 = wx * (1 - wy), w01 = (1 - wx) * wy, w11 = wx * wy;
                // Channels are mixed while premultiplied, so fully transparent neighbours add no
                // colour of their own. Adding 0.5 makes the truncating cast round to nearest.
                auto ch = [&](int shift) {
                    double c = ((p00 >> shift) & 255) * w00 + ((p10 >> shift) & 255) * w10 +
                               ((p01 >> shift) & 255) * w01 + ((p11 >> shift) & 255) * w11;
                    return static_cast<uint32_t>(std::min(255.0, c + 0.5));
                };
                s = pixel::pack(ch(24), ch(16), ch(8), ch(0));
            }
            uint32_t& d = dst[static_cast<size_t>(y) * tw + x];
            d = pixel::sourceOver(s, d);
        }
    }
}

// Has no validity check, so a second call does no harm beyond raising mVersion again.
void BitmapData::dispose() {
    ++mVersion;
    mPixels.clear();
    // clear() alone keeps the capacity; this asks for the memory to be released.
    mPixels.shrink_to_fit();
    mWidth = 0;
    mHeight = 0;
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    checkValid();
    // The copy has its own pixel vector, so later writes to one bitmap do not show in the other.
    return std::make_shared<BitmapData>(*this);
}

}  // namespace runtime
