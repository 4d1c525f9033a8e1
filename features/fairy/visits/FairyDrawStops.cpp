// The draw page's stop. "fairydraw": from the draw tab, the twelve-draw button;
// come once the twelve results have played into the strip, each cell showing
// its fairy with its icon, the landing flash and the cells' fly effects over
// and the marker back on the new position.
#include "features/fairy/visits/FairyDrawStops.h"

#include "core/common/Display/EffectMovie.h"
#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"
#include "features/fairy/Module/Fairy/view/FairyCfgItem.h"
#include "features/fairy/Module/Fairy/view/getFairy/FairyGetView.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace Module::Fairy::visits {

namespace {

using engine::display::DisplayObject;
using view::getFairy::FairyGetView;

std::shared_ptr<FairyGetView> drawPage() { return controller::FairyCtrl::getInstance()->getView(); }

bool loadsSettled() {
    using GameBase::WindowMgr::view::ModuleLoadQueue;
    return !ModuleLoadQueue::moduleLoading() && ModuleLoadQueue::waitingBatches() == 0;
}

// The page stands idle, its position known.
bool drawPageReady(const FairyGetView& page) {
    return page.skin() && page.cell(FairyGetView::CELLS) && page.cell(FairyGetView::CELLS)->skin() && page.marker() &&
           !page.isRunning() && tour::pageShown(GameBase::WindowMgr::model::PopKey::UI_FAIRY_GET) && loadsSettled();
}

DisplayObject* twelveButton() {
    auto page = drawPage();
    if (!page || !drawPageReady(*page) || !page->shown().empty()) return nullptr;
    return tour::HeadlessTap::findNamed(page.get(), "_N_btn_12");
}

bool stripFull() {
    auto page = drawPage();
    if (!page || !drawPageReady(*page) || page->flash() || page->playingFlash()) return false;
    if (page->shown().size() != static_cast<size_t>(FairyGetView::CELLS)) return false;
    for (int32_t k = 1; k <= FairyGetView::CELLS; ++k) {
        auto* cell = page->cell(k);
        if (!cell->vo() || cell->effect()) return false;
        auto* icon = cell->parts()._head;
        if (!icon || !icon->texture()) return false;
    }
    return page->marker()->IsLoaded();
}

}  // namespace

void addDrawTourStops() {
    // Twelve draws, which the sample's purse pays: a new role's is refused.
    tour::VisitStops::add({.name = "fairydraw",
                           .via = "fairy",
                           .button = [](DisplayObject&) { return twelveButton(); },
                           .reached = stripFull});
}

}  // namespace Module::Fairy::visits
