#pragma once
// The fairy model: the two fairy tables (read on first use), the server's draw
// state, the item the preview page shows, the fairies chosen to be eaten and
// the quantities chosen on the points-exchange page; and the rules the fairy
// screens ask: draw costs, level rows, the experience walk, the top level and
// the player's points of each exchange type.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/Socket/fairyCmd/SCMD4501.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::Item::Record {
class ItemBase;
}
namespace Module::Fairy::vo {
class FairyAttriVo;
class FairyCostVo;
}  // namespace Module::Fairy::vo

namespace Module::Fairy::manager {

class FairyMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(FairyMgr, Shared, getInstance, Account)
public:
    using CostVo = std::shared_ptr<vo::FairyCostVo>;
    using AttriVo = std::shared_ptr<vo::FairyAttriVo>;
    using Results = decltype(Socket::fairyCmd::SCMD4501::a_list);
    static constexpr const char* COST_FILE = "fairy_cost.xml";
    static constexpr const char* ATTRI_FILE = "fairy_attri.xml";
    // The cost row's `mode` of the gold list; every other mode is diamonds.
    static constexpr int32_t MODE_GOLD = 1;

    // A level and the experience within it.
    struct LvExp {
        int32_t lv = 0;
        int32_t exp = 0;
        bool operator==(const LvExp&) const = default;
    };

    FairyMgr();
    ~FairyMgr() override;
    std::string className() const override { return "FairyMgr"; }

    const Results& resultArr() const { return _itemArr; }
    // The list itself: the draw page's playback takes the results off it.
    Results& resultArr() { return _itemArr; }
    // Stores the results and raises "FAIRY_GET_ITEM_CHANGE", even for the same list.
    void setResultArr(Results list);
    // Stores the position and raises "FAIRY_GET_POS_CHANGE".
    void setEndPos(int32_t pos);

    void pashXml();
    CostVo getCostVo(int32_t type, int32_t pos);
    AttriVo getAttriVo(int32_t id, int32_t lv);
    // Every row of the fairy, by level.
    std::vector<AttriVo> getAttriVos(int32_t id);
    int32_t getMaxLv(int32_t id);

    int32_t calExpHelper(int32_t id, int32_t lv, int32_t acc);
    int32_t calExpCanTake(const Item::Record::ItemBase& item);
    LvExp calHelper(int32_t id, int32_t lv, int32_t exp);
    LvExp calLvAfterAdd(const Item::Record::ItemBase& item, int32_t add);
    // `worth` plus what eating `food` gives: its row's `eat_exp` at its level and
    // its own experience (nothing without a row), wrapped to 32 bits.
    int32_t addFoodWorth(int32_t worth, const Item::Record::ItemBase& food);

    int64_t getTypePoint(int32_t type) const;
    int32_t getBuyNum(int32_t id);
    void setBuyNum(int32_t id, int32_t num);
    void clearBuyNumDic();

    int32_t _endPos = 0;
    std::shared_ptr<Item::Record::ItemBase> _previewItem;
    std::vector<int32_t> _eatItems;

private:
    Results _itemArr;
    bool _hasInit = false;
    // Keyed by draw position and by level: table numbers are keys, never list indexes.
    std::map<int32_t, CostVo> _costArr1;
    std::map<int32_t, CostVo> _costArr2;
    std::map<int32_t, std::map<int32_t, AttriVo>> _attriDic;
    std::optional<std::map<int32_t, int32_t>> _buyNumDic;
};

}  // namespace Module::Fairy::manager
