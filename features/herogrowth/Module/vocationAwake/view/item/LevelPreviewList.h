/*
 * Connects the generic list to LevelPreViewCell: one method makes a cell for a row, the other
 * gives an existing cell a new row.
 */
#pragma once
// Every level of one awakening skill, five in view.
#include <memory>
#include <string>

#include "features/herogrowth/Module/vocationAwake/model/vo/VocationAwakeVo.h"
#include "features/herogrowth/Module/vocationAwake/view/item/LevelPreViewCell.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::vocationAwake::view::item {

class LevelPreviewList : public ::common::uiComponents::LMList::LMList {
public:
    // The third argument is the number of levels in view.
    LevelPreviewList() : LMList(600, 70, 5, 0, 1, 1, 0, 5) {}
    std::string className() const override { return "LevelPreviewList"; }

    DisplayObjectPtr fillCell(const runtime::Value& data) override {
        return std::make_shared<LevelPreViewCell>(data.as<model::vo::VocationAwakeVo>());
    }
    // Reuses the cell instead of making a new one, so setInfo has to overwrite what the previous
    // row showed. A renderer of another type is left alone.
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override {
        if (auto* cell = dynamic_cast<LevelPreViewCell*>(renderer.get()))
            cell->setInfo(data.as<model::vo::VocationAwakeVo>());
    }
};

}  // namespace Module::vocationAwake::view::item
