/*
 * Turns an item table row into the definition the game reads and derives display strings from it.
 * fromRow copies the plain columns, then passes the row's two name and value pairs to set_att,
 * which picks the stat field by name. The icon path and description are worked out anew at each
 * call and leave the definition unchanged.
 */
#include "features/item/Module/Item/Record/ItemCfg.h"

#include <charconv>
#include <utility>

#include "features/item/Module/Item/Record/ItemOriCfg.h"

namespace Module::Item::Record {

std::string ItemCfg::IconPath() const {
    std::string path;
    iconPathInto(path);
    return path;
}

void ItemCfg::iconPathInto(std::string& out) const {
    // Sixteen characters hold any int32_t with its sign (11 at most), so the conversion cannot run
    // out of room.
    char number[16];
    const int32_t icon = role_icon > 0 ? role_icon : item_icon;
    const auto end = std::to_chars(number, number + sizeof number, icon).ptr;
    out.assign(role_icon > 0 ? "Assets/ModelPic/Player/Head/" : "Assets/GoodsIcon/");
    out.append(number, end).append(".png");
}

std::string ItemCfg::desc() const {
    std::string text;
    text.reserve(describe.size());
    for (size_t i = 0; i < describe.size(); ++i) {
        // The length is checked before the next character is read, so a lone backslash at the end
        // is copied as it stands.
        if (describe[i] == '\\' && i + 1 < describe.size() && describe[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += describe[i];
        }
    }
    return text;
}

ItemCfg ItemCfg::fromRow(const ItemOriCfg& row, std::string describe) {
    ItemCfg cfg;
    cfg.id = row.id;
    cfg.name = row.name;
    cfg.item_icon = row.item_icon;
    cfg.role_icon = row.role_icon;
    cfg.describe = std::move(describe);
    cfg.quality = row.quality;
    cfg.level = row.level;
    cfg.type_1 = row.type_1;
    cfg.type_2 = row.type_2;
    cfg.career = row.career;
    // Set to 1 whatever the row's own is_use column holds.
    cfg.is_use = 1;
    cfg.silver = row.silver;
    cfg.min_price = row.min_price;
    cfg.is_stack = row.is_stack;
    cfg.effect = row.effect;
    cfg.use_effect = row.use_effect;
    cfg.combine = row.combine;
    cfg.sort = row.sort;
    cfg.eat_exp = row.eat_exp;
    cfg.showType = row.showType;
    cfg.role_cfg = row.role_cfg;
    cfg.show_tujian = row.show_tujian;
    cfg.set_att(row.type1, row.value1);
    // Pairs are assigned, not summed: if both name the same stat, the second value stays.
    cfg.set_att(row.type2, row.value2);
    return cfg;
}

void ItemCfg::set_att(const std::string& name, int32_t value) {
    if (name == "att")
        att = value;
    else if (name == "def")
        def = value;
    else if (name == "hp")
        hp = value;
    else if (name == "shanbi")
        shanbi = value;
    else if (name == "baoji_rate")
        baoji_rate = value;
    else if (name == "baoji_times")
        baoji_times = value;
}

}  // namespace Module::Item::Record
