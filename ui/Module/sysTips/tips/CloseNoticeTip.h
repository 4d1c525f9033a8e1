#pragma once
// The shutdown notice: the server's announcement and the time left until its
// shutdown moment, on the tips layer, refreshed every frame and taken away once
// the moment has passed. One for the process; logging out disposes it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::events {
class TouchEvent;
}

namespace Module::sysTips::tips {

class CloseNoticeTip : public GameBase::WindowMgr::view::ModuleBaseView {
    VELMORA_SINGLETON(CloseNoticeTip, Shared, getInstance, Process)
public:
    static constexpr const char* LAYOUT = "welfare/tip_bottom.ui";
    static constexpr const char* BACKGROUND = "_N_canvas_bg";
    static constexpr const char* CONTENT_LABEL = "_N_label_content";
    static constexpr const char* TIME_LABEL = "_N_label_time";
    static constexpr int32_t TEXT_NOTICE = 1675;
    static constexpr int32_t TEXT_TIME_LEFT = 1676;

    CloseNoticeTip();
    ~CloseNoticeTip() override;

    // The shutdown moment, whole seconds of the server clock.
    int32_t leftTime = 0;
    std::string desc;

    virtual void showTip();
    virtual void OnTouchHandler(engine::events::TouchEvent* event);
    virtual void onTimer();

    void dispose() override;

    std::string className() const override { return "CloseNoticeTip"; }

protected:
    virtual void altasLoadCompleted();
    void onInitView() override;

private:
    void takeOff();

    runtime::Subscription mTimer;
};

}  // namespace Module::sysTips::tips
