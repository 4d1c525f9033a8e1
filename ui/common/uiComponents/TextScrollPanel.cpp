/*
 * Shows one text sprite inside a scroller and decides from its height whether it can scroll.
 * createView replaces the sprite and then calls updateScrollBar, which either shows the bar and
 * unlocks the controller or does the reverse.
 */
#include "ui/common/uiComponents/TextScrollPanel.h"

#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "platform/runtime/lang/Error.h"

namespace common::uiComponents {

using help::ScrollPanelHelp;

TextScrollPanel::TextScrollPanel(int32_t width, int32_t height, engine::display::DisplayObject* attach,
                                 const std::string& direct)
    : SimpleScroller(attach, runtime::Rectangle(0, 0, width, height), std::nullopt, direct), _width(width),
      _height(height) {
    mScrollEnd = scrollHelp()->addEventListener(ScrollPanelHelp::SCROLL_END,
                                                engine::events::EventListener(this, &TextScrollPanel::onScrollEnd));
    barGap = 10;
}

void TextScrollPanel::createView(const std::string& text, int32_t fontSize, const std::string& fontName,
                                 uint32_t color) {
    // Only the text is compared, so a new size, font or colour with the same text changes nothing.
    // _text starts unset, so a first empty string still gets through.
    if (_text == text) return;
    if (_textView) {
        removeChild(_textView.get());
        _textView->dispose();
        _textView = nullptr;
    }
    _text = text;
    auto font = engine::text::TextField::getBitmapFont(fontName);
    if (!font) throw runtime::Error("Font:[" + fontName + "] is not exist!");
    _textView = font->createSprite(_width, 1000, text, fontSize, color, "left", "top", true, true);
    addChild(_textView);
    updateScrollBar();
    _textView->flatten();
}

void TextScrollPanel::updateScrollBar() {
    if (!_textView || !scrollHelp()) return;
    // Equal height already counts as scrollable: in a panel 200 high, text of 200 gets a bar and
    // text of 199 locks it.
    if (_textView->height() >= _height) {
        setIsShowScrollBar(true);
        showScrollBar();
        scrollHelp()->isLock = false;
        scrollHelp()->updateViewArg();
    } else {
        setIsShowScrollBar(false);
        scrollHelp()->isLock = true;
    }
}

void TextScrollPanel::onScrollEnd(engine::events::Event*) {
    // A positive offset at the end of a scroll sends the text back to the top.
    if (scrollHelp() && scrollHelp()->offset() > 0) moveToTop(false);
}

}  // namespace common::uiComponents
