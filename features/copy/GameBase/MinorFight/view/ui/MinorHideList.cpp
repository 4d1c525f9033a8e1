#include "features/copy/GameBase/MinorFight/view/ui/MinorHideList.h"

#include <utility>

#include "battle/Module/Copy/Hide/model/HideVo.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorHideItem.h"

namespace GameBase::MinorFight::view::ui {

MinorHideList::MinorHideList(engine::display::DisplayObject* container, CopyLookup copyVo)
    : SimpleList(container), mCopyVo(std::move(copyVo)) {}

void MinorHideList::initGirdArgs() {
    _col = 2;
    _row = 3;
    _colSide = 410;
    _rowSide = 140;
    _colGap = 22;
    _rowGap = 11;
    SimpleList::initGirdArgs();
}

MinorHideList::DisplayObjectPtr MinorHideList::fillCell(const runtime::Value& item) {
    auto vo = item.as<Module::Copy::Hide::model::HideVo>();
    if (!vo) return nullptr;
    return std::make_shared<MinorHideItem>(vo, mCopyVo ? mCopyVo(vo->copyId) : nullptr);
}

}  // namespace GameBase::MinorFight::view::ui
