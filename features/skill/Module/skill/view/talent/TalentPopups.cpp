/*
 * Builds and runs three panels from layout files: each finds its named children, fills them from
 * the item config or image files, and collects its tap handlers in mSubs until dispose. The tip
 * and the speed-up panel appear by putting their skin on the shared TipsLayer, and whether they
 * are shown is read back from the skin's parent, not from a flag. The material panel never touches
 * that layer and only switches its own visibility. Both "go" buttons put their panel away before
 * they act.
 */
#include "features/skill/Module/skill/view/talent/TalentPopups.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/skill/Module/skill/control/TalentController.h"
#include "features/skill/Module/skill/manager/Talentmanager.h"
#include "features/skill/Module/skill/view/TalentTips.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::skill::view::talent {

using Config::LanguageConfig;
using engine::display::DisplayObject;
using GameBase::LayerMgr::LayerMgr;

namespace {

// Takes the stage's size at the moment of the call, or the fixed UI size while there is no stage.
// Callers keep the image, so a backdrop does not follow a later resize.
std::shared_ptr<engine::display::Image> stageBackdrop(uint32_t color) {
    auto* stage = StageManager::StageProxy::GStage();
    const auto width = static_cast<int32_t>(stage ? stage->stageWidth() : StageManager::StageProxy::UI_WIDTH);
    const auto height = static_cast<int32_t>(stage ? stage->stageHeight() : StageManager::StageProxy::UI_HEIGHT);
    return GameBase::AssetsMgr::ColorImageMgr::getColorImage(width, height, color);
}

}  // namespace

// ---- talent tip ----

TalentTipView::TalentTipView(int32_t, int32_t, int32_t) : PopContainer(1, 640, 960) {
    setKey(GameBase::WindowMgr::model::PopKey::TALENT_TIP);
    setUiRPath(LAYOUT);
}

TalentTipView::~TalentTipView() = default;

// Building the layout also opens the tip: setIsPop comes last because it needs _skin, and by then
// the backdrop and gems are in place. Each "texture_refill" event loads the gem images again.
void TalentTipView::onInitView() {
    drawBg();
    loadShowBitmap();
    if (auto* close = getChildDeeply("close_btn")) mSubs += engine::events::onTap(*close, [this] { closeHandler(); });
    mSubs += addEventListener("texture_refill", engine::events::EventListener([this] { loadShowBitmap(); }));
    setIsPop(true);
}

void TalentTipView::drawBg() {
    // One backdrop per view. Index 0 keeps it behind the rest of the skin, and as the skin's child
    // it enters and leaves the layer together with it.
    if (_img || !_skin) return;
    _img = stageBackdrop(BACKDROP);
    if (_img) _skin->addChildAt(_img, 0);
}

void TalentTipView::loadShowBitmap() {
    if (!_skin) return;
    // The number in the child's name is also the file name: _N_bitmapex_gemon_3 gets 3.png from
    // GEM_DIR. A gem the layout lacks is skipped.
    for (int32_t i = 1; i <= 6; ++i)
        if (auto* gem = _skin->getChildByName("_N_bitmapex_gemon_" + std::to_string(i)))
            loadSingleAndFill(std::static_pointer_cast<DisplayObject>(gem->shared_from_this()),
                              GEM_DIR + std::to_string(i) + ".png");
}

bool TalentTipView::isPop() const {
    return _skin && LayerMgr::TipsLayer && _skin->parent() == LayerMgr::TipsLayer.get();
}

// Removal checks the parent first, so closing a tip that is already off the layer does nothing.
void TalentTipView::setIsPop(bool value) {
    auto& layer = LayerMgr::TipsLayer;
    if (!_skin || !layer) return;
    if (value)
        layer->addChild(_skin);
    else if (_skin->parent() == layer.get())
        layer->removeChild(_skin.get());
}

// The skin has to leave the layer while _skin can still be reached, so this runs ahead of the base
// class's dispose.
void TalentTipView::dispose() {
    setIsPop(false);
    mSubs.clear();
    PopContainer::dispose();
}

// ---- talent material ----

TalentPropShowView::TalentPropShowView() { setUiRPath(LAYOUT); }

void TalentPropShowView::onInitView() {
    if (auto* close = getChildDeeply("_N_btn_traceclose"))
        mSubs += engine::events::onTap(*close, [this] { closeHandler(); });
    if (auto* go = getChildDeeply("_N_btn_tracego")) mSubs += engine::events::onTap(*go, [this] { toGoHandler(); });
    updateItemInfo();
}

