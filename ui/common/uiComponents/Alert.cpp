/*
 * Builds and closes message boxes. In show the text creates the panel and message field, the flags
 * create the buttons, and setting the size runs layout, which needs these parts in place to
 * position them. A button press or a tap on the mask goes through removeAlert, which dispatches
 * the CloseEvent and then calls destroyAlert. The static list sAlerts owns the open alerts and
 * decides whether one can still be closed, while the mask and the default captions are shared by
 * all alerts until resetStatics.
 */
#include "ui/common/uiComponents/Alert.h"

#include <algorithm>
#include <cmath>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/AssetsMgr/ColorTextureMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "platform/runtime/lang/Trace.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/Scale9Image.h"
#include "ui/common/uiComponents/Scale9Textures.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace common::uiComponents {

namespace {

constexpr const char* BACK_SKIN = "CanvasSkin79";
constexpr const char* BUTTON_SKIN = "Button_upSkin1";
constexpr const char* FONT = "QV_Font";
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr int32_t BUTTON_WIDTH = 150;
constexpr int32_t BUTTON_HEIGHT = 57;
constexpr int32_t BUTTON_GAP = 20;
constexpr int32_t BUTTON_BOTTOM = 30;
constexpr double BUTTON_FONT_SIZE = 30;
// Room left and right of a caption wider than the stock button.
constexpr double CAPTION_MARGIN = 18;
// Widened buttons keep this far from the alert's sides.
constexpr double EDGE = 12;
// The message keeps this far from the panel's sides, clear of its border.
constexpr double TEXT_MARGIN = 24;
constexpr double TEXT_SIZE = 28;
// The smallest size a message is drawn at to keep it on one line.
constexpr double MIN_ONE_LINE_SIZE = 24;
// Room kept beside the measured line, so the field's own layout never wraps it.
constexpr double FIT_SLACK = 2;
constexpr int32_t PROBE_WIDTH = 4096;
constexpr int32_t PROBE_HEIGHT = 100;

// Half of a difference, truncated then floored, as every centring here does.
double half(double difference) { return std::floor(std::trunc(difference) / 2); }

// A skin the UI atlas lacks (or no atlas at all) must not keep an alert from
// opening: it gets a plain grey stand-in and a trace line.
std::shared_ptr<Scale9Textures> skin(const char* name, const runtime::Rectangle& grid) {
    auto& textures = manager::TextureManager::instance();
    std::shared_ptr<engine::textures::Texture> texture;
    if (textures.uiAtls()) texture = textures.getUiTexture(name);
    if (texture) return std::make_shared<Scale9Textures>(texture, grid);
    runtime::trace(std::string("[Alert] no skin ") + name + " in the UI atlas");
    return std::make_shared<Scale9Textures>(GameBase::AssetsMgr::ColorTextureMgr::getColorTexture(4, 4, 0xFF606060),
                                            runtime::Rectangle(1, 1, 2, 2));
}

}  // namespace

struct Alert::Labels {
    bool read = false;
    std::string yes, no, ok, cancel;
};

// The texts are read at the first call, not at program start. The setters come through here too,
// so the defaults are loaded before a caption is replaced and cannot overwrite it later.
Alert::Labels& Alert::labels() {
    static Labels sLabels;
    if (!sLabels.read) {
        sLabels.read = true;
        sLabels.yes = Config::LanguageConfig::textOrNumber(1166);
        sLabels.no = Config::LanguageConfig::textOrNumber(1167);
        sLabels.ok = Config::LanguageConfig::textOrNumber(1168);
        sLabels.cancel = Config::LanguageConfig::textOrNumber(1169);
    }
    return sLabels;
}

namespace {
void setCaption(std::string& slot, const runtime::Value& value) {
    if (!value.isNullish()) slot = value.toString();
}
}  // namespace

