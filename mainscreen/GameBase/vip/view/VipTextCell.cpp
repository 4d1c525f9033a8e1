/*
 * Builds one line from the privilege type's name and the value text. The constructor and setData
 * both run updateView, which creates the text field with the first record that is not null and
 * afterwards only changes its text.
 */
#include "mainscreen/GameBase/vip/view/VipTextCell.h"

#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "mainscreen/GameBase/vip/model/VIPPrivilege.h"
#include "mainscreen/GameBase/vip/model/VIPTypeDefine.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "services/common/Consts/Global.h"

namespace GameBase::vip::view {

VipTextCell::VipTextCell(const std::shared_ptr<model::VIPPrivilege>& record) { setData(record); }

void VipTextCell::setData(const std::shared_ptr<model::VIPPrivilege>& record) {
    _data = record;
    updateView();
}

// A limit of -1 gives no value, and a used count of -1 means the limit stands alone. Otherwise a
// usable privilege shows what is left: limit 5 with 2 used gives 3/5 and the times text, with 7
// used -2/5.
std::string VipTextCell::valueText(const model::VIPPrivilege& record) {
    if (record.limit == -1) return {};
    if (record.gone == -1) return std::to_string(record.limit);
    if (!record.canUse) return std::to_string(record.limit) + Config::LanguageConfig::Get(TEXT_NOT_USABLE);
    // Used beyond the limit shows below zero, as the server counts it.
    return std::to_string(int64_t(record.limit) - record.gone) + "/" + std::to_string(record.limit) +
           Config::LanguageConfig::Get(TEXT_TIMES);
}

void VipTextCell::updateView() {
    if (!_data) return;
    if (!_txt) {
        _txt = std::make_shared<engine::text::TextField>(335, 35, "", common::Consts::Global::NORMAL_FONT, 28,
                                                         _data->canUse ? USABLE_COLOR : UNUSABLE_COLOR);
        _txt->setHAlign("left");
        _txt->setX(10);
        addChild(_txt);
    }
    // The used count is written into the shared record itself, so other holders of that record see
    // it too. A type the player does not hold keeps the count it came with.
    if (auto held = model::VipManager::getInstance()->getCurPrivilegeByType(_data->type)) _data->gone = held->gone;
    _txt->setText(model::VIPTypeDefine::getTypeStr(_data->type) + valueText(*_data));
}

}  // namespace GameBase::vip::view
