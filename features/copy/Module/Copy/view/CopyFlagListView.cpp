#include "features/copy/Module/Copy/view/CopyFlagListView.h"

#include "features/copy/Module/Copy/Entry/model/AreaVo.h"

namespace Module::Copy::view {

CopyFlagListView::CopyFlagListView() {
    setKey(KEY);
    hasReturnBtn = true;
}

CopyFlagListView::~CopyFlagListView() = default;

void CopyFlagListView::areaVo(std::shared_ptr<::Module::Copy::Entry::model::AreaVo> value) {
    _areaVo = std::move(value);
}

}  // namespace Module::Copy::view
