/*
 * Opens the help pages in answer to bus events. Construction gives each pooled page its window key
 * and subscribes to the show event of that key; an event then runs show(), which finds the pool by
 * Page value and has it show its page. The Page enum, keys() and the mPages tuple must keep one
 * order, because all three are matched by position. dispose() ends the listening, while
 * disposeViewResource() releases the pages.
 */
#include "features/guide/Module/raiders/Controler/RaidersCtrl.h"

#include "features/guide/Module/raiders/raidersBattle/RaidersBattleView.h"
#include "features/guide/Module/raiders/raidersBuffer/RaidersBuffView.h"
#include "features/guide/Module/raiders/raidersEquip/RaidersEquipView.h"
#include "features/guide/Module/raiders/raidersInfo/RaidersInfoView.h"
#include "features/guide/Module/raiders/raidersMer/RaidersMerView.h"
#include "features/guide/Module/raiders/raidersView/RaidersMainView.h"
#include "features/guide/Module/raiders/raidersView/RaidersMainView2.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::raiders::Controler {

using GameBase::Main::view::ContentView;
using GameBase::WindowMgr::model::PopKey;

namespace {

// Calls f with the pooled page of `page`.
template <class Pages, class F>
void withPage(Pages& pages, RaidersCtrl::Page page, F&& f) {
    // The tuple's elements differ in type, so a runtime index has to be compared with each
    // position in turn. For INFO, which is 2, the counter passes 0 and 1 and f runs on the third
    // element. A value outside the tuple, such as PAGES, runs nothing. f must compile for every
    // pooled type.
    std::apply(
        [&](auto&... pooled) {
            int32_t i = 0;
            ((i++ == page ? f(pooled) : void()), ...);
        },
        pages);
}

}  // namespace

// Listed in Page order, since callers index it with a Page value.
const std::array<int32_t, RaidersCtrl::PAGES>& RaidersCtrl::keys() {
    static const std::array<int32_t, PAGES> k{
        PopKey::UI_RAIDERS_MAIN,  PopKey::UI_RAIDERS_MAIN2, PopKey::UI_RAIDERS_INFO,  PopKey::UI_RAIDERS_MER,
        PopKey::UI_RAIDERS_EQUIP, PopKey::UI_RAIDERS_BUFF,  PopKey::UI_RAIDERS_BATTLE};
    return k;
}

RaidersCtrl::RaidersCtrl()
    : mPages{keys()[MAIN], keys()[MAIN2], keys()[INFO], keys()[MER], keys()[EQUIP], keys()[BUFF], keys()[BATTLE]} {
    addEventListeners();
}

// The listeners hold a bare this, so they must not outlive the controller.
RaidersCtrl::~RaidersCtrl() { mBus.clear(); }

void RaidersCtrl::addEventListeners() {
    // Clearing first makes a repeated call harmless; otherwise one event would call show() twice.
    mBus.clear();
    for (int32_t i = 0; i < PAGES; ++i) {
        const auto page = static_cast<Page>(i);
        mBus += ::common::Events::GameDispatcher::addNotify(PopKey::showEvent(keys()[page]),
                                                            runtime::Listener([this, page] { show(page); }));
    }
}

// Stays null when the pool has no page in use or the value matches no pool.
std::shared_ptr<ContentView> RaidersCtrl::view(Page page) const {
    std::shared_ptr<ContentView> view;
    withPage(mPages, page, [&](const auto& pooled) { view = pooled.page(); });
    return view;
}

void RaidersCtrl::show(Page page) {
    withPage(mPages, page, [](auto& pooled) { pooled.show(); });
}

// Listeners go before the base teardown, so a show event raised during it opens no page.
void RaidersCtrl::dispose() {
    mBus.clear();
    MGController::dispose();
}

void RaidersCtrl::disposeViewResource() {
    std::apply([](auto&... pooled) { (pooled.dispose(), ...); }, mPages);
}

// Giving up the singleton comes last, as it may release the last reference to this object.
void RaidersCtrl::disposeStatic() {
    dispose();
    ::common::Singleton<RaidersCtrl>::endIfCurrent(this);
}

}  // namespace Module::raiders::Controler
