#pragma once
// The day's activity schedule: the windows of the last 4211 reply, kept to the
// activities the welfare table shows in the schedule, cut to the day and split
// at every boundary of the windows that overlap them; equal pieces make one
// slot listing every activity running in it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/rewards/Module/dailyActivity/model/DailyItemVo.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::welfareCmd {
class SCMD4211;
}

namespace Module::dailyActivity::model {

class DailyActivityManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(DailyActivityManager, Shared, instance, Account)
public:
    static constexpr const char* EVENT_DAILY_LIST_CHANGE = "event_daily_list_change";
    using Slots = std::vector<std::shared_ptr<DailyItemVo>>;

    DailyActivityManager() = default;
    std::string className() const override { return "DailyActivityManager"; }

    // The slots of the last reply by begin time; null before the first.
    const std::shared_ptr<Slots>& itemVoArr() const { return m_itemVoArr; }

    // Rebuilds the slots for the day [dayBegin, dayEnd] and announces the
    // change; a reply without a list changes nothing.
    void handler4211(const Socket::welfareCmd::SCMD4211& message, int32_t dayBegin, int32_t dayEnd);

    // One window of the reply while it is worked on.
    struct Node {
        int32_t a_id = 0;
        int32_t b_beginTime = 0;
        int32_t c_endTime = 0;
    };
    // Whether the node belongs to the day (shown in the schedule, not outside
    // the day); cuts its window to the day in place.
    bool isContinue(Node& node) const;

private:
    using Boundaries = std::vector<std::vector<int32_t>>;
    void calculateTimeList(std::vector<Node>& nodes, Boundaries& timeDic) const;
    static void compareTime(Boundaries& timeDic, size_t a, size_t b, const std::vector<Node>& nodes);
    void turnToVo(const std::vector<Node>& nodes, Boundaries& timeDic);
    void checkVo(std::map<std::pair<int32_t, int32_t>, std::shared_ptr<DailyItemVo>>& voDic, int32_t begin, int32_t end,
                 int32_t id);
    static void showLog(const Node& node, const char* when);

    std::shared_ptr<Slots> m_itemVoArr;
    int32_t mDayBegin = 0;
    int32_t mDayEnd = 0;
};

}  // namespace Module::dailyActivity::model
