#pragma once
// What the trading-house views share: the order of listings and of sellable
// bag items, the main stat of an item with its icon, the name line, the
// warning tip and the dimmer under a pop-up.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameBase::WindowMgr::view {
class BaseView;
}
namespace engine::display {
class DisplayObject;
}
namespace textinput::controls {
class TextInput;
}
namespace Module::Item::Record {
class ItemBase;
class ItemCfg;
}  // namespace Module::Item::Record
namespace Module::Trade::Record {
class TradeInfo;
}

namespace Module::Trade::view {

class TradeList;

using Listing = std::shared_ptr<Record::TradeInfo>;
using BagItem = std::shared_ptr<Item::Record::ItemBase>;

// Sort values: 1/2 quality, 3/4 level, 5/6 end time, 7/8 price; odd ascending,
// even descending; equal keys by definition id (descending for odd values,
// ascending for even ones, 0 included). Listings equal in both keep their order.
void sortListings(std::vector<Listing>& listings, int32_t sort);
// The header's toggle: the first touch of a column gives its even value.
int32_t toggledSort(int32_t current, int32_t column);
// Higher quality first, then lower sub-type, then higher world id.
void sortEquip(std::vector<BagItem>& items);

// "name(Lv<level>)".
std::string nameLine(const Item::Record::ItemCfg& cfg);
// The main stat's text of the sub-type (1 attack, 2 defence, 3 and 4 health)
// and the name of its icon; "" for other sub-types.
std::pair<std::string, const char*> mainStat(const Item::Record::ItemCfg& cfg);
void warnTip(const std::string& text);
// The pages' typed field over its frame: the frame's size and place, grey
// centred text of size 30, at most 10 characters, showing `text`.
std::shared_ptr<textinput::controls::TextInput> fieldOver(const engine::display::DisplayObject& frame,
                                                          const std::string& text);
// Gives `list` the listings of `dic` (none while it is null) in the order of
// `sort`; the number of listings.
int32_t showListings(TradeList& list, const std::shared_ptr<const std::map<int32_t, Listing>>& dic, int32_t sort);
// Makes a pop-up of the trading house a child window of the main view.
void registerPop(int32_t key);
// A stage-size solid image under every other child of the view's skin.
void dimUnder(GameBase::WindowMgr::view::BaseView& view, uint32_t color);

// The item views of the trading house: the main stat with at most one of its
// icons beside it.
template <class Base>
class TradeItemView : public Base {
public:
    using Base::Base;
    static constexpr const char* STAT = "_N_label_atk";
    static constexpr const char* ICON_ATK = "_N_atk";
    static constexpr const char* ICON_DEF = "_N_def";
    static constexpr const char* ICON_HP = "_N_hp";

protected:
    void hideStatIcons() { this->setVisible({ICON_ATK, ICON_DEF, ICON_HP}, false); }
    void showMainStat(const Item::Record::ItemCfg& cfg) {
        hideStatIcons();
        auto [value, icon] = mainStat(cfg);
        this->setText(STAT, value);
        if (icon) this->setVisible({icon}, true);
    }
};

}  // namespace Module::Trade::view
