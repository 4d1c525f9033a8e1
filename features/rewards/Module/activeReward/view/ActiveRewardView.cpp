/*
 * Shows the points total, the chests and the sorted missions, reading them from ActiveRewardMgr at
 * each drawing and keeping no copy of the progress. There are two separate redraws, updateList for
 * the total and missions and updateRewardBagStatus for the chests, and both do nothing unless the
 * layout exists and the page is active. Taps look up their chest again by sprite name, then go to
 * ActiveRewardCtr to claim or to ItemController to view the contents.
 */
#include "features/rewards/Module/activeReward/view/ActiveRewardView.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "display/display/Sprite.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/rewards/Module/activeReward/controller/ActiveRewardCtr.h"
#include "features/rewards/Module/activeReward/model/ActiveRewardMgr.h"
#include "features/rewards/Module/activeReward/view/ActiveRewardItemList.h"
#include "features/rewards/Module/common/WireValue.h"
#include "mainscreen/GameBase/role/view/UpgradeTip.h"
#include "net/Socket/activeReward/SCMD602Info.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::activeReward::view {

using Config::LanguageConfig;
using model::ActiveRewardMgr;
using rewards::wireInt;

ActiveRewardView::ActiveRewardView() {
    setUiRPath(LAYOUT);
    setBtnStyle(0);
    setKey(GameBase::WindowMgr::model::PopKey::ACTIVE_REWARD);
    // The mission list needs to know whether the player has rated, without the rating prompt.
    GameBase::role::view::UpgradeTip::showCommentAlert = false;
    GameBase::role::view::UpgradeTip::getInstance()->getCommentState();
}

ActiveRewardView::~ActiveRewardView() {
    // The listeners capture this, so they are cancelled here as well as in dispose, whichever
    // comes first.
    for (auto& sub : mClaims) sub.cancel();
    for (auto& sub : mPictures) sub.cancel();
}

void ActiveRewardView::onInitView() {
    if (auto* caption = t("_N_Lbl_dqhyd")) caption->setText(LanguageConfig::Get(TEXT_CAPTION));
    _scroll = std::make_shared<ActiveRewardItemList>();
    _scroll->setX(LIST_X);
    _scroll->setY(LIST_Y);
    skin()->addChild(_scroll);
    // Raised before the call below, because updateRewardBagStatus returns at once while the flag
    // is false.
    _isActive = true;
    updateRewardBagStatus();
}

void ActiveRewardView::onActive() {
    ContentView::onActive();
    _isActive = true;
    // This only sends the request; the rows keep their last drawing until updateList is called.
    controller::ActiveRewardCtr::getInstance()->toGetActiveList();
}

void ActiveRewardView::onDeactive() {
    ContentView::onDeactive();
    // From here both redraws are ignored, so data arriving while the page is away reaches the
    // model but not the view.
    _isActive = false;
    // Leaving gives the filled icons back: the next drawing loads them again.
    mIcons.fill(std::string());
}

void ActiveRewardView::OnGetFromPool() {
    // As in onInitView, the flag has to be up before the chests are redrawn. They may have changed
    // while the page was pooled.
    _isActive = true;
    updateRewardBagStatus();
    // Pairs with RemoveListener in OnPutIntoPool, so a pooled list does not keep listening.
    if (_scroll) _scroll->AddListener();
    ContentView::OnGetFromPool();
}

void ActiveRewardView::OnPutIntoPool() {
    if (_scroll) _scroll->RemoveListener();
    ContentView::OnPutIntoPool();
}

void ActiveRewardView::dispose() {
    for (auto& sub : mClaims) sub.cancel();
    for (auto& sub : mPictures) sub.cancel();
    ContentView::dispose();
}

void ActiveRewardView::updateList() {
    if (!skin() || !_isActive) return;
    auto* total = t("_N_Lbl_hydsz");
    if (!_scroll) return;
    auto& model = *ActiveRewardMgr::getInstance();
    auto missions = model.getActivities();
    if (total) total->setText(std::to_string(model.currentActive()));
    // Unfinished missions come first, then the lower sortKey: (status 1, key 2), (0, 9), (0, 5)
    // becomes (0, 5), (0, 9), (1, 2). Equal pairs keep the model's id order because the sort is
    // stable.
    std::stable_sort(missions.begin(), missions.end(), [](const auto& a, const auto& b) {
        return a->status != b->status ? a->status < b->status : a->sortKey < b->sortKey;
    });
    auto items = std::make_shared<runtime::Array>();
    items->reserve(missions.size());
    for (const auto& mission : missions) items->push_back(ActiveRewardItemList::box(mission));
    _scroll->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
}

