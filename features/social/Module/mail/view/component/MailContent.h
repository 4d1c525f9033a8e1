#pragma once
// The mail reading pop-up (58, over the main view): heading, date, title and
// the whole text in a scroller; it deletes the mail it shows or closes.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Image;
}
namespace common::uiComponents {
class TextScrollPanel;
}
namespace Module::mail::model::vo {
class MailTitleInfo;
}

namespace Module::mail::view::component {

class MailContent : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr int32_t KEY = 58;
    static constexpr const char* LAYOUT = "mail/mailContent.ui";
    static constexpr uint32_t MASK_COLOR = 0xD9000000;
    static constexpr const char* FONT = "QV_Font";
    static constexpr uint32_t TEXT_COLOR = 0xFFFFFF;
    static constexpr int32_t TEXT_DELETE = 1409;
    static constexpr int32_t TEXT_CLOSE = 1410;
    static constexpr int32_t TEXT_HEADING = 1411;

    MailContent();
    ~MailContent() override;
    std::string className() const override { return "MailContent"; }

    // Shows the pop-up with that mail (a mail given before the layout is built shows once it is).
    void showContent(std::shared_ptr<model::vo::MailTitleInfo> info);
    void updateView();
    void deleteMail();
    void closeHandler();
    void dispose() override;

    const std::shared_ptr<model::vo::MailTitleInfo>& mailInfo() const { return _mailInfo; }
    const std::shared_ptr<::common::uiComponents::TextScrollPanel>& textScroller() const { return _textScroller; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<engine::display::Image> _mask;
    std::shared_ptr<model::vo::MailTitleInfo> _mailInfo;
    std::shared_ptr<::common::uiComponents::TextScrollPanel> _textScroller;
    int32_t _contentSize = 32;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::mail::view::component
