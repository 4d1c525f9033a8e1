/*
 * Holds the goods list and the counters by good id, and derives from them what the page shows. A
 * good needs both: getSeverMarketCfgArr joins the list with the counters, and sortedGoods orders
 * the result through before and isFlagged. The sale helpers are static and keep no state:
 * saleValue yields a whole number from 0 to 100, which salePrice applies to a price.
 */
#include "features/market/Module/market/manager/MarketMgr.h"

#include <algorithm>
#include <cmath>

#include "features/market/Module/market/manager/MarketFields.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "net/Socket/itemCmd/SCMD1210Info.h"
#include "net/Socket/itemCmd/SCMD1243.h"
#include "net/Socket/itemCmd/SCMD1243Info.h"

namespace common {
SingletonGuard<Module::market::manager::MarketMgr>::SingletonGuard(const char* text) {
    // A filled slot means a market model exists already. The AsBase overload skips this test, so
    // derived managers can be built beside it.
    if (Singleton<Module::market::manager::MarketMgr>::slot())
        SingletonRegistry::throwSecondInstance(Module::market::manager::MarketMgr::kSingletonName, text);
}
}  // namespace common

namespace Module::market::manager {

namespace {
constexpr int32_t FULL_PRICE = 100;
constexpr int32_t BADGE_STATE = 1;
}  // namespace

MarketMgr::MarketMgr() = default;
MarketMgr::MarketMgr(AsBase) : mSingletonGuard(::common::SingletonGuard<MarketMgr>::AsBase{}) {}
MarketMgr::~MarketMgr() = default;

void MarketMgr::dispose() {
    _baseDic.clear();
    _markrtCfgs.reset();
}

std::string MarketMgr::getBuyMD5() const { return _markrtCfgs ? text(_markrtCfgs->a_MD5) : std::string(); }

void MarketMgr::setBase(const Counter& cmd) {
    // A counter for an id already held replaces the old one; a null counter is ignored.
    if (cmd) _baseDic[num(cmd->a_id)] = cmd;
}

void MarketMgr::clearBase() { _baseDic.clear(); }

MarketMgr::Counter MarketMgr::getBase(int32_t id) const {
    auto it = _baseDic.find(id);
    return it == _baseDic.end() ? nullptr : it->second;
}

std::vector<MarketMgr::Good> MarketMgr::getSeverMarketCfgArr() const {
    std::vector<Good> goods;
    if (!_markrtCfgs) return goods;
    for (const auto& good : _markrtCfgs->b_marketCfgList) {
        if (!good) continue;
        auto counter = getBase(num(good->a_id));
        // A good with no counter, or with none left, is dropped, so an empty counter map gives an
        // empty list even while goods are held.
        if (counter && counter->b_num > 0) goods.push_back(good);
    }
    return goods;
}

bool MarketMgr::isFlagged(const Socket::itemCmd::SCMD1243Info& good) const {
    auto counter = getBase(num(good.a_id));
    return counter && num(counter->c_state) == BADGE_STATE && num(good.i_tips) > 0;
}

bool MarketMgr::before(const Good& a, const Good& b) const {
    const bool flagA = isFlagged(*a), flagB = isFlagged(*b);
    // Differing flags decide at once: a flagged good with sort key 9 comes before an unflagged one
    // with key 1. Both pointers must be non-null, which getSeverMarketCfgArr ensures.
    if (flagA != flagB) return flagA;
    if (num(a->m_sort_id) != num(b->m_sort_id)) return num(a->m_sort_id) < num(b->m_sort_id);
    return num(a->a_id) < num(b->a_id);
}

std::vector<MarketMgr::Good> MarketMgr::sortedGoods() const {
    auto goods = getSeverMarketCfgArr();
    // A strict order: goods equal in every key keep their list order.
    std::stable_sort(goods.begin(), goods.end(), [this](const Good& a, const Good& b) { return before(a, b); });
    return goods;
}

int32_t MarketMgr::saleValue() {
    const double rate = Module::Welfare::module::WelfareManager::getInstance()->getHDValue(SALE_VALUE_TYPE);
    // The registry hands the hundredths over as a factor; back to the whole number it came from.
    const double value = std::round(rate * FULL_PRICE);
    // The rounding above matters: 0.29 * 100 is just under 29 as a double, and a bare cast would
    // cut it to 28. A figure that isn't finite counts as no sale.
    if (!std::isfinite(value) || value >= FULL_PRICE) return FULL_PRICE;
    return value < 0 ? 0 : static_cast<int32_t>(value);
}

int32_t MarketMgr::salePrice(int32_t price, int32_t value) {
    if (value >= FULL_PRICE) return price;
    // Widened to 64 bits because the product can pass the int32 limit: 30,000,000 at 85 makes
    // 2,550,000,000 before the division and 25,500,000 after it.
    return static_cast<int32_t>(static_cast<int64_t>(price) * value / FULL_PRICE);
}

}  // namespace Module::market::manager
