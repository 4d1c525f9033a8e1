/*
 * Shows one hero at a time on a layout that is moved to the tips layer, apart from the view object
 * itself. Raising the card restarts the fade and fills in the hero named by the controller's
 * currentCfgId. Closing it asks the controller for the next hero, which replaces the contents
 * without a new fade, and takes the layout off the layer when none waits.
 */
#include "features/codex/Module/yingLingShare/view/YingLingShareView.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/EnterFrameEvent.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/codex/Module/yingLingShare/controller/YingLingShareController.h"
#include "features/codex/Module/yingLingShare/view/YingLingComboList.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/common/YLSMercView.h"
#include "ui/common/uiComponents/SimpleScroller.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::yingLingShare::view {

using Config::LanguageConfig;
using GameBase::LayerMgr::LayerMgr;
using YingLingNew::Start::model::YLStartManager;

namespace {

controller::YingLingShareController& ctrl() { return *controller::YingLingShareController::getInstance(); }

}  // namespace

YingLingShareView::YingLingShareView() : PopContainer(1, 0, 0) { setUiRPath(LAYOUT); }

YingLingShareView::~YingLingShareView() {
    // The frame and tap listeners capture this view, so they are dropped before its members go.
    mFade.cancel();
    mTouches.clear();
}

void YingLingShareView::onInitView() {
    drawBg();
    _merc = std::make_shared<YingLingNew::common::YLSMercView>(nullptr, "");
    // The small card takes the place of the layout's placeholder; a layout without one gets it as
    // an ordinary child. The bond list below follows the same rule.
    if (auto* place = q("_N_YLSelect_yingling_mersmall"))
        replaceElement(_merc, place);
    else
        skin()->addChild(_merc);
    _comboList = ::common::uiComponents::SimpleScroller::create<YingLingComboList>(nullptr);
    if (auto* place = q("_N_shareitem"))
        replaceElement(_comboList, place);
    else
        skin()->addChild(_comboList);
    if (auto* shut = q("_N_btn_close")) mTouches += engine::events::onTap(*shut, [this] { closeHandler(); });
    if (auto* share = q("_N_btn_share")) mTouches += engine::events::onTap(*share, [this] { shareHandler(); });
    // The event runs the whole fill again for the current hero.
    mTouches += addEventListener("texture_refill", engine::events::EventListener([this] { updateMercInfo(); }));
    // A setIsPop call made before the layout existed did nothing, so the card is raised here, once
    // its parts are in place.
    setIsPop(true);
}

void YingLingShareView::drawBg() {
    // The dimming image is made once, at the stage size of that moment, or at the UI size when
    // there is no stage.
    if (_img || !skin()) return;
    auto* stage = StageManager::StageProxy::GStage();
    const auto width = static_cast<int32_t>(stage ? stage->stageWidth() : StageManager::StageProxy::UI_WIDTH);
    const auto height = static_cast<int32_t>(stage ? stage->stageHeight() : StageManager::StageProxy::UI_HEIGHT);
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(width, height, DIM_COLOR);
    // Index 0 keeps it behind the rest of the layout.
    if (_img) skin()->addChildAt(_img, 0);
}

bool YingLingShareView::isPop() const {
    // Being shown is judged by the layout's parent, not by a flag, so a layout that something else
    // took off the layer counts as hidden.
    return skin() && LayerMgr::TipsLayer && skin()->parent() == LayerMgr::TipsLayer.get();
}

void YingLingShareView::setIsPop(bool value) {
    auto layout = skin();
    if (!layout) return;
    auto& layer = LayerMgr::TipsLayer;
    if (value) {
        layout->setAlpha(0);
        if (layer) layer->addChild(layout);
        // Raising a card that is still fading in must not leave two frame listeners, which would
        // double the speed.
        mFade.cancel();
        mFade = layout->addEventListener(engine::events::EnterFrameEvent::ENTER_FRAME,
                                         engine::events::EventListener([this] { showSkinSllowly(); }));
        updateMercInfo();
        // The count keeps its value after a fade and after hiding. Without this reset the next
        // fade would stop at its first frame.
        _count = 0;
    } else if (layer && layout->parent() == layer.get()) {
        mFade.cancel();
        layer->removeChild(layout.get());
    }
}

void YingLingShareView::showSkinSllowly() {
    auto layout = skin();
    if (!layout) return;
    layout->setAlpha(layout->alpha() + FADE_STEP);
    if (++_count >= FADE_FRAMES) {
        // Twenty steps of 0.05 add up to 1 only roughly in floating point, so the last frame sets
        // full opacity exactly.
        layout->setAlpha(1);
        mFade.cancel();
    }
}

void YingLingShareView::updateMercInfo() {
    if (!skin()) return;
    auto row = YLStartManager::getInstance()->getMercInitCfgVo(ctrl().currentCfgId);
    // An id with no configuration row leaves the card's present contents as they are.
    if (!row) return;
    // The layout lives on the tips layer, not under this view: looked up from it.
    const auto put = [layout = skin().get(), this](const char* name, const std::string& text) {
        if (auto* field = t(name, layout)) field->setText(text);
    };
    put("_N_label_point_1", LanguageConfig::Get(TEXT_POINT));
    put("_N_label_point", std::to_string(row->point));
    put("_N_label_intro", row->des);
    // The star number, the star text and the name are joined without spaces, and the result is
    // kept for shareDescribe().
    _shareDescribe = std::to_string(row->star) + LanguageConfig::Get(TEXT_STAR) + row->name;
    put("_N_label_name", _shareDescribe);
    if (_merc) _merc->setCfgInfo(row);
    if (_comboList) {
        runtime::Array items;
        // A hero without bonds still updates the list, with an empty array, which clears the
        // previous hero's rows.
        for (const auto& bond : YLStartManager::getInstance()->getComboArr(row->id)) items.emplace_back(bond);
        _comboList->data()->update(runtime::Value::array(std::move(items)));
    }
}

void YingLingShareView::closeHandler() { closeView(); }

void YingLingShareView::closeView() {
    // takeNext has already moved currentCfgId on when it returns true, so the fill below reads the
    // new hero.
    if (ctrl().takeNext())
        updateMercInfo();
    else
        setIsPop(false);
}

}  // namespace Module::yingLingShare::view
