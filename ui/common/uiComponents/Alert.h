#pragma once
// The game's message box: a nine-slice panel with a message and one to four
// buttons, centred in the tips layer, optionally over the shared modal mask. The
// pressed button comes back in a CloseEvent, dispatched while the alert is still
// open, with a copy of the caller's data.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace engine::display {
class Image;
}
namespace engine::events {
class TouchEvent;
}
namespace engine::text {
class TextField;
}

namespace common::uiComponents {

class Scale9Button;
class Scale9Image;

class CloseEvent : public engine::events::Event {
public:
    static constexpr const char* CLOSE = "AlertClose";

    explicit CloseEvent(const std::string& type, bool bubbles = false, int32_t detail = -1)
        : Event(type, bubbles, runtime::Value(detail)), detail(detail) {}

    int32_t detail;
    runtime::Value param;

    std::shared_ptr<CloseEvent> clone() const { return std::make_shared<CloseEvent>(type(), bubbles(), detail); }
    std::string toString() const override { return "CloseEvent"; }
};

class Alert : public engine::display::DisplayObjectContainer {
public:
    static constexpr int32_t YES = 1;
    static constexpr int32_t NO = 2;
    static constexpr int32_t OK = 4;
    static constexpr int32_t CANCEL = 8;

    using CloseHandler = std::function<void(CloseEvent* event)>;

    // Keys of the caller's data that replace a caption for one alert.
    static constexpr const char* OK_LABEL_KEY = "OKLabel";
    static constexpr const char* CANCEL_LABEL_KEY = "CancelLabel";
    static constexpr const char* YES_LABEL_KEY = "YesLabel";
    static constexpr const char* NO_LABEL_KEY = "NoLabel";

    // Without a stage the alert is made but not shown.
    static std::shared_ptr<Alert> show(const std::string& txt = "", int32_t flags = OK,
                                       CloseHandler closeHandler = nullptr, bool model = false,
                                       int32_t minWidth = 370, int32_t minHeight = 200,
                                       const runtime::Value& para = runtime::Value::null());

    // Default captions (texts 1166-1169, read on first use); setting null keeps the old one.
    static std::string yesLabel();
    static void setYesLabel(const runtime::Value& value);
    static std::string noLabel();
    static void setNoLabel(const runtime::Value& value);
    static std::string okLabel();
    static void setOkLabel(const runtime::Value& value);
    static std::string cancelLabel();
    static void setCancelLabel(const runtime::Value& value);

    // Open alerts, oldest first.
    static const std::vector<std::shared_ptr<Alert>>& openAlerts() { return sAlerts; }
    static const std::shared_ptr<engine::display::Image>& modalMask() { return sMask; }
    // Closes every open alert without events and forgets the mask and captions (tests, restarts).
    static void resetStatics();

    Alert();
    ~Alert() override;

    // The stored size, not the drawn bounds.
    double width() const { return _width; }
    void setWidth(double value) override;
    double height() const { return _height; }
    void setHeight(double value) override;

    std::string text() const;
    virtual void setText(const std::string& value);
    virtual void setButtonFlags(int32_t value);
    int32_t buttonFlags() const { return _buttonFlags; }

    // Closes without an event.
    virtual void destroyAlert(Alert* obj);
    virtual void destory();

    const std::vector<std::shared_ptr<Scale9Button>>& buttons() const { return _buttons; }
    const std::shared_ptr<engine::text::TextField>& textField() const { return _txt; }
    const std::shared_ptr<Scale9Image>& backImage() const { return _backImage; }

    std::string className() const override { return "Alert"; }

protected:
    virtual void createBackImage();
    virtual void createBtns();
    // A button's width: the stock one, or wider for a caption that needs it.
    static double buttonWidthFor(const std::string& label);
    virtual void createButton(const std::string& label, const std::string& name);
    virtual void clickHandler(engine::events::TouchEvent* event, Scale9Button* button);
    virtual void removeAlert(const std::string& name);
    virtual void layout();
    virtual void destroyBtns();
    virtual void removeTxt();

private:
    struct Labels;
    static Labels& labels();
    static void onTouchMask(engine::events::TouchEvent* event);
    std::string caption(const char* key, const std::string& fallback) const;
    // Places the message within the panel's margins, at the size that keeps a
    // nearly one-line message on one line.
    void fitText();

    static inline std::vector<std::shared_ptr<Alert>> sAlerts;
    static inline std::shared_ptr<engine::display::Image> sMask;
    static inline runtime::Subscription sMaskTouch;

    int32_t _width = 0;
    int32_t _height = 0;
    runtime::Value _para;
    std::shared_ptr<engine::text::TextField> _txt;
    double _textHeight = 0;  // the message's room above the buttons, as the last layout left it
    int32_t _buttonFlags = 0;
    std::shared_ptr<Scale9Image> _backImage;
    std::vector<std::shared_ptr<Scale9Button>> _buttons;
    // The width each button's caption asks for, in the order of _buttons.
    std::vector<double> _captionWidths;
    runtime::Subscriptions mSubs;  // last: cleared first on destruction
};

}  // namespace common::uiComponents
