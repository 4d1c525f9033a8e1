#pragma once
// An item definition as the game uses it, derived once per id from its table row.
#include <cstdint>
#include <string>

namespace Module::Item::Record {

class ItemOriCfg;

class ItemCfg {
public:
    int32_t id = 0;
    std::string name;
    int32_t item_icon = 0;
    int32_t role_icon = 0;
    std::string describe;
    int32_t quality = 0;
    int32_t level = 0;
    int32_t type_1 = 0;
    int32_t type_2 = 0;
    int32_t career = 0;
    int32_t is_use = 0;
    int32_t silver = 0;
    int32_t min_price = 0;
    int32_t is_stack = 0;
    int32_t effect = 0;
    int32_t use_effect = 0;
    int32_t combine = 0;
    int32_t sort = 0;
    int32_t eat_exp = 0;
    int32_t att = 0;
    int32_t def = 0;
    int32_t speed = 0;
    int32_t hp = 0;
    int32_t mp = 0;
    int32_t baoji_rate = 0;
    int32_t baoji_times = 0;
    int32_t shanbi = 0;
    int32_t showType = 0;
    int32_t role_cfg = 0;
    int32_t show_tujian = 0;

    // The hero head picture when the item stands for a hero, else the goods icon.
    std::string IconPath() const;
    // IconPath written into `out`, whose buffer a list row keeps.
    void iconPathInto(std::string& out) const;
    // The description with its written "\n" pairs made line breaks.
    std::string desc() const;

    // The definition of a table row; the row's fixed attributes fill the stats.
    static ItemCfg fromRow(const ItemOriCfg& row, std::string describe);
    // Puts `value` into the stat `name` names; other names change nothing.
    void set_att(const std::string& name, int32_t value);
};

}  // namespace Module::Item::Record
