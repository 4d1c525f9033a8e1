/*
 * Constructs the rankings' model, whose replies stay null until RankCtrl stores them.
 */
#include "features/rank/Module/Rank/Manager/RankMgr.h"

#include "net/Socket/rankCmd/SCMD1304.h"
#include "net/Socket/rankCmd/SCMD1305.h"

namespace Module::Rank::Manager {

RankMgr::RankMgr() = default;

RankMgr::~RankMgr() = default;

}  // namespace Module::Rank::Manager
