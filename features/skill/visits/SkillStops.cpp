// The skill pages' stops: the home page's skills button opens the ultimate skill
// page ("skills") with the sample offer; its tabs lead to the leader skill page
// ("skilllead") and the talent tree ("talent"), which stands once its hero's
// attributes show; "talentpreview" taps the tree's first attribute and waits for
// the preview's level rows.
#include "features/skill/visits/SkillStops.h"

#include "display/display/DisplayObjectContainer.h"

#include "features/skill/Module/skill/control/SkillCtrl.h"
#include "features/skill/Module/skill/control/TalentController.h"
#include "features/skill/Module/skill/manager/TSkillMgr.h"
#include "features/skill/Module/skill/view/aoyi/SkillAoyiView.h"
#include "features/skill/Module/skill/view/leader/SkillLeadView.h"
#include "features/skill/Module/skill/view/talent/SkillPreNewView.h"
#include "features/skill/Module/skill/view/talent/SkillTalentNewView.h"
#include "features/skill/Module/skill/view/talent/item/AttrShowView.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::skill::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;

// The page is shown with its layout built and the offer state in.
template <class Page>
bool offerShown(int32_t key, const std::shared_ptr<Page>& page) {
    return tour::pageShown(key) && page && page->skin() && manager::TSkillMgr::getInstance()->cmd;
}

view::talent::SkillTalentNewView* tree() {
    if (!tour::pageShown(PopKey::UI_SKILL_TALENT)) return nullptr;
    return control::TalentController::getInstance()->treeView().get();
}

// The gem of the tree's first attribute: a tap on it reaches the attribute's sprite.
DisplayObject* firstAttribute(DisplayObject&) {
    auto* page = tree();
    auto* panel = page ? page->attrShowView() : nullptr;
    auto* entry = panel ? dynamic_cast<engine::display::DisplayObjectContainer*>(panel->entry(1)) : nullptr;
    return entry ? entry->getChildByName("_N_bitmapex_gemon_1") : nullptr;
}

}  // namespace

void addTourStops() {
    using tour::VisitStops;
    VisitStops::add(
        {.name = "skills",
         .via = "home",
         .button =
             [](DisplayObject& root) {
                 return tour::homeButtonInView(root, Module::mainpage::view::MainBtn::ID_TALENTS);
             },
         .reached = [] { return offerShown(PopKey::UI_SKILL_AOYI, control::SkillCtrl::getInstance()->aoyiView()); },
         .walk = tour::Walk::Opens});
    VisitStops::add(
        {.name = "skilllead",
         .via = "skills",
         .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_SKILL_LEAD); },
         .reached = [] { return offerShown(PopKey::UI_SKILL_LEAD, control::SkillCtrl::getInstance()->leadView()); },
         .tab = true,
         .walk = tour::Walk::Stays});
    VisitStops::add({.name = "talent",
                     .via = "skills",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_SKILL_TALENT); },
                     .reached =
                         [] {
                             auto* page = tree();
                             return page && page->attrShowView() && page->attrShowView()->selectEffect() &&
                                    !page->switchPending();
                         },
                     .tab = true,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "talentpreview",
                     .via = "talent",
                     .button = firstAttribute,
                     .reached =
                         [] {
                             const auto& page = control::TalentController::getInstance()->preView();
                             return tour::pageShown(PopKey::UI_SKILL_TALENT_PREVIEW) && page && !page->rows().empty();
                         },
                     .walk = tour::Walk::Opens});
}

}  // namespace Module::skill::visits
