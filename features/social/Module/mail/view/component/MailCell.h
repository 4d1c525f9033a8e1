#pragma once
// One row of the mail list, built from the layout class "mailCell": type,
// title, date and envelope; a read mail shows its delete button. Its delete
// touch is bound once, so a recycled row sends one deletion per touch.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/SimpleListCell.h"

namespace Module::mail::model::vo {
class MailTitleInfo;
}

namespace Module::mail::view::component {

class MailCell : public ::common::uiComponents::SimpleListCell {
public:
    static constexpr const char* TEMPLATE = "mailCell";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* DELETE_BUTTON = "_N_btn_delete";
    static constexpr const char* ENVELOPE = "_N_icon_mail";
    static constexpr const char* READ_ENVELOPE = "mail_icon_yj02";
    static constexpr const char* UNREAD_ENVELOPE = "mail_icon_yj01";
    static constexpr double READ_ENVELOPE_Y = 9;
    static constexpr double UNREAD_ENVELOPE_Y = 25;
    static constexpr uint32_t READ_COLOR = 0xC0C0C2;
    static constexpr uint32_t READ_TITLE_COLOR = 0x000000;
    static constexpr uint32_t UNREAD_COLOR = 0xFFFFFF;
    static constexpr int32_t TEXT_NOTICE = 410;
    static constexpr int32_t TEXT_REPORT = 411;
    static constexpr int32_t TEXT_DELETE = 1408;

    MailCell();
    ~MailCell() override;
    std::string className() const override { return "MailCell"; }

    const std::shared_ptr<model::vo::MailTitleInfo>& mailInfo() const { return _mailInfo; }
    void setMailInfo(std::shared_ptr<model::vo::MailTitleInfo> info);
    void updateView();
    // Sends the deletion of the row's mail.
    void deleteMail();
    void dispose() override;

private:
    std::shared_ptr<model::vo::MailTitleInfo> _mailInfo;
    runtime::Subscription mDelete;
};

}  // namespace Module::mail::view::component
