// The field tables of the item table records.
#include "features/item/Module/Item/Record/ItemAttriCfg.h"
#include "features/item/Module/Item/Record/ItemChangeVo.h"
#include "features/item/Module/Item/Record/ItemOriCfg.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::Item::Record {

VELMORA_DEFINE_RECORDS(ItemOriCfg, ItemAttriCfg, ItemChangeVo)

}  // namespace Module::Item::Record
