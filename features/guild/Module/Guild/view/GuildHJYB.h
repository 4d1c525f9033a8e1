#pragma once
// The call-for-help pop-up: a short message to the guild asking for heroes, and
// the line telling when the player may call again (red while waiting, green
// once calling is possible), refreshed every 500 ms while the pop-up is open.
// Sending closes the pop-up and shows a tip for 3 s.
#include <cstdint>
#include <memory>
#include <string>

#include "features/guild/Module/Guild/view/GuildViewKit.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class DisplayObject;
class Image;
}  // namespace engine::display
namespace engine::text {
class TextField;
}

namespace Module::Guild::view {

class GuildHJYB : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr int32_t KEY = 1116;
    static constexpr int32_t STYLE = 2;
    static constexpr const char* LAYOUT = "guild/guild_callforhelp.ui";
    static constexpr int32_t MAX_CHARS = 10;
    static constexpr int32_t TEXT_PROMPT = 1339;
    static constexpr int32_t TEXT_TOTAL = 1340;
    static constexpr int32_t TEXT_SEND = 1320;
    static constexpr int32_t TEXT_CLOSE = 46;
    static constexpr int32_t TEXT_SENT = 586;
    static constexpr uint32_t WAIT_COLOR = 0xFF0000;
    static constexpr uint32_t READY_COLOR = 0x00FF00;
    static constexpr double REFRESH_MS = 500;
    static constexpr double TIP_MS = 3000;

    explicit GuildHJYB(int32_t = 0, int32_t = 0, int32_t = 0);
    ~GuildHJYB() override;
    std::string className() const override { return "GuildHJYB"; }

    void setIsPop(bool value) override;
    void updateTime();
    void sendHandler();
    void dispose() override;

    engine::text::TextField* timeLine() const { return _time; }
    const PromptField& field() const { return _txtInput; }
    bool refreshing() const { return mTimer != 0; }
    bool tipPending() const { return mTipTimer != 0; }

protected:
    void onInitView() override;

private:
    void tipDone();
    void stopTimer();

    std::shared_ptr<engine::display::Image> _mask;
    PromptField _txtInput;
    engine::text::TextField* _time = nullptr;
    uint32_t mTimer = 0;
    uint32_t mTipTimer = 0;
    std::weak_ptr<engine::display::DisplayObject> mTip;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::Guild::view
