/*
 * Draws one skill with its costs and handles its two taps. setInfo turns the server's record into
 * the config row to show, _vo, and everything else works from that row: the preview hands it on,
 * and learning sends its ids after the player confirms. The hero is not part of the cell's data;
 * it is read from the hero picker when the request is sent.
 */
#include "features/herogrowth/Module/vocationAwake/view/item/VocationAwakeCell.h"

#include "core/Config/LanguageConfig.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/herogrowth/Module/vocationAwake/controller/VocationAwakeCtr.h"
#include "features/herogrowth/Module/vocationAwake/model/VocationAwakeMgr.h"
#include "features/herogrowth/Module/vocationAwake/model/vo/VocationAwakeVo.h"
#include "features/herogrowth/Module/vocationAwake/view/item/SkillRows.h"
#include "net/Socket/vocationAwake/SCMD1560Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/ButtonEx.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::vocationAwake::view::item {

using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using Config::LanguageConfig;
using model::VocationAwakeMgr;

VocationAwakeCell::VocationAwakeCell(Skill info) : _skill(std::move(info)) { setUiRPath(LAYOUT); }

VocationAwakeCell::~VocationAwakeCell() = default;

void VocationAwakeCell::onInitView() {
    _name = find<engine::text::TextField>("_lbl_skill_name");
    _info = find<engine::text::TextField>("_lbl_skill_info");
    _gold = find<engine::text::TextField>("_lbl_gold_value");
    _item = find<engine::text::TextField>("_lbl_item_value");
    _hide = find<engine::display::DisplayObject>("_N_canvas_hide");
    _btn = find<engine::display::DisplayObject>("_btn_skill_learn");
    // Alpha 0 keeps the area unseen yet still touchable, so a tap on it opens the preview.
    if (_hide) {
        _hide->setAlpha(0);
        _hide->setTouchable(true);
        mTouches += engine::events::onTap(*_hide, [this] { showPreview(); });
    }
    if (_btn) mTouches += engine::events::onTap(*_btn, [this] { toUpdate(); });
    setInfo(_skill);
}

// The layout's button may be either of two types, so both are tried. A missing button gives an
// empty text.
std::string VocationAwakeCell::buttonText() const {
    if (auto* button = dynamic_cast<::common::uiComponents::Scale9Button*>(_btn)) return button->text();
    if (auto* plain = dynamic_cast<::common::uiComponents::ButtonEx*>(_btn)) return plain->text();
    return "";
}

// Picks the row by learned level and fills the cell. With 5 levels, level 0 shows row 1, level 2
// shows row 3, and level 5 shows row 5 with the button hidden. _vo is set before the skin check,
// so shown() works before the layout is built.
void VocationAwakeCell::setInfo(Skill info) {
    _skill = std::move(info);
    if (!_skill) return;
    const int32_t skillId = byteOf(_skill->b_skillId);
    const int32_t lv = byteOf(_skill->c_level);
    auto& model = *VocationAwakeMgr::getInstance();
    const int32_t max = model.getMaxLvById(skillId);
    _vo = model.getArrByIdAndLevel(skillId, shownLevel(lv, max));
    if (!skin() || !_vo) return;
    if (_btn) {
        _btn->setVisible(lv < max);
        // Nothing learned yet offers learning, any level from 1 up offers the upgrade.
        const std::string caption = LanguageConfig::Get(lv < 1 ? TEXT_LEARN : TEXT_UPGRADE);
        if (auto* button = dynamic_cast<::common::uiComponents::Scale9Button*>(_btn)) button->setText(caption);
        else if (auto* plain = dynamic_cast<::common::uiComponents::ButtonEx*>(_btn)) plain->setText(caption);
    }
    // The level in the name is the row's, not the learned one: a skill learned to 2 of 5 reads
    // "(LV.3)", matching the description and costs beside it.
    if (_name) _name->setText(_vo->skillName + "(LV." + std::to_string(_vo->level) + ")");
    if (_info) _info->setText(_vo->desc);
    if (_gold) _gold->setText("X" + std::to_string(_vo->propINum));
    if (_item) _item->setText("X" + std::to_string(_vo->propIINum));
}

// The button is visible only below the top level, so checking it here also stops a request at the
// top. The request itself waits for the answer in sure.
void VocationAwakeCell::toUpdate() {
    if (!_vo || !_btn || !_btn->visible()) return;
    Alert::show(LanguageConfig::Get(TEXT_SURE), Alert::OK | Alert::CANCEL,
                Alert::CloseHandler(mAlerts.bind([this](CloseEvent* e) { sure(e); })), true, ALERT_WIDTH, ALERT_HEIGHT);
}

// Goes on only for OK; a cancel, a missing answer or an empty pick sends nothing.
void VocationAwakeCell::sure(CloseEvent* answer) {
    if (!answer || answer->detail != Alert::OK || !_vo) return;
    const auto picks = YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->getSelections(PICK);
    if (picks.empty()) return;
    controller::VocationAwakeCtr::getInstance()->toUpdate(static_cast<int32_t>(picks.front()), _vo->awakeId, _vo->id);
}

void VocationAwakeCell::showPreview() {
    if (!_vo) return;
    // The row is stored first because the notification carries just the window number, not the
    // skill.
    VocationAwakeMgr::getInstance()->setSelectVo(_vo);
    ::common::Events::GameDispatcher::sendNotify(GameBase::WindowMgr::model::PopKey::contentEvent(PREVIEW_CONTENT),
                                                 runtime::Value(PREVIEW_PAGE));
}

void VocationAwakeCell::dispose() {
    mAlerts.clear();
    mTouches.clear();
    ModuleBaseView::dispose();
}

}  // namespace Module::vocationAwake::view::item
