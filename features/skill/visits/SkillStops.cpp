// The skill pages' stops: the home page's skills button opens the ultimate skill
// page ("skills") with the sample offer; its tabs lead to the leader skill page
// ("skilllead") and the talent tree ("talent"), which stands once its hero's
// attributes show; "talentpreview" taps the tree's first attribute and waits for
// the preview's level rows. The ultimate page's actions: "skillrefreshed" taps
// refresh (accepting its question): a free refresh is used, else the diamonds
// pay the price, or with too few the short purse's tip shows; "skilllearned"
// taps learn: the picked hero's record carries the offered skill and nothing is
// offered after, or the tip for no hero picked or no offer shows. "skillhero"
// taps the page's hero card and picks the picker's first hero.
#include "features/skill/visits/SkillStops.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/core/Engine.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Stage.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectItem.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "features/skill/Module/skill/control/SkillCtrl.h"
#include "features/skill/Module/skill/control/TalentController.h"
#include "features/skill/Module/skill/manager/TSkillMgr.h"
#include "features/skill/Module/skill/view/aoyi/SkillAoyiView.h"
#include "features/skill/Module/skill/view/leader/SkillLeadView.h"
#include "features/skill/Module/skill/view/talent/SkillPreNewView.h"
#include "features/skill/Module/skill/view/talent/SkillTalentNewView.h"
#include "features/skill/Module/skill/view/talent/item/AttrShowView.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1530.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::skill::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;

// The feature table's row of the skills (the home page's skills button).
constexpr int32_t SKILLS_SYS = 4;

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

// ---- the ultimate page's actions ----

view::SkillOfferPage* offerPage() {
    auto page = control::SkillCtrl::getInstance()->aoyiView();
    return offerShown(PopKey::UI_SKILL_AOYI, page) && tour::settled() ? page.get() : nullptr;
}

// The question a refresh or a learning asks is answered yes.
void acceptQuestions(engine::core::Engine& engine) {
    static tour::HeadlessTap tap;
    const auto& alerts = ::common::uiComponents::Alert::openAlerts();
    if (alerts.empty()) return;
    for (const auto& button : alerts.back()->buttons())
        if (button && (button->name() == "OK" || button->name() == "YES")) tap.tapWhenSettled(engine, button.get());
}

// What the tap is about to change, and the tip it calls for (0: none).
struct Offer {
    int32_t free = 0, offered = 0, tip = 0, price = 0;
    int64_t diamonds = 0;
    Socket::MercId hero = 0;
} before;

int32_t offeredNow() {
    auto state = manager::TSkillMgr::getInstance()->cmd;
    return state ? view::SkillOfferKind::AOYI.offeredId(*state) : 0;
}

void noteRefresh() {
    const auto& kind = view::SkillOfferKind::AOYI;
    before = {};
    auto state = manager::TSkillMgr::getInstance()->cmd;
    before.free = state ? kind.freeTimes(*state) : 0;
    before.offered = offeredNow();
    before.diamonds = Config::AccountInfo::diamond;
    before.price = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(kind.priceSysValue).toInt();
    if (before.free < 1 && before.diamonds < before.price) before.tip = kind.shortDiamonds;
}

bool refreshed() {
    if (before.tip) return tour::textShown(Config::LanguageConfig::Get(before.tip));
    auto state = manager::TSkillMgr::getInstance()->cmd;
    if (!state || !offerPage()) return false;
    const int32_t free = view::SkillOfferKind::AOYI.freeTimes(*state);
    return before.free > 0 ? free == before.free - 1 && Config::AccountInfo::diamond == before.diamonds
                           : Config::AccountInfo::diamond == before.diamonds - before.price;
}

void noteLearning() {
    const auto& kind = view::SkillOfferKind::AOYI;
    before = {};
    auto picked = YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->getSelectMerc(kind.purpose);
    before.hero = picked ? picked->mercId : 0;
    before.offered = offeredNow();
    if (!before.hero)
        before.tip = kind.noHero;
    else if (!before.offered)
        before.tip = kind.noOffer;
}

// Back on the page with the picker's first hero picked; the picker's first hero is tapped on the way.
bool heroPicked() {
    auto* page = offerPage();
    const auto& kind = view::SkillOfferKind::AOYI;
    return page && YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->getSelectMerc(kind.purpose);
}

void pickFirstHero(engine::core::Engine& engine) {
    static tour::HeadlessTap tap;
    auto* stage = engine.stage().get();
    if (!stage || !tour::pageShown(PopKey::YINGLING_SELECT)) return;
    tap.tapWhenSettled(engine, tour::HeadlessTap::find(stage, [](DisplayObject& object) {
                           auto* item = dynamic_cast<YingLingNew::SelectHelper::view::YLSelectItem*>(&object);
                           return item && item->skin() && item->vo();
                       }));
}

bool learned() {
    if (before.tip) return tour::textShown(Config::LanguageConfig::Get(before.tip));
    auto stats = YingLingNew::Start::model::YLStartManager::getInstance()->getExInfoByMercId(before.hero);
    return stats && stats->s_aoyi_skill && stats->s_aoyi_skill->value == before.offered && offeredNow() == 0 &&
           offerPage();
}

}  // namespace

void addTourStops() {
    using tour::VisitStops;
    VisitStops::add(tour::lockedStop("skillslocked", Module::mainpage::view::MainBtn::ID_TALENTS, SKILLS_SYS));
    VisitStops::add(
        {.name = "skills",
         .via = "home",
         .button =
             [](DisplayObject& root) {
                 return tour::homeButtonInView(root, Module::mainpage::view::MainBtn::ID_TALENTS);
             },
         .reached = [] { return offerShown(PopKey::UI_SKILL_AOYI, control::SkillCtrl::getInstance()->aoyiView()); },
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Opens,
         .feature = SKILLS_SYS});
    VisitStops::add(
        {.name = "skilllead",
         .via = "skills",
         .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_SKILL_LEAD); },
         .reached = [] { return offerShown(PopKey::UI_SKILL_LEAD, control::SkillCtrl::getInstance()->leadView()); },
         .tab = true,
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Stays});
    VisitStops::add({.name = "skillrefreshed",
                     .via = "skills",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* page = offerPage();
                         auto* button = page ? page->refreshButton() : nullptr;
                         return button && button->touchable() ? button : nullptr;
                     },
                     .reached = refreshed,
                     .tapped = noteRefresh,
                     .whileWaiting = acceptQuestions,
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "skillhero",
                     .via = "skills",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* page = offerPage();
                         return page && page->mercView() ? page->mercView() : nullptr;
                     },
                     .reached = heroPicked,
                     .whileWaiting = pickFirstHero,
                     .maxFrames = 1800,
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "skilllearned",
                     .via = "skills",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* page = offerPage();
                         return page ? page->learnButton() : nullptr;
                     },
                     .reached = learned,
                     .tapped = noteLearning,
                     .whileWaiting = acceptQuestions,
                     .accounts = tour::ANY_ROLE});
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
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "talentpreview",
                     .via = "talent",
                     .button = firstAttribute,
                     .reached =
                         [] {
                             const auto& page = control::TalentController::getInstance()->preView();
                             return tour::pageShown(PopKey::UI_SKILL_TALENT_PREVIEW) && page && !page->rows().empty();
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
}

}  // namespace Module::skill::visits
