// The invitation stops: the main window's bottom button 6 opens the welfare
// hall; its tab 66 is the invitation page (page 350), which stands once its
// code and the selected gift pack are drawn; its rewards button opens the reward
// pop-up; the hall's tab 67 is the friend-code page. "inviteclaim" takes the
// first reward waiting in the pop-up: its diamonds come and it leaves the list.
#include "features/welfare/visits/InviteStops.h"

#include <memory>

#include "display/core/Engine.h"
#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "features/welfare/Module/InviteSystem/Controller/InviteController.h"
#include "features/welfare/Module/InviteSystem/View/LingQuCell.h"
#include "features/welfare/Module/InviteSystem/View/LingQuList.h"
#include "features/welfare/Module/InviteSystem/View/LingQuView.h"
#include "features/welfare/Module/InviteSystem/View/NewInviteView.h"
#include "features/welfare/Module/InviteSystem/View/OtherInviteCell.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/Main/view/map/ContentType.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/loginCmd/SCMDAwardVo.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::InviteSystem::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;

constexpr int32_t WELFARE_BUTTON = 6;

// Reads the singleton's slot directly, so the pointer can be null; each caller tests it before
// use.
const std::shared_ptr<Controller::InviteController>& controller() {
    return ::common::Singleton<Controller::InviteController>::slot();
}

// The invitation page while the content area shows it; null otherwise.
View::NewInviteView* invitePage() {
    // Three things must hold in turn: the controller exists, it has made its page, and the content
    // area is showing that page. The raw pointer is borrowed from the controller, so callers use
    // it at once and do not keep it.
    const auto& ctrl = controller();
    if (!ctrl || !ctrl->newInvite() || !tour::pageShown(PopKey::INVITE_MAIN_VIEW)) return nullptr;
    return ctrl->newInvite().get();
}

// A page that is shown may still be waiting for its data, so this looks at what is drawn: a
// non-empty invitation code, then a visible box with a number in the first slot. The test for
// empty slots has to come before front(), which needs at least one element.
bool invitePageDrawn() {
    auto* page = invitePage();
    if (!page || !page->inviteTxt() || page->inviteTxt()->text().empty() || page->slots().empty()) return false;
    const auto& first = page->slots().front();
    return first.box && first.box->visible() && first.numTxt && !first.numTxt->text().empty();
}

// exists() and the lock are tested before getInstance() is asked for anything, and the last test
// wants a current page as well as the right content type.
bool welfareHallShown() {
    using GameBase::Main::view::MainContent;
    return MainContent::exists() && !MainContent::lock() &&
           MainContent::getInstance().type() == GameBase::Main::view::map::ContentType::TYPE_6 &&
           MainContent::getInstance().current();
}

// The first reward waiting in the reward pop-up, drawn.
View::LingQuCell* firstReward() {
    const auto& ctrl = controller();
    if (!ctrl || !ctrl->lingquView() || !ctrl->lingquView()->grid() || !tour::windowShown(PopKey::LINGQU_VIEW))
        return nullptr;
    // Cells without a skin or data are passed over, so callers can use both on the returned cell
    // without testing them again. The order is that of the grid's cells.
    for (const auto& cell : ctrl->lingquView()->grid()->getCells())
        if (auto* reward = dynamic_cast<View::LingQuCell*>(cell.get()); reward && reward->skin() && reward->data())
            return reward;
    return nullptr;
}

// The figures noted at the tap on a reward's button: the diamonds held, the diamonds the reward
// gives and the number of rewards waiting. The stop's arrival test compares the later state with
// them.
struct RewardClaim {
    int64_t diamonds = 0;
    int32_t amount = 0;
    size_t waiting = 0;
};
// One static record shared by the "tapped" and "reached" steps, which capture nothing and so have
// no other place to pass the figures on. Each tap overwrites all three.
RewardClaim& rewardClaim() {
    static RewardClaim claim;
    return claim;
}

