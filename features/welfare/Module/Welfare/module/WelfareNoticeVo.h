#pragma once
// One activity notice, a row of "welfare_gg.xml". The registry writes the
// server's live window onto this very record, so every reader of the row sees it.
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::Welfare::module {

class WelfareNoticeVo : public runtime::Record {
public:
    VELMORA_RECORD(WelfareNoticeVo, (int32_t, id), (std::string, title), (std::string, time), (std::string, btnLabel),
                   (std::string, url), (double, popkey, NAN), (int32_t, icon), (int32_t, tabid), (int32_t, tips),
                   (std::string, click_tips), (int32_t, sort), (int32_t, sub_icon), (int32_t, show_in_daily))

    // The window as the server last announced it; no table column sets these.
    void resetWindow() {
        isShowTip = true;
        endTime = 0;
        isShow = true;
        prepareTime = 0;
    }

    // The "describe" column: the record's describe() takes the name.
    std::string describe_;

    bool isShowTip = true;
    uint32_t endTime = 0;  // seconds since 1970-01-01 UTC
    bool isShow = true;
    uint32_t prepareTime = 0;
};

}  // namespace Module::Welfare::module
