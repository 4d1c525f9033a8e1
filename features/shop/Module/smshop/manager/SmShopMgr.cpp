/*
 * Turns the three kinds of shop message into SmShopVO records and keeps the sorted list and the
 * single pushed good. Every record passes through recordFor, which clones the cached one for that
 * goods id, and is then overwritten with the message's values. List changes and a refreshed pushed
 * good are announced on the bus after the data is in place, so listeners read the new state.
 */
#include "features/shop/Module/smshop/manager/SmShopMgr.h"

#include <algorithm>

#include "features/shop/Module/smshop/SmShopEvent.h"
#include "features/shop/Module/smshop/vo/SmShopVO.h"
#include "net/Socket/smshop/SCMD1231GoodsInfo.h"
#include "net/Socket/smshop/SCMD1233Info.h"
#include "net/Socket/smshop/SCMD1234.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::smshop::manager {

namespace {

// An absent number reads as 0, so a record cloned from the cache never keeps a stale value for a
// field the message left out.
template <class T>
int32_t wire(const runtime::Nullable<T>& field) {
    return field.has_value() ? static_cast<int32_t>(field->value) : 0;
}

std::string text(const Socket::String& field) { return field.has_value() ? *field : std::string(); }

// 1231 and 1233 rows carry the same fields.
template <class Row>
void fill(vo::SmShopVO& good, const Row& row) {
    // The id is not set here: recordFor has already done that from b_goodsId.
    good.goodsId = wire(row.c_itemId);
    good.num = wire(row.d_num);
    good.name = text(row.e_itemName);
    good.desc = text(row.f_itemDesc);
    good.price = wire(row.g_newPrice);
    good.old_price = wire(row.h_oldPrice);
    good.sid = wire(row.a_sid);
    good.lastTimes = wire(row.i_lastTimes);
}

}  // namespace

// Cloning keeps records already handed out unchanged. If two rows share goods id 7, the second
// clones the first, both stay separate objects with their own slot, and the cache holds the later
// one.
SmShopMgr::Good SmShopMgr::recordFor(int32_t id) {
    const auto it = _shopItemsDec.find(id);
    Good good = it != _shopItemsDec.end() && it->second ? it->second->clone() : std::make_shared<vo::SmShopVO>();
    good->id = id;
    _shopItemsDec[id] = good;
    return good;
}

SmShopMgr::Good SmShopMgr::fromRow(const Socket::smshop::SCMD1231GoodsInfo& row) {
    auto good = recordFor(wire(row.b_goodsId));
    fill(*good, row);
    return good;
}

SmShopMgr::Good SmShopMgr::fromRow(const Socket::smshop::SCMD1233Info& row) {
    auto good = recordFor(wire(row.b_goodsId));
    fill(*good, row);
    return good;
}

// Filled by hand because this message starts with the old slot, which shifts the field letters:
// the item id is c_itemId in a row but d_itemId here. The record takes the new slot.
SmShopMgr::Good SmShopMgr::fromReply(const Socket::smshop::SCMD1234& msg) {
    auto good = recordFor(wire(msg.c_goodsId));
    good->goodsId = wire(msg.d_itemId);
    good->num = wire(msg.e_num);
    good->name = text(msg.f_itemName);
    good->desc = text(msg.g_itemDesc);
    good->price = wire(msg.h_newPrice);
    good->old_price = wire(msg.i_oldPrice);
    good->sid = wire(msg.b_newsid);
    good->lastTimes = wire(msg.j_lastTimes);
    return good;
}

bool SmShopMgr::sortFun(const Good& a, const Good& b) { return a->sid < b->sid; }

void SmShopMgr::listChanged() {
    common::Events::GameDispatcher::sendNotify(SmShopEvent::SM_SHOP_ICON_SHOW,
                                               runtime::Value(static_cast<int32_t>(_goods.size())));
    common::Events::GameDispatcher::sendNotify(SmShopEvent::SM_SHOP_GOODS_CHANGE);
}

void SmShopMgr::setGoods(const std::vector<Row>& rows) {
    std::vector<Good> goods;
    goods.reserve(rows.size());
    // A body cut short leaves the message's template row, never read: no good.
    for (const auto& row : rows)
        if (row && row->a_sid.has_value()) goods.push_back(fromRow(*row));
    // Comparing slots alone is no strict order for equal slots: keep their message order.
    std::stable_sort(goods.begin(), goods.end(), &SmShopMgr::sortFun);
    // The new list replaces the old one only once it is complete and sorted, and before the events
    // go out.
    _goods = std::move(goods);
    listChanged();
}

void SmShopMgr::refreshGoods(const std::shared_ptr<Socket::smshop::SCMD1234>& msg) {
    if (msg) {
        const int32_t old = wire(msg->a_oldsid);
        const auto it = std::find_if(_goods.begin(), _goods.end(), [old](const Good& g) { return g && g->sid == old; });
        // The good keeps its position even if its slot changes: with slots 3, 5, 8, a refresh of 5
        // that returns slot 9 leaves 3, 9, 8.
        if (it != _goods.end()) *it = fromReply(*msg);
    }
    listChanged();
}

void SmShopMgr::setShowVo(const std::shared_ptr<Socket::smshop::SCMD1233Info>& row) {
    _showVo = row ? fromRow(*row) : nullptr;
}

void SmShopMgr::refreshSetShowVo(const std::shared_ptr<Socket::smshop::SCMD1234>& msg) {
    _showVo = msg ? fromReply(*msg) : nullptr;
    common::Events::GameDispatcher::sendNotify(REFRESH_SMSHOP);
}

// Clears the data without raising events, so screens are not told.
void SmShopMgr::dispose() {
    _goods.clear();
    _showVo = nullptr;
    _shopItemsDec.clear();
    newSmGoodNum = 0;
}

}  // namespace Module::smshop::manager
