// The vocation awakening stops: the skills area's awakening tab ("awaken")
// picks the first hero of the strip whose career is open to awakening and
// stands once that hero's skills are listed; "awakenpreview" taps the first
// skill and waits for the preview's level rows.
#include "features/herogrowth/visits/AwakeStops.h"

#include <algorithm>

#include "display/core/Engine.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/herogrowth/Module/vocationAwake/controller/VocationAwakeCtr.h"
#include "features/herogrowth/Module/vocationAwake/view/VocationAwakePreview.h"
#include "features/herogrowth/Module/vocationAwake/view/VocationAwakeView.h"
#include "features/herogrowth/Module/vocationAwake/view/item/LevelPreviewList.h"
#include "features/herogrowth/Module/vocationAwake/view/item/VocationAwakeCell.h"
#include "features/herogrowth/Module/vocationAwake/view/item/VocationAwakeList.h"
#include "features/herogrowth/Module/vocationAwake/view/item/VocationMerCell.h"
#include "features/herogrowth/Module/vocationAwake/view/item/VocationMerList.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::vocationAwake::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using YingLingNew::SelectHelper::model::YLSelectManager;

// Registers two tour stops, the awakening tab and then its skill preview, and holds the lookups
// they share. Each lookup asks the controller, the page or the selection manager afresh, so the
// stops keep no page pointer between calls. For the first stop, pickHero taps a hero, heroPicked
// sees the selection and ends the tapping, and rowsBuilt then holds the stop back until the skill
// rows have their layouts. The second stop starts from that state, because its button is found
// among those rows.
view::VocationAwakeView* awakePage() {
    if (!tour::pageShown(PopKey::VOCATION_AWAKE)) return nullptr;
    const auto& page = controller::VocationAwakeCtr::getInstance()->view();
    return page && page->skin() ? page.get() : nullptr;
}

// The selection is kept by the manager under PICK, not by the page, so this alone does not prove
// that the page is up; both callers test awakePage() first.
bool heroPicked() { return !YLSelectManager::getInstance()->getSelections(view::VocationAwakeView::PICK).empty(); }

// Every row a list shows in view has its layout built.
bool rowsBuilt(const ::common::uiComponents::LMList::LMList* list, size_t rows) {
    // Zero rows count as not built, so a stop keeps waiting while its list has no data instead of
    // passing on an empty page.
    if (!list || rows == 0) return false;
    // Rows beyond one page need not have a cell, so no more than a page is asked for: with 10 rows
    // and a page of 4, 4 built cells are enough; with 3 rows, all 3 are needed.
    const size_t wanted = std::min(rows, static_cast<size_t>(list->PageSize()));
    size_t built = 0;
    for (const auto& item : list->onStageItems()) {
        const auto* cell = dynamic_cast<const GameBase::WindowMgr::view::ModuleBaseView*>(item.DisplayItem.get());
        if (cell && cell->skin()) ++built;
    }
    return built >= wanted;
}

// A hero of another career would only be refused with a tip.
bool careerOpen(view::VocationAwakeView& page, const view::item::VocationMerCell& cell) {
    const auto& hero = cell.info();
    // A cell with no hero gives no configuration, and the return below then counts it as not open.
    auto cfg = hero ? YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(hero->mercCfgId)
                    : nullptr;
    const auto& open = page.hasOpenCareer();
    return cfg && std::find(open.begin(), open.end(), cfg->career) != open.end();
}

// Does nothing once a selection exists, so a later call cannot tap another hero over the one
// picked.
void pickHero(engine::core::Engine& engine) {
    // Static, so the same tap object serves every call and keeps its state from one to the next.
    static tour::HeadlessTap tap;
    auto* page = awakePage();
    if (!page || heroPicked() || !page->merList()) return;
    DisplayObject* target = nullptr;
    for (const auto& cell : page->merList()->getCells()) {
        auto* hero = dynamic_cast<view::item::VocationMerCell*>(cell.get());
        // A cell without its layout is passed over, as is a closed career; the first match in
        // strip order wins.
        if (hero && hero->skin() && careerOpen(*page, *hero)) {
            target = hero;
            break;
        }
    }
    tap.tapWhenSettled(engine, target);
}

// Ignores the root it is given and goes through the page's own list; null means that no built,
// shown skill cell is there to tap.
DisplayObject* firstSkillPreview(DisplayObject&) {
    auto* page = awakePage();
    auto* list = page ? page->skillList() : nullptr;
    if (!list) return nullptr;
    for (const auto& item : list->onStageItems())
        if (auto* cell = dynamic_cast<view::item::VocationAwakeCell*>(item.DisplayItem.get()))
            if (cell->skin() && cell->shown()) return cell->previewArea();
    return nullptr;
}

}  // namespace

void addTourStops() {
    using tour::VisitStops;
    VisitStops::add({.name = "awaken",
                     .via = "skills",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::VOCATION_AWAKE); },
                     .reached =
                         [] {
                             // A picked hero is not enough: the rows are measured against the
                             // skills the page lists.
                             auto* page = awakePage();
                             return page && heroPicked() &&
                                    rowsBuilt(page->skillList(), page->listedSkills().size());
                         },
                     .whileWaiting = pickHero,
                     .tab = true,
                     .maxFrames = 1800,
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "awakenpreview",
                     .via = "awaken",
                     .button = firstSkillPreview,
                     .reached =
                         [] {
                             if (!tour::pageShown(PopKey::VOCATION_AWAKE_PREVIEW)) return false;
                             // The preview is a view of its own on the controller, so its layout
                             // is checked here, not through awakePage().
                             const auto& page = controller::VocationAwakeCtr::getInstance()->preview();
                             return page && page->skin() && rowsBuilt(page->levelList(), page->listedLevels().size());
                         },
                     .accounts = tour::ANY_ROLE});
}

}  // namespace Module::vocationAwake::visits
