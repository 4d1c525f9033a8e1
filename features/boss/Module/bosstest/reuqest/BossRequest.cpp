/*
 * Sends the trial's two queries as bare command ids; nothing here waits for or handles a reply.
 */
#include "features/boss/Module/bosstest/reuqest/BossRequest.h"

#include "features/boss/Module/bosstest/reuqest/BossTestCmd.h"

namespace Module::bosstest::reuqest {

BossRequest::BossRequest() = default;

void BossRequest::updateBossList() { send(BossTestCmd::bossUpdateCmd); }

void BossRequest::isOpenNewRequest() { send(BossTestCmd::isOpenNewCmd); }

}  // namespace Module::bosstest::reuqest
