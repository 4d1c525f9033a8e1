#pragma once
// The runtime's vector drawing of a Shape: fills and outlines of circles, ellipses
// and rectangles, rasterised anti-aliased when the shape is drawn into a bitmap.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/runtime/display/IBitmapDrawable.h"

namespace runtime {

class BitmapData;
struct Matrix;

class Graphics {
public:
    // Drops every drawing and the current fill and line style.
    void clear();
    // Starts a fill (ending an open one): the shapes drawn until endFill are filled
    // together, where they overlap an even number of times they leave a hole.
    void beginFill(uint32_t color, double alpha = 1.0);
    void endFill();
    // Outline for the shapes drawn from now on, centred on their edges; NaN thickness
    // turns outlines off, 0 is a hairline of one unit. Thickness is capped at 255.
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), uint32_t color = 0,
                   double alpha = 1.0);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    void drawRect(double x, double y, double width, double height);

    bool empty() const { return mGroups.empty(); }
    // Whether every fill and outline is too faint to change a pixel of 8 bits (a
    // plate that only catches touches): drawing it leaves every pixel as it was.
    bool leavesNoMark() const;

    // Paints the drawing over `target` in drawing order: each fill, then the outlines
    // of the shapes in it. 4 x 4 samples per pixel give the coverage.
    void renderInto(BitmapData& target, const Matrix& matrix, const PixelBox& clip) const;

private:
    struct Paint {
        uint32_t color = 0;
        double alpha = 1;
    };
    enum class Kind { Ellipse, Rect };
    struct Primitive {
        Kind kind;
        double x, y, w, h;  // ellipse: centre and radii; rectangle: corner and size
        bool stroked;
        double thickness;
        Paint line;
    };
    struct Group {
        bool filled;
        Paint fill;
        std::vector<Primitive> items;
    };

    void add(Kind kind, double x, double y, double w, double h);

    std::vector<Group> mGroups;
    bool mFillOpen = false;
    Paint mFill;
    bool mLineOn = false;
    double mThickness = 0;
    Paint mLine;
};

}  // namespace runtime
