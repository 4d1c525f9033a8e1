#include "features/codex/Module/tujian/model/TuJianProxy.h"

namespace Module::tujian::model {

TuJianProxy::TuJianProxy() = default;

}  // namespace Module::tujian::model
