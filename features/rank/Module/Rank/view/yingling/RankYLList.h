/*
 * Builds rows for hero records and refills them: fillCell makes a RankYLItem, and updateCell hands
 * an existing one its next record.
 */
#pragma once
// The hero ranking's rows: 597 x 118, four in view, 2 apart.
#include <memory>
#include <string>

#include "features/rank/Module/Rank/view/yingling/RankYLItem.h"
#include "net/Socket/rankCmd/SCMD1304Node.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Rank::view::yingling {

class RankYLList : public ::common::uiComponents::LMList::LMList {
public:
    RankYLList() : LMList(597, 118, 4, 0, 1, 1, 2, 0) {}
    std::string className() const override { return "RankYLList"; }
    DisplayObjectPtr fillCell(const runtime::Value& data) override {
        return std::make_shared<RankYLItem>(data.as<Socket::rankCmd::SCMD1304Node>());
    }
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override {
        // The refill goes through setInfo, so it must set or hide each badge itself; a cell that
        // is not a RankYLItem is skipped.
        if (auto* row = dynamic_cast<RankYLItem*>(cell.get())) row->setInfo(data.as<Socket::rankCmd::SCMD1304Node>());
    }
};

}  // namespace Module::Rank::view::yingling
