/*
 * Turns bond rows into buttons for the list base class, building new ones and refilling those that
 * exist.
 */
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateBtnList.h"

#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateBtn.h"

namespace Module::YingLingNew::YLMate::view {

using Start::model::vo::MercComboVo;

YLMateBtnList::DisplayObjectPtr YLMateBtnList::fillCell(const runtime::Value& data) {
    auto combo = data.as<MercComboVo>();
    if (!combo) return nullptr;
    return std::make_shared<YLMateBtn>(combo);
}

// Refilling with an unchanged row still matters: setInfo() checks the shared bond again, which
// moves the highlight. Data of another type leaves the button as it is.
void YLMateBtnList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    auto button = std::dynamic_pointer_cast<YLMateBtn>(renderer);
    auto combo = data.as<MercComboVo>();
    if (button && combo) button->setInfo(combo);
}

}  // namespace Module::YingLingNew::YLMate::view