// Counts the entries in the grid's data, not its cells, so the number does not depend on which
// rows are drawn. It is 0 while the controller, pop-up or grid does not exist.
size_t rewardsWaiting() {
    const auto& ctrl = controller();
    return ctrl && ctrl->lingquView() && ctrl->lingquView()->grid() ? ctrl->lingquView()->grid()->data()->length() : 0;
}

}  // namespace

// Each stop names the one it starts from: home leads to welfare, welfare to invite and
// invitefriend, invite to invitereward, and that to inviteclaim. A stop gives the button to tap
// and a test that tells when the tap has led there.
void addTourStops() {
    using tour::VisitStops;
    // The welfare stop is added only when no stop has that name yet, so one registered earlier is
    // kept and the stops below hang on it.
    if (!VisitStops::named("welfare"))
        VisitStops::add({.name = "welfare",
                         .via = "home",
                         .button = [](DisplayObject& root) { return tour::bottomButton(root, WELFARE_BUTTON); },
                         .reached = welfareHallShown,
                         .walk = tour::Walk::Opens});
    VisitStops::add({.name = "invite",
                     .via = "welfare",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::INVITE_MY); },
                     .reached = invitePageDrawn,
                     .tab = true,
                     .accounts = tour::ANY_ROLE});
    // The sample role's invited friends: a new role has invited nobody yet.
    VisitStops::add({.name = "invitereward",
                     .via = "invite",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         // Gives null until the page is shown and its rewards button is visible,
                         // so there is no button to tap before then.
                         auto* page = invitePage();
                         return page && page->reciveBtn() && page->reciveBtn()->visible() ? page->reciveBtn() : nullptr;
                     },
                     .reached =
                         [] {
                             // An open pop-up is not enough: its data must hold at least one
                             // reward, because the next stop needs one to claim.
                             const auto& ctrl = controller();
                             return ctrl && ctrl->lingquView() && ctrl->lingquView()->grid() &&
                                    ctrl->lingquView()->grid()->data()->length() > 0 &&
                                    tour::windowShown(PopKey::LINGQU_VIEW);
                         }});
    VisitStops::add({.name = "inviteclaim",
                     .via = "invitereward",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* reward = firstReward();
                         return reward ? reward->skin()->getChildByName("getBtn") : nullptr;
                     },
                     .reached =
                         [] {
                             // With 500 diamonds, a reward of 20 and 3 rewards waiting at the tap,
                             // this holds at exactly 520 diamonds and 2 waiting, as 2 + 1 equals
                             // 3. Adding 1 on the left avoids subtracting from an unsigned count:
                             // if 0 were waiting at the tap, the test simply stays false.
                             const auto& claim = rewardClaim();
                             const auto& economy = Module::Economy::EconomyManager::getInstance().economy();
                             return economy.diamond == claim.diamonds + claim.amount &&
                                    rewardsWaiting() + 1 == claim.waiting && tour::settled();
                         },
                     .tapped =
                         [] {
                             // These must be the figures from before the claim takes effect, or
                             // the comparison in "reached" would count the reward twice.
                             auto& claim = rewardClaim();
                             auto* reward = firstReward();
                             claim.diamonds = Module::Economy::EconomyManager::getInstance().economy().diamond;
                             // A missing reward or a null diamond number counts as 0, and the
                             // balance is then expected to stay the same.
                             claim.amount = reward && !reward->data()->c_diamondNum.isNull()
                                                ? reward->data()->c_diamondNum->value
                                                : 0;
                             claim.waiting = rewardsWaiting();
                         }});
    VisitStops::add({
        .name = "invitefriend",
        .via = "welfare",
        .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::INVITE_OTHER); },
        .reached =
            [] {
                // The controller must have the friend-code page with its input field, and the
                // content area must be showing that page.
                const auto& ctrl = controller();
                return ctrl && ctrl->inviteOther() && ctrl->inviteOther()->input() &&
                       tour::pageShown(PopKey::INVITE_OTHER);
            },
        .tab = true,
        .accounts = tour::ANY_ROLE,
    });
}

}  // namespace Module::InviteSystem::visits
