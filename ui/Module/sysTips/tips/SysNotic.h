#pragma once
// The bottom notice line: server broadcasts scroll one after another from the
// right edge to the left near the bottom of the screen, on the top layer. At
// most five wait; the line leaves the layer when none is left. A copy scene
// hides the text (MAIN_SYS_NOTIC_CHANGE) without stopping the queue.
#include <deque>
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"

namespace engine::events {
class Event;
}
namespace runtime {
class Event;
}
namespace common::Consts {
class ColorTxt;
}

namespace Module::sysTips::tips {

class SysNotic : public engine::display::Sprite {
    VELMORA_SINGLETON(SysNotic, Shared, getInstance, Process)
public:
    // resetInstance() takes the tip off the screen first.
    void endSingleton();
    static constexpr size_t MAX_WAITING = 5;
    static constexpr double START_X = 640;
    static constexpr double STEP = 2;
    static constexpr const char* VISIBLE_NOTIFY = "MAIN_SYS_NOTIC_CHANGE";

    SysNotic();
    std::string className() const override { return "SysNotic"; }

    // Queues a text (dropped when five wait) and starts the line when idle.
    void stackNotic(const std::string& text);
    void showTip();
    void hideAll();

    bool running() const { return _running; }
    size_t waiting() const { return _noticArr.size(); }
    const std::shared_ptr<engine::display::Sprite>& bar() const { return _skin; }
    const std::shared_ptr<common::Consts::ColorTxt>& text() const { return _txt; }

private:
    void start();
    void showTxt();
    void doShowTxt(engine::events::Event* event, const runtime::Value& data);
    void onVisibleNotify(runtime::Event* event);

    std::shared_ptr<engine::display::Sprite> _skin;
    std::shared_ptr<common::Consts::ColorTxt> _txt;
    std::deque<std::string> _noticArr;
    bool _running = false;
    double _place = 810;
    runtime::Subscription mFrame;
    runtime::Subscription mNotify;
};

}  // namespace Module::sysTips::tips
