#pragma once
// The hero picker's model: one remembered selection per purpose (codes 1 to
// 25) for the life of the process, shared by the picker window and the
// screens that keep their own column of hero portraits.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/MercId.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::YingLingNew::SelectHelper::model {

class YLSelectVo;

class YLSelectManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(YLSelectManager, Shared, getInstance, Account)
public:
    // Ending only drops it: its data goes with it.
    void endSingleton() {}
    using MercId = Socket::MercId;

    static constexpr int32_t FIRST_PURPOSE = 1;
    static constexpr int32_t LAST_PURPOSE = 25;
    // Sort-mode labels: text SORT_TEXT + mode - 1 for modes 1 to LAST_SORT, else NO_SORT_TEXT.
    static constexpr int32_t SORT_TEXT = 137;
    static constexpr int32_t NO_SORT_TEXT = 136;
    static constexpr int32_t LAST_SORT = 13;

    YLSelectManager();

    std::string className() const override { return "YLSelectManager"; }

    // The current purpose.
    int32_t TYPE() const { return _curType; }
    // Sets the purpose; for the line-up purposes the picks follow the line-ups.
    void setTYPE(int32_t code);
    // For codes 2, 3 and 16, the picks of all three line-up purposes from the
    // store's line-ups (captain, members, small mates); other codes: nothing.
    void resetSelectIDs(int32_t code);
    void initSelectInfo();
    // Null outside codes 1 to 25.
    std::shared_ptr<YLSelectVo> getSelectInfo(int32_t code) const;
    void setSelectInfo(std::shared_ptr<YLSelectVo> vo);
    // The picks the player still owns, in picking order; stores that list back.
    std::vector<MercId> getSelections(int32_t code);
    void setSelectArr(int32_t code, std::vector<MercId> ids);
    std::shared_ptr<YLSelectVo> getCurSelectVo() const { return getSelectInfo(_curType); }
    std::vector<MercId> getCurSelectArr() const;
    void setCurSelectArr(std::vector<MercId> ids) { setSelectArr(_curType, std::move(ids)); }
    // The owned hero of the first pick; null with no pick, a pick of 0, or a hero no longer owned.
    std::shared_ptr<Start::model::vo::MercBaseInfo> getSelectMerc(int32_t code) const;
    static std::string getSortDes(int32_t mode);

private:
    int32_t _curType = 1;
    std::map<int32_t, std::shared_ptr<YLSelectVo>> _selectStateDic;
};

}  // namespace Module::YingLingNew::SelectHelper::model
