#pragma once
// The filter panel of the decomposition and materials pages: shown by its
// button and hidden again at the next completed touch anywhere on the stage,
// a touch on one of its own buttons included (the touch that opened it counts
// first and is passed over).
#include <cstdint>

#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class DisplayObject;
}
namespace engine::events {
class Event;
}

namespace Module::YingLingNew::YLCailiao {

class YLFilterPanel {
public:
    YLFilterPanel() = default;
    YLFilterPanel(const YLFilterPanel&) = delete;
    YLFilterPanel& operator=(const YLFilterPanel&) = delete;
    ~YLFilterPanel() { hide(); }

    // The panel's sprite (hidden here); null until the page's layout is built.
    void setPanel(engine::display::DisplayObject* panel);
    void show();
    void hide();
    bool shown() const;
    // One completed stage touch while shown.
    void touchEnded();

private:
    void onStageTouch(const engine::display::DisplayObject& stage, engine::events::Event* event);

    engine::display::DisplayObject* mPanel = nullptr;
    int32_t _touchTimes = 0;
    runtime::Subscription mStageTouch;
};

}  // namespace Module::YingLingNew::YLCailiao
