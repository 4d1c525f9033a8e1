#pragma once
// The award, activity notice and recharge tables, read once. Other features
// ask it for notice rows directly; the registry writes the live windows and
// the award states onto these same records.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Object.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::Welfare::module {

class WelfareAwardVo;
class WelfareChargeVo;
class WelfareNoticeVo;

class WelfareXmlMgr : public runtime::Object {
    VELMORA_SINGLETON(WelfareXmlMgr, Shared, getInstance, Process)
public:
    static constexpr const char* AWARD_FILE = "welfare_jl.xml";
    static constexpr const char* NOTICE_FILE = "welfare_gg.xml";
    static constexpr const char* CHARGE_FILE = "welfare_cz.xml";
    // The channel edition whose recharge list keeps only the rows of channel 1.
    static constexpr int32_t CHANNEL_ONE_ONLY = 14;

    WelfareXmlMgr();

    std::string className() const override { return "WelfareXmlMgr"; }

    void parseXml();
    // The first row of the id whose progress matches; null when none.
    std::shared_ptr<WelfareAwardVo> getAwardVo(int32_t id, int32_t progress) const;
    std::shared_ptr<WelfareNoticeVo> getNoticeVo(int32_t id) const;
    // Every notice row (callers sort).
    std::vector<std::shared_ptr<WelfareNoticeVo>> getNotices() const;
    const std::map<int32_t, std::shared_ptr<WelfareChargeVo>>& chargeDic() const { return _chargeDic; }
    // Forgets what the server set on the rows: windows and award states.
    void resetRunTime();

private:
    std::map<int32_t, std::vector<std::shared_ptr<WelfareAwardVo>>> _awardDic;
    std::map<int32_t, std::shared_ptr<WelfareNoticeVo>> _noticeDic;
    std::map<int32_t, std::shared_ptr<WelfareChargeVo>> _chargeDic;
};

}  // namespace Module::Welfare::module
