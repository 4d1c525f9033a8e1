/*
 * Records shapes as primitives and turns them into pixels later, when renderInto is called. Each
 * primitive keeps a copy of the line style in force when it was drawn, so later style changes
 * leave it alone. renderInto walks the groups in order and hands each fill or outline to
 * paintRegion as a bounding box and a point test. paintRegion knows nothing of shapes: it maps
 * pixel samples back into drawing coordinates and counts those that pass the test.
 */
#include "platform/runtime/display/Graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/DisplayObject.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/display/PixelMath.h"

namespace runtime {

namespace {

constexpr int SAMPLES = 4;  // per pixel side

struct Box {
    double minX, minY, maxX, maxY;
};

// A radius of zero, below zero or NaN holds no point. Outlines rely on this: a stroke wider than
// the shape gives a negative inner radius, so the whole outer ellipse is painted.
bool inEllipse(double px, double py, double cx, double cy, double rx, double ry) {
    if (!(rx > 0 && ry > 0)) return false;
    const double dx = (px - cx) / rx, dy = (py - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// Right and bottom edges are left out, so a sample on the border of two touching rectangles counts
// for one of them.
bool inRect(double px, double py, double x, double y, double w, double h) {
    return w > 0 && h > 0 && px >= x && px < x + w && py >= y && py < y + h;
}

// NaN fails the first comparison and becomes 0.
double clamp01(double v) { return v > 0 ? (v < 1 ? v : 1) : 0; }

// A paint whose every channel, at full coverage, rounds to 0: it changes no pixel.
bool faint(double alpha) { return 255 * clamp01(alpha) + 0.5 < 1; }

// Paints `paint` over the target pixels covered by `inside` (a test in drawing
// coordinates), within the drawing-space box `bounds`.
template <class Inside>
void paintRegion(BitmapData& target, const Matrix& m, const PixelBox& clip, const Box& bounds, uint32_t color,
                 double alpha, Inside inside) {
    alpha = clamp01(alpha);
    if (faint(alpha)) return;
    // A flattening matrix, such as one with a scale of 0, has no inverse and draws nothing. The
    // negated comparison also stops NaN.
    const double det = m.a * m.d - m.b * m.c;
    if (!(std::fabs(det) > 1e-12) || !std::isfinite(det)) return;
    Matrix inv = m;
    inv.invert();

    // Rotation or a negative scale can make any corner the outermost, so all four are mapped.
    const Point corners[4] = {m.transformPoint({bounds.minX, bounds.minY}), m.transformPoint({bounds.maxX, bounds.minY}),
                              m.transformPoint({bounds.minX, bounds.maxY}), m.transformPoint({bounds.maxX, bounds.maxY})};
    double minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x); maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y); maxY = std::max(maxY, p.y);
    }
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) return;
    // Clamped as a double first, since converting a double outside the int32_t range is undefined.
    auto fit = [](double v, int32_t lo, int32_t hi) {
        return static_cast<int32_t>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
    };
    // Partly covered pixels are taken in: an extent of 2.3 to 5.1 gives left 2 and right 6, which
    // is columns 2 to 5.
    const int32_t left = fit(std::floor(minX), clip.left, clip.right);
    const int32_t right = fit(std::ceil(maxX), clip.left, clip.right);
    const int32_t top = fit(std::floor(minY), clip.top, clip.bottom);
    const int32_t bottom = fit(std::ceil(maxY), clip.top, clip.bottom);
    if (right <= left || bottom <= top) return;

    const double r = (color >> 16) & 255, g = (color >> 8) & 255, b = color & 255;
    // Fetched after the early returns, because the writable data() counts as a change of the
    // bitmap.
    uint32_t* pixels = target.data();
    const int32_t stride = target.width();
    for (int32_t y = top; y < bottom; ++y) {
        for (int32_t x = left; x < right; ++x) {
            int hits = 0;
            for (int sy = 0; sy < SAMPLES; ++sy) {
                const double py = y + (sy + 0.5) / SAMPLES;
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    const double px = x + (sx + 0.5) / SAMPLES;
                    const double u = inv.a * px + inv.c * py + inv.tx;
                    const double v = inv.b * px + inv.d * py + inv.ty;
                    if (inside(u, v)) ++hits;
                }
            }
            if (hits == 0) continue;
            // With alpha 0.5 and 8 of 16 hits, a is 0.25, and colour 0xFF8000 packs premultiplied
            // as alpha 64, red 64, green 32, blue 0.
            const double a = alpha * hits / (SAMPLES * SAMPLES);
            const uint32_t s = pixel::pack(static_cast<uint32_t>(255 * a + 0.5), static_cast<uint32_t>(r * a + 0.5),
                                           static_cast<uint32_t>(g * a + 0.5), static_cast<uint32_t>(b * a + 0.5));
            uint32_t& d = pixels[static_cast<size_t>(y) * stride + x];
            d = pixel::sourceOver(s, d);
        }
    }
}

}  // namespace

