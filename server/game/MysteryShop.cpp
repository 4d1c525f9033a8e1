/*
 * Lays changeable state over a fixed offer: a map of goods that were pushed or swapped in, and a
 * set of slot ids that are hidden. list merges both with the offer it is given, and buy and
 * refresh look their good up in that merged list, so a good that is not shown cannot be paid for.
 * Both finish their checks before they touch the purse or the two containers. Only follow makes a
 * hidden slot id visible again, apart from load, which replaces both containers.
 */
#include "server/game/MysteryShop.h"

#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/smshop/SCMD1231.h"
#include "net/Socket/smshop/SCMD1231GoodsInfo.h"
#include "net/Socket/smshop/SCMD1233.h"
#include "net/Socket/smshop/SCMD1233Info.h"
#include "net/Socket/smshop/SCMD1234.h"
#include "net/Socket/MessageCodec.h"
#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>

#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

// Bytes 2 and 3 hold the command id, high byte first, and the body starts at byte 4. An id of 1233
// arrives as 4 and 209, since 4 * 256 + 209 = 1233. The size test has to come first because both
// bytes are read.
void MysteryShop::follow(const std::vector<uint8_t>& frame) {
    if (frame.size() < 4 || (int32_t(frame[2]) << 8 | frame[3]) != Socket::smshop::SCMD1233::CMD) return;
    Socket::smshop::SCMD1233 pushed;
    if (Socket::MessageCodec::decode(pushed, frame.data() + 4, frame.size() - 4).malformed) return;
    for (const auto& row : pushed.a_smGoods) {
        if (!row) continue;
        auto good = std::make_shared<Socket::smshop::SCMD1231GoodsInfo>();
        good->a_sid = row->a_sid;
        good->b_goodsId = row->b_goodsId;
        good->c_itemId = row->c_itemId;
        good->d_num = row->d_num;
        good->e_itemName = row->e_itemName;
        good->f_itemDesc = row->f_itemDesc;
        good->g_newPrice = row->g_newPrice;
        good->h_oldPrice = row->h_oldPrice;
        good->i_lastTimes = row->i_lastTimes;
        const int32_t sid = valueOf(good->a_sid);
        mPushed[sid] = good;
        mBought.erase(sid);  // a new good in the slot
    }
}

std::shared_ptr<Socket::smshop::SCMD1231> MysteryShop::list(const Socket::smshop::SCMD1231* offered) const {
    auto out = offered ? std::make_shared<Socket::smshop::SCMD1231>(*offered) : std::make_shared<Socket::smshop::SCMD1231>();
    // Without an offer the result must hold pushed goods alone, whatever a new message starts
    // with.
    if (!offered) out->goods.clear();
    // Listed goods whose slot has a pushed good go first, so the append below cannot show a slot
    // twice: with 1, 2, 3 listed and 2 pushed, the result is 1, 3, 2. The pushed goods go out as
    // the stored pointers, so changing one in the result changes the shop's state.
    std::erase_if(out->goods, [&](const auto& good) { return !good || mPushed.count(valueOf(good->a_sid)); });
    for (const auto& [sid, good] : mPushed) out->goods.push_back(good);
    // Runs after the merge, so a hidden slot id removes a listed and a pushed good alike.
    std::erase_if(out->goods, [&](const auto& good) { return mBought.count(valueOf(good->a_sid)); });
    return out;
}

