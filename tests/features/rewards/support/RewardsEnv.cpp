#include "tests/features/rewards/support/RewardsEnv.h"

#include "core/Config/ConfigManager.h"
#include "net/Socket/CustomSocket.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

VELMORA_FEATURE_MODULE_DECLARATION(rewards)

namespace rewardstest {

RewardsEnv::World RewardsEnv::world() const {
    World w;
    w.tipsLayer = Layer::OnStage;
    w.tips = {"WarnTip"};
    for (int32_t id : {780, 781, 1249, 1250, 1614, 1615}) w.texts.emplace_back(id, "t" + std::to_string(id));
    return w;
}

void RewardsEnv::SetUp() {
    FeatureStage::SetUp();
    if (!ready()) return;
    const std::string data = Config::ConfigManager::CONFIG_DATA_PATH;
    for (const char* file : {"sys_open.xml", "welfare_gg.xml"}) bundle.write(data + file, "<root/>");
    ASSERT_TRUE(session.connect());
    velmora::features::install_rewards();
}

void RewardsEnv::table(const std::string& file, const std::string& rows) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
}

bool RewardsEnv::serverSendsBytes(uint16_t id, const std::vector<uint8_t>& body) {
    std::vector<uint8_t> frame = {static_cast<uint8_t>((body.size() + 2) >> 8),
                                  static_cast<uint8_t>((body.size() + 2) & 0xFF), static_cast<uint8_t>(id >> 8),
                                  static_cast<uint8_t>(id & 0xFF)};
    frame.insert(frame.end(), body.begin(), body.end());
    int handled = 0;
    runtime::Subscriptions subs;
    subs += session.socket().addCmdListener(id, Socket::CustomSocket::CmdHandler([&handled] { ++handled; }));
    session.peer().sendRaw(frame);
    return testsupport::runLoopUntil([&] { return handled == 1; });
}

bool RewardsEnv::notice(int32_t code) { return serverSendsBytes(9002, Wire().i16(code).str("server text").bytes); }

std::string RewardsEnv::tip() {
    using ::common::uiComponents::manager::TipsManager;
    const auto& showing = TipsManager::showing();
    if (showing.kind.empty()) return "";
    return showing.kind + ": " + showing.content.toString();
}

void RewardsEnv::clearTip() { ::common::uiComponents::manager::TipsManager::hide(); }

}  // namespace rewardstest