// Uses the same faint test as paintRegion. Partial coverage only lowers a channel further, so
// testing full coverage is enough.
bool Graphics::leavesNoMark() const {
    return std::all_of(mGroups.begin(), mGroups.end(), [](const Group& group) {
        return (!group.filled || group.items.empty() || faint(group.fill.alpha)) &&
               std::all_of(group.items.begin(), group.items.end(),
                           [](const Primitive& p) { return !p.stroked || faint(p.line.alpha); });
    });
}

void Graphics::clear() {
    DisplayObject::drawChanged();
    mGroups.clear();
    mFillOpen = false;
    mLineOn = false;
}

void Graphics::beginFill(uint32_t color, double alpha) {
    DisplayObject::drawChanged();
    mGroups.push_back(Group{true, Paint{color & 0xFFFFFFu, clamp01(alpha)}, {}});
    mFillOpen = true;
}

// The group stays as it is; add sees that it is filled and opens an unfilled one for the next
// shape.
void Graphics::endFill() { mFillOpen = false; }

void Graphics::lineStyle(double thickness, uint32_t color, double alpha) {
    mLineOn = !std::isnan(thickness);
    if (!mLineOn) return;
    // A negative thickness becomes 0 here and so ends as a hairline, while 0.2 stays 0.2.
    mThickness = std::clamp(thickness, 0.0, 255.0);
    if (mThickness == 0) mThickness = 1;  // hairline
    mLine = Paint{color & 0xFFFFFFu, clamp01(alpha)};
}

void Graphics::add(Kind kind, double x, double y, double w, double h) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h)) return;
    DisplayObject::drawChanged();
    // Consecutive shapes outside a fill share one unfilled group. With a fill open, the last group
    // is the one beginFill pushed.
    if (!mFillOpen && (mGroups.empty() || mGroups.back().filled)) mGroups.push_back(Group{false, Paint{}, {}});
    mGroups.back().items.push_back(Primitive{kind, x, y, w, h, mLineOn, mThickness, mLine});
}

void Graphics::drawCircle(double x, double y, double radius) {
    radius = std::fabs(radius);
    add(Kind::Ellipse, x, y, radius, radius);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    width = std::fabs(width);
    height = std::fabs(height);
    // Stored as centre and radii: (10, 20, 40, 30) becomes centre (30, 35) with radii 20 and 15.
    add(Kind::Ellipse, x + width / 2, y + height / 2, width / 2, height / 2);
}

void Graphics::drawRect(double x, double y, double width, double height) {
    // A negative size extends to the left or upwards: x 10 with width -4 becomes x 6 with width 4.
    if (width < 0) { x += width; width = -width; }
    if (height < 0) { y += height; height = -height; }
    add(Kind::Rect, x, y, width, height);
}

void Graphics::renderInto(BitmapData& target, const Matrix& matrix, const PixelBox& clip) const {
    if (target.disposed() || clip.empty()) return;
    auto fillBox = [](const Primitive& p, double grow) {
        return p.kind == Kind::Ellipse ? Box{p.x - p.w - grow, p.y - p.h - grow, p.x + p.w + grow, p.y + p.h + grow}
                                       : Box{p.x - grow, p.y - grow, p.x + p.w + grow, p.y + p.h + grow};
    };
    auto inFill = [](const Primitive& p, double u, double v) {
        return p.kind == Kind::Ellipse ? inEllipse(u, v, p.x, p.y, p.w, p.h) : inRect(u, v, p.x, p.y, p.w, p.h);
    };
    for (const Group& group : mGroups) {
        if (group.filled && !group.items.empty()) {
            Box box = fillBox(group.items.front(), 0);
            for (const Primitive& p : group.items) {
                Box b = fillBox(p, 0);
                box = Box{std::min(box.minX, b.minX), std::min(box.minY, b.minY), std::max(box.maxX, b.maxX),
                          std::max(box.maxY, b.maxY)};
            }
            // The group is painted in one pass with an even-odd test, so a circle inside a
            // rectangle cuts a hole instead of being blended on top.
            paintRegion(target, matrix, clip, box, group.fill.color, group.fill.alpha, [&](double u, double v) {
                bool in = false;
                for (const Primitive& p : group.items)
                    if (inFill(p, u, v)) in = !in;
                return in;
            });
        }
        for (const Primitive& p : group.items) {
            if (!p.stroked) continue;
            // Half the stroke lies on each side of the edge: a 10 x 10 rectangle at 0 with
            // thickness 2 covers -1 to 11, less the inner 1 to 9.
            const double h = p.thickness / 2;
            paintRegion(target, matrix, clip, fillBox(p, h), p.line.color, p.line.alpha, [&](double u, double v) {
                if (p.kind == Kind::Ellipse)
                    return inEllipse(u, v, p.x, p.y, p.w + h, p.h + h) && !inEllipse(u, v, p.x, p.y, p.w - h, p.h - h);
                return inRect(u, v, p.x - h, p.y - h, p.w + 2 * h, p.h + 2 * h) &&
                       !inRect(u, v, p.x + h, p.y + h, p.w - 2 * h, p.h - 2 * h);
            });
        }
    }
}

}  // namespace runtime
