#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLTuPoView.h"

namespace Module::YingLingNew::YLShengJi::view {

YLTuPoView::YLTuPoView() {
    setKey(KEY);
    hasReturnBtn = true;
    isShowContentBg = true;
}

}  // namespace Module::YingLingNew::YLShengJi::view
