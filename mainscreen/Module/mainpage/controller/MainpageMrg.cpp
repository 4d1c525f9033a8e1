#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/GameMain/vo/OpenCfg.h"
#include "core/GameBase/Log/controller/Log.h"
#include "platform/runtime/lang/Error.h"

namespace Module::mainpage::controller {

namespace {
std::shared_ptr<MainpageMrg>& managerSlot() {
    static std::shared_ptr<MainpageMrg> instance;
    return instance;
}

std::shared_ptr<GameBase::GameMain::Model::EntryMgr> entries() {
    try {
        return GameBase::GameMain::Model::EntryMgr::getInstance();
    } catch (const runtime::Error& e) {
        GameBase::Log::controller::Log::Add(std::string("mainpage: no unlock table: ") + e.what(),
                                            GameBase::Log::controller::Log::WARN);
        return nullptr;
    }
}
}  // namespace

std::shared_ptr<MainpageMrg> MainpageMrg::getInstance() {
    auto& instance = managerSlot();
    if (!instance) instance = std::make_shared<MainpageMrg>();
    return instance;
}

void MainpageMrg::resetInstance() { managerSlot().reset(); }

std::shared_ptr<GameBase::GameMain::vo::OpenCfg> MainpageMrg::openVo(int32_t sys) {
    auto table = entries();
    return table ? table->getOpenVo(sys) : nullptr;
}

bool MainpageMrg::checkOpen(int32_t sys) {
    auto table = entries();
    return !table || table->checkOpen(sys);
}

bool MainpageMrg::checkOpenAndShowTip(int32_t sys) {
    auto table = entries();
    return !table || table->checkOpenAndShowTip(sys);
}

int32_t MainpageMrg::sysValue(int32_t id) {
    auto table = entries();
    return table ? table->getSysValue(id).toInt() : 0;
}

void MainpageMrg::dispose() { _openDic.clear(); }

}  // namespace Module::mainpage::controller
