#pragma once
// The hero-materials model: three tables read on first use and kept for the
// process (fragment item → hero, growth materials with their source dungeons,
// decomposition texts by star) and the selections the hero bag and the
// decomposition screen share. It receives no messages and raises no events.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
class MercStuff1Vo;
class MercStuff2Vo;
class MercStuff3Vo;
}  // namespace Module::YingLingNew::Start::model::vo
namespace Module::Item::Record {
class ItemBase;
}

namespace Module::YingLingNew::YLCailiao::Manager {

class YLCailiaoMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(YLCailiaoMgr, Shared, getInstance, Account)
public:
    using Chip = std::shared_ptr<Start::model::vo::MercStuff1Vo>;
    using Stuff = std::shared_ptr<Start::model::vo::MercStuff2Vo>;
    using Decompose = std::shared_ptr<Start::model::vo::MercStuff3Vo>;
    static constexpr const char* CHIP_TABLE = "yingling_cp_stuff.xml";
    static constexpr const char* STUFF_TABLE = "yl_cp_des.xml";
    static constexpr const char* DECOMPOSE_TABLE = "yingling_decompose.xml";
    // The hero bag's tabs.
    static constexpr int32_t TAB_DECOMPOSE = 1;
    static constexpr int32_t TAB_CHIP = 2;
    static constexpr int32_t TAB_ELSE = 3;

    YLCailiaoMgr();
    ~YLCailiaoMgr() override;
    std::string className() const override { return "YLCailiaoMgr"; }

    // Each reads its table once; a table that cannot be read is logged and
    // read again at the next call.
    void init_stuff1();
    void init_stuff2();
    void init_decompose();

    // The fragment rows in file order.
    const std::vector<Chip>& getStuff1();
    // The material rows in file order.
    const std::vector<Stuff>& getStuff2();
    // The material row of `id` (the later of two with one id), null when none.
    Stuff getStuffById(int32_t id);
    // The decomposition rows in file order.
    const std::vector<Decompose>& getDecomposeCfg();
    // The star of every decomposition row in table order, duplicates kept.
    std::vector<int32_t> getDecomposeStar();
    // The text of the last decomposition row of that star; "" when none.
    std::string getDecomposeDes(int32_t star);
    // The fragment screen counts for itself: never enough here.
    bool isEnough(const Chip& row) const;
    // 1 once a fragment row is enough, else 0.
    int32_t get_new();
    // The hero the fragment item `itemId` composes into; 0 when none does.
    int32_t heroOfChip(int32_t itemId);

    // Selections shared by the hero bag and the decomposition screen.
    Chip _curChip;
    std::shared_ptr<Start::model::vo::MercBaseInfo> _curDeCompose;
    std::shared_ptr<Item::Record::ItemBase> _curElseItem;
    int32_t _curTab = TAB_CHIP;
    std::vector<int32_t> _DecomposeArr;
    // The last composition asked for: the hero and how many; `_cp_id` below 1
    // until the first one, so a notice without a request shows nothing.
    int32_t _cp_id = 0;
    int32_t _cp_num = 0;

private:
    std::vector<Chip> _stuff1;
    std::vector<Stuff> _stuff2;
    std::map<int32_t, Stuff> _stuffDic2;
    std::vector<Decompose> _stuff3;
    bool _hasInitCfg1 = false;
    bool _hasInitCfg2 = false;
    bool _hasInitCfg3 = false;
};

}  // namespace Module::YingLingNew::YLCailiao::Manager
