#pragma once
// One equipment recipe: the item made and up to three materials with their
// amounts (a material id below 1 is an empty slot).
#include <cstdint>

namespace Module::EquipCompose::vo {

class EquipComposeCfg {
public:
    int32_t id = 0;
    int32_t item_id = 0;
    int32_t stuff1 = 0;
    int32_t num1 = 0;
    int32_t stuff2 = 0;
    int32_t num2 = 0;
    int32_t stuff3 = 0;
    int32_t num3 = 0;
    // Material conditions the player meets, 0 to 3; set by the composition page.
    int32_t isEnough = 0;
};

}  // namespace Module::EquipCompose::vo