MysteryShop::Purchase MysteryShop::buy(const Socket::smshop::SCMD1231* offered, int32_t sid,
                                       Socket::economyCmd::SCMD2500& purse) {
    Purchase out;
    std::shared_ptr<Socket::smshop::SCMD1231GoodsInfo> good;
    const auto onOffer = list(offered);
    for (const auto& g : onOffer->goods)
        if (g && valueOf(g->a_sid) == sid) good = g;
    if (!good) {
        out.code = CODE_REFUSED;
        out.refused = "该商品已经售出或不存在。";
        return out;
    }
    // A negative price counts as 0; cast to unsigned as it stands it would turn into a huge
    // number. The test that follows keeps the unsigned balance from wrapping: 100 diamonds pay a
    // price of 30 and leave 70, while a price of 101 is refused.
    out.price = std::max(0, valueOf(good->g_newPrice));
    if (purse.d_diamond < uint32_t(out.price)) {
        out.code = CODE_NO_DIAMONDS;
        out.refused = "钻石不足。";
        return out;
    }
    purse.d_diamond -= uint32_t(out.price);
    out.item = valueOf(good->c_itemId);
    out.count = std::max(1, valueOf(good->d_num));
    mBought.insert(sid);
    return out;
}

int32_t MysteryShop::loadRefreshPrice(const std::string& dataFolder) {
    const std::string path = (std::filesystem::path(dataFolder) / SYSTEM_TABLE).string();
    pugi::xml_document doc;
    if (!readServedTable(path, doc)) return 0;
    for (const auto& item : doc.document_element().children("item"))
        if (item.attribute("id").as_int() == SYS_REFRESH_PRICE) {
            // The first item with this id decides, and a missing value attribute reads as 0.
            const int32_t price = item.attribute("value").as_int();
            if (price < 0) throw std::runtime_error(path + ": the mystery shop's refresh price is below 0");
            return price;
        }
    return 0;
}

MysteryShop::Refresh MysteryShop::refresh(const Socket::smshop::SCMD1231* offered, int32_t sid,
                                          const Socket::smshop::SCMD1234& next, int32_t newSid, int32_t price,
                                          Socket::economyCmd::SCMD2500& purse) {
    Refresh out;
    bool onOffer = false;
    const auto goods = list(offered);
    for (const auto& g : goods->goods) onOffer = onOffer || (g && valueOf(g->a_sid) == sid);
    if (!onOffer) {
        out.code = CODE_REFUSED;
        out.refused = "该商品已经售出或不存在。";
        return out;
    }
    if (purse.d_diamond < uint32_t(std::max(0, price))) {
        out.code = CODE_NO_DIAMONDS;
        out.refused = "钻石不足。";
        return out;
    }
    purse.d_diamond -= uint32_t(std::max(0, price));
    out.reply = std::make_shared<Socket::smshop::SCMD1234>(next);
    // Both ids are set before the good is built from the reply, so the stored good and the reply
    // carry the same new slot id.
    out.reply->a_oldsid = Socket::Int32(sid);
    out.reply->b_newsid = Socket::Int32(newSid);
    auto good = std::make_shared<Socket::smshop::SCMD1231GoodsInfo>();
    good->a_sid = out.reply->b_newsid;
    good->b_goodsId = out.reply->c_goodsId;
    good->c_itemId = out.reply->d_itemId;
    good->d_num = out.reply->e_num;
    good->e_itemName = out.reply->f_itemName;
    good->f_itemDesc = out.reply->g_itemDesc;
    good->g_newPrice = out.reply->h_newPrice;
    good->h_oldPrice = out.reply->i_oldPrice;
    good->i_lastTimes = out.reply->j_lastTimes;
    mPushed.erase(sid);
    // Erasing the pushed good alone would let a listed good of the same slot show again, so the
    // old id is hidden as well. For the same reason newSid must not be a hidden id, or list would
    // leave the new good out.
    mBought.insert(sid);
    mPushed[newSid] = good;
    return out;
}

void MysteryShop::save(StateWriter& out) const {
    out.numbers(mBought);
    out.messages(mPushed);
}

void MysteryShop::load(StateReader& in) {
    mBought = in.numbers();
    mPushed = in.messageMap<Socket::smshop::SCMD1231GoodsInfo>();
    // list reads the slot of the stored goods without a null test, so no null entry may stay.
    std::erase_if(mPushed, [](const auto& entry) { return !entry.second; });
}

}  // namespace server::game
