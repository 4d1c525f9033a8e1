#pragma once
// The bug report window (key 9010, a child window of the main view): a report
// of at most 100 characters, with the hint in it until touched, and optional
// phone and QQ numbers of at most 15, which stay between openings. Send gives
// message 9010 and a thank-you tip and closes; nothing of it is logged.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace textinput::controls {
class TextInput;
}

namespace Module::setting::view {

class BugReportView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "setting/setting_bugreport.ui";
    static constexpr int32_t STYLE = 2;
    static constexpr int32_t REPORT_MAX_CHARS = 100;
    static constexpr int32_t NUMBER_MAX_CHARS = 15;
    static constexpr uint32_t MASK_COLOR = 0xFF000000;
    static constexpr double MASK_ALPHA = 0.8;
    static constexpr int32_t TEXT_TITLE = 1318;
    static constexpr int32_t TEXT_CONTACT = 1319;
    static constexpr int32_t TEXT_SEND = 1320;
    static constexpr int32_t TEXT_CLOSE = 634;
    static constexpr int32_t TEXT_HINT = 352;
    static constexpr int32_t TEXT_THANKS = 353;

    BugReportView();
    ~BugReportView() override;
    std::string className() const override { return "BugReportView"; }

    void setIsPop(bool value) override;
    void onFocusIn();
    void _N_btn_fsTouchHandler();
    void _N_btn_gbTouchHandler();

    textinput::controls::TextInput* contentField() const { return _txtBugContent.get(); }
    textinput::controls::TextInput* telField() const { return _txtTel.get(); }
    textinput::controls::TextInput* qqField() const { return _txtQQ.get(); }
    // The report's hint: the template label's text.
    std::string hintText() const;

protected:
    void onInitView() override;
    const GameBase::WindowMgr::view::TouchHandlerTable* touchHandlers() const override;

private:
    // A field in the place and style of the template label, which is emptied first when asked.
    std::shared_ptr<textinput::controls::TextInput> fieldOver(engine::text::TextField* label, int32_t maxChars,
                                                              bool multiline);

    std::shared_ptr<textinput::controls::TextInput> _txtBugContent, _txtTel, _txtQQ;
    std::shared_ptr<engine::display::Image> _mask;
    runtime::Subscriptions mInputSubs;
};

}  // namespace Module::setting::view
