#pragma once
// One hero of a codex chapter ("tujian_new.xml"). The rows sharing an `id` are
// one chapter; the chapter queries write the chapter's counts (`own`, `tot`)
// into its first row of the kind asked.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::tujian2::vo {

class TujianVo : public runtime::Record {
public:
    VELMORA_RECORD(TujianVo,
        (int32_t, id),
        (int32_t, sort),
        (int32_t, cfg),
        (int32_t, quality),
        (int32_t, own),
        (int32_t, tot),
        (int32_t, is_show),
        (std::string, name),
        (std::string, des),
        (std::string, attri))
};

}  // namespace Module::tujian2::vo
