#pragma once
// Reward entries of the icon rows: plain records {id, num}, or a reward row of
// the dungeon result, which the rows turn into such a record.
#include <cstdint>

#include "platform/runtime/lang/Value.h"

namespace GameBase::MinorFight::view::ui {

struct RewardEntry {
    // The record form of an entry: a result row becomes {id: a_cfgId, num: b_num};
    // anything else is taken as it is.
    static runtime::Value normalize(const runtime::Value& entry);
    static int32_t id(const runtime::Value& entry) { return entry.get("id").toInt(); }
    static int32_t num(const runtime::Value& entry) { return entry.get("num").toInt(); }
};

}  // namespace GameBase::MinorFight::view::ui
