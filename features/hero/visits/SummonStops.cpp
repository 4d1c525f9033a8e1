// The summoning pages' stops: "summon" opens the summon area from the bottom
// button, "summonfree" its free tab; "summonpay" taps the first paid kind and
// waits for the purchase tip, whose OK "summonresult" taps, waiting for the
// result page the server's draw opens.
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/YLZhaoHuanResultList.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanFreeView.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanItem.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanResultView.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanView.h"
#include "features/hero/visits/HeroStops.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::YingLingNew::visits {

using engine::display::DisplayObject;
using tour::HeadlessTap;
using tour::VisitStops;

namespace {

constexpr int32_t SUMMON_BUTTON = 5;

// The purchase tip on show, or null.
Module::sysTips::tips::SaleTip* saleTip() {
    auto& tip = ::common::uiComponents::manager::TipsManager::instance().currTip();
    auto* sale = dynamic_cast<Module::sysTips::tips::SaleTip*>(tip.get());
    return sale && sale->stage() ? sale : nullptr;
}

// The summon page's first card once it shows a paid kind.
DisplayObject* firstPaidKind(DisplayObject& root) {
    auto* card = dynamic_cast<ZhaoHuan::view::ZhaoHuanItem*>(HeadlessTap::find(&root, [](DisplayObject& o) {
        auto* item = dynamic_cast<ZhaoHuan::view::ZhaoHuanItem*>(&o);
        return item && item->skin() && item->data() && item->stage();
    }));
    return card;
}

// The result page shows its cards and the dark overlay has gone.
bool resultRevealed() {
    if (!tour::pageShown(ZhaoHuan::view::ZhaoHuanResultView::KEY)) return false;
    auto* page =
        dynamic_cast<ZhaoHuan::view::ZhaoHuanResultView*>(GameBase::Main::view::MainContent::getInstance().current());
    if (!page || !page->list() || !page->list()->visible() || !page->list()->parent()) return false;
    return !page->overlay() || !page->overlay()->parent();
}

}  // namespace

void addSummonStops() {
    VisitStops::add({.name = "summon",
                     .via = "home",
                     .button = [](DisplayObject& root) { return tour::bottomButton(root, SUMMON_BUTTON); },
                     .reached = [] { return tour::pageShown(ZhaoHuan::view::ZhaoHuanView::KEY); },
                     .walk = tour::Walk::Opens});
    VisitStops::add(
        {.name = "summonfree",
         .via = "summon",
         .button = [](DisplayObject& root) { return tour::tabButton(root, ZhaoHuan::view::ZhaoHuanFreeView::KEY); },
         .reached = [] { return tour::pageShown(ZhaoHuan::view::ZhaoHuanFreeView::KEY); },
         .tab = true,
         .walk = tour::Walk::Stays});
    VisitStops::add({.name = "summonpay", .via = "summon", .button = firstPaidKind, .reached = [] {
                         return saleTip() != nullptr;
                     }});
    VisitStops::add({.name = "summonresult",
                     .via = "summonpay",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* tip = saleTip();
                         return tip && tip->okBtn ? tip->okBtn.get() : nullptr;
                     },
                     .reached = resultRevealed});
}

}  // namespace Module::YingLingNew::visits
