#pragma once
// One block of bitmap-font text that scrolls vertically once it is at least as
// tall as the panel; while it fits, the panel is locked and shows no bar.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/common/uiComponents/SimpleScroller.h"

namespace common::uiComponents {

class TextScrollPanel : public SimpleScroller {
public:
    // Build with `SimpleScroller::create<TextScrollPanel>(...)` to take a placeholder's slot.
    TextScrollPanel(int32_t width, int32_t height, engine::display::DisplayObject* attach = nullptr,
                    const std::string& direct = help::ScrollPanelHelp::VERTICAL);

    // Throws when the font is not registered. The same text again does nothing.
    virtual void createView(const std::string& text, int32_t fontSize = 14, const std::string& fontName = "QV_Font",
                            uint32_t color = 0xFFFFFF);
    virtual void updateScrollBar();
    virtual void onScrollEnd(engine::events::Event* e = nullptr);

    engine::display::Sprite* textView() const { return _textView.get(); }
    std::string className() const override { return "TextScrollPanel"; }

private:
    int32_t _width;
    int32_t _height;
    std::shared_ptr<engine::display::Sprite> _textView;
    std::optional<std::string> _text;
    runtime::Subscription mScrollEnd;
};

}  // namespace common::uiComponents
