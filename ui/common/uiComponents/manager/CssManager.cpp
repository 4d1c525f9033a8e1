#include "ui/common/uiComponents/manager/CssManager.h"

namespace common::uiComponents::manager {

CssManager& CssManager::instance() {
    static CssManager manager;
    return manager;
}

}  // namespace common::uiComponents::manager
