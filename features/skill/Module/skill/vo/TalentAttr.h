/*
 * A plain record of one attribute; its attrColor picks the gem image in the attribute panel, so a
 * value of 3 loads "3.png".
 */
#pragma once
// One trainable attribute ("talent_attr.xml").
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::skill::vo {

class TalentAttr : public runtime::Record {
public:
    VELMORA_RECORD(TalentAttr,
        (int32_t, id),
        (std::string, attrName),
        (std::string, attrState),
        (int32_t, attrColor),
        (int32_t, attrType),
        (double, growValue),
        (std::string, icon))
};

}  // namespace Module::skill::vo
