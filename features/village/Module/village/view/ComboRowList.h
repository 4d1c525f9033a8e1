#pragma once
// The combo catalogue's two lists share their form: rows of one cell class,
// each made on a boxed combo level and refilled with setInfo.
#include <memory>

#include "features/village/Module/village/vo/VillageBuildComboVo.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::village::view {

template <class Item>
class ComboRowList : public ::common::uiComponents::LMList::LMList {
public:
    using Combo = std::shared_ptr<vo::VillageBuildComboVo>;
    static constexpr int32_t GAP = 2;

    ComboRowList(int32_t width, int32_t height, int32_t pageSize)
        : LMList(width, height, pageSize, 0, 1, 1, GAP, GAP) {}

    static Combo comboOf(const runtime::Value& data) {
        const auto* boxed = data.unbox<Combo>();
        return boxed ? *boxed : nullptr;
    }
    DisplayObjectPtr fillCell(const runtime::Value& data) override { return std::make_shared<Item>(comboOf(data)); }
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override {
        if (auto* row = dynamic_cast<Item*>(renderer.get())) row->setInfo(comboOf(data));
    }
};

}  // namespace Module::village::view