std::string Alert::yesLabel() { return labels().yes; }
void Alert::setYesLabel(const runtime::Value& value) { setCaption(labels().yes, value); }
std::string Alert::noLabel() { return labels().no; }
void Alert::setNoLabel(const runtime::Value& value) { setCaption(labels().no, value); }
std::string Alert::okLabel() { return labels().ok; }
void Alert::setOkLabel(const runtime::Value& value) { setCaption(labels().ok, value); }
std::string Alert::cancelLabel() { return labels().cancel; }
void Alert::setCancelLabel(const runtime::Value& value) { setCaption(labels().cancel, value); }

std::shared_ptr<Alert> Alert::show(const std::string& txt, int32_t flags, CloseHandler closeHandler, bool model,
                                   int32_t minWidth, int32_t minHeight, const runtime::Value& para) {
    auto alert = std::make_shared<Alert>();
    alert->_para = para;
    alert->setText(txt);
    // Bits outside the four flags do not count by themselves: with none of the four set, no
    // buttons are made and _buttonFlags stays 0.
    if (flags & (YES | NO | OK | CANCEL)) alert->setButtonFlags(flags);
    alert->setWidth(minWidth);
    alert->setHeight(minHeight);

    engine::display::Stage* stage = StageManager::StageProxy::GStage();
    auto& layer = GameBase::LayerMgr::LayerMgr::TipsLayer;
    // An alert returned here never enters sAlerts and has no close handler attached, so
    // destroyAlert does nothing for it.
    if (!stage || !layer) return alert;
    if (model) {
        // The mask and its tap subscription are made once, at the stage size of that moment, and
        // reused by later modal alerts.
        if (!sMask) {
            sMask = GameBase::AssetsMgr::ColorImageMgr::getColorImage(stage->stageWidth(), stage->stageHeight(),
                                                                      GameBase::AssetsMgr::ColorImageMgr::ALPHA_BLACK_88);
            sMaskTouch = engine::events::onTap(*sMask, [](engine::events::TouchEvent& e) { onTouchMask(&e); });
        }
        // The mask is a child of the alert, so its position is relative to the alert and needs the
        // final size. With a 1000 wide stage and a 370 wide alert, x is half(-630) = -315, which
        // cancels the alert's own x of 315.
        sMask->setX(half(alert->width() - sMask->width()));
        sMask->setY(half(alert->height() - sMask->height()));
        // Index 0 puts the mask beneath the panel, which createBackImage had placed there.
        alert->addChildAt(sMask, 0);
    }
    if (closeHandler) {
        alert->addEventListener(CloseEvent::CLOSE,
                                engine::events::EventListener([closeHandler](engine::events::Event* e) {
                                    // The cast relies on every event of type CLOSE dispatched on
                                    // an alert being a CloseEvent, as removeAlert's is.
                                    closeHandler(static_cast<CloseEvent*>(e));
                                }));
    }
    // This reference keeps the alert alive while it is open, even if the caller drops the returned
    // pointer.
    sAlerts.push_back(alert);
    layer->addChild(alert);
    alert->setX(half(stage->stageWidth() - alert->width()));
    alert->setY(half(stage->stageHeight() - alert->height()));
    return alert;
}

// One tap closes every open alert that offers NO or CANCEL, not just the one holding the mask.
// Alerts with only OK or YES stay open. NO wins over CANCEL: flags of 10 (NO and CANCEL) close as
// "NO".
void Alert::onTouchMask(engine::events::TouchEvent* event) {
    if (!sMask) return;
    auto open = sAlerts;  // closing changes the list
    for (auto& alert : open) {
        // A close handler run earlier in this loop may have closed this alert already; skipping it
        // avoids a second CloseEvent.
        if (std::find(sAlerts.begin(), sAlerts.end(), alert) == sAlerts.end()) continue;
        if (alert->_buttonFlags & NO)
            alert->removeAlert("NO");
        else if (alert->_buttonFlags & CANCEL)
            alert->removeAlert("CANCEL");
    }
}

