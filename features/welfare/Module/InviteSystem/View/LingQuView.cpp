/*
 * Shows the waiting rewards in a scrolling list over a dark mask. The layout step builds the list,
 * places the skin, puts the mask behind it and starts listening. Showing the window again rearms
 * the listeners and refills the list, while hiding it drops them. Both the update notice and a new
 * showing go through onUpdateList, which rebuilds the rows from the model.
 */
#include "features/welfare/Module/InviteSystem/View/LingQuView.h"

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "features/welfare/Module/InviteSystem/Model/InviteModel.h"
#include "features/welfare/Module/InviteSystem/View/InviteTouch.h"
#include "features/welfare/Module/InviteSystem/View/LingQuList.h"
#include "features/welfare/Module/InviteSystem/message/InviteMessage.h"
#include "net/Socket/loginCmd/SCMDAwardVo.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::InviteSystem::View {

using GameBase::WindowMgr::model::PopKey;

LingQuView::LingQuView() : PopContainer(1, 0, 0) {
    setKey(PopKey::LINGQU_VIEW);
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW, PopKey::LINGQU_VIEW);
    setUiRPath(LAYOUT);
}

// The handlers capture this, so they must be gone before the window is.
LingQuView::~LingQuView() { mEvents.clear(); }

void LingQuView::onInitView() {
    auto* place = q("list");
    _grid = common::uiComponents::SimpleScroller::create<LingQuList>(place);
    onUpdateList();
    // The mask is made once and kept until dispose, so a repeated layout step does not stack a
    // second one. Without a stage the default size is used.
    if (!_mask) {
        auto* stage = StageManager::StageProxy::GStage();
        const int32_t w = stage ? static_cast<int32_t>(stage->stageWidth()) : DEFAULT_WIDTH;
        const int32_t h = stage ? static_cast<int32_t>(stage->stageHeight()) : DEFAULT_HEIGHT;
        // The alpha byte 0xD9 is 217 of 255, so the black covers about 85 percent.
        _mask = GameBase::AssetsMgr::ColorImageMgr::getColorImage(w, h, MASK_COLOR);
    }
    if (skin()) {
        skin()->setX(ROOT_X);
        skin()->setY(ROOT_Y);
    }
    // Index 0 puts the mask behind the skin.
    if (_mask) addChildAt(_mask, 0);
    addEvent();
}

void LingQuView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // Before the skin exists there is nothing to listen on or draw; onInitView then does both
    // itself.
    if (value && skin()) {
        addEvent();
        updateView();
    } else if (!value) {
        delEvent();
    }
}

// Clearing first makes a repeated call harmless: onInitView and setIsPop may both arrive here, and
// each event still has one handler.
void LingQuView::addEvent() {
    delEvent();
    auto* close = skin() ? skin()->getChildByName("closeBtn") : nullptr;
    mEvents += onTouchEnded(close, [this](engine::display::DisplayObject&) { setIsPop(!isPop()); });
    mEvents += ::common::Events::GameDispatcher::addNotify(message::InviteMessage::inviteDataUpdate,
                                                           runtime::Listener([this] { onUpdateList(); }));
}

void LingQuView::delEvent() { mEvents.clear(); }

void LingQuView::updateView() { onUpdateList(); }

// Returns early before the list is built and after dispose has released it.
void LingQuView::onUpdateList() {
    if (!_grid) return;
    runtime::Array entries;
    for (const auto& entry : Model::InviteModel::GetInstance()->getAwardList())
        entries.push_back(runtime::Value::box(entry));
    // merge adds to what is there, so the old rows go first: with 3 rows shown and 2 entries left,
    // the list ends with 2, not 5.
    _grid->data()->removeAll();
    _grid->data()->merge(runtime::Value::array(std::move(entries)));
}

// Listening ends first, so no update reaches a window that is being taken down.
void LingQuView::dispose() {
    delEvent();
    PopContainer::dispose();
    if (_mask) {
        _mask->removeFromParent(true);
        _mask.reset();
    }
    _grid.reset();
}

}  // namespace Module::InviteSystem::View
