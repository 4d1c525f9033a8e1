#pragma once
// The sign-in page's day grid: four columns of 100 x 110 cells, 5 apart,
// sixteen cells to a page. Its entries are day numbers; a tap raises "select"
// with the day.
#include <cstdint>
#include <string>
#include <vector>

#include "mainscreen/GameBase/LoginAward/model/DWItemVo.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Welfare::subView {

class DAList : public ::common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t CELL_WIDTH = 100;
    static constexpr int32_t CELL_HEIGHT = 110;
    static constexpr int32_t COLUMNS = 4;
    static constexpr int32_t PAGE_SIZE = 16;
    static constexpr int32_t COLUMN_GAP = 5;

    DAList() : LMList(CELL_WIDTH, CELL_HEIGHT, PAGE_SIZE, 0, COLUMNS, 1, 0, COLUMN_GAP) {}
    std::string className() const override { return "DAList"; }

    // The day records the cells show.
    void setDays(std::vector<GameBase::LoginAward::model::DWItemVo> days);

    DisplayObjectPtr fillCell(const runtime::Value& day) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& day) override;

private:
    std::vector<GameBase::LoginAward::model::DWItemVo> mDays;
};

}  // namespace Module::Welfare::subView
