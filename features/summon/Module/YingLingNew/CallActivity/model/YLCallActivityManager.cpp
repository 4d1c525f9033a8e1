#include "features/summon/Module/YingLingNew/CallActivity/model/YLCallActivityManager.h"

namespace Module::YingLingNew::CallActivity::model {

YLCallActivityManager::YLCallActivityManager() = default;

}  // namespace Module::YingLingNew::CallActivity::model
