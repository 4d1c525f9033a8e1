/*
 * Fills numbered icon and frame slots with items and puts the view on the tips layer. showTip
 * stores the ids before it checks for the layout, so a call that comes too early is not lost:
 * onInitView repeats it with `keep` set. Closing takes the view off the layer but keeps ids and
 * listeners for the next showing. `_idDic` ties each frame to its present item, which lets one
 * handler, showInfo, serve all the slots.
 */
#include "features/boss/Module/bosstest/view/BossTestDiaoLuoView.h"

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "features/boss/Module/bosstest/view/BossTestDiaoLuoViewAsks.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace Module::bosstest::view {

using engine::events::TouchPhase;

BossTestDiaoLuoView::BossTestDiaoLuoView() { setUiRPath(LAYOUT); }

BossTestDiaoLuoView::~BossTestDiaoLuoView() = default;

void BossTestDiaoLuoView::onInitView() {
    drawBg();
    showTip({}, true);
    if (auto* close = getChildDeeply(CLOSE_BUTTON))
        mSubs += close->addEventListener(engine::events::TouchEvent::TOUCH,
                                         engine::events::EventListener(this, &BossTestDiaoLuoView::onTouchHandler));
}

void BossTestDiaoLuoView::drawBg() {
    // The backdrop is made once, and only when there is a layout to hold it.
    if (_img || !skin()) return;
    auto* stage = StageManager::StageProxy::GStage();
    const int32_t width = stage ? static_cast<int32_t>(stage->stageWidth()) : 640;
    const int32_t height = stage ? static_cast<int32_t>(stage->stageHeight()) : 960;
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(width, height, DIM_COLOR);
    // Index 0 puts the backdrop behind the layout's other parts, which would otherwise be dimmed
    // as well.
    if (_img) skin()->addChildAt(_img, 0);
}

void BossTestDiaoLuoView::showTip(const std::vector<int32_t>& ids, bool keep) {
    if (!keep) _goodsIdArr = ids;
    // With no ids the view is neither filled nor added to the layer, which is what happens when
    // the layout loads before any ids were given.
    if (!skin() || _goodsIdArr.empty()) return;
    auto items = Module::Item::Main::ItemManager::getInstance();
    for (size_t i = 0; i < _goodsIdArr.size(); ++i) {
        // Slot names count from 1, so the id at index 0 goes to "_N_icon_item_1" and
        // "_N_icon_bg_1". An id without an icon in the layout is skipped.
        const std::string slot = std::to_string(i + 1);
        auto* icon = getChildDeeply(ICON + slot);
        if (!icon) continue;
        const int32_t id = _goodsIdArr[i];
        // Id 0 and an id without a configuration both leave `cfg` null, which hides the slot.
        auto cfg = id != 0 ? items->get_cfg(id) : nullptr;
        auto* frame = c(FRAME + slot);
        if (cfg) {
            icon->setVisible(true);
            loadSingleAndFill(ICON + slot, cfg->IconPath());
            if (frame) {
                frame->setVisible(true);
                // A new style draws at its picture's size; the slot keeps the layout's.
                const double width = frame->width(), height = frame->height();
                frame->setStyle(::common::Consts::Color::StarHeadTab(cfg->quality));
                frame->setWidth(width);
                frame->setHeight(height);
            }
        } else {
            icon->setVisible(false);
            if (frame) frame->setVisible(false);
        }
        if (!frame) continue;
        // One listener a frame, however often the preview is shown.
        if (!_idDic.contains(frame))
            mSubs += frame->addEventListener(engine::events::TouchEvent::TOUCH,
                                             engine::events::EventListener(this, &BossTestDiaoLuoView::showInfo));
        // Written on every showing, so a reused frame opens its new item and not the previous one.
        // It has to follow the lookup above, since this write inserts the key that the lookup
        // tests for.
        _idDic[frame] = id;
    }
    // The view carries its layout onto the layer, so its lookups keep finding the parts.
    if (auto& layer = GameBase::LayerMgr::LayerMgr::TipsLayer)
        layer->addChild(std::static_pointer_cast<engine::display::DisplayObject>(shared_from_this()));
}

bool BossTestDiaoLuoView::shown() const {
    const auto& layer = GameBase::LayerMgr::LayerMgr::TipsLayer;
    return layer && skin() && parent() == layer.get();
}

void BossTestDiaoLuoView::onTouchHandler(engine::events::Event* e) {
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(e);
    auto* close = getChildDeeply(CLOSE_BUTTON);
    if (!touch || !close || !touch->getTouch(close, TouchPhase::ENDED)) return;
    // A release while the scroller reports movement does not count as a press on the button.
    if (::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    removeFromParent(false);
}

void BossTestDiaoLuoView::showInfo(engine::events::Event* e) {
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(e);
    if (!touch || !skin() || !e->currentTarget()) return;
    // The release may be anywhere within the layout; which item is meant comes from currentTarget,
    // the frame whose listener is running.
    if (!touch->getTouch(skin().get(), TouchPhase::ENDED)) return;
    if (::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    const auto it = _idDic.find(dynamic_cast<const engine::display::DisplayObject*>(e->currentTarget()));
    // An empty slot is stored with id 0 and opens nothing.
    if (it == _idDic.end() || it->second == 0) return;
    ::common::Seams::Seam<BossTestDiaoLuoViewAsks>::ask().compareTarget(it->second);
    ::common::Events::GameDispatcher::sendNotify(::common::Events::MGUIEvent::EVENT_SHOW_UI_EQUIP_COMPARE);
}

void BossTestDiaoLuoView::dispose() {
    mSubs.clear();
    // The keys are bare pointers to frames of the layout, so they are forgotten before the base
    // class disposes of the view.
    _idDic.clear();
    removeFromParent(false);
    ModuleBaseView::dispose();
}

}  // namespace Module::bosstest::view
