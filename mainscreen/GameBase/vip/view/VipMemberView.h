#pragma once
// The VIP member contact form: a QQ number and a telephone number over a dark
// mask at the top of the tips layer. Yes sends both (503), No dismisses it. The
// inputs' hints are prompts, not text: an untouched field sends nothing.
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::display {
class Image;
}
namespace engine::events {
class TouchEvent;
}
namespace textinput::controls {
class TextInput;
}

namespace GameBase::vip::view {

class VipMemberView : public WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "vip/vip_member.ui";
    static constexpr int32_t TEXT_QQ_HINT = 1847;
    static constexpr int32_t TEXT_TEL_HINT = 1848;
    static constexpr int32_t MAX_CHARS = 15;
    static constexpr const char* DIGITS = "0-9";
    static constexpr double FONT_SIZE = 30;
    static constexpr uint32_t COLOR = 0xFFCC00;
    static constexpr const char* PROMPT_FONT = "QV_Font";
    static constexpr uint32_t MASK_COLOR = 0xff000000;
    static constexpr double MASK_ALPHA = 0.8;

    VipMemberView() = default;
    ~VipMemberView() override;
    std::string className() const override { return "VipMemberView"; }

    void showView();
    void initMask();
    void addEvent();
    void removeEvent();
    void destroy();

    textinput::controls::TextInput* qqInput() const { return m_qq_input.get(); }
    textinput::controls::TextInput* telInput() const { return m_tel_input.get(); }
    engine::display::DisplayObject* yesButton() const { return m_yes_btn; }
    engine::display::DisplayObject* noButton() const { return m_no_btn; }

protected:
    void onInitView() override;

private:
    void onTouchHandle(engine::events::TouchEvent* event);
    std::shared_ptr<textinput::controls::TextInput> makeInput(engine::display::DisplayObject* place, int32_t hint);

    engine::display::DisplayObject* m_qq_txt = nullptr;
    engine::display::DisplayObject* m_tel_txt = nullptr;
    std::shared_ptr<textinput::controls::TextInput> m_qq_input;
    std::shared_ptr<textinput::controls::TextInput> m_tel_input;
    engine::display::DisplayObject* m_yes_btn = nullptr;
    engine::display::DisplayObject* m_no_btn = nullptr;
    std::shared_ptr<engine::display::Image> m_mask;
    runtime::Subscriptions mButtonSubs;
};

}  // namespace GameBase::vip::view
