#include "features/copy/Module/Copy/view/CopyInfoView.h"

#include "features/copy/Module/Copy/Entry/model/CopyVo.h"

namespace Module::Copy::view {

CopyInfoView::CopyInfoView() {
    setKey(KEY);
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
}

CopyInfoView::~CopyInfoView() = default;

}  // namespace Module::Copy::view
