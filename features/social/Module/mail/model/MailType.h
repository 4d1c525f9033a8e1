#pragma once
// Mail types: the list types of request 1400 and the type of a mail.
#include <cstdint>

namespace Module::mail::model {

struct MailType {
    static constexpr int32_t ALL = 0;
    static constexpr int32_t BATTLEINFO = 1;
    static constexpr int32_t NOTICE = 2;
};

}  // namespace Module::mail::model
