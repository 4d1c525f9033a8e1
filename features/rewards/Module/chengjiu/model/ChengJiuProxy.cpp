#include "features/rewards/Module/chengjiu/model/ChengJiuProxy.h"

namespace Module::chengjiu::model {

ChengJiuProxy::ChengJiuProxy() = default;

}  // namespace Module::chengjiu::model