// Without the item's config or a built skin nothing is written, and the panel keeps what it showed
// before.
void TalentPropShowView::updateItemInfo() {
    auto item = Module::Item::Main::ItemManager::getInstance()->get_cfg(ITEM);
    if (!item || !skin()) return;
    putText(getChildDeeply("_N_label_tracename"), item->name);
    putText(getChildDeeply("_L_label_tracetext"), item->describe);
    if (auto* icon = getChildDeeply("_L_bitmapex_goodicon"))
        loadSingleAndFill(std::static_pointer_cast<DisplayObject>(icon->shared_from_this()), item->IconPath());
    if (auto* frame = c("_L_canvas_mcbg_1")) frame->setStyle(::common::Consts::Color::StarHeadTab(item->quality));
}

// Hides the panel, then sends the content event built from GO_TYPE (40) with GO_KEY (113) as its
// payload.
void TalentPropShowView::toGoHandler() {
    setVisible(false);
    ::common::Events::GameDispatcher::sendNotify(GameBase::WindowMgr::model::PopKey::contentEvent(GO_TYPE),
                                                 runtime::Value(GO_KEY));
}

// The tap handlers capture a bare this, so they are dropped before the base class tears the view
// down.
void TalentPropShowView::dispose() {
    mSubs.clear();
    ModuleBaseView::dispose();
}

// ---- speed-up ----

TalentShowSpeedUpView::TalentShowSpeedUpView() { setUiRPath(LAYOUT); }

// dispose() leaves the tips layer alone, so close() must take the skin and the mask off it first.
void TalentShowSpeedUpView::endSingleton() {
    close();
    dispose();
}

void TalentShowSpeedUpView::onInitView() {
    if (auto* close = getChildDeeply("_N_btn_traceclose"))
        mSubs += engine::events::onTap(*close, [this] { closeHandler(); });
    if (auto* go = getChildDeeply("_N_btn_tracego")) mSubs += engine::events::onTap(*go, [this] { toGoHandler(); });
    showInfo();
}

// Fills the panel and puts it on the tips layer in one go. The held count is read afresh on each
// call, so calling this again also refreshes the number.
void TalentShowSpeedUpView::showInfo() {
    auto items = Module::Item::Main::ItemManager::getInstance();
    auto item = items->get_cfg(ITEM);
    if (!item || !skin()) return;
    const int32_t held = items->get_num_by_cfg_id(ITEM);
    putText(getChildDeeply("_N_label_tracename"), item->name);
    putText(getChildDeeply("_L_label_tracetext"), LanguageConfig::substitute(TEXT_INFO, {runtime::Value(item->eat_exp)}));
    putText(skin()->getChildByName("_N_label_num"), std::to_string(held));
    // The icon and its frame are looked up inside goodmc_trace, not in the whole layout.
    auto* holder = dynamic_cast<engine::display::DisplayObjectContainer*>(getChildDeeply("goodmc_trace"));
    if (auto* icon = getChildDeeply("_L_bitmapex_goodicon", holder))
        loadSingleAndFill(std::static_pointer_cast<DisplayObject>(icon->shared_from_this()), item->IconPath());
    if (auto* frame = c("_L_canvas_mcbg_1", holder)) frame->setStyle(::common::Consts::Color::StarHeadTab(item->quality));
    // Created on first use and then kept: close() only detaches it. It is added before the skin so
    // that the panel draws above it.
    if (!_mask) _mask = stageBackdrop(BACKDROP);
    if (auto& layer = LayerMgr::TipsLayer) {
        if (_mask) layer->addChild(_mask);
        layer->addChild(skin());
    }
}

bool TalentShowSpeedUpView::isShown() const {
    return skin() && LayerMgr::TipsLayer && skin()->parent() == LayerMgr::TipsLayer.get();
}

// Skin and mask are each checked against the layer, so a second call, or one before the panel was
// ever shown, changes nothing.
void TalentShowSpeedUpView::close() {
    auto& layer = LayerMgr::TipsLayer;
    if (!layer) return;
    if (skin() && skin()->parent() == layer.get()) layer->removeChild(skin().get());
    if (_mask && _mask->parent() == layer.get()) layer->removeChild(_mask.get());
}

// The panel closes whatever the outcome. The count is read again here because it may have changed
// since showInfo() wrote the label: with 0 held only the TEXT_NONE warning appears, with 1 or more
// the request goes out for the selected hero, and with no hero selected nothing is sent.
void TalentShowSpeedUpView::toGoHandler() {
    close();
    if (Module::Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(ITEM) < 1) return warnTip(TEXT_NONE);
    if (auto merc = manager::Talentmanager::getInstance()->currentSelectmerVo)
        control::TalentController::getInstance()->toFinishNow(merc->mercId, 1);
}

void TalentShowSpeedUpView::dispose() {
    mSubs.clear();
    ModuleBaseView::dispose();
}

}  // namespace Module::skill::view::talent
