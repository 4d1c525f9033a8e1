// The arena stops: the player fights' arena tab, tapped over plunder's first
// tab, shows the main page with its rivals and records ("arena");
// the ranking tab shows the person ranking ("arenarank") and the server tab
// the server ranking ("arenaserver"). A role without an arena place gets the
// cheer page under the ranking tab ("arenacheer"), tapped over plunder too.
#include "features/arena/visits/ArenaStops.h"

#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "features/arena/Module/arena/controller/ArenaCtl.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "features/arena/Module/arena/view/arena/ArenaView.h"
#include "features/arena/Module/arena/view/personrank/ArenaPersonRankView.h"
#include "features/arena/Module/arena/view/serverrank/ArenaServerRankView.h"
#include "features/arena/Module/arena/view/support/ArenaSupportView.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::arena::visits {

namespace {

using controller::ArenaCtl;
using engine::display::DisplayObject;
using model::ArenaManager;

DisplayObject* tab(DisplayObject& root, int32_t key) { return tour::tabButton(root, key); }

template <class Page>
bool listed(const std::shared_ptr<Page>& page, int32_t key, bool rows) {
    return page && page->skin() && rows && tour::pageShown(key);
}

}  // namespace

void addTourStops() {
    // The player fights' bottom button opens plunder; the arena is its tab.
    tour::VisitStops::add({.name = "arena",
                           .via = "plunder",
                           .button = [](DisplayObject& root) { return tab(root, ArenaCtl::KEY_ARENA); },
                           .reached =
                               [] {
                                   const auto& rivals = ArenaManager::instance()->challengeList();
                                   const auto& records = ArenaManager::instance()->reportList();
                                   return listed(ArenaCtl::instance()->arenaView(), ArenaCtl::KEY_ARENA,
                                                 rivals && !rivals->empty() && records && !records->empty());
                               },
                           .tab = true});
    auto persons = [] {
        const auto& rows = ArenaManager::instance()->personRankList();
        return rows && !rows->empty();
    };
    tour::VisitStops::add(
        {.name = "arenarank",
         .button = [](DisplayObject& root) { return tab(root, ArenaCtl::KEY_PERSON); },
         .reached =
             [persons] { return listed(ArenaCtl::instance()->personRankView(), ArenaCtl::KEY_PERSON, persons()); },
         .tab = true});
    tour::VisitStops::add({.name = "arenaserver",
                           .button = [](DisplayObject& root) { return tab(root, ArenaCtl::KEY_SERVER); },
                           .reached =
                               [] {
                                   const auto& rows = ArenaManager::instance()->serverRankList();
                                   return listed(ArenaCtl::instance()->serverRankView(), ArenaCtl::KEY_SERVER,
                                                 rows && !rows->empty());
                               },
                           .tab = true});
    tour::VisitStops::add(
        {.name = "arenacheer",
         .via = "plunder",
         .button = [](DisplayObject& root) { return tab(root, ArenaCtl::KEY_PERSON); },
         .reached = [persons] { return listed(ArenaCtl::instance()->supportView(), ArenaCtl::KEY_PERSON, persons()); },
         .tab = true,
         .accounts = tour::NEW_ROLE});
}

}  // namespace Module::arena::visits
