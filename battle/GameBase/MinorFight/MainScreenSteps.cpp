#include "battle/GameBase/MinorFight/MainScreenSteps.h"

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/MVCBase/ISocket.h"

namespace GameBase::MinorFight {

namespace {

// The dungeon catalogue's first requests, all without a body: the entry terms,
// the dungeons reached, the level limit. The run controller takes them over once
// it sends them itself.
constexpr uint32_t kCatalogueRequests[] = {2013, 2001, 2011};

}  // namespace

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    MainHooks::install("MSSceneManger.dispose", [] { model::MSSceneManger::getInstance()->dispose(); });
    MainHooks::install("MinorController.requestAllCopyInfo", [] {
        auto socket = MVCBase::ISocket::shared();
        for (uint32_t id : kCatalogueRequests) socket->sendMessage(id);
    });
}

}  // namespace GameBase::MinorFight
