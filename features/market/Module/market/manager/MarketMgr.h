#pragma once
// The discount market's model: the server's last goods list (1243) with its
// signature, and the per-good counters the items feature hands over (1210).
// Other features' managers derive from it; each instance keeps its own data.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::itemCmd {
class SCMD1210Info;
class SCMD1243;
class SCMD1243Info;
}  // namespace Socket::itemCmd

namespace Module::market::manager {
class MarketMgr;
}

namespace common {
// The market's model is also the base of other features' singleton managers:
// such an object is no second market model (its own guard checks its class).
template <>
class SingletonGuard<Module::market::manager::MarketMgr> {
public:
    struct AsBase {};
    explicit SingletonGuard(const char* text);
    explicit SingletonGuard(AsBase) {}
    SingletonGuard(const SingletonGuard&) = delete;
    SingletonGuard& operator=(const SingletonGuard&) = delete;
};
}  // namespace common

namespace Module::market::manager {

class MarketMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(MarketMgr, Shared, getInstance, Account)
public:
    using Good = std::shared_ptr<Socket::itemCmd::SCMD1243Info>;
    using Counter = std::shared_ptr<Socket::itemCmd::SCMD1210Info>;

    // The sale rate is the server's activity value of this type, in hundredths.
    static constexpr int32_t SALE_VALUE_TYPE = 1;

    MarketMgr();
    ~MarketMgr() override;
    std::string className() const override { return "MarketMgr"; }
    void dispose() override;

    const std::shared_ptr<Socket::itemCmd::SCMD1243>& markrtCfgs() const { return _markrtCfgs; }
    void setMarkrtCfgs(std::shared_ptr<Socket::itemCmd::SCMD1243> value) { _markrtCfgs = std::move(value); }
    // The held list's signature; "" while none is held.
    std::string getBuyMD5() const;
    void setBase(const Counter& cmd);
    void clearBase();
    Counter getBase(int32_t id) const;
    // The goods to show, in list order: those with a counter above 0.
    std::vector<Good> getSeverMarketCfgArr() const;

    // A good with its badge lit (state 1 and a badge) leads the list.
    bool isFlagged(const Socket::itemCmd::SCMD1243Info& good) const;
    // The rows' order: flagged goods first, then by sort key, then by id.
    bool before(const Good& a, const Good& b) const;
    // The goods to show, sorted for the rows.
    std::vector<Good> sortedGoods() const;

    // The sale value (hundredths; 100 without a sale) read from the activity registry.
    static int32_t saleValue();
    // A price at a sale value, cut to an integer without floating-point loss
    // (100 at 29 is 29); a value of 100 or more leaves the price as sent.
    static int32_t salePrice(int32_t price, int32_t value);
    // The tenth-scale figure of a sale value: 85 and 80 both give 8.
    static int32_t saleFigure(int32_t value) { return value / 10; }

protected:
    // The base of another feature's singleton manager, made while the market's own may exist.
    struct AsBase {};
    explicit MarketMgr(AsBase);

    std::map<int32_t, Counter> _baseDic;
    std::shared_ptr<Socket::itemCmd::SCMD1243> _markrtCfgs;
};

}  // namespace Module::market::manager
