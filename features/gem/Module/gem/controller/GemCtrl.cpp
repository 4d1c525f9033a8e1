/*
 * Turns window events into pages and inlay or take-off requests into local changes followed by a
 * message. The constructor subscribes the listeners, which capture this object, so dispose() drops
 * them before it lets the tip go. wear() and takeoff() share one path: look up the hero's record
 * and the gem's definition, change the record, hand it to YLStartController, then send. A failed
 * lookup ends either of them before anything has changed.
 */
#include "features/gem/Module/gem/controller/GemCtrl.h"

#include <algorithm>

#include "features/gem/Module/gem/composeView/GemCpView.h"
#include "features/gem/Module/gem/view/GemPopupView.h"
#include "features/gem/Module/gem/view/GemView.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/yinglingCmd/CCMD1524.h"
#include "net/Socket/yinglingCmd/CCMD1525.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/lang/ClampedSum.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"

namespace Module::gem::controller {

using Module::YingLingNew::Start::controller::YLStartController;
using Module::YingLingNew::Start::model::YLStartManager;

namespace {

struct Change {
    std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> stats;
    std::shared_ptr<Item::Record::ItemCfg> cfg;
};

// Gathers both lookups so the callers can test them together before the first change. Either
// pointer may be null.
Change changeOf(int32_t heroId, int32_t gemId) {
    Change c;
    c.stats = YLStartManager::getInstance()->getExInfoByMercId(static_cast<Socket::MercId>(heroId));
    c.cfg = Item::Main::ItemManager::getInstance()->get_cfg(gemId);
    return c;
}

// A null stone or one without an id matches no gem, not even id 0.
bool sameGem(const std::shared_ptr<Socket::yinglingCmd::SCMD1501Stone>& stone, int32_t gemId) {
    return stone && stone->a_stoneId.has_value() && stone->a_stoneId->value == gemId;
}

}  // namespace

GemCtrl::GemCtrl() { addEventListeners(); }

GemCtrl::~GemCtrl() = default;

void GemCtrl::addEventListeners() {
    using ::common::Events::GameDispatcher;
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_GEM), runtime::Listener([this] { showView(); }));
    mSubs +=
        GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_GEM_CP), runtime::Listener([this] { showCPView(); }));
    mSubs += GameDispatcher::addNotify(
        PopKey::showEvent(PopKey::UI_GEM_POPUP),
        runtime::Listener([this](::common::Events::ParamEvent* e) { showGemPop(e->data()); }));
}

void GemCtrl::showView() {
    // The tip is made here and in showGemPop(), whichever runs first, and then kept, so both
    // routes share one instance.
    if (!_gemPop) _gemPop = std::make_shared<view::GemPopupView>();
    _view.show();
}

void GemCtrl::showCPView() { _cpView.show(); }

void GemCtrl::OnGemViewClosed() { _view.onClosed(); }

void GemCtrl::OnGemCpViewClosed() { _cpView.onClosed(); }

void GemCtrl::showGemPop(const runtime::Value& data) {
    if (!_gemPop) _gemPop = std::make_shared<view::GemPopupView>();
    // Every sender gives the record; without one there is no tier to describe.
    if (!data.isMap()) return;
    _gemPop->showTip(data.get("num").toInt(), data.get("level").toInt());
}

void GemCtrl::disposeViewResource() {
    _view.dispose();
    _cpView.dispose();
}

void GemCtrl::dispose() {
    // Goes first: after this no window event can reach the listeners while the tip is being
    // released.
    mSubs.clear();
    if (_gemPop) _gemPop->dispose();
    _gemPop.reset();
    MGController::dispose();
}

void GemCtrl::wear(int32_t heroId, int32_t gemId) {
    auto msg = std::make_shared<Socket::yinglingCmd::CCMD1524>();
    msg->a_id = heroId;
    msg->b_stone = Socket::Int16(gemId);
    auto [stats, cfg] = changeOf(heroId, gemId);
    // Must stand before the additions; past this line the record and the bag change with no way
    // back.
    if (!stats || !cfg) return;
    // The sums are clamped instead of wrapping round. A gem with attack 15 takes a hero from 120
    // to 135.
    stats->h_att = runtime::clampedAdd(stats->h_att, cfg->att);
    stats->i_def = runtime::clampedAdd(stats->i_def, cfg->def);
    stats->e_maxHp = runtime::clampedAdd(stats->e_maxHp, cfg->hp);
    // The holes and the free count follow the stats until the server's record comes.
    auto stone = std::make_shared<Socket::yinglingCmd::SCMD1501Stone>();
    stone->a_stoneId = Socket::Int16(gemId);
    // Appended at the end, because a stone's place in the list is its hole: with two stones
    // inlaid, the new one shows in hole 3.
    stats->q_stone.push_back(std::move(stone));
    YLStartController::getInstance()->setMercEx({stats});
    Item::Main::ItemController::getInstance()->deleteItemByNum(gemId, 1);
    send(msg);
}

void GemCtrl::takeoff(int32_t heroId, int32_t gemId) {
    auto msg = std::make_shared<Socket::yinglingCmd::CCMD1525>();
    msg->a_id = heroId;
    msg->b_stone = Socket::Int16(gemId);
    auto [stats, cfg] = changeOf(heroId, gemId);
    if (!stats || !cfg) return;
    // The bonus is widened to 64 bits before the minus, since negating the lowest 32-bit value
    // would overflow. The bag is left alone here, unlike in wear().
    stats->h_att = runtime::clampedAdd(stats->h_att, -int64_t{cfg->att});
    stats->i_def = runtime::clampedAdd(stats->i_def, -int64_t{cfg->def});
    stats->e_maxHp = runtime::clampedAdd(stats->e_maxHp, -int64_t{cfg->hp});
    auto& stones = stats->q_stone;
    auto first = std::find_if(stones.begin(), stones.end(), [gemId](const auto& s) { return sameGem(s, gemId); });
    // Only the first match goes, so a hero with gems 5, 7, 5 who takes off 5 keeps 7, 5, and the
    // later gems move up one hole. The test matters because erasing end() is undefined.
    if (first != stones.end()) stones.erase(first);
    YLStartController::getInstance()->setMercEx({stats});
    send(msg);
}

}  // namespace Module::gem::controller
