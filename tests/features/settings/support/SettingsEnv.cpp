/*
 * Prepares the surroundings for tests of the settings feature and drives them by hand. Setup and
 * teardown put the static account fields back to neutral values, so one test's account does not
 * leak into the next. File helpers go straight to the disk, past the store, which lets a test
 * plant a file before the store reads it and check the bytes after a write. The peer session
 * exists only once connect() has been called, and both session() and sent() depend on it.
 */
#include "tests/features/settings/support/SettingsEnv.h"

#include <fstream>
#include <iterator>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "features/settings/Module/setting/model/SettingManager.h"
#include "platform/runtime/filesystem/File.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"

namespace settingstest {

using Module::setting::model::SettingManager;

std::vector<std::pair<int32_t, std::string>> settingsTexts() {
    std::vector<std::pair<int32_t, std::string>> texts;
    for (int32_t id : {352,  353,  354,  355,  357,  634,  1105, 1138, 1139, 1140, 1318,
                       1319, 1320, 1438, 1439, 1440, 1441, 1442, 1443, 1444, 1445, 1653})
        texts.emplace_back(id, "t" + std::to_string(id));
    return texts;
}

SettingsEnv::World SettingsEnv::world() const {
    World w;
    w.css = testsupport::SAMPLE_LAYOUT_CSS;
    w.tipsLayer = Layer::OnStage;
    w.tips = {"WarnTip", "SaleTip"};
    w.texts = settingsTexts();
    return w;
}

// SetUp() does not call this, so a test that opens windows has to do so first. The XML samples are
// converted and stored under the names the game loads, with .ui as the extension.
void SettingsEnv::writeLayouts() {
    const std::string source = testsupport::sourceDir() + "/features/settings/sample/ui/";
    for (const char* name : {"setting/settingmain", "setting/settingother", "setting/settinghead", "setting/changename",
                             "setting/setting_bugreport", "common/commonheadicon", "login/login_enterNoticeList",
                             "login/login_enterNoticeContent", "login/login_enterNoticeItem"})
        bundle.write(Config::ConfigManager::UI_FILE_PATH + name + ".ui", uiFile(fileText(source + name + ".xml")));
}

bool SettingsEnv::until(const std::function<bool()>& done) { return testsupport::runLoopUntil(done); }

void SettingsEnv::step(double seconds) { engine::core::Engine::juggler()->advanceTime(seconds); }

// Frames are not cleared, so n counts from the start of the session or the last clear. After a
// timeout the test is marked failed, but the frames that did arrive are still returned.
std::vector<std::pair<uint16_t, std::vector<uint8_t>>> SettingsEnv::sent(size_t n) {
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return session().peer().received().size() >= n; }));
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> frames;
    for (const auto& r : session().peer().received()) frames.emplace_back(r.id, r.body);
    return frames;
}

void SettingsEnv::SetUp() {
    FeatureStage::SetUp();
    if (!ready()) return;
    Config::AccountInfo::id = 0;
    Config::AccountInfo::headIcon = 0;
    Config::AccountInfo::nickName.clear();
    Config::AccountInfo::diamond = 0;
}

void SettingsEnv::TearDown() {
    FeatureStage::TearDown();
    // The session goes last, so it is still there while the stage is taken down.
    mSession.reset();
    Config::AccountInfo::id = 0;
    Config::AccountInfo::headIcon = 0;
}

void SettingsEnv::writeData(const std::string& relative, const std::vector<uint8_t>& bytes) {
    runtime::File file(Config::ConfigManager::EXTERNAL_SD_CARD + relative);
    runtime::File folder = file.parent();
    // An output stream does not create folders, so the parent must exist before the file is
    // opened.
    if (!folder.exists()) folder.createDirectory();
    std::ofstream out(file.nativePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A missing file and an empty one both give an empty vector.
std::vector<uint8_t> SettingsEnv::readData(const std::string& relative) const {
    std::ifstream in(runtime::File(Config::ConfigManager::EXTERNAL_SD_CARD + relative).nativePath(), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Files on disk stay as they are; only what was held in memory is lost. Call getInstance() again
// afterwards.
void SettingsEnv::freshStore() {
    SettingManager::resetInstance();
    GameBase::LoadMgr::FileLoader::resetInstance();
}

// The access is set on the current store, so call this after freshStore() and before the reads to
// be counted.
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
