#pragma once
// What a feature test's role owns, put straight into the stores: items in the
// bag (worn by a hero when `role` is above 0) and heroes, each in the store and
// record types the test names; and a window event raised until the window's
// opening effect has ended.
#include <cstdint>
#include <memory>
#include <string>

#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "platform/runtime/lang/Value.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace testsupport {

template <class Record, class Store>
std::shared_ptr<Record> ownItem(Store& store, int32_t worldId, int32_t cfgId, int32_t role = 0, int32_t strong = 0,
                                int32_t rank = 0, int32_t count = 1) {
    auto item = std::make_shared<Record>();
    item->world_id = worldId;
    item->cfg_id = cfgId;
    item->role_id = role;
    item->stack_num = count;
    item->strong = strong;
    item->rank = rank;
    store.baseDic()[worldId] = item;
    return item;
}

template <class Record, class Store>
std::shared_ptr<Record> ownHero(Store& store, int32_t id, int32_t cfgId, int32_t team, int32_t lv) {
    auto merc = std::make_shared<Record>();
    merc->mercId = static_cast<decltype(merc->mercId)>(id);
    merc->mercCfgId = cfgId;
    merc->mercLv = lv;
    merc->isChuZhan = team;
    merc->pos = id;
    store.baseMercDic()[merc->mercId] = merc;
    return merc;
}

inline void raiseWindow(const std::string& type, const runtime::Value& payload = runtime::Value()) {
    using GameBase::WindowMgr::view::PopContainer;
    ::common::Events::GameDispatcher::sendNotify(type, payload);
    for (int i = 0; i < 100 && (PopContainer::lock() || PopContainer::waitingRequests() > 0); ++i)
        engine::core::Engine::juggler()->advanceTime(0.1);
}

}  // namespace testsupport
