// The field tables of the record classes of this package.
#include "battle/Module/Copy/Monster/Collection.h"
#include "battle/Module/Copy/Monster/MonsterGroupVo.h"
#include "battle/Module/Copy/Monster/MonsterVo.h"
#include "battle/Module/Copy/Monster/SpecialMG.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::Copy::Monster {

VELMORA_DEFINE_RECORDS(MonsterGroupVo, MonsterVo, SpecialMG, Collection)

std::vector<int32_t> MonsterGroupVo::monsters() const {
    std::vector<int32_t> ids;
    size_t start = 0;
    // start may equal the size, which substr accepts as an empty piece; after the last piece it is
    // size + 1 and the loop ends. For "12,0,7" the pieces start at 0, 3 and 5, and the result is
    // 12 and 7.
    while (start <= monsterList.size()) {
        size_t end = monsterList.find(',', start);
        if (end == std::string::npos) end = monsterList.size();
        const int32_t id = runtime::Value(monsterList.substr(start, end - start)).toInt();
        if (id != 0) ids.push_back(id);
        start = end + 1;
    }
    return ids;
}

}  // namespace Module::Copy::Monster
