#pragma once
// The combo catalogue's first list: one row per combo.
#include <string>

#include "features/village/Module/village/view/ComboRowList.h"
#include "features/village/Module/village/view/VillageComboBItem.h"

namespace Module::village::view {

class VillageComboBList : public ComboRowList<VillageComboBItem> {
public:
    static constexpr int32_t ROW_WIDTH = 568, ROW_HEIGHT = 105, PAGE_SIZE = 6;
    VillageComboBList() : ComboRowList(ROW_WIDTH, ROW_HEIGHT, PAGE_SIZE) {}
    std::string className() const override { return "VillageComboBList"; }
};

}  // namespace Module::village::view
