#pragma once
// One mail as the mail screens show it.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Object.h"

namespace Socket::mailCmd {
class SCMD1400Mail;
}

namespace Module::mail::model::vo {

class MailTitleInfo : public runtime::Object {
public:
    static constexpr int32_t MAIL_TYPE_REPORT = 1;
    static constexpr int32_t MAIL_TYPE_NOTICE = 2;

    MailTitleInfo() = default;
    explicit MailTitleInfo(const Socket::mailCmd::SCMD1400Mail& mail);
    std::string className() const override { return "MailTitleInfo"; }

    // "year-month-day" without leading zeros, in the device's time zone.
    static std::string dateText(int64_t seconds);

    int32_t mailId = 0;
    int32_t mailType = 0;
    int32_t mailMsgType = 0;
    std::string mailDateStr;
    std::string mailTitle;
    std::string mailContent;
    // 1 read, anything else unread.
    int32_t readStatus = 0;
};

}  // namespace Module::mail::model::vo
