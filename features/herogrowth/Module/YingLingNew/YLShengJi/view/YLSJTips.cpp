/*
 * Builds a result pop-up from its layout and fills it from the level-up details held by
 * YLStartManager. Building is started by onInitView; filling is done by showTip, which runs at the
 * end of the build, when the hero card reports COMPLETE and at each showing, and reads the details
 * afresh every time. A showing asked for too early is only remembered in mWanted and carried out
 * when the build ends. The layout pieces are plain pointers into the skin and may be null, so the
 * code tests them before use.
 */
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLSJTips.h"

#include <algorithm>

#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercSkillCfgVo.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1519.h"
#include "platform/runtime/lang/Convert.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::YingLingNew::YLShengJi::view {

using Config::LanguageConfig;
using GameBase::LayerMgr::LayerMgr;
using Start::model::YLStartManager;

namespace {

// Skill ids and opening levels are held as text in the configuration; showTip needs them as whole
// numbers, since compared as text "9" would come after "10".
int32_t number(const std::string& text) { return runtime::toInt32(runtime::stringToNumber(text)); }

void showText(engine::text::TextField* field, const std::string& text) {
    if (field) field->setText(text);
}

// Gain with its sign: 130 after and 100 before give "+30", no change gives "+0".
std::string gain(int32_t after, int32_t before) { return "+" + std::to_string(after - before); }

}  // namespace

YLSJTips::YLSJTips() : PopContainer(0, 960, 640) {
    setUiRPath(LAYOUT);
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PARENT_KEY, key());
}

YLSJTips::~YLSJTips() = default;

void YLSJTips::onInitView() { initEventListener(); }

void YLSJTips::initEventListener() {
    if (!_skin) return;
    _mercView = std::make_shared<Module::YingLingNew::common::YLMercView>(_skin.get(), "");
    _mercView->setX(CARD_X);
    _mercView->setY(CARD_Y);
    // Index 1 puts the card just above the tab's first child and below the others; in an empty tab
    // the index drops to 0, as 1 would lie past the end.
    if (auto* tab = find<engine::display::Sprite>("_tab"))
        tab->addChildAt(_mercView, std::min(1, tab->numChildren()));
    else
        _skin->addChild(_mercView);
    _mercView->setInfo(nullptr);
    _mercView->hideLv();
    // The card builds after the pop-up: its figures are filled again then.
    mSubs += _mercView->addEventListener(engine::events::Event::COMPLETE,
                                         engine::events::EventListener([this] { showTip(); }));
    _oldLv = find<engine::text::TextField>("_lv1");
    _newLv = find<engine::text::TextField>("_lv2");
    _backBtn = find<::common::uiComponents::Scale9Button>("_btn");
    if (_backBtn) _backBtn->setText(LanguageConfig::Get(TEXT_BACK));
    // Slots count from 1 in the layout and from 0 in the array: _skill1 goes to _skillArr[0]. A
    // slot the layout lacks is stored as null, and showTip passes over it.
    for (int32_t i = 1; i <= SKILL_SLOTS; ++i) {
        auto* slot = find<engine::display::Sprite>("_skill" + std::to_string(i));
        _skillArr[i - 1] = slot;
        if (slot) showText(find<engine::text::TextField>("_new_txt", slot), LanguageConfig::Get(TEXT_NEW));
    }
    drawBg();
    if (_backBtn) mSubs += engine::events::onTap(*_backBtn, [this] { _btnTouchHandler(); });
    showTip();
    // A showing asked for while the layout loaded happens now.
    if (auto& layer = LayerMgr::TipsLayer; layer && mWanted) layer->addChild(_skin);
}

// Makes the mask once and puts it at index 0, under everything else in the skin. Without a stage
// it takes the fixed interface size.
void YLSJTips::drawBg() {
    if (_img) return;
    auto* stage = StageManager::StageProxy::GStage();
    const auto width = static_cast<int32_t>(stage ? stage->stageWidth() : StageManager::StageProxy::UI_WIDTH);
    const auto height = static_cast<int32_t>(stage ? stage->stageHeight() : StageManager::StageProxy::UI_HEIGHT);
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(width, height, MASK_COLOR);
    if (_img) _skin->addChildAt(_img, 0);
}

