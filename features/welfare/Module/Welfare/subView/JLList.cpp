/*
 * Turns each award in the list's data provider into a JLCellRender row. fillCell builds a new row
 * and updateCell hands an existing one another award, both through setCellInfo, so new and reused
 * rows draw alike.
 */
#include "features/welfare/Module/Welfare/subView/JLList.h"

#include "features/welfare/Module/Welfare/module/WelfareAwardVo.h"
#include "features/welfare/Module/Welfare/subView/JLCellRender.h"

namespace Module::Welfare::subView {

JLList::DisplayObjectPtr JLList::fillCell(const runtime::Value& item) {
    auto row = std::make_shared<JLCellRender>();
    row->setCellInfo(item.as<module::WelfareAwardVo>());
    return row;
}

void JLList::updateCell(const DisplayObjectPtr& row, const runtime::Value& item) {
    if (auto* cell = dynamic_cast<JLCellRender*>(row.get())) cell->setCellInfo(item.as<module::WelfareAwardVo>());
}

}  // namespace Module::Welfare::subView
