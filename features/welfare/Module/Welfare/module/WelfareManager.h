#pragma once
// The game-wide activity registry, the welfare model and the welfare red dots.
//
// Registry: the server announces which notices of "welfare_gg.xml" are live
// and their windows; an activity runs while its notice is live and the server
// time lies strictly inside its window (isBegin). Every feature with a timed
// event asks here.
// Model: the state of the welfare hall's tabs, as the welfare answers store it.
// Red dots: a count per notice id (getHDNum) and the recount that pushes the
// welfare hall's tab counts to the main screen (refreshHDTips).
//
// dispose() is the first-data reset and keeps most of the model, as the next
// answers replace it; ending the instance (logout, account switch) forgets
// everything of the account, the windows and states on the table rows too.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::welfareCmd {
class SCMD4002Info;
class SCMD4015;
class SCMD4016;
class SCMD4105Info;
class SCMD4210;
}  // namespace Socket::welfareCmd

namespace Module::Welfare::vo {
struct QFCfg;
struct TLCfg;
struct WelfareCfg;
struct ZFCfg;
}  // namespace Module::Welfare::vo

namespace Module::Welfare::module {

class WelfareAwardVo;
class WelfareChargeVo;
class WelfareNoticeVo;

class WelfareManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(WelfareManager, Shared, getInstance, Account)
public:
    using Notices = std::vector<std::shared_ptr<WelfareNoticeVo>>;
    using QFList = std::vector<std::shared_ptr<vo::QFCfg>>;

    static constexpr const char* WELFARE_FILE = "welfare.xml";
    static constexpr const char* ZF_FILE = "welfare_fz.xml";
    static constexpr const char* TILI_FILE = "tili_take.xml";
    // Goal-reward rows are the welfare rows from this id up.
    static constexpr int32_t SW_FIRST_ID = 200;
    // The recharge activities whose texts the recharge pages show.
    static inline const std::vector<int32_t> _welfare_active_list{29, 42, 57};
    // Claim states of rows and awards.
    static constexpr int32_t CAN_TAKE = 1;
    static constexpr int32_t TAKEN = 2;

    WelfareManager();

    std::string className() const override { return "WelfareManager"; }
    // The first-data reset: welfare rows read again, ZF ids and live notices emptied.
    void dispose() override;
    // Logout: the account's whole model goes, and the table rows forget the
    // windows and states the server set.
    void endSingleton();

    // ---- activity registry ----
    void addHDNotice(int32_t id, uint32_t endTime, uint32_t prepareTime, bool isShow, bool isShowTip);
    void removeHDNotice(int32_t id);
    void removeAllHDNotic();
    // prepareTime x 1000 < server time < endTime x 1000, both strict; false for null
    // and while the server time is unknown.
    bool isBegin(const WelfareNoticeVo* notice) const;
    bool activityIsBegin(int32_t id) const;
    std::vector<int32_t> activeIdList() const;
    std::shared_ptr<WelfareNoticeVo> getHDByType(int32_t id) const;
    // Live notices not ended (an end of 0 is open-ended), started or not.
    std::vector<int32_t> getHDOpenType() const;
    Notices getMainpageHD() const;
    Notices getHDNotices() const;
    Notices getFLNotices() const;
    Notices getCurWelfareActiveList() const;
    // True when the live notice of the id has not ended, an end of 0 included.
    bool isOpen(int32_t id) const;
    void updateHdValue(const Socket::welfareCmd::SCMD4210& msg);
    // The stored value in hundredths as a factor; 1.0 for none or 0.
    double getHDValue(int32_t type) const;
    const Notices& hdNotices() const { return _hdNotices; }

    // ---- red dots ----
    int32_t getHDNum(int32_t id) const;
    void refreshHDTips() const;

    // ---- goal rewards (SW) and reward list (JL) ----
    std::vector<std::shared_ptr<vo::WelfareCfg>> getSWCfgs() const;
    const std::map<int32_t, std::vector<std::shared_ptr<vo::WelfareCfg>>>& getAllWelfareCfg() const {
        return _welfareCfgDic;
    }
    void setWelfareState(int32_t id, int32_t state, int32_t index);
    void setFixedAward(int32_t id, int32_t progress, int32_t status);
    std::shared_ptr<WelfareAwardVo> getFixedAwardVo() const { return _fixedAward; }
    void addDynamicAwards(int32_t id, int32_t progress, int32_t status);
    const std::vector<std::shared_ptr<WelfareAwardVo>>& getDynamicAwards() const { return _dynamicAwards; }
    std::shared_ptr<WelfareAwardVo> getMyAwards(int32_t id) const;
    void updateMyAward(int32_t id, int32_t progress, int32_t status);

