#include "features/guide/GameBase/NewerGuide/controller/NewerGuideController.h"

namespace GameBase::NewerGuide::controller {

NewerGuideController& NewerGuideController::GetInstance() {
    static NewerGuideController controller;
    return controller;
}

}  // namespace GameBase::NewerGuide::controller
