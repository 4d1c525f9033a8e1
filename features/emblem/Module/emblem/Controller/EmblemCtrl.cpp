#include "features/emblem/Module/emblem/Controller/EmblemCtrl.h"

namespace Module::emblem::Controller {

EmblemCtrl::EmblemCtrl() = default;

}  // namespace Module::emblem::Controller
