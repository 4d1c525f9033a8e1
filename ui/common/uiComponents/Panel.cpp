/*
 * Adds a close button to the canvas and puts it back in its corner after the style, width or
 * height changes the background. A tap on it becomes a CLOSE event, and hiding is left to whoever
 * listens. hide() drops the button for good, so the other methods check for it first.
 */
#include "ui/common/uiComponents/Panel.h"

#include "core/common/Display/DisplayTools.h"
#include "display/display/Button.h"
#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace common::uiComponents {

// The base is built deferred and initialised here, because a virtual call inside its constructor
// would not reach this class's defaultStyle.
Panel::Panel() : Canvas(Deferred{}) {
    _currentStyle = defaultStyle();
    initialize();
    auto texture = manager::TextureManager::instance().getUiTexture("Button_upSkin");
    mCloseBtn = std::make_shared<engine::display::Button>(texture, " ", texture);
    // On a background 300 wide the button's x is 280.
    mCloseBtn->setX(_backGroundImage->width() - 20);
    mCloseBtn->setY(25);
    mSubs += engine::events::onTap(*mCloseBtn, [this](engine::events::TouchEvent& e) { onClose(&e); });
    addChild(mCloseBtn);
}

Panel::~Panel() = default;

void Panel::setStyle(const std::string& name) {
    if (_currentStyle.name == name) return;
    Canvas::setStyle(name);
    layout();
}

void Panel::setWidth(double value) {
    Canvas::setWidth(value);
    layout();
}

void Panel::setHeight(double value) {
    Canvas::setHeight(value);
    layout();
}

void Panel::layout() {
    if (!mCloseBtn || !_backGroundImage) return;
    mCloseBtn->setX(_backGroundImage->width() - 20);
    mCloseBtn->setY(25);
}

void Panel::setHasCloseBtn(bool value) {
    _hasCloseBtn = value;
    if (!mCloseBtn) return;
    // Comparing the parent keeps repeated calls from adding or removing the button twice.
    bool shown = mCloseBtn->parent() == this;
    if (value && !shown)
        addChild(mCloseBtn);
    else if (!value && shown)
        removeChild(mCloseBtn.get());
}

void Panel::onClose(engine::events::TouchEvent* event) { dispatchEventWith(engine::events::Event::CLOSE); }

void Panel::hide() {
    // A second call, such as dispose after hide, finds no button and skips this part.
    if (mCloseBtn) {
        if (mCloseBtn->parent() == this) removeChild(mCloseBtn.get());
        mSubs.clear();
        mCloseBtn.reset();
    }
    Display::DisplayTools::SafeRemove(this);
}

void Panel::dispose() {
    hide();
    Canvas::dispose();
}

}  // namespace common::uiComponents
