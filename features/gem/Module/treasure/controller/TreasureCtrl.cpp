/*
 * Opens the treasure pages when their window events arrive and turns the pages' choices into
 * request messages. The constructor subscribes, and each event ends in a show method that gets its
 * page through the asks seam, pops it up, or logs a warning when there is none. The request
 * methods only build a message and send it.
 */
#include "features/gem/Module/treasure/controller/TreasureCtrl.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "features/gem/Module/treasure/controller/TreasureCtrlAsks.h"
#include "net/Socket/itemCmd/CCMD1241.h"
#include "net/Socket/itemCmd/CCMD1242.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::treasure::controller {

using ::common::Events::GameDispatcher;
using GameBase::Log::controller::SLOG;

namespace {

TreasureCtrlAsks& asks() { return ::common::Seams::Seam<TreasureCtrlAsks>::ask(); }

}  // namespace

TreasureCtrl::TreasureCtrl()
    : _view(PopKey::UI_TREASURE_STRONG, [] { return asks().makePage(PopKey::UI_TREASURE_STRONG); }) {
    addEventListeners();
}

TreasureCtrl::~TreasureCtrl() = default;

void TreasureCtrl::addEventListeners() {
    // The listeners capture this, so the subscriptions are held in mSubs, which dispose clears.
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_TREASURE_STRONG),
                                       runtime::Listener([this] { showView(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_TREASURE_WASH),
                                       runtime::Listener([this] { showWashView(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_TREASURE_COMPOSE),
                                       runtime::Listener([this] { showCpView(); }));
}

void TreasureCtrl::showView() {
    if (auto* page = _view.tryTake()) return page->popView();
    SLOG::WARN("treasures: no strengthening page to show");
}

void TreasureCtrl::showWashView() {
    // A failed make leaves the pointer null, so the next event asks again instead of giving up for
    // good.
    if (!_washView) _washView = asks().makePage(PopKey::UI_TREASURE_WASH);
    if (_washView) return _washView->popView();
    SLOG::WARN("treasures: no washing page to show");
}

void TreasureCtrl::showCpView() {
    if (!_cpView) _cpView = asks().makePage(PopKey::UI_TREASURE_COMPOSE);
    if (_cpView) return _cpView->popView();
    SLOG::WARN("treasures: no composition page to show");
}

void TreasureCtrl::request_qianghua(int32_t id, const std::vector<int32_t>& items) {
    auto msg = std::make_shared<Socket::itemCmd::CCMD1241>();
    msg->a_id = id;
    msg->b_list.clear();
    for (int32_t item : items) {
        // Each item id travels in a hero record's a_mercId field, one record per item, keeping the
        // caller's order.
        auto merc = std::make_shared<Socket::yinglingCmd::SCMD1502Merc>();
        merc->a_mercId = static_cast<uint32_t>(item);
        msg->b_list.push_back(std::move(merc));
    }
    send(msg);
}

void TreasureCtrl::request_wash(int32_t id, int32_t type, const std::vector<Attri>& locked, int32_t confirmed) {
    auto msg = std::make_shared<Socket::itemCmd::CCMD1242>();
    msg->a_id = id;
    msg->b_type = Socket::Int8(type);
    msg->c_isComfit = Socket::Int8(confirmed);
    msg->d_list.clear();
    for (const auto& attri : locked) {
        if (!attri) continue;
        auto info = std::make_shared<Socket::itemCmd::CCMD1242Info>();
        // A null attribute is skipped, but one without a type or value is still sent, with 0 in
        // that field.
        info->a_id = Socket::Int8(attri->type.has_value() ? attri->type->value : 0);
        info->b_type = Socket::Int16(attri->value.has_value() ? attri->value->value : 0);
        msg->d_list.push_back(std::move(info));
    }
    send(msg);
}

void TreasureCtrl::disposeViewResource() {
    _view.dispose();
    // The member is emptied before the page is disposed, so a later show event makes a new page
    // rather than reusing a disposed one.
    if (auto page = std::exchange(_washView, nullptr)) page->dispose();
    if (auto page = std::exchange(_cpView, nullptr)) page->dispose();
}

void TreasureCtrl::dispose() {
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::treasure::controller
