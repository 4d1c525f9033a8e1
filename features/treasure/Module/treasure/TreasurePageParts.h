#pragma once
// What the treasure strengthening and washing pages share: their hero strip,
// the treasures among a hero's worn slots, the career icon and the result
// words on a slot cell.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/item/Module/Item/Main/ItemManager.h"
#include "platform/runtime/lang/Value.h"

namespace common::uiComponents {
class Canvas;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::treasure {

using Merc = std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo>;

// The heroes of a picker purpose in the strip's order. The picker keeps its
// pick (what `chosen` reads) while that hero exists; otherwise the first hero is picked.
std::vector<Merc> stripHeroes(int32_t purpose, const std::function<int32_t()>& chosen);
// The strip's rows, one a hero.
runtime::Value stripRows(const std::vector<Merc>& heroes);
// World ids of the treasures in the worn slots 0 to 4, in slot order.
std::vector<int32_t> wornTreasureIds(const Module::Item::Main::ItemManager::BaseList& worn);
// The career icon of a career code; hidden for a code without one.
void showCareer(::common::uiComponents::Canvas* career, int32_t code);
// Raises the rising result words (green success, red failure) over `seconds`.
void flutterResult(const std::string& words, bool success, double seconds);

}  // namespace Module::treasure
