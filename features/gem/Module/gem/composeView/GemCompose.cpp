/*
 * Turns the composition page's choices into requests and follows the replies of a burst. The
 * chosen kind is kept in GemMgr's CP_CFG, which clickGem writes and compose reads, so it is shared
 * with the page and outlives this object. Single compositions are sent and then forgotten, while
 * composeSome counts its requests and marks a burst. Success events count that number down, and
 * the burst ends at zero, on a failed reply or on a server error.
 */
#include "features/gem/Module/gem/composeView/GemCompose.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "core/Config/LanguageConfig.h"
#include "features/gem/Module/gem/manager/GemMgr.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/itemCmd/SCMD1215.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "platform/runtime/lang/CompareSort.h"
#include "services/MVCBase/ISocket.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::gem::composeView {

using Item::Main::ItemManager;
using manager::GemMgr;

namespace {

void warn(int32_t n) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                       runtime::Value(Config::LanguageConfig::Get(n)), true, -1, -1);
}

void request(int32_t id, int32_t num) {
    YingLingNew::Start::controller::YLStartController::getInstance()->do_cp(id, num);
}

}  // namespace

// Successes arrive as a game event and are counted by updateCounter; the socket listeners only
// look for failure. Without a shared socket the object still works, but a failure then goes
// unheard.
GemCompose::GemCompose(std::function<void()> burstEnded) : mBurstEnded(std::move(burstEnded)) {
    using YingLingNew::Start::controller::YLCommonEvent;
    mSubs += ::common::Events::GameDispatcher::addNotify(YLCommonEvent::MERC_STUFF_CP_SUCCESS,
                                                         runtime::Listener([this] { updateCounter(); }));
    if (auto socket = MVCBase::ISocket::shared()) {
        mSubs += socket->on([this](const std::shared_ptr<Socket::itemCmd::SCMD1215>& reply) {
            // A reply with no is_success field counts as a failure, just like one whose value is
            // not 1. Outside a burst it is ignored.
            const bool done = reply->is_success.has_value() && reply->is_success->value == 1;
            if (!done && mInBurst) endBurst();
        });
        mSubs += socket->on([this](const std::shared_ptr<Socket::sysCmd::SCMD9002>&) {
            if (mInBurst) endBurst();
        });
    }
}

GemCompose::~GemCompose() = default;

// Gives -1 when a goes first and 1 when b does. The first differing field decides: a quality 5 gem
// comes before a quality 4 one whatever their levels. Kind and career run upwards, the other
// fields downwards.
int32_t GemCompose::sort_equip(const Item::Record::ItemBase& a, const Item::Record::ItemBase& b) {
    auto* items = ItemManager::getInstance().get();
    auto ca = items->get_cfg(a.cfg_id), cb = items->get_cfg(b.cfg_id);
    if (!ca || !cb) return ca ? -1 : 1;
    auto first = [](bool aFirst) { return aFirst ? -1 : 1; };
    if (ca->quality != cb->quality) return first(ca->quality > cb->quality);
    if (ca->level != cb->level) return first(ca->level > cb->level);
    if (ca->type_2 != cb->type_2) return first(ca->type_2 < cb->type_2);
    if (ca->career != cb->career) return first(ca->career < cb->career);
    if (ca->id != cb->id) return first(ca->id > cb->id);
    return first(a.world_id > b.world_id);
}

// A gem refused here leaves the earlier choice in CP_CFG as it was.
void GemCompose::clickGem(const Item::Record::ItemBase& item) {
    auto cfg = ItemManager::getInstance()->get_cfg(item.cfg_id);
    if (!cfg) return;
    if (cfg->combine < 1) {
        warn(TEXT_NO_PRODUCT);
        return;
    }
    GemMgr::getInstance()->CP_CFG = item.cfg_id;
}

void GemCompose::composeOnce() { compose(false); }
void GemCompose::composeAll() { compose(true); }

// The texts differ by button, but the checks are the same: first that a known kind is chosen, then
// that the bag holds enough for one composition.
void GemCompose::compose(bool all) {
    auto* items = ItemManager::getInstance().get();
    const int32_t chosen = GemMgr::getInstance()->CP_CFG;
    auto cfg = chosen ? items->get_cfg(chosen) : nullptr;
    if (!cfg) {
        warn(all ? TEXT_NONE_ALL : TEXT_NONE_ONCE);
        return;
    }
    const int32_t count = items->get_num_by_cfg_id(cfg->id);
    // A definition asking for no gems per composition makes none.
    if (cfg->is_stack < 1 || count < cfg->is_stack) {
        warn(all ? TEXT_FEW_ALL : TEXT_FEW_ONCE);
        return;
    }
    // Whole compositions only: 17 gems at 5 each ask for 3 and leave 2 in the bag. The check above
    // keeps the divisor at 1 or more.
    request(cfg->id, all ? count / cfg->is_stack : 1);
}

void GemCompose::composeSome(int32_t button) {
    if (button < 1 || button > 3) return;
    auto* items = ItemManager::getInstance().get();
    auto gems = items->get_jewel_under_lv(button + 2);
    // Lowest quality and level first, so what they make joins the later kinds.
    runtime::sortByComparator(gems, [](const auto& a, const auto& b) { return sort_equip(*b, *a); });
    // Keyed by the product's id: how many of that kind the burst's earlier requests will have
    // made.
    std::map<int32_t, int64_t> carried;
    _updateConter = 0;
    for (const auto& gem : gems) {
        auto cfg = gem ? items->get_cfg(gem->cfg_id) : nullptr;
        if (!cfg || cfg->is_stack <= 0 || cfg->combine <= 0) continue;
        auto it = carried.find(cfg->id);
        // With 10 of a kind at 5 each, 2 are carried to its product; if the bag holds 3 of that
        // product, the total is 5 and one more composition is asked for. The requests must
        // therefore go out in this order.
        const int64_t total = gem->stack_num + (it == carried.end() ? 0 : it->second);
        if (total < cfg->is_stack) continue;
        const int64_t times = total / cfg->is_stack;
        carried[cfg->combine] += times;
        // The request's count is 16 bits wide on the wire.
        request(cfg->id, static_cast<int32_t>(std::min<int64_t>(times, INT16_MAX)));
        // Counts requests, not gems made, since a request for many compositions is awaited as one
        // success.
        ++_updateConter;
    }
    // When nothing could be composed the flag stays false, so no burst end is reported.
    mInBurst = _updateConter > 0;
}

// Only a count of exactly 0 during a burst ends it; composeSome starts again from 0, so successes
// counted earlier do not disturb the next burst.
void GemCompose::updateCounter() {
    --_updateConter;
    if (_updateConter == 0 && mInBurst) endBurst();
}

// The flag is cleared before the callback, which thus sees inBurst as false, and later successes
// of the same burst cannot run it a second time.
void GemCompose::endBurst() {
    mInBurst = false;
    if (mBurstEnded) mBurstEnded();
}

}  // namespace Module::gem::composeView
