#pragma once
// The daily login award: the award table ("login_award.xml", read once) and
// the state of each of the 30 days of the cycle, from which the day records of
// the award views are built. The welfare screens read the same records.
//
// The cycle's active-day count and number (the welfare manager's award day and
// turn) are kept here: the welfare feature comes later in the library order
// and reads them from this class.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mainscreen/GameBase/LoginAward/model/DWItemVo.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::LoginAward::model {

class LoginAwardVo;

class LoginAwardDataMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(LoginAwardDataMgr, Shared, getInstance, Account)
public:
    // Ending only drops it: its data goes with it.
    void endSingleton() {}
    // Day states.
    static constexpr int32_t GONE = 0;  // reached, not claimable
    static constexpr int32_t CAN = 1;   // claimable
    static constexpr int32_t WAIT = 2;  // not reached yet
    static constexpr int32_t DAYS = 30;
    static constexpr const char* TABLE = "login_award.xml";
    // The good given as a count of crystals.
    static constexpr int32_t CRYSTAL_ITEM = 531;

    LoginAwardDataMgr();

    std::string className() const override { return "LoginAwardDataMgr"; }

    // CAN when canGet; otherwise WAIT when activeDay is below day, else GONE.
    void setDay(int32_t day, int32_t activeDay, bool canGet);
    void clearDay(int32_t day);
    // The day's state; none before a state was set.
    std::optional<int32_t> dayState(int32_t day) const;
    // The first row of the day whose turn is the current cycle's; null when none.
    // The level takes no part in the choice.
    std::shared_ptr<LoginAwardVo> getAward(int32_t day, int32_t level);
    // The records of days 1 to 30; empty before the first state.
    std::vector<DWItemVo> getAwards();
    // One day's record to refresh one cell: its goods always list the diamond
    // good (also with count 0) and never crystals.
    DWItemVo getDayAward(int32_t day);
    std::vector<int32_t> getCanGetDays() const;
    // Removes every day state.
    void dispose() override;

    // The active-day count and the cycle number of the last award information.
    int32_t _awardDay = 0;
    int32_t _awardTurn = 0;

private:
    void readTable();
    DWItemVo record(int32_t day, bool forCell);

    // Rows by day, each day's in file order.
    std::map<int32_t, std::vector<std::shared_ptr<LoginAwardVo>>> _dayDic;
    bool mTableRead = false;
    std::optional<std::map<int32_t, int32_t>> _getDic;
};

}  // namespace GameBase::LoginAward::model
