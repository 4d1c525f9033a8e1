// The tower stops. "tower": the home page's tower button opens the content
// area of the tower modes on its first tab, the cave's entry page; once that
// page stands the emblem tower's tab is chosen, and the stop has come once
// that page stands.
// "autobegin": the page is still in its smallest form, so once the automatic
// run's report is in the stop opens the run's panels as the page's run button
// will, and has come when the begin panel shows its price.
// "autoin": the begin panel's start; the server's report comes back and the
// running panel names the floor reached once a floor has ended.
// "autoover": seconds later the run has ended and the finished panel shows.
#include "features/tower/visits/TowerStops.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/tower/Module/gemcopy/model/GemCopyMgr.h"
#include "features/tower/Module/gemcopy/view/GemCopyAutoPanels.h"
#include "features/tower/Module/huizhangcopy/controller/HZCopyCtrl.h"
#include "features/tower/Module/huizhangcopy/view/HZCopyView.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"

namespace Module::huizhangcopy::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;

// Nothing of a page's layout or pictures is still on its way.
bool settled() {
    using GameBase::WindowMgr::view::ModuleLoadQueue;
    return !ModuleLoadQueue::moduleLoading() && ModuleLoadQueue::waitingBatches() == 0;
}

// The emblem tower page, once shown.
view::HZCopyView* towerPage() {
    if (!tour::pageShown(PopKey::HZ_COPY)) return nullptr;
    return controller::HZCopyCtrl::getInstance()->hzCopyView().get();
}

DisplayObject* named(DisplayObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(root);
    if (!box) return nullptr;
    for (int32_t i = 0; i < box->numChildren(); ++i)
        if (auto* found = named(box->getChildAt(i), name)) return found;
    return nullptr;
}

bool panelsBuilt(const view::HZCopyView& page) {
    return page.beginPanel().skin() && page.inPanel().skin() && page.overPanel().skin() && settled();
}

}  // namespace

void addTourStops() {
    using tour::VisitStops;
    VisitStops::add(
        {.name = "tower",
         .via = "home",
         .button = [](DisplayObject& root) { return tour::homeButtonInView(root, mainpage::view::MainBtn::ID_TOWER); },
         .reached = [] { return towerPage() && settled(); },
         .whileWaiting =
             [](engine::core::Engine&) {
                 // The area opens on its first tab, the cave's entry page: once it
                 // stands (a tab chosen while it loads would be covered by it) the
                 // emblem tower's tab is chosen, as the tab bar would.
                 using GameBase::Main::view::MainContent;
                 static bool asked = false;
                 const int32_t type = GameBase::Main::event::ShowContentEvent::getType(
                     GameBase::Main::event::ShowContentEvent::EVENT_SHOW_CONTENT_GEM_COPY);
                 const bool opened = MainContent::exists() && MainContent::getInstance().type() == type;
                 if (!opened) asked = false;
                 if (!opened || asked || MainContent::lock() || !tour::pageShown(PopKey::UI_CAVE_ENTER)) return;
                 asked = true;
                 ::common::Events::GameDispatcher::sendNotify(PopKey::contentEvent(type),
                                                              runtime::Value(PopKey::HZ_COPY));
             }});
    VisitStops::add({.name = "autobegin",
                     .via = "tower",
                     .press =
                         [](engine::core::Engine&) {
                             auto* page = towerPage();
                             if (!page || !panelsBuilt(*page) || !gemcopy::model::GemCopyMgr::getInstance()->scmd2015)
                                 return false;
                             page->showAuto();
                             return true;
                         },
                     .reached =
                         [] {
                             auto* page = towerPage();
                             return page && panelsBuilt(*page) && page->beginPanel().visible() &&
                                    page->beginPanel().cost && !page->beginPanel().cost->text().empty();
                         }});
    VisitStops::add({.name = "autoin",
                     .via = "autobegin",
                     .button =
                         [](DisplayObject&) {
                             auto* page = towerPage();
                             return page && page->beginPanel().visible()
                                        ? named(page->beginPanel().skin().get(), "_N_btn_yes")
                                        : nullptr;
                         },
                     .reached =
                         [] {
                             auto* page = towerPage();
                             return page && page->inPanel().visible() &&
                                    gemcopy::model::GemCopyMgr::getInstance()->CurrentAutoInfo().point > 0 && settled();
                         }});
    // From wherever the run is: its end comes by the clock alone.
    VisitStops::add({.name = "autoover",
                     .press = [](engine::core::Engine&) { return true; },
                     .reached =
                         [] {
                             auto* page = towerPage();
                             return page && page->overPanel().visible() && settled();
                         }});
}

}  // namespace Module::huizhangcopy::visits