void ActiveRewardView::updateRewardBagStatus() {
    if (!_isActive || !skin()) return;
    const auto& chests = ActiveRewardMgr::getInstance()->rewardBgInfos();
    // No chest list has arrived yet, so the sprites stay as the layout made them.
    if (!chests) return;
    // Chests past the fourth have no sprite.
    for (size_t i = 0; i < chests->size() && i < static_cast<size_t>(BAG_NUM); ++i) {
        auto* bag = find<engine::display::Sprite>(BAG_PREFIX + std::to_string(i + 1));
        if (bag && (*chests)[i]) setBagSpriteInfo(*bag, *(*chests)[i], i);
    }
}

void ActiveRewardView::setBagSpriteInfo(engine::display::Sprite& bag, const Socket::activeReward::SCMD602Info& info,
                                        size_t slot) {
    auto* picture = find<::common::uiComponents::BitmapEx>("_N_bte_bxbg_4", &bag);
    auto* note = t("_N_Lbl_hydxq_2", &bag);
    auto* number = t("_N_label_num", &bag);
    auto* claim = b("_N_btn_lq", &bag);
    auto* numberBg = q("_N_canvas_numbg", &bag);
    auto* shine = q("_N_canvas_shine", &bag);
    if (numberBg) numberBg->setTouchable(false);
    // Copied because the tap listeners outlive this call. They hold the name rather than the
    // chest, so a tap reads the chest's data as it is at that moment.
    const std::string name = bag.name();
    // Runs on each redraw, so a tap is bound only when the slot has no active listener.
    if (claim && !mClaims[slot].active())
        mClaims[slot] = engine::events::onTap(*claim, [this, name] { onBtnTouchHandler(name); });
    if (auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(wireInt(info.b_bagId)); cfg && picture) {
        // The name is noted as the load is requested, so later redraws with the same icon skip it
        // until onDeactive empties the names.
        if (const std::string icon = cfg->IconPath(); !icon.empty() && icon != mIcons[slot]) {
            mIcons[slot] = icon;
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(picture->shared_from_this()),
                              icon);
        }
    }
    if (number) number->setText(std::to_string(info.goodsNum()));
    const int32_t need = info.needPoints();
    // Exactly one of three states results. With a threshold of 60, a total of 40 shows the points
    // needed, a total of 60 with state 0 shows the claim button, and a total of 60 with another
    // state shows the claimed text. The threshold is tested first, so a chest below it is not
    // shown as claimed.
    const bool reached = ActiveRewardMgr::getInstance()->currentActive() >= need;
    const bool claimed = reached && wireInt(info.c_bagStatus) != 0;
    const bool claimable = reached && !claimed;
    if (claim) claim->setVisible(claimable);
    if (shine) shine->setVisible(claimable);
    if (note) {
        note->setVisible(!claimable);
        if (!reached) note->setText(std::to_string(need) + LanguageConfig::Get(TEXT_POINTS));
        if (claimed) note->setText(LanguageConfig::Get(TEXT_CLAIMED));
    }
    if (picture) {
        picture->setTouchable(true);
        if (!mPictures[slot].active())
            mPictures[slot] = engine::events::onTap(*picture, [this, name] { onTouchHandler(name); });
    }
}

std::shared_ptr<Socket::activeReward::SCMD602Info> ActiveRewardView::getBagInfoByName(const std::string& name) const {
    const auto& chests = ActiveRewardMgr::getInstance()->rewardBgInfos();
    if (!chests) return nullptr;
    // The sprite names count from 1 and the chests from 0: "item_good_3" gives index 2, or null
    // when fewer than three chests are kept.
    for (int32_t i = 0; i < BAG_NUM; ++i)
        if (name == BAG_PREFIX + std::to_string(i + 1))
            return static_cast<size_t>(i) < chests->size() ? (*chests)[static_cast<size_t>(i)] : nullptr;
    return nullptr;
}

void ActiveRewardView::onBtnTouchHandler(const std::string& bagName) {
    // The claim names the chest by its threshold, the same value updateBagstatus matches on. Its
    // state is not tested here; setBagSpriteInfo hides the button unless the chest is claimable.
    if (auto chest = getBagInfoByName(bagName))
        controller::ActiveRewardCtr::getInstance()->toGetReward(chest->needPoints());
}

void ActiveRewardView::onTouchHandler(const std::string& bagName) {
    if (!skin()) return;
    auto chest = getBagInfoByName(bagName);
    if (!chest) return;
    auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(wireInt(chest->b_bagId));
    // Other items, and those without a configuration, ignore the tap on their picture.
    if (cfg && cfg->showType == SHOW_CONTENTS)
        Module::Item::Main::ItemController::getInstance()->request_bagInfo(wireInt(chest->b_bagId), 0);
}

}  // namespace Module::activeReward::view
