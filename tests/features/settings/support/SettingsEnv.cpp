#include "tests/features/settings/support/SettingsEnv.h"

#include <fstream>
#include <iterator>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "features/settings/Module/setting/model/SettingManager.h"
#include "platform/runtime/filesystem/File.h"

namespace settingstest {

using Module::setting::model::SettingManager;

void SettingsEnv::SetUp() {
    FeatureStage::SetUp();
    Config::AccountInfo::id = 0;
    Config::AccountInfo::headIcon = 0;
    Config::AccountInfo::nickName.clear();
    Config::AccountInfo::diamond = 0;
}

void SettingsEnv::TearDown() {
    FeatureStage::TearDown();
    mSession.reset();
    Config::AccountInfo::id = 0;
    Config::AccountInfo::headIcon = 0;
}

void SettingsEnv::writeData(const std::string& relative, const std::vector<uint8_t>& bytes) {
    runtime::File file(Config::ConfigManager::EXTERNAL_SD_CARD + relative);
    runtime::File folder = file.parent();
    if (!folder.exists()) folder.createDirectory();
    std::ofstream out(file.nativePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> SettingsEnv::readData(const std::string& relative) const {
    std::ifstream in(runtime::File(Config::ConfigManager::EXTERNAL_SD_CARD + relative).nativePath(),
                     std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SettingsEnv::freshStore() {
    SettingManager::resetInstance();
    GameBase::LoadMgr::FileLoader::resetInstance();
}

std::shared_ptr<CountingFiles> SettingsEnv::countFiles() {
    auto files = std::make_shared<CountingFiles>();
    SettingManager::getInstance().setFiles(files);
    return files;
}

bool SettingsEnv::connect() {
    if (!mSession) mSession = std::make_unique<testsupport::ServerSession>();
    return mSession->connect();
}

}  // namespace settingstest
