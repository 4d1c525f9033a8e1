#pragma once
// The top announcement bar: announcements appear one after another near the top
// of the screen; a text wider than the window scrolls to show its end. It stays
// 4 s while others wait and about 6.7 s when it is the last or next to last.
// At most five wait. The player can collapse the bar to a small button; the
// bar keeps cycling unseen and stays collapsed across announcements.
#include <deque>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::events {
class Event;
class TouchEvent;
}  // namespace engine::events
namespace common::Consts {
class ColorTxt;
}
namespace common::uiComponents {
class BitmapEx;
}

namespace Module::sysTips::tips {

class SysNoticTop : public GameBase::WindowMgr::view::ModuleBaseView {
    VELMORA_SINGLETON(SysNoticTop, Shared, getInstance, Process)
public:
    // resetInstance() takes the tip off the screen first.
    void endSingleton();
    static constexpr size_t MAX_WAITING = 5;
    static constexpr const char* LAYOUT = "tips/tips_announce.ui";
    static constexpr const char* ATLAS_PNG = "main/main.png";
    static constexpr const char* ATLAS_XML = "main/main.xml";
    static constexpr int32_t SHORT_FRAMES = 120;  // while more than one waits
    static constexpr int32_t LONG_FRAMES = 200;

    SysNoticTop();
    ~SysNoticTop() override;
    std::string className() const override { return "SysNoticTop"; }

    void stackNotic(const std::string& text);
    void showTip();
    void hideAll();
    // Shows or hides background, text and collapse button (the open button stays).
    void isShowNotice(bool show);

    bool running() const { return _running; }
    bool opened() const { return _isShowNotice; }
    size_t waiting() const { return _noticArr.size(); }
    int32_t showFrames() const { return _showCounter; }
    double textWindow() const { return TxtWeight; }
    const std::shared_ptr<common::Consts::ColorTxt>& text() const { return _txt; }
    common::uiComponents::BitmapEx* background() const { return _bg; }

protected:
    void onInitView() override;

private:
    void altasLoadCompleted();
    void start();
    void showTxt();
    void doShowTxt(engine::events::Event* event, const runtime::Value& data);
    void closeHandler(engine::events::Event* event, const runtime::Value& data);
    void openHandler(engine::events::Event* event, const runtime::Value& data);
    void stopTweens();

    std::shared_ptr<common::Consts::ColorTxt> _txt;
    std::deque<std::string> _noticArr;
    bool _running = false;
    int32_t _showCounter = 0;
    int32_t _counter = 0;
    common::uiComponents::BitmapEx* _bg = nullptr;
    common::uiComponents::BitmapEx* _closeBitmap = nullptr;
    common::uiComponents::BitmapEx* _openBitmap = nullptr;
    bool _isShowNotice = true;
    double TxtWeight = 0;
    runtime::Subscription mFrame;
    runtime::Subscription mClose;
    runtime::Subscription mOpen;
    runtime::Subscriptions mLife;  // last: voids the tween completions first
};

}  // namespace Module::sysTips::tips