void Alert::resetStatics() {
    // The list is emptied before the teardown, so a destroyAlert call made meanwhile finds nothing
    // to close.
    auto open = std::move(sAlerts);
    sAlerts.clear();
    for (auto& alert : open) {
        alert->removeFromParent();
        alert->destory();
        alert->removeEventListeners(CloseEvent::CLOSE);
    }
    sMaskTouch.cancel();
    if (sMask) sMask->removeFromParent();
    sMask.reset();
    // A fresh Labels has read set to false, so the next use loads the texts again and drops
    // captions set by callers.
    labels() = Labels{};
}

Alert::Alert() = default;

Alert::~Alert() {
    // The tap listeners capture this alert by raw pointer, and a button can outlive it when
    // someone else holds a reference. They are removed here for an alert dropped without destory.
    for (auto& button : _buttons) button->removeEventListeners(engine::events::TouchEvent::TOUCH);
}

void Alert::setWidth(double value) {
    _width = static_cast<int32_t>(std::trunc(value));
    layout();
}

void Alert::setHeight(double value) {
    _height = static_cast<int32_t>(std::trunc(value));
    layout();
}

std::string Alert::text() const { return _txt ? _txt->text() : std::string(); }

void Alert::setText(const std::string& value) {
    // The panel must exist before the message is added, since it belongs at index 0 with the
    // message above it.
    if (!_backImage) createBackImage();
    if (value.empty()) {
        if (_txt && _txt->parent()) _txt->removeFromParent();
        return;
    }
    if (!_txt) {
        // `show` sizes the alert only after its text: a field made with no width
        // could never be widened by the layout (nothing to scale), so it starts at 1.
        _txt = std::make_shared<engine::text::TextField>(std::max(_width - 30, 1), std::max(_height - 66, 1), value,
                                                          FONT, TEXT_SIZE, WHITE);
        _txt->setHAlign("center");
        _txt->setVAlign("center");
        _txt->setAutoSize("none");
        // A message longer than the box (a file path has no break) is drawn
        // smaller rather than cut.
        _txt->setAutoScale(true);
        _txt->setX(22);
        _txt->setY(10);
    }
    _txt->setText(value);
    addChild(_txt);
    // Before the first layout with buttons _textHeight is 0 and there is no room to fit into; that
    // layout then calls fitText itself.
    if (_textHeight > 0) fitText();
}

void Alert::createBackImage() {
    _backImage = std::make_shared<Scale9Image>(skin(BACK_SKIN, runtime::Rectangle(49, 44, 40, 40)), 1);
    _backImage->setWidth(_width);
    _backImage->setHeight(_height);
    addChildAt(_backImage, 0);
}

// Replaces the whole button row. The new buttons get their positions from the next layout, which
// show triggers by setting the size afterwards.
void Alert::setButtonFlags(int32_t value) {
    _buttonFlags = value;
    destroyBtns();
    createBtns();
}

// Falls back to the default caption when the caller's data is not a map or holds null or an empty
// string under the key.
std::string Alert::caption(const char* key, const std::string& fallback) const {
    if (!_para.isMap()) return fallback;
    runtime::Value given = _para.get(key);
    std::string text = given.isNullish() ? std::string() : given.toString();
    return text.empty() ? fallback : text;
}

// The order of these lines is the order of the row from left to right, whatever the flags' values.
// The second argument is the name that removeAlert turns back into a flag.
void Alert::createBtns() {
    if (_buttonFlags & OK) createButton(caption(OK_LABEL_KEY, okLabel()), "OK");
    if (_buttonFlags & YES) createButton(caption(YES_LABEL_KEY, yesLabel()), "YES");
    if (_buttonFlags & NO) createButton(caption(NO_LABEL_KEY, noLabel()), "NO");
    if (_buttonFlags & CANCEL) createButton(caption(CANCEL_LABEL_KEY, cancelLabel()), "CANCEL");
}

