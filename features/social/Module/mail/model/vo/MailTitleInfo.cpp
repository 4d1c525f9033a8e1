/*
 * Copies one mail message into display fields, turning its time into date text on the way.
 */
#include "features/social/Module/mail/model/vo/MailTitleInfo.h"

#include <ctime>

#include "features/social/Module/WireFields.h"
#include "net/Socket/mailCmd/SCMD1400Mail.h"

namespace Module::mail::model::vo {

using Module::social::num;
using Module::social::str;

MailTitleInfo::MailTitleInfo(const Socket::mailCmd::SCMD1400Mail& mail)
    : mailId(mail.a_id),
      mailType(num(mail.c_type)),
      mailMsgType(num(mail.cz_mininType)),
      mailDateStr(dateText(mail.g_time)),
      mailTitle(str(mail.d_title)),
      mailContent(str(mail.e_content)),
      readStatus(num(mail.f_stauts)) {}

std::string MailTitleInfo::dateText(int64_t seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // localtime_r fills the caller's struct, where localtime would use one shared static buffer.
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0: a tm with 124, 0 and day 5 gives "2024-1-5".
    return std::to_string(local.tm_year + 1900) + "-" + std::to_string(local.tm_mon + 1) + "-" +
           std::to_string(local.tm_mday);
}

}  // namespace Module::mail::model::vo
