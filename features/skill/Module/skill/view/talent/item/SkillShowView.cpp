/*
 * Shows the selected hero's talent skills and answers a tap in one of two ways. update() pairs
 * each record row with a skill id from the hero's configuration and keeps the result in dataDic
 * under its sprite. touchHandler() publishes the tapped skill to Talentmanager, then either opens
 * the preview at once, while isAttrShow() holds, or marks the entry and describes its next level.
 * In the second case isSkillItemSelect lets toshowHandler() open the preview afterwards.
 */
#include "features/skill/Module/skill/view/talent/item/SkillShowView.h"

#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "core/Config/LanguageConfig.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercSkillCfgVo.h"
#include "features/skill/Module/skill/control/TalentController.h"
#include "features/skill/Module/skill/manager/Talentmanager.h"
#include "features/skill/Module/skill/view/TalentTips.h"
#include "features/skill/Module/skill/view/talent/TalentShow.h"
#include "features/skill/Module/skill/vo/TalentSkill.h"
#include "mainscreen/GameBase/Main/view/map/ContentType.h"
#include "net/Socket/yinglingCmd/SCMD1544Info.h"
#include "net/Socket/yinglingCmd/SCMD1544SkillInfo.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::skill::view::talent::item {

using Config::LanguageConfig;
using engine::display::DisplayObject;
using manager::Talentmanager;

namespace {

// Clears the flag that AttrShowView sets, because both panels open the preview with the same event
// and the flag tells a skill from an attribute.
void openPreview() {
    Talentmanager::getInstance()->isShowAttr = false;
    using GameBase::WindowMgr::model::PopKey;
    ::common::Events::GameDispatcher::sendNotify(
        PopKey::contentEvent(GameBase::Main::view::map::ContentType::TYPE_SKILL_PREVIEW),
        runtime::Value(PopKey::UI_SKILL_TALENT_PREVIEW));
}

}  // namespace

SkillShowView::SkillShowView() : TalentPanel(-55) { setUiRPath(LAYOUT); }

void SkillShowView::onInitView() {
    update();
    if (auto* button = getChildDeeply("_N_btn_sjview")) mPreview = engine::events::onTap(*button, [this] { toshowHandler(); });
}

void SkillShowView::update() {
    auto merc = Talentmanager::getInstance()->currentSelectmerVo;
    if (!skin() || !merc) return;
    // A refresh also drops the player's choice, as the rows that follow may belong to another
    // hero.
    clearSelected();
    auto record = control::TalentController::getInstance()->getTalentInfoByMerId(merc->mercId);
    skillArr.clear();
    if (auto row = YingLingNew::Start::model::YLStartManager::getInstance()->getSkillVoByMercId(merc->mercCfgId))
        for (const auto& slot : row->skill)
            skillArr.push_back(runtime::toInt32(runtime::stringToNumber(slot.skillId)));
    if (!record) return;
    putText(getChildDeeply("_N_label_tfnum_2"),
            std::to_string(record->f_talenPoint ? record->f_talenPoint->value : 0));
    for (size_t k = 0; k < record->c_skillList.size(); ++k) {
        const auto& row = record->c_skillList[k];
        if (!row) continue;
        // The first configured slot is skipped: row k takes slot k + 1, so row 0 gets skillArr[1].
        // A null row still counts in k, which keeps the later rows aligned. A missing slot gives
        // id 0.
        const int32_t skillId = k + 1 < skillArr.size() ? skillArr[k + 1] : 0;
        const int32_t index = row->a_skillIndex ? row->a_skillIndex->value : 0;
        // Record indices start at 7 and sprites at 1, so 7, 8 and 9 land on "_skill_1", "_skill_2"
        // and "_skill_3".
        DisplayObject* sprite = entry(index - (FIRST_SKILL_INDEX - 1));
        if (!sprite) continue;
        listenTo(*sprite, [this](DisplayObject& target) { touchHandler(target); });
        dataDic[sprite] = Entry{skillId, index, row->b_skillLevel ? row->b_skillLevel->value : 0};
        updateAttInfo(sprite, *row, skillId);
    }
}

