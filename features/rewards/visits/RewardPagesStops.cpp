// "activepoints": the home page's activity-points icon opens the page (320);
// come once the total, the chests and the mission rows stand. "chestclaim": the
// claim button of the first claimable chest tapped; come once the chest shows
// claimed and the bag (or the purse, for a currency) holds its items more. "schedule": the
// schedule's entry (content 63) opens its page (362); come once its rows stand.
#include "features/rewards/visits/RewardPagesStops.h"

#include <memory>

#include "display/display/DisplayObjectContainer.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/rewards/Module/activeReward/controller/ActiveRewardCtr.h"
#include "features/rewards/Module/activeReward/model/ActiveRewardMgr.h"
#include "features/rewards/Module/activeReward/view/ActiveRewardItemList.h"
#include "features/rewards/Module/activeReward/view/ActiveRewardView.h"
#include "features/rewards/Module/dailyActivity/controller/DailyActivityCtl.h"
#include "features/rewards/Module/dailyActivity/model/DailyActivityManager.h"
#include "features/rewards/Module/dailyActivity/view/DailyActivityList.h"
#include "features/rewards/Module/dailyActivity/view/DailyActivityView.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/activeReward/SCMD602Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"

namespace Module::activeReward::visits {

namespace {

using GameBase::WindowMgr::model::PopKey;

using tour::settled;

// Every row the list holds has its layout, and there are `least` of them.
bool rowsBuilt(::common::uiComponents::LMList::LMList* list, int32_t least) {
    // A list without a data provider fails even when `least` is 0, so a page with nothing to show
    // yet does not count as built.
    if (!list || !list->DataProvider()) return false;
    auto* box = list->spItemsContainer();
    if (!box || box->numChildren() < least) return false;
    // The walk covers all the children, not just the first `least`: with 6 children and `least` 4,
    // a fifth row still without its skin holds the answer at false. A child that is no BaseView is
    // passed over here, though it did count towards `least`.
    for (int32_t i = 0; i < box->numChildren(); ++i) {
        auto* row = dynamic_cast<GameBase::WindowMgr::view::BaseView*>(box->getChildAt(i));
        if (row && !row->skin()) return false;
    }
    return true;
}

// Also used by the chest claim's check, so a claim is only confirmed while this page still stands
// complete.
bool pointsShown() {
    const auto& slot = ::common::Singleton<controller::ActiveRewardCtr>::slot();
    auto page = slot ? slot->page() : nullptr;
    if (!page || !page->skin() || !tour::pageShown(PopKey::ACTIVE_REWARD)) return false;
    const auto& missions = model::ActiveRewardMgr::getInstance()->getActivities();
    // Asks for at most 4 rows: 2 missions need 2 rows, 10 missions need 4. With no missions the
    // minimum is 0, and rowsBuilt then only needs the provider and the container to exist.
    const auto least = static_cast<int32_t>(std::min<size_t>(missions.size(), 4));
    return model::ActiveRewardMgr::getInstance()->rewardBgInfos() && rowsBuilt(page->list(), least) && settled();
}

// Same test as pointsShown, for the schedule page: controller, page, skin and pop state come
// first, since the list is read through the page.
bool scheduleShown() {
    const auto& slot = ::common::Singleton<Module::dailyActivity::controller::DailyActivityCtl>::slot();
    auto page = slot ? slot->m_view() : nullptr;
    if (!page || !page->skin() || !tour::pageShown(PopKey::DAILY_ACTIVITY)) return false;
    const auto& slots = Module::dailyActivity::model::DailyActivityManager::instance()->itemVoArr();
    if (!slots) return false;
    // At most 6 rows are required, so 3 slots need 3 rows and 20 slots need 6. The slots pointer
    // has to be tested before its size is read.
    return rowsBuilt(page->list(), static_cast<int32_t>(std::min<size_t>(slots->size(), 6))) && settled();
}

// The claim button of the first chest that can be claimed, and that chest.
std::pair<engine::display::DisplayObject*, model::ActiveRewardMgr::Chest> claimableChest() {
    const auto& slot = ::common::Singleton<controller::ActiveRewardCtr>::slot();
    auto page = slot ? slot->page() : nullptr;
    if (!page || !page->skin()) return {};
    // The chests' names count from 1, item_good_1 up to item_good_ followed by BAG_NUM, and the
    // lowest number that qualifies wins.
    for (int32_t n = 1; n <= view::ActiveRewardView::BAG_NUM; ++n) {
        const std::string name = "item_good_" + std::to_string(n);
        auto* bag = tour::HeadlessTap::findNamed(page->skin().get(), name);
        // The button is looked up inside its own chest because the same button name is used for
        // each of them; a search from the page could not tell which chest it belongs to.
        auto* button = bag ? tour::HeadlessTap::findNamed(bag, "_N_btn_lq") : nullptr;
        auto chest = page->getBagInfoByName(name);
        // A status of 0 is what counts as claimable here, and the button must be visible as well.
        // A chest whose status field is absent is passed over.
        if (button && button->visible() && chest && chest->c_bagStatus && chest->c_bagStatus->value == 0)
            return {button, chest};
    }
    // Both halves are null, so callers have to test the half they use.
    return {};
}

// What the tap leaves for the later check: `need` is the points threshold that identifies the
// chest, `item` is what it pays, and `held` is the amount expected after the claim, not the amount
// before it.
struct ChestClaim {
    int32_t need = 0, item = 0;
    int64_t held = 0;
};

// The currency items are paid into the purse, not the bag.
constexpr int32_t GOLD_ITEM = 530, CRYSTAL_ITEM = 531, DIAMOND_ITEM = 532;

// Gives one figure for both places an item can be kept, so the amounts before and after a claim
// are comparable as long as both are read through here.
int64_t held(int32_t item) {
    const auto& purse = Module::Economy::EconomyManager::getInstance().economy();
    if (item == GOLD_ITEM) return purse.gold;
    if (item == CRYSTAL_ITEM) return purse.crystal;
    if (item == DIAMOND_ITEM) return purse.diamond;
    return Module::Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(item);
}

}  // namespace

void addTourStops() {
    using tour::VisitStops;
    VisitStops::add({.name = "activepoints",
                     .via = "home",
                     .button =
                         [](engine::display::DisplayObject& root) {
                             return tour::HeadlessTap::findNamed(&root, "_N_bitmapex_hyd");
                         },
                     .reached = pointsShown,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    // Shared by the `tapped` and `reached` lambdas below, which outlive this function; each holds
    // its own reference to the one record.
    auto chest = std::make_shared<ChestClaim>();
    VisitStops::add({.name = "chestclaim",
                     .via = "activepoints",
                     .button = [](engine::display::DisplayObject&) { return claimableChest().first; },
                     .reached =
                         [chest] {
                             const auto& chests = model::ActiveRewardMgr::getInstance()->rewardBgInfos();
                             if (!chests || !pointsShown()) return false;
                             // The chest is found again by its threshold, because claimableChest
                             // passes over it once its status is no longer 0 and may return the
                             // next one instead.
                             for (const auto& c : *chests)
                                 if (c && c->a_needPoints && c->a_needPoints->value == chest->need)
                                     return c->c_bagStatus && c->c_bagStatus->value != 0 &&
                                            held(chest->item) == chest->held;
                             return false;
                         },
                     .tapped =
                         [chest] {
                             // Has to read the chest while its status is still 0; afterwards this
                             // would find another chest or none.
                             const auto claimed = claimableChest().second;
                             if (!claimed) return;
                             chest->need = claimed->a_needPoints ? claimed->a_needPoints->value : 0;
                             chest->item = claimed->b_bagId ? claimed->b_bagId->value : 0;
                             // Relies on `item` having been set just above. Holding 5 of an item
                             // and claiming 3 gives 8, which the check compares for equality; a
                             // goodsNum of 0 still counts as one item, giving 6.
                             chest->held = held(chest->item) + std::max(1, claimed->goodsNum());
                         },
                     .accounts = tour::ANY_ROLE});
    // Names no stop to come from and no button: the page is opened by sending the show-content
    // event with the page's key.
    VisitStops::add({.name = "schedule",
                     .press =
                         [](engine::core::Engine&) {
                             ::common::Events::GameDispatcher::sendNotify(
                                 GameBase::Main::event::ShowContentEvent::EVENT_SHOW_CONTENT_DAILY_ACTIVITY,
                                 runtime::Value(PopKey::DAILY_ACTIVITY));
                             return true;
                         },
                     .reached = scheduleShown,
                     .accounts = tour::ANY_ROLE});
}

}  // namespace Module::activeReward::visits
