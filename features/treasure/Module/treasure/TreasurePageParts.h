#pragma once
// What the treasure strengthening and washing pages share: the treasures among
// a hero's worn slots, the career icon and the result words on a slot cell.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/item/Module/Item/Main/ItemManager.h"

namespace common::uiComponents {
class Canvas;
}

namespace Module::treasure {

// World ids of the treasures in the worn slots 0 to 4, in slot order.
std::vector<int32_t> wornTreasureIds(const Module::Item::Main::ItemManager::BaseList& worn);
// The career icon of a career code; hidden for a code without one.
void showCareer(::common::uiComponents::Canvas* career, int32_t code);
// Raises the rising result words (green success, red failure) over `seconds`.
void flutterResult(const std::string& words, bool success, double seconds);

}  // namespace Module::treasure
