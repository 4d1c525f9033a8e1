/*
 * Supplies the album list with its cells: a new row gets a fresh TuJianCellRender, and an existing
 * one is given its next group through setData.
 */
#include "features/codex/Module/tujian/view/TuJianList.h"

#include "features/codex/Module/tujian/model/TuJianZuHeVo.h"
#include "features/codex/Module/tujian/view/TuJianCellRender.h"

namespace Module::tujian::view {

namespace {

// The value must hold exactly the shared pointer type that TuJian boxes; anything else yields
// null, which the cell does not draw.
TuJianCellRender::Group groupOf(const runtime::Value& data) {
    const auto* group = data.unbox<TuJianCellRender::Group>();
    return group ? *group : nullptr;
}

}  // namespace

TuJianList::DisplayObjectPtr TuJianList::fillCell(const runtime::Value& data) {
    auto cell = std::make_shared<TuJianCellRender>();
    cell->setData(groupOf(data));
    return cell;
}

void TuJianList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    if (auto* cell = dynamic_cast<TuJianCellRender*>(renderer.get())) cell->setData(groupOf(data));
}

}  // namespace Module::tujian::view
