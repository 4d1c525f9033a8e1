#pragma once
// The settings feature's world: the feature stage's folders and texts, the
// settings store reading a temporary data folder (through a counting file
// access when a test asks), and a connection to the test peer on demand.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/settings/Module/setting/model/SettingFiles.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ServerSession.h"

namespace settingstest {

// The real file access, counting reads and saves per path.
class CountingFiles : public Module::setting::model::SettingFiles {
public:
    std::vector<uint8_t> read(const std::string& path) override {
        ++reads[path];
        return SettingFiles::read(path);
    }
    void save(const std::string& path, const std::vector<uint8_t>& bytes) override {
        ++saves[path];
        SettingFiles::save(path, bytes);
    }
    std::map<std::string, int> reads, saves;
};

// Texts of the fixture: every number the settings screens use reads "t" and its number.
std::vector<std::pair<int32_t, std::string>> settingsTexts();

class SettingsEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    // A file of the data folder, written or read straight on disk.
    void writeData(const std::string& relative, const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> readData(const std::string& relative) const;
    // The store and the file loader made anew, as at the next start of the game.
    void freshStore();
    // The store reads and writes through a counting access from now on.
    std::shared_ptr<CountingFiles> countFiles();
    // Connects a session to the peer (once) and publishes it to the controllers.
    bool connect();
    testsupport::ServerSession& session() { return *mSession; }
    // The requests the peer got, after waiting for `n` of them.
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> sent(size_t n);
    // Writes the feature's sample layouts into the bundle.
    void writeLayouts();
    // Turns the main loop until `done` or a while has passed.
    static bool until(const std::function<bool()>& done);
    // Steps the engine's juggler (window fades).
    static void step(double seconds = 0.6);

private:
    std::unique_ptr<testsupport::ServerSession> mSession;
};

}  // namespace settingstest
