#include "features/hero/Module/YingLingNew/YLMate/view/YLMateBtnList.h"

#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"

namespace Module::YingLingNew::YLMate::view {

using Start::model::vo::MercComboVo;

YLMateBtnList::DisplayObjectPtr YLMateBtnList::fillCell(const runtime::Value& data) {
    auto combo = data.as<MercComboVo>();
    if (!combo || !cells.make) return nullptr;
    return cells.make(combo);
}

void YLMateBtnList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    auto combo = data.as<MercComboVo>();
    if (renderer && combo && cells.update) cells.update(renderer, combo);
}

}  // namespace Module::YingLingNew::YLMate::view
