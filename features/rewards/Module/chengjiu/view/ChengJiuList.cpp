/*
 * Fills the achievement list with cells and passes a touched row to ChengJiuControl::claimRow.
 * Rows travel as boxed values and are unboxed at each use; a value of another type leaves the cell
 * as it is, or the touch without effect.
 */
#include "features/rewards/Module/chengjiu/view/ChengJiuList.h"

#include "display/events/Event.h"
#include "features/rewards/Module/chengjiu/control/ChengJiuControl.h"
#include "features/rewards/Module/chengjiu/model/vo/ChengJiuRowVo.h"
#include "features/rewards/Module/chengjiu/view/ChengJiuCellRender.h"

namespace Module::chengjiu::view {

using model::vo::ChengJiuRowVo;

ChengJiuList::ChengJiuList() : LMList(ITEM_WIDTH, ITEM_HEIGHT, PAGE_SIZE, 0, 1, 1, 0, 0) {
    mSelect = addEventListener(
        SELECT, engine::events::EventListener([this](engine::events::Event* e) { onSelectHandler(e->data()); }));
}

// The listener captures a bare this, so it must not outlive the list; cancelling here covers a
// list destroyed without dispose.
ChengJiuList::~ChengJiuList() { mSelect.cancel(); }

ChengJiuList::DisplayObjectPtr ChengJiuList::fillCell(const runtime::Value& row) {
    auto cell = std::make_shared<ChengJiuCellRender>();
    if (const auto* vo = row.unbox<ChengJiuRowVo>()) cell->setData(*vo);
    return cell;
}

void ChengJiuList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) {
    auto* render = dynamic_cast<ChengJiuCellRender*>(cell.get());
    const auto* vo = row.unbox<ChengJiuRowVo>();
    // Reuses the existing cell, whose setData redraws it with the new row.
    if (render && vo) render->setData(*vo);
}

void ChengJiuList::onSelectHandler(const runtime::Value& row) {
    if (const auto* vo = row.unbox<ChengJiuRowVo>()) control::ChengJiuControl::instance()->claimRow(*vo);
}

void ChengJiuList::dispose() {
    mSelect.cancel();
    LMList::dispose();
}

}  // namespace Module::chengjiu::view
