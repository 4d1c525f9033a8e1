/*
 * Fills the selected hero's attribute panel from its talent record and wires the entries so that a
 * tap opens the preview. update() fetches the record and the attribute group first, because
 * updateAttInfo() and isFlick() read them from fields. dataDic links an entry sprite to its row,
 * which touchHandler() hands to Talentmanager for the preview. Drawing the rows also changes state
 * outside the panel: isFlick() writes the index to train next into TalentController.
 */
#include "features/skill/Module/skill/view/talent/item/AttrShowView.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/skill/Module/skill/control/TalentController.h"
#include "features/skill/Module/skill/manager/Talentmanager.h"
#include "features/skill/Module/skill/view/TalentTips.h"
#include "features/skill/Module/skill/vo/TalentAttr.h"
#include "features/skill/Module/skill/vo/TalentAttrGroup.h"
#include "mainscreen/GameBase/Main/view/map/ContentType.h"
#include "mainscreen/GameBase/vip/model/VipLevelVo.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "net/Socket/yinglingCmd/SCMD1544AttrInfo.h"
#include "net/Socket/yinglingCmd/SCMD1544Info.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::skill::view::talent::item {

using Config::LanguageConfig;
using engine::display::DisplayObject;
using manager::Talentmanager;

namespace {

// A missing level field counts as 0, so isFlick() ranks such a row with the untrained ones.
int32_t levelOf(const Socket::yinglingCmd::SCMD1544AttrInfo& entry) {
    return entry.b_attrLevel ? entry.b_attrLevel->value : 0;
}
int32_t indexOf(const Socket::yinglingCmd::SCMD1544AttrInfo& entry) {
    return entry.a_attrIndex ? entry.a_attrIndex->value : 0;
}

}  // namespace

AttrShowView::AttrShowView() : TalentPanel(-65) { setUiRPath(LAYOUT); }

AttrShowView::~AttrShowView() = default;

// Can run repeatedly: a sprite keeps its first tap handler, and only the row behind it in dataDic
// is replaced. Without a talent record the title and name are still refreshed and the entries are
// left alone.
void AttrShowView::update() {
    auto talents = Talentmanager::getInstance();
    auto merc = talents->currentSelectmerVo;
    if (!skin() || !merc) return;
    loadSingleAndFill("_N_bitmap_bgnew", BG);
    auto vip = GameBase::vip::model::VipManager::getInstance();
    auto ctrl = control::TalentController::getInstance();
    const int32_t lev = vip->vipLev();
    const int32_t running = ctrl->getCurrentUpgradeNum();
    const int32_t places = vip->getTalentNumById(lev);
    // While a higher VIP level exists, the title takes four values: trainings running, places now,
    // the next level and its places. Otherwise the second text takes just the first two.
    if (auto next = vip->getNextVipVo(lev))
        putText(getChildDeeply("_N_label_title_1"),
                LanguageConfig::substitute(TEXT_TITLE, {runtime::Value(running), runtime::Value(places),
                                                        runtime::Value(next->id), runtime::Value(next->talentNum)}));
    else
        putText(getChildDeeply("_N_label_title_1"),
                LanguageConfig::substitute(TEXT_TITLE_TOP, {runtime::Value(running), runtime::Value(places)}));
    scmd1544info = ctrl->getTalentInfoByMerId(merc->mercId);
    auto heroes = YingLingNew::Start::model::YLStartManager::getInstance();
    auto cfg = heroes->getMercInitCfgVo(merc->mercCfgId);
    groupVo = cfg ? talents->getGroupVOByMainId(cfg->mainId) : nullptr;
    if (auto* name = find<engine::text::TextField>("_N_label_name"); name && cfg) {
        const auto& mains = heroes->getmainRoles();
        const bool main = std::find(mains.begin(), mains.end(), cfg->mainId) != mains.end();
        name->setFontName(main ? "Verdana" : "QV_Font");
        name->setText(cfg->name);
        name->setColor(::common::Consts::Color::StarColor(cfg->star));
    }
    if (!scmd1544info) return;
    for (const auto& row : scmd1544info->b_attrList) {
        if (!row) continue;
        DisplayObject* sprite = entry(indexOf(*row));
        if (!sprite) continue;
        listenTo(*sprite, [this](DisplayObject& target) { touchHandler(target); });
        dataDic[sprite] = row;
        updateAttInfo(sprite, *row);
    }
}

