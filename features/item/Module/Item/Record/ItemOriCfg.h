#pragma once
// One row of the item table "item_main.cfg" as stored. The row's description
// ("describe") is read from the raw row by the item store: the name is taken by
// the record's own describe().
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::Item::Record {

class ItemOriCfg : public runtime::Record {
public:
    VELMORA_RECORD(ItemOriCfg,
        (int32_t, id),
        (std::string, name),
        (int32_t, item_icon),
        (int32_t, role_icon),
        (int32_t, quality),
        (int32_t, level),
        (int32_t, type_1),
        (int32_t, type_2),
        (int32_t, career),
        (int32_t, is_use),
        (int32_t, silver),
        (int32_t, min_price),
        (int32_t, is_stack),
        (int32_t, effect),
        (int32_t, use_effect),
        (int32_t, combine),
        (std::string, type1),
        (int32_t, value1),
        (std::string, type2),
        (int32_t, value2),
        (int32_t, showType),
        (int32_t, role_cfg),
        (int32_t, show_tujian),
        (int32_t, eat_exp),
        (int32_t, sort))
};

}  // namespace Module::Item::Record
