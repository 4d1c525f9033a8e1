/*
 * Connects the generic list to VocationAwakeCell, making a cell for each new record and refilling
 * existing cells when the data changes.
 */
#pragma once
// The skills of the chosen awakening, three in view, one under the other.
#include <memory>
#include <string>

#include "features/herogrowth/Module/vocationAwake/view/item/VocationAwakeCell.h"
#include "net/Socket/vocationAwake/SCMD1560Info.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::vocationAwake::view::item {

class VocationAwakeList : public ::common::uiComponents::LMList::LMList {
public:
    // The third argument is the number of skills in view.
    VocationAwakeList() : LMList(575, 120, 3, 0, 1, 1, 5, 0) {}
    std::string className() const override { return "VocationAwakeList"; }

    DisplayObjectPtr fillCell(const runtime::Value& data) override {
        return std::make_shared<VocationAwakeCell>(data.as<Socket::vocationAwake::SCMD1560Info>());
    }
    // Hands the record to an existing cell, whose setInfo works out row, costs and button again. A
    // renderer of another type is left alone.
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override {
        if (auto* cell = dynamic_cast<VocationAwakeCell*>(renderer.get()))
            cell->setInfo(data.as<Socket::vocationAwake::SCMD1560Info>());
    }
};

}  // namespace Module::vocationAwake::view::item
