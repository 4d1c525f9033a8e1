#pragma once
// The recharge rewards' model: the rows of the first-recharge gift and of the
// cumulative recharge and consumption tiers (4104), joined with the server's
// progress per tier type (4102). A tier's level is its 1-based position in
// its type's list; the server decides what is reached and claimable.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::welfareCmd {
class SCMD4102;
class SCMD4104;
}  // namespace Socket::welfareCmd

namespace Module::happyCharge::model {

class ChargeCfgVo;

class HappyChargeMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(HappyChargeMgr, Shared, getInstance, Account)
public:
    using Row = std::shared_ptr<ChargeCfgVo>;
    using Rows = std::vector<Row>;

    static constexpr int32_t TYPE_FIRST_CHARGE = 1;
    static constexpr int32_t TYPE_RUNNING_CHARGE = 2;
    static constexpr int32_t TYPE_RUNNING_CONSUMPTION = 3;

    HappyChargeMgr();
    ~HappyChargeMgr() override;
    std::string className() const override { return "HappyChargeMgr"; }

    // Replaces every row; no event.
    void setItems(const Socket::welfareCmd::SCMD4104& msg);
    // Keeps the message under its own type, replacing that type's earlier one.
    void setAwardInfo(const std::shared_ptr<Socket::welfareCmd::SCMD4102>& msg);

    Rows getChargeCfgVoByType(int32_t type) const;
    // Null outside 1 to the number of rows.
    Row getCfgVoByLev(int32_t lev, int32_t type) const;
    // 0 for a row that is not in its type's current list.
    int32_t getCfgLev(const Row& vo) const;
    bool canGet(int32_t lev, int32_t type) const;
    bool getCanGetByCfg(const Row& vo) const;
    // The claimable and the unreached rows, in level order (type 1: every row).
    Rows getUnGetChargeVoByType(int32_t type) const;
    Rows getFirstChargeAwardByCareerId(int32_t career) const;

    int32_t remainCharge() const { return remainOf(TYPE_RUNNING_CHARGE); }
    int32_t remainConsumption() const { return remainOf(TYPE_RUNNING_CONSUMPTION); }
    int32_t nextChargeLev() const { return nextLevOf(TYPE_RUNNING_CHARGE); }
    int32_t nextConsumptionLev() const { return nextLevOf(TYPE_RUNNING_CONSUMPTION); }
    double nextChargePercent() const { return percentOf(TYPE_RUNNING_CHARGE); }
    double nextConsumptionPercent() const { return percentOf(TYPE_RUNNING_CONSUMPTION); }
    int32_t rcLength() const { return claimableOf(TYPE_RUNNING_CHARGE); }
    int32_t rxLength() const { return claimableOf(TYPE_RUNNING_CONSUMPTION); }
    int32_t canGetLength() const { return rcLength() + rxLength(); }

    // The type-generic forms of the getters above.
    int32_t remainOf(int32_t type) const;
    int32_t nextLevOf(int32_t type) const;
    double percentOf(int32_t type) const;
    int32_t claimableOf(int32_t type) const;

    void dispose() override;

private:
    std::shared_ptr<Socket::welfareCmd::SCMD4102> progressOf(int32_t type) const;

    std::map<int32_t, Rows> _cfgDic;
    std::map<int32_t, std::shared_ptr<Socket::welfareCmd::SCMD4102>> _scmdDic;
};

}  // namespace Module::happyCharge::model
