#pragma once
// A container whose bottom child is a background cut from a style of the style
// sheet: a nine-slice image when the style has a grid, a plain image otherwise.
// Features put their own children on top.
#include <memory>
#include <string>

#include "display/display/DisplayObjectContainer.h"
#include "platform/runtime/geom/Rectangle.h"

namespace common::uiComponents {

class Canvas : public engine::display::DisplayObjectContainer {
public:
    // The entries of a canvas or panel style the background is drawn from.
    struct Style {
        std::string name;
        std::string skin;
        runtime::Rectangle rect;  // 0 by 0: no grid
    };

    Canvas();
    ~Canvas() override;

    void dispose() override;

    virtual Style defaultStyle() const { return {"CanvasNo", "CanvasSkin", runtime::Rectangle(0, 0, 0, 0)}; }
    // A name the sheet lacks (or holds as another kind of style) gives the
    // default style; the current name changes nothing.
    virtual void setStyle(const std::string& name);
    virtual void drawBackground();
    const Style& currentStyle() const { return _currentStyle; }

    // Size the background only; the other children keep their size.
    void setWidth(double value) override;
    void setHeight(double value) override;

    const std::shared_ptr<engine::display::DisplayObject>& background() const { return _backGroundImage; }

    std::string className() const override { return "Canvas"; }

protected:
    // Derived classes build from their own default style.
    struct Deferred {};
    explicit Canvas(Deferred) {}
    void initialize();

    std::shared_ptr<engine::display::DisplayObject> _backGroundImage;
    Style _currentStyle;
};

}  // namespace common::uiComponents
