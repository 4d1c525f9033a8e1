#pragma once
// One award step, a row of "welfare_jl.xml"; several rows share an id, one per progress.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::Welfare::module {

class WelfareAwardVo : public runtime::Record {
public:
    VELMORA_RECORD(WelfareAwardVo, (int32_t, id), (int32_t, progress), (int32_t, goodsId), (int32_t, goodsNum),
                   (int32_t, ylId), (int32_t, ylNum), (int32_t, gold), (int32_t, crystal), (int32_t, diamond),
                   (std::string, name), (std::string, describe2), (int32_t, icon))

    // The "describe" column: the record's describe() takes the name.
    std::string describe_;
    // Run time: 1 can be taken, 2 taken; no table column sets it.
    int32_t getStatus = 0;
};

}  // namespace Module::Welfare::module
