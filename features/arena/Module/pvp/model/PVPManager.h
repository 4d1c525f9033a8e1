#pragma once
// Plunder's data: the rob information, the battle reports (pushed ones in
// front), the last fight result and the weekly award. Lives for the process;
// dispose() keeps every record, the next first-data requests replace them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::pvpCmd {
class SCMD1900;
class SCMD1903;
class SCMD1904Node;
class SCMD1906;
}  // namespace Socket::pvpCmd

namespace Module::pvp::model {

class PVPManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(PVPManager, Shared, getInstance, Account)
public:
    using ReportList = std::vector<std::shared_ptr<Socket::pvpCmd::SCMD1904Node>>;

    // Report kinds.
    static constexpr int32_t REPORT_ATTACK = 1;
    static constexpr int32_t REPORT_DEFEND = 2;
    // The content type, its defence-report tab and the feature that gates the mark.
    static constexpr int32_t CONTENT_TYPE = 3;
    static constexpr int32_t DEFEND_TAB_KEY = 1902;
    static constexpr int32_t FEATURE_ID = 10;

    PVPManager();
    ~PVPManager() override;

    std::string className() const override { return "PVPManager"; }

    // Report id of the plunder fight waiting for its result; 0 when none waits.
    int32_t reportId = 0;

    const std::shared_ptr<Socket::pvpCmd::SCMD1900>& robInfo() const { return _robInfo; }
    void setRobInfo(std::shared_ptr<Socket::pvpCmd::SCMD1900> value);

    const ReportList& reportList() const { return _reportList; }
    // Also refreshes the defence tab's count and the content's "new" mark.
    void setReportList(ReportList value);

    // Shows the content's "new" mark while feature 10 is open and either
    // plunder or the arena has unseen reports.
    void checkNewLabel();

    // Type 0: every report.
    ReportList getReportListByType(int32_t type) const;
    // Assigns the list again even when no report matched.
    void deleteReport(int32_t reportId);
    int32_t newDefendReportNum() const;
    void setAllReportRead();

    const std::shared_ptr<Socket::pvpCmd::SCMD1903>& award() const { return _award; }
    void setAward(std::shared_ptr<Socket::pvpCmd::SCMD1903> value) { _award = std::move(value); }

    const std::shared_ptr<Socket::pvpCmd::SCMD1906>& weekAward() const { return _weekAward; }
    void setWeekAward(std::shared_ptr<Socket::pvpCmd::SCMD1906> value);

private:
    std::shared_ptr<Socket::pvpCmd::SCMD1900> _robInfo;
    ReportList _reportList;
    std::shared_ptr<Socket::pvpCmd::SCMD1903> _award;
    std::shared_ptr<Socket::pvpCmd::SCMD1906> _weekAward;
};

}  // namespace Module::pvp::model