// Shown means that the skin hangs on the tips layer itself; a wish waiting in mWanted does not
// count yet.
bool YLSJTips::isPop() const {
    return _skin && LayerMgr::TipsLayer && _skin->parent() == LayerMgr::TipsLayer.get();
}

// The wish is stored before the skin is tested, so that initEventListener can carry out an early
// showing, and an early hiding cancels it.
void YLSJTips::setIsPop(bool value) {
    mWanted = value;
    if (!_skin) return;
    auto& layer = LayerMgr::TipsLayer;
    if (value) {
        if (layer) layer->addChild(_skin);
        // Filled again at each showing, because the skin is kept after the back button and still
        // holds the figures of the last level-up.
        showTip();
    } else if (layer && _skin->parent() == layer.get()) {
        layer->removeChild(_skin.get());
    }
}

void YLSJTips::_btnTouchHandler() { setIsPop(false); }

// Can be run any number of times. Without details it returns early and leaves the fields as they
// are.
void YLSJTips::showTip() {
    if (!_skin) return;
    auto& store = *YLStartManager::getInstance();
    auto details = store.cmd1591;
    if (!details) return;
    const int32_t newLv = details->d_new_lv->value;
    auto cfg = store.getMercInitCfgVo(details->b_new_cfg->value);
    showText(_oldLv, std::to_string(details->c_old_lv->value));
    showText(_newLv, std::to_string(newLv));
    // The card gets a stats record made here with just the three old values; the gains go in its
    // separate add fields, so it reads as old value plus gain.
    auto before = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
    before->h_att = details->e_old_att;
    before->i_def = details->g_old_def;
    before->e_maxHp = details->i_old_hp;
    if (_mercView) {
        _mercView->setCfgInfo(cfg);
        _mercView->setExInfo(before);
        showText(_mercView->atkAddText(), gain(details->f_new_att, details->e_old_att));
        showText(_mercView->defAddText(), gain(details->h_new_def, details->g_old_def));
        showText(_mercView->hpAddText(), gain(details->j_new_hp, details->i_old_hp));
    }
    auto skills = cfg ? store.getSkillVoByMercId(cfg->id) : nullptr;
    for (int32_t slot = 1; slot <= SKILL_SLOTS; ++slot) {
        auto* sprite = _skillArr[slot - 1];
        if (!sprite) continue;
        auto* pic = find<engine::display::DisplayObject>("_pic", sprite);
        auto* newTxt = find<engine::display::DisplayObject>("_new_txt", sprite);
        auto* newTab = find<engine::display::DisplayObject>("_new_tab", sprite);
        // Hidden first, so that a picture or mark from an earlier hero does not stay when this one
        // has no open skill in the slot.
        for (auto* part : {pic, newTxt, newTab})
            if (part) part->setVisible(false);
        if (!skills) continue;
        const auto& entry = skills->skill[slot - 1];
        const int32_t skillId = number(entry.skillId);
        // An id below 1 means that the slot has no skill. A skill with opening level 20 shows from
        // newLv 20 on and stays hidden at 19.
        if (skillId < 1 || newLv < number(entry.openLv)) continue;
        if (pic) {
            pic->setVisible(true);
            if (auto row = GameBase::SkillMgr::Model::SkillMgr::GetInstance()->getSkillMainVo(skillId))
                loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(pic->shared_from_this()),
                                  SKILL_ICON_DIR + std::to_string(row->icon) + ".png");
        }
        const auto& fresh = details->k_skills;
        if (std::find(fresh.begin(), fresh.end(), skillId) != fresh.end())
            for (auto* part : {newTxt, newTab})
                if (part) part->setVisible(true);
    }
}

// The listeners capture a bare this, so they are dropped before the skin is taken off and the base
// class cleans up.
void YLSJTips::dispose() {
    mSubs.clear();
    if (_skin) _skin->removeFromParent();
    PopContainer::dispose();
}

}  // namespace Module::YingLingNew::YLShengJi::view
