#pragma once
// The combo catalogue's second list: the levels of the chosen combo.
#include <string>

#include "features/village/Module/village/view/ComboRowList.h"
#include "features/village/Module/village/view/VillageComboSItem.h"

namespace Module::village::view {

class VillageComboSList : public ComboRowList<VillageComboSItem> {
public:
    static constexpr int32_t ROW_WIDTH = 562, ROW_HEIGHT = 80, PAGE_SIZE = 7;
    VillageComboSList() : ComboRowList(ROW_WIDTH, ROW_HEIGHT, PAGE_SIZE) {}
    std::string className() const override { return "VillageComboSList"; }
};

}  // namespace Module::village::view
