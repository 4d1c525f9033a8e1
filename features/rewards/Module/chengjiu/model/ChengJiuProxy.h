#pragma once
// The achievements model: the latest record of each achievement as the server
// sent it, the counts, the levels of "chengjiu.xml" and the row whose claim is
// out. Changes are announced on the global bus (ChengJiuMessage).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/rewards/Module/chengjiu/model/vo/ChengJiuRowVo.h"
#include "features/rewards/Module/chengjiu/model/vo/ConstVo.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace pugi {
class xml_node;
}
namespace Socket::chengjiu {
class SCMD2902;
}

namespace Module::chengjiu::model {

class ChengJiuProxy : public MVCBase::MGManager {
    VELMORA_SINGLETON_WITH_TEXT(ChengJiuProxy, Shared, instance, Account, "single instance error ! ChengJiuProxy")
public:
    using Record = std::shared_ptr<Socket::chengjiu::SCMD2902>;
    static constexpr const char* TABLE = "chengjiu.xml";
    // The achievements' activity in the welfare registry.
    static constexpr int32_t CHENGJIU_ID = 17;

    ChengJiuProxy();

    std::string className() const override { return "ChengJiuProxy"; }

    void addItem(const Record& record);
    Record getItem(int32_t id) const;
    void delItem(int32_t id);
    // Merges a full list (last element first) and raises chengJiuUpdateList once.
    void addList(const std::vector<Record>& records);
    // Adds (chengJiuAddItem) or replaces (chengJiuItemUpdate) the record of its id.
    void updateItem(const Record& record);
    void updateList(const std::vector<Record>& records);
    // Every stored record, by ascending id.
    std::vector<Record> getList() const;

    // Reads a table file of the data folder; a missing or broken one logs and adds nothing.
    void loadConstXml(const std::string& name);
    void parseConstXml(const pugi::xml_node& doc);
    std::shared_ptr<vo::ConstVo> getConstVo(const std::string& uid) const;
    bool tableLoaded() const { return mTableLoaded; }

    // Records reached and not yet claimed.
    int32_t notGetAwardNum() const;
    static bool claimable(const Socket::chengjiu::SCMD2902& record);
    // The page's row of a record.
    vo::ChengJiuRowVo getObj(const Socket::chengjiu::SCMD2902& record) const;

    // Forgets the records and counts; the table and the selection stay.
    void dispose() override;

    std::map<int32_t, Record> list;
    std::map<std::string, std::shared_ptr<vo::ConstVo>> constDict;
    int32_t totalCount = 0;
    int32_t currCount = 0;
    std::optional<vo::ChengJiuRowVo> currentSelected;

private:
    void store(const Record& record);
    bool mTableLoaded = false;
};

}  // namespace Module::chengjiu::model
