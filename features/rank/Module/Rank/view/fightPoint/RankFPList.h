/*
 * Supplies the list with its rows: fillCell builds a row for a record, and updateCell puts another
 * record into an existing row.
 */
#pragma once
// The fight-point ranking's rows: 597 x 118, four in view, 2 apart.
#include <memory>
#include <string>

#include "features/rank/Module/Rank/view/fightPoint/RankFPItem.h"
#include "net/Socket/rankCmd/SCMD1305Node.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Rank::view::fightPoint {

class RankFPList : public ::common::uiComponents::LMList::LMList {
public:
    RankFPList() : LMList(597, 118, 4, 0, 1, 1, 2, 0) {}
    std::string className() const override { return "RankFPList"; }
    DisplayObjectPtr fillCell(const runtime::Value& data) override {
        return std::make_shared<RankFPItem>(data.as<Socket::rankCmd::SCMD1305Node>());
    }
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override {
        // Reusing the row keeps its labels and tap handler, with only the record changing; a cell
        // of another type is left as it is.
        if (auto* row = dynamic_cast<RankFPItem*>(cell.get())) row->setInfo(data.as<Socket::rankCmd::SCMD1305Node>());
    }
};

}  // namespace Module::Rank::view::fightPoint