double Alert::buttonWidthFor(const std::string& label) {
    // The probe is far wider than a button so that the caption is measured on one line, in the
    // button's font and size.
    auto probe = std::make_shared<engine::text::TextField>(4096, BUTTON_HEIGHT, label, FONT, BUTTON_FONT_SIZE, WHITE, true);
    probe->setAutoSize("none");
    const double caption = label.empty() ? 0 : std::ceil(probe->textBounds().width);
    // A caption measured at 130.2 is rounded up to 131 and asks for 131 + 36 = 167. One of 100
    // would need 136 and gets the stock 150.
    return std::max<double>(BUTTON_WIDTH, caption + 2 * CAPTION_MARGIN);
}

void Alert::createButton(const std::string& label, const std::string& name) {
    auto button = std::make_shared<Scale9Button>(skin(BUTTON_SKIN, runtime::Rectangle(29, 29, 1, 1)), label);
    button->setScaleWhenDown(0.9);
    button->setName(name);
    // Must grow together with _buttons, because layout reads both by the same index.
    _captionWidths.push_back(buttonWidthFor(label));
    button->setWidth(_captionWidths.back());
    button->setHeight(BUTTON_HEIGHT);
    button->setFontName(FONT);
    button->setFontBold(true);
    button->setFontColor(WHITE);
    button->setFontSize(BUTTON_FONT_SIZE);
    // A raw pointer, so that the button's own listener does not keep the button alive. destroyBtns
    // removes the touch listeners before it lets a button go.
    Scale9Button* target = button.get();
    mSubs +=
        engine::events::onTap(*button, [this, target](engine::events::TouchEvent& e) { clickHandler(&e, target); });
    addChild(button);
    _buttons.push_back(button);
}

void Alert::clickHandler(engine::events::TouchEvent* event, Scale9Button* button) { removeAlert(button->name()); }

// Handlers run while the alert is still listed and intact. The event lives on the stack, so a
// handler must not keep its pointer after returning.
void Alert::removeAlert(const std::string& name) {
    // A handler may close this alert itself, which drops the list's reference; this one keeps the
    // object valid until the end. It requires that the alert is owned by a shared_ptr.
    auto self = std::static_pointer_cast<Alert>(shared_from_this());
    CloseEvent event(CloseEvent::CLOSE, false, -1);
    // Filled before destroyAlert, because destory sets _para to null.
    event.param = _para.isMap() ? runtime::Value::object(*_para.getMap()) : runtime::Value::null();
    event.detail = name == "YES" ? YES : name == "NO" ? NO : name == "OK" ? OK : name == "CANCEL" ? CANCEL : -1;
    dispatchEvent(&event);
    destroyAlert(this);
}

void Alert::destroyAlert(Alert* obj) {
    auto it = std::find_if(sAlerts.begin(), sAlerts.end(), [obj](const auto& a) { return a.get() == obj; });
    // An alert that is not open is ignored, so closing it a second time, as after a handler has
    // already done so, has no effect.
    if (it == sAlerts.end()) return;
    // Once the entry is erased this may be the last reference, and the teardown below still needs
    // the object.
    auto keep = *it;
    sAlerts.erase(it);
    keep->removeFromParent();
    keep->destory();
    keep->removeEventListeners(CloseEvent::CLOSE);
}