// Two lookups lead to the row: the hero's group turns an index from 1 to 6 into an attribute id,
// and the id finds the row. Without a group the id is 0.
std::shared_ptr<vo::TalentAttr> AttrShowView::getAttrVoByIndex(int32_t index) {
    return Talentmanager::getInstance()->getAttrVoById(groupVo ? groupVo->attrAt(index) : 0);
}

void AttrShowView::updateAttInfo(DisplayObject* sprite, const Socket::yinglingCmd::SCMD1544AttrInfo& entry) {
    auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(sprite);
    if (!box) return;
    auto attr = getAttrVoByIndex(indexOf(entry));
    const std::string level = std::to_string(levelOf(entry));
    // The level also goes on a badge that is a direct child of the skin, named "_lv" plus the
    // sprite's name: "_skill_3" pairs with "_lv_skill_3".
    if (auto* badge = dynamic_cast<engine::display::DisplayObjectContainer*>(skin()->getChildByName("_lv" + sprite->name())))
        putText(getChildDeeply("_N_label_lv", badge), level);
    putText(getChildDeeply("_N_label_lv", box), level);
    // An index without an attribute row shows its level and no name or gem.
    putText(getChildDeeply("_N_label_skillname", box), attr ? attr->icon : "");
    if (auto* choose = getChildDeeply("_N_bitmap_choose", box)) choose->setVisible(false);
    if (isFlick(indexOf(entry))) PlaySelectEffectOn(sprite, SELECT_EFFECT);
    if (auto* gem = getChildDeeply("_N_bitmapex_gemon_1", box); gem && attr)
        loadSingleAndFill(std::static_pointer_cast<DisplayObject>(gem->shared_from_this()),
                          GEM_DIR + std::to_string(attr->attrColor) + ".png");
}

// Scans the whole list for the lowest level; the strict comparison keeps the first of equals, so
// levels 3, 2, 2, 5 at indices 1 to 4 give 2. With no row below level 100 the result stays 1. It
// runs once per drawn row, and each call stores the same index in the controller, whatever `index`
// is.
bool AttrShowView::isFlick(int32_t index) {
    int32_t next = 1;
    int32_t lowest = 100;
    if (scmd1544info)
        for (const auto& entry : scmd1544info->b_attrList)
            if (entry && levelOf(*entry) < lowest) {
                lowest = levelOf(*entry);
                next = indexOf(*entry);
            }
    control::TalentController::getInstance()->selecteIndex = next;
    return index == next;
}

// The flag and the row must be in Talentmanager before the event goes out, since the event carries
// just the window key. A sprite unknown to dataDic stores null.
void AttrShowView::touchHandler(DisplayObject& target) {
    auto talents = Talentmanager::getInstance();
    talents->isShowAttr = true;
    auto found = dataDic.find(&target);
    talents->_scmd1544AttrInfo = found == dataDic.end() ? nullptr : found->second;
    using GameBase::WindowMgr::model::PopKey;
    ::common::Events::GameDispatcher::sendNotify(
        PopKey::contentEvent(GameBase::Main::view::map::ContentType::TYPE_SKILL_PREVIEW),
        runtime::Value(PopKey::UI_SKILL_TALENT_PREVIEW));
}

// The mark is a child of the skin, as the entries are, so it takes the entry's coordinates plus
// the offset: an entry at (100, 200) puts it at (76, 175).
void AttrShowView::PlaySelectEffectOn(DisplayObject* target, const std::string& name) {
    if (!target) return;
    clearAllEffect();
    if (!_selectEffect) {
        _selectEffect = std::make_shared<::common::Display::EffectMovie>("", 1);
        _selectEffect->setFrameRate(SELECT_FRAME_RATE);
        _selectEffect->IsCenterPivot = true;
        // Lets taps reach the entry beneath the mark.
        _selectEffect->setTouchable(false);
        skin()->addChild(_selectEffect);
    }
    _selectEffect->setX(target->x() + SELECT_DX);
    _selectEffect->setY(target->y() + SELECT_DY);
    _selectEffect->ResetAndPlay(std::string(EFFECT_DIR) + name, 0, true, 1);
}

// Detaches the clip before disposing it, then drops the pointer so that the next
// PlaySelectEffectOn() builds a new one.
void AttrShowView::clearAllEffect() {
    if (!skin() || !_selectEffect) return;
    if (_selectEffect->parent() == skin().get()) {
        skin()->removeChild(_selectEffect.get());
        _selectEffect->dispose();
        _selectEffect.reset();
    }
}

void AttrShowView::dispose() {
    // Does nothing without a skin, so it has to come before the base teardown.
    clearAllEffect();
    dataDic.clear();
    TalentPanel::dispose();
}

}  // namespace Module::skill::view::talent::item
