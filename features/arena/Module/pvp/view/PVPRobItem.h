/*
 * Declares the cell that binds a shared server record to the widgets of one layout; setData can
 * swap the record during the cell's life.
 */
#pragma once
// One target: name, level, trophies, guild, what a rob would win, the rob
// button (after the line-up check) and a tap elsewhere for the player's line-up.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::pvpCmd {
// A forward declaration is enough here, because the header only passes and holds shared pointers
// to the record.
class SCMD1900Node;
}

namespace Module::pvp::view {

class PVPRobItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "rob/rob_mainenemy.ui";
    // Public because the headless tour finds the button to tap by this name.
    static constexpr const char* ROB_BUTTON = "_L_btn_rob";
    static constexpr const char* HEAD = "_L_bitmap_icon";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr const char* NAME_FONT = "Verdana";
    // The TEXT_ numbers are keys for LanguageConfig::Get, not texts or amounts.
    static constexpr int32_t TEXT_GUILD = 1003;
    static constexpr int32_t TEXT_WIN = 248;
    static constexpr int32_t TEXT_ROB = 1010;
    static constexpr int32_t TEXT_NO_GUILD = 1292;
    static constexpr int32_t TEXT_NO_LINE_UP = 993;

    explicit PVPRobItem(std::shared_ptr<Socket::pvpCmd::SCMD1900Node> vo);
    std::string className() const override { return "PVPRobItem"; }

    void setData(std::shared_ptr<Socket::pvpCmd::SCMD1900Node> vo);
    const std::shared_ptr<Socket::pvpCmd::SCMD1900Node>& data() const { return _vo; }
    void robTouched(engine::events::TouchEvent* event);
    void seeInfo();
    void dispose() override;

protected:
    void onInitView() override;

private:
    void fill();
    void reFillImage();

    // Null after dispose, so fill, reFillImage, robTouched and seeInfo test it before use.
    std::shared_ptr<Socket::pvpCmd::SCMD1900Node> _vo;
    // Holds the tap and refill listeners, whose callbacks must not outlive the cell.
    runtime::Subscriptions mTouch;
};

}  // namespace Module::pvp::view