// Runs after each size change, so show passes here first with a height of 0, which leaves no room
// for text, and then with the real height. Without buttons only the panel is resized.
void Alert::layout() {
    if (_backImage) {
        _backImage->setX(0);
        _backImage->setY(0);
        _backImage->setWidth(_width);
        _backImage->setHeight(_height);
    }
    if (_buttons.empty()) return;
    const auto& first = _buttons.front();
    double bh = first->height();
    if (_txt) {
        // The message ends where the button row starts, never under it.
        _textHeight = std::max(_height - bh - BUTTON_BOTTOM - _txt->y(), 0.0);
        _txt->setHeight(_textHeight);
        fitText();
    }
    double n = static_cast<double>(_buttons.size());
    const double gaps = BUTTON_GAP * (n - 1);
    // Buttons widened for their captions share what the alert leaves beside
    // the stock ones, and their row is centred.
    double stock = 0, wanted = 0;
    for (size_t i = 0; i < _buttons.size(); ++i) {
        if (_captionWidths[i] > BUTTON_WIDTH) wanted += _captionWidths[i];
        else stock += BUTTON_WIDTH;
    }
    const double room = std::max(0.0, _width - 2 * EDGE - gaps - stock);
    // Widened buttons shrink by one common factor. In a 500 wide alert with captions asking for
    // 200 and 300, room is 500 - 24 - 20 = 456 and share is 0.912, so they become 182 and 273.
    // Stock buttons are not scaled, and no widened one falls below the stock width.
    const double share = wanted > room && wanted > 0 ? room / wanted : 1;
    double total = 0;
    for (size_t i = 0; i < _buttons.size(); ++i) {
        if (_captionWidths[i] > BUTTON_WIDTH)
            _buttons[i]->setWidth(std::max<double>(BUTTON_WIDTH, std::floor(_captionWidths[i] * share)));
        total += _buttons[i]->width();
    }
    total = std::trunc(total);
    first->setX(wanted > 0 ? half(_width - total - gaps) : half(_width - total - 3 * (n - 1)));
    first->setY(_height - bh - BUTTON_BOTTOM);
    // Each x builds on the previous button's final width, so this loop has to follow the one that
    // sets the widths.
    for (size_t i = 1; i < _buttons.size(); ++i) {
        const auto& prev = _buttons[i - 1];
        _buttons[i]->setX(prev->x() + prev->width() + BUTTON_GAP);
        _buttons[i]->setY(first->y());
    }
}

void Alert::fitText() {
    const double room = std::max(0.0, _width - 2 * TEXT_MARGIN);
    _txt->setWidth(room);
    _txt->setX(TEXT_MARGIN);
    // Undoes a smaller size chosen for an earlier message or alert width before measuring again.
    _txt->setFontSize(TEXT_SIZE);
    // The field's own size is not asked: that would draw it at once, at a size
    // the next step of `show` may still change.
    if (room < 1 || _textHeight < 1 || _txt->text().empty()) return;
    // A message a little longer than one line is drawn a little smaller on one
    // line: a short question wrapped leaves a word or a name cut in two.
    auto probe = std::make_shared<engine::text::TextField>(PROBE_WIDTH, PROBE_HEIGHT, _txt->text(), FONT, TEXT_SIZE,
                                                           WHITE);
    probe->setAutoSize("none");
    // A message wider than the probe shrinks in it instead of being cut (and reported).
    probe->setAutoScale(true);
    const double oneLine = probe->textBounds().width;
    if (oneLine <= room - FIT_SLACK) return;
    // Starts from the size that proportion suggests and steps down while the measured text is
    // still too wide. With room 322, a line of 350 starts at floor(28 * 320 / 350) = 25 and may
    // try 24. A line of 400 gives 22, below the minimum, so the message stays at 28 and wraps.
    for (double size = std::floor(TEXT_SIZE * (room - FIT_SLACK) / oneLine); size >= MIN_ONE_LINE_SIZE; --size) {
        probe->setFontSize(size);
        if (probe->textBounds().width <= room - FIT_SLACK) {
            _txt->setFontSize(size);
            return;
        }
    }
}

void Alert::destroyBtns() {
    _captionWidths.clear();
    while (!_buttons.empty()) {
        auto button = _buttons.front();
        _buttons.erase(_buttons.begin());
        button->removeEventListeners(engine::events::TouchEvent::TOUCH);
        button->removeFromParent();
        button->destory();
    }
}

void Alert::removeTxt() {
    if (!_txt) return;
    _txt->removeFromParent();
    _txt->dispose();
    // With the field gone text() returns an empty string, and a later setText creates a new field.
    _txt.reset();
}

void Alert::destory() {
    _para = runtime::Value::null();
    removeTxt();
    destroyBtns();
}

}  // namespace common::uiComponents