void SkillShowView::updateAttInfo(DisplayObject* sprite, const Socket::yinglingCmd::SCMD1544SkillInfo& entry,
                                  int32_t skillId) {
    auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(sprite);
    if (!box) return;
    putText(getChildDeeply("_N_label_lv", box), std::to_string(entry.b_skillLevel ? entry.b_skillLevel->value : 0));
    auto main = GameBase::SkillMgr::Model::SkillMgr::GetInstance()->getSkillMainVo(skillId);
    if (!main) return;
    putText(getChildDeeply("_N_label_skillname", box), main->skillName);
    if (auto* icon = getChildDeeply("_N_bitmap_skillicon", box))
        loadSingleAndFill(std::static_pointer_cast<DisplayObject>(icon->shared_from_this()),
                          "Assets/SkillIcon/" + std::to_string(main->icon) + ".png");
}

// Resets the marks, the labels and the shared flag together, so that toshowHandler() cannot open a
// preview for an entry that is no longer marked.
void SkillShowView::clearSelected() {
    for (int32_t i = 1; i <= 3; ++i)
        if (auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(entry(i)))
            if (auto* choose = getChildDeeply("_N_bitmap_choose", box)) choose->setVisible(false);
    putText(getChildDeeply("_N_label_skillname"), LanguageConfig::Get(TEXT_NONE));
    putText(getChildDeeply("_N_label_skillinfo"), "");
    Talentmanager::getInstance()->isSkillItemSelect = false;
}

void SkillShowView::touchHandler(DisplayObject& target) {
    auto talents = Talentmanager::getInstance();
    auto found = dataDic.find(&target);
    const Entry picked = found == dataDic.end() ? Entry{} : found->second;
    // Stored before the branch because both routes to the preview start from it: the direct one
    // here and the button's later.
    talents->skillObj = runtime::Value::object(
        {{"skillId", picked.skillId}, {"skillIndex", picked.skillIndex}, {"lv", picked.lv}});
    if (talents->isAttrShow()) return openPreview();
    clearSelected();
    if (auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(&target))
        if (auto* choose = getChildDeeply("_N_bitmap_choose", box)) choose->setVisible(true);
    // Must follow clearSelected(), which sets it to false.
    talents->isSkillItemSelect = true;
    // The text describes the level to be gained next: 0 shows 1, 4 shows 5, and 5 stays at 5.
    const int32_t level = picked.lv == TOP_LEVEL ? TOP_LEVEL : picked.lv + 1;
    auto row = talents->getTalentSkillVobySkillIdAndLv(picked.skillId, level);
    control::TalentController::getInstance()->skillIndex = picked.skillIndex;
    // Without a table row the entry stays chosen and the labels keep what clearSelected() gave
    // them.
    if (!row) return;
    auto main = GameBase::SkillMgr::Model::SkillMgr::GetInstance()->getSkillMainVo(picked.skillId);
    // A talent cool-down above 0 replaces the skill's own. For a skill now at level 2, whose level
    // 3 row has skillCD 0 and whose main cd is 4, the line shows CD:4 and LV.3/5.
    const int32_t cd = coolDownOf(row->skillCD, main ? main->cd : 0);
    putText(getChildDeeply("_N_label_skillname"), (main ? main->skillName : std::string()) + "(CD:" +
                                                      std::to_string(cd) + LanguageConfig::Get(TEXT_TURNS) + ")" +
                                                      " LV." + std::to_string(row->level) + "/5");
    putText(getChildDeeply("_N_label_skillinfo"), row->desc);
}

void SkillShowView::toshowHandler() {
    if (Talentmanager::getInstance()->isSkillItemSelect) return openPreview();
    notice(TEXT_NONE);
}

}  // namespace Module::skill::view::talent::item
