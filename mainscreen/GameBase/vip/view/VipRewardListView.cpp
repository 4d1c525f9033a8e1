/*
 * Shows the packs that VipManager still reports as not bought in one scrolling list. The first
 * skin, each opening and the welfare notice all go through updateView, which reads the packs
 * afresh and does nothing while there is no skin.
 */
#include "mainscreen/GameBase/vip/view/VipRewardListView.h"

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "display/display/Image.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/GameBase/vip/view/VipAwardList.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace GameBase::vip::view {

using WindowMgr::model::PopKey;

VipRewardListView::VipRewardListView() : PopContainer(STYLE, 0, 0) {
    setKey(PopKey::VIP_AWARD_LIST);
    WindowMgr::model::PopManager::getInstance().registerChildPopcon(PopKey::VIP, PopKey::VIP_AWARD_LIST);
    setUiRPath(LAYOUT);
}

// The welfare listener holds a bare this and must not outlive the view.
VipRewardListView::~VipRewardListView() { mSubs.clear(); }

void VipRewardListView::onInitView() {
    updateView();
    bindTouchEvent("_N_btn_fanhui", [this] { returnHandler(); });
    // Half of the height left over becomes the top margin, rounded down: 101 left over gives 50.
    // The height is read before the mask, which is as tall as the whole window area, becomes a
    // child.
    if (auto* root = _skin.get()) root->setY(runtime::toInt32(DEFAULT_HEIGHT - height()) >> 1);
    if (!_mask) {
        _mask = GameBase::AssetsMgr::ColorImageMgr::getColorImage(DEFAULT_WIDTH, DEFAULT_HEIGHT, MASK_COLOR);
        if (_mask) addChildAt(_mask, 0);
    }
    mSubs += common::Events::GameDispatcher::addNotify(WELFARE_GG_CHANGE,
                                                       runtime::Listener([this](runtime::Event*) { updateView(); }));
}

void VipRewardListView::setIsPop(bool flag) {
    PopContainer::setIsPop(flag);
    // Closing needs no refresh. An opening before the skin is there changes nothing here, and
    // onInitView fills the list later.
    if (flag) updateView();
}

void VipRewardListView::updateView() {
    if (!_skin) return;
    runtime::Array awards;
    for (const auto& award : model::VipManager::getInstance()->unBuyVipAwards()) awards.emplace_back(award);
    // The list is built once and takes the place of the layout's placeholder; after that only its
    // data are replaced, and no awards means an empty array.
    if (!_list) {
        _list = common::uiComponents::SimpleScroller::create<VipAwardList>(nullptr);
        if (auto* place = q("_N_list_ctn")) replaceElement(_list, place);
    }
    _list->data()->update(runtime::Value::array(std::move(awards)));
}

void VipRewardListView::returnHandler() { setIsPop(false); }

void VipRewardListView::dispose() {
    // The welfare notice ends first, so no refresh can reach a list that is being taken down.
    mSubs.clear();
    if (_list) _list->dispose();
    _list.reset();
    PopContainer::dispose();
}

}  // namespace GameBase::vip::view
