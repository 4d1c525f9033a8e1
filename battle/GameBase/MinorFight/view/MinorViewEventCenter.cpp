#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "net/Socket/bossAttackCmd/SCMD2201.h"
#include "net/Socket/minorFightCmd/SCMD2003.h"

namespace GameBase::MinorFight::view {

namespace {
std::shared_ptr<MinorViewEventCenter>& centreSlot() {
    static std::shared_ptr<MinorViewEventCenter> slot;
    return slot;
}
}  // namespace

std::shared_ptr<MinorViewEventCenter> MinorViewEventCenter::getInstance() {
    auto& slot = centreSlot();
    if (!slot) slot = std::make_shared<MinorViewEventCenter>();
    return slot;
}

bool MinorViewEventCenter::hasInstance() { return centreSlot() != nullptr; }

void MinorViewEventCenter::disposeStatic() { centreSlot().reset(); }

std::string MinorViewEventCenter::getMSUnitKeyByCreateCfgId(const std::string& prefix, int32_t creatCfg) {
    return prefix + std::to_string(GameMain::Model::EntryMgr::getInstance()->get_role_index(creatCfg));
}

void MinorViewEventCenter::copyResultHandler(const std::shared_ptr<Socket::minorFightCmd::SCMD2003>& msg) {
    if (!msg) return;
    model::MSSceneManger::getInstance()->awardSceneId = model::wireInt(msg->n_awardCopyId);
}

void MinorViewEventCenter::bossAttackHandler(const std::shared_ptr<Socket::bossAttackCmd::SCMD2201>&) {}

void MinorViewEventCenter::disposeViewResource() {}

}  // namespace GameBase::MinorFight::view
