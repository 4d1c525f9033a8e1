#pragma once
// The boss trial's model: the try counters the server reports, the bosses open
// to the player and the boss records of the table "boss_test.xml". Changes are
// announced on the global bus (BossTestMessage).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/boss/Module/bosstest/model/BossConstVo.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace pugi {
class xml_node;
}
namespace Socket::bosstest {
class SCMD2006;
}

namespace Module::bosstest::model {

class BossProxy : public MVCBase::MGManager {
    VELMORA_SINGLETON_WITH_TEXT(BossProxy, Shared, instance, Account, "single instance error ! BossProxy")
public:
    static constexpr const char* TABLE = "boss_test.xml";
    // totalTimes without a limit.
    static constexpr int32_t NO_LIMIT = -1;

    // How the next try is paid.
    enum class TryState { Free, Paid, None };

    BossProxy();

    std::string className() const override { return "BossProxy"; }

    // Every child element of `doc` (a document or its root element) becomes a
    // record under its "id"; a later element with an id seen before replaces it.
    void parseConfigXml(const pugi::xml_node& doc);
    // Opens the listed bosses (walked last to first; null entries skipped) and
    // raises bossTestUpdateList.
    void updateList(const std::vector<std::shared_ptr<Socket::bosstest::SCMD2006>>& records);
    void addBoss(int32_t id);
    void delBoss(int32_t id);
    void updateWarInfo(int32_t times, int32_t totalTimes, int32_t freeTimes, int32_t consume, int32_t tiLi);

    // Open boss ids (id 0 never counts), ascending.
    std::vector<int32_t> getList() const;
    // The record of an open boss, null when the boss is not open or has none.
    std::shared_ptr<BossConstVo> getBossConstVo(int32_t id) const;
    std::vector<std::shared_ptr<BossConstVo>> bossConstList() const;
    TryState tryState() const;

    // Forgets the open bosses; counters and table records stay.
    void dispose() override;

    int32_t times = 0;
    int32_t totalTimes = 0;
    int32_t freeTimes = 0;
    int32_t consume = 0;
    int32_t tiLi = 0;
    std::map<int32_t, int32_t> list;
    std::map<int32_t, std::shared_ptr<BossConstVo>> bossConst;
};

}  // namespace Module::bosstest::model