    // ---- lucky draw, diamond draw, turn rewards, stamina, newcomer card, recharge ----
    void setQfItems(int32_t type, QFList items);
    QFList getQfItems(int32_t type) const;
    void setQfTimes(int32_t type, std::shared_ptr<Socket::welfareCmd::SCMD4015> info);
    std::shared_ptr<Socket::welfareCmd::SCMD4015> getQFInfo(int32_t type) const;
    void setQfResult(std::shared_ptr<Socket::welfareCmd::SCMD4016> result);
    void setQFTimes(int32_t times);
    void setQFAward(int32_t type, int32_t id, int32_t value);
    void setMjInfo(int32_t times, int32_t diamond);
    void setMJAward(int32_t award);
    void setFZInfo(int32_t times, int32_t turn,
                   const std::vector<std::shared_ptr<Socket::welfareCmd::SCMD4002Info>>& ids);
    void addFZInfo(int32_t id);
    const std::vector<std::shared_ptr<vo::ZFCfg>>* getZfCfg(int32_t turn) const;
    void setTiliInfo(bool isTime, bool isTake);
    const std::vector<std::shared_ptr<vo::TLCfg>>& getTLCfg() const { return _tlCfgArr; }
    void setXinShouCard(int32_t state);
    std::vector<std::shared_ptr<WelfareChargeVo>> getCZCfgs() const;
    void setCZAwardInfo(const std::vector<std::shared_ptr<Socket::welfareCmd::SCMD4105Info>>& list);
    std::shared_ptr<Socket::welfareCmd::SCMD4105Info> getCZAwardInfo(int32_t id) const;
    // The sign-in cycle, kept by the daily login award's model.
    int32_t awardDay() const;
    int32_t awardTurn() const;

    // ---- table readers ----
    void pashWelfare();
    void pashZF();
    void pashTili();

    // Model state; pages read and the lucky draw page writes some directly.
    std::map<int32_t, std::vector<std::shared_ptr<vo::WelfareCfg>>> _welfareCfgDic;
    std::map<int32_t, QFList> _welfareQfDic;
    std::map<int32_t, std::shared_ptr<Socket::welfareCmd::SCMD4015>> _welfareQfTimesDIc;
    std::map<int32_t, std::shared_ptr<Socket::welfareCmd::SCMD4016>> _welfareQfResultDic;
    int32_t _mj_times = 0;
    int32_t _mj_diamond = 0;
    int32_t _mj_award = 0;
    // A diamond draw was sent and neither its award nor a refusal has come.
    bool _mj_waiting = false;
    int32_t _zf_trun = 0;
    std::vector<int32_t> _zf_ids;
    int32_t _zf_times = 0;
    int32_t _qf_times = 0;
    bool _isQFing = false;
    int32_t _qf_type = 0;
    int32_t _qf_id = 0;
    int32_t _qf_value = 0;
    int32_t _xscard = 0;
    std::shared_ptr<WelfareAwardVo> _fixedAward;
    std::vector<std::shared_ptr<WelfareAwardVo>> _dynamicAwards;
    Notices _hdNotices;
    std::map<int32_t, int32_t> _hdValueDic;
    std::map<int32_t, std::shared_ptr<Socket::welfareCmd::SCMD4105Info>> _czAwardList;
    std::map<int32_t, std::vector<std::shared_ptr<vo::ZFCfg>>> _zfCfgDic;
    std::vector<std::shared_ptr<vo::TLCfg>> _tlCfgArr;
    bool _is_time = false;
    bool _is_take = false;
    bool _is_first_charge = false;

private:
    // The live record of the id; null when it is not live.
    std::shared_ptr<WelfareNoticeVo> liveNotice(int32_t id) const;
    bool notEnded(const WelfareNoticeVo& notice, double now) const;
    int32_t sumOf(const Notices& notices) const;
};

}  // namespace Module::Welfare::module
