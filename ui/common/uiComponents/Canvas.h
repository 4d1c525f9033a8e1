#pragma once
// A container whose bottom child is a background cut from a style of the style
// sheet: a nine-slice image when the style has a grid, a plain image otherwise.
// Features put their own children on top.
#include <memory>
#include <string>
#include <vector>

#include "display/display/DisplayObjectContainer.h"
#include "platform/runtime/geom/Rectangle.h"

namespace engine::textures {
class Texture;
class TextureAtlas;
}  // namespace engine::textures

namespace common::uiComponents {

class Scale9Textures;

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
    // How many styles' cut pieces the canvas keeps (2 unless raised): a list row
    // going through the quality frames keeps one cut of each.
    void keepCuts(size_t styles) { mKeptCuts = styles < 1 ? 1 : styles; }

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

private:
    // The pieces cut for the last styles drawn, from the UI atlas of then: a canvas
    // going back and forth between two styles (a highlight) cuts each once.
    struct Cut {
        std::string skin;
        runtime::Rectangle rect;
        std::weak_ptr<engine::textures::TextureAtlas> atlas;
        std::shared_ptr<engine::textures::Texture> texture;
        std::shared_ptr<Scale9Textures> textures;
    };
    Cut& cutOf(const Style& style);
    std::vector<Cut> mCuts;
    size_t mKeptCuts = 2;
    size_t mNextCut = 0;
};

}  // namespace common::uiComponents
