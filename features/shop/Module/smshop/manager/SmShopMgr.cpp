#include "features/shop/Module/smshop/manager/SmShopMgr.h"

#include "features/shop/Module/smshop/vo/SmShopVO.h"
#include "net/Socket/smshop/SCMD1233Info.h"
#include "net/Socket/smshop/SCMD1234.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::smshop::manager {

namespace {

template <class T>
int32_t wire(const runtime::Nullable<T>& field) {
    return field.has_value() ? field->value : 0;
}

std::string text(const Socket::String& field) { return field.has_value() ? *field : std::string(); }

}  // namespace

void SmShopMgr::setShowVo(const std::shared_ptr<Socket::smshop::SCMD1233Info>& row) {
    if (!row) {
        _showVo = nullptr;
        return;
    }
    auto good = std::make_shared<vo::SmShopVO>();
    good->id = wire(row->b_goodsId);
    good->goodsId = wire(row->c_itemId);
    good->num = wire(row->d_num);
    good->name = text(row->e_itemName);
    good->desc = text(row->f_itemDesc);
    good->price = wire(row->g_newPrice);
    good->old_price = wire(row->h_oldPrice);
    good->sid = wire(row->a_sid);
    good->lastTimes = wire(row->i_lastTimes);
    _showVo = good;
}

void SmShopMgr::refreshSetShowVo(const std::shared_ptr<Socket::smshop::SCMD1234>& msg) {
    if (!msg) {
        _showVo = nullptr;
    } else {
        auto good = std::make_shared<vo::SmShopVO>();
        good->id = wire(msg->c_goodsId);
        good->goodsId = wire(msg->d_itemId);
        good->num = wire(msg->e_num);
        good->name = text(msg->f_itemName);
        good->desc = text(msg->g_itemDesc);
        good->price = wire(msg->h_newPrice);
        good->old_price = wire(msg->i_oldPrice);
        good->sid = wire(msg->b_newsid);
        good->lastTimes = wire(msg->j_lastTimes);
        _showVo = good;
    }
    common::Events::GameDispatcher::sendNotify(REFRESH_SMSHOP);
}

void SmShopMgr::dispose() {
    _showVo = nullptr;
    newSmGoodNum = 0;
}

}  // namespace Module::smshop::manager
