#include "features/rank/Module/Rank/Controller/RankCtrl.h"

namespace Module::Rank::Controller {

RankCtrl::RankCtrl() = default;

}  // namespace Module::Rank::Controller
