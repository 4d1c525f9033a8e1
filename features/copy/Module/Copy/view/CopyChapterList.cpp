/*
 * Supplies the list's rows: fillCell() builds a row for an area, and updateCell() hands an
 * existing row another area, so a row must redraw fully from its data.
 */
#include "features/copy/Module/Copy/view/CopyChapterList.h"

#include "battle/Module/Copy/Entry/model/AreaVo.h"
#include "features/copy/Module/Copy/view/CopyChapterItem.h"

namespace Module::Copy::view {

CopyChapterList::DisplayObjectPtr CopyChapterList::fillCell(const runtime::Value& data) {
    return std::make_shared<CopyChapterItem>(data.as<::Module::Copy::Entry::model::AreaVo>());
}

void CopyChapterList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    if (auto* row = dynamic_cast<CopyChapterItem*>(renderer.get()))
        row->UpdateInfo(data.as<::Module::Copy::Entry::model::AreaVo>());
}

}  // namespace Module::Copy::view
