/*
 * Checks where configuration values and file paths come from: the addresses in the configuration
 * document, the system type taken from the device profile, and the choice between downloaded and
 * bundled files. ConfigManager keeps its results in static members, so one call's values stay
 * until another replaces them, and the tests use this on purpose. The path rules at the end need
 * no environment and run as a table of names.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/VersionMgr/GetPath.h"
#include "platform/runtime/system/Capabilities.h"
#include "tests/core/CoreEnv.h"
#include "tests/support/TestEnv.h"

using Config::ConfigManager;
using GameBase::VersionMgr::GetPath;

class Paths : public CoreEnv {};

TEST_F(Paths, ConfigurationFileGivesTheSixAddresses) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(testsupport::fixturePath("config/config.xml").c_str()));
    ConfigManager::InitData(doc);
    EXPECT_EQ(ConfigManager::logUrl, "http://log.example.test/log");
    EXPECT_EQ(ConfigManager::ListServer, "http://list.example.test/servers.json");
    EXPECT_EQ(ConfigManager::WebServRootPointer, "http://wrp.example.test/wrp");
    EXPECT_EQ(ConfigManager::KernalVerPointer, "http://kver.example.test/kver");
    EXPECT_EQ(ConfigManager::AppStoreLogin, "http://store.example.test/login");
    EXPECT_EQ(ConfigManager::DownLoadUrl, "http://dl.example.test/get");

    // The root element's name does not matter. logUrl still holds the address from the first
    // document, so the empty text below shows that a missing element overwrites the old value.
    pugi::xml_document partial;
    partial.load_string("<anything><ListServer>x</ListServer></anything>");
    ConfigManager::InitData(partial);
    ASSERT_TRUE(ConfigManager::logUrl.has_value());  // empty text, not null
    EXPECT_EQ(*ConfigManager::logUrl, "");
    EXPECT_EQ(ConfigManager::ListServer, "x");
}

TEST_F(Paths, OperatingSystemTypeIsDecidedOnce) {
    struct Case {
        const char* os;
        int32_t type;
    };
    // The first string names two systems and gets 3, not the 1 that Linux alone gives, so Windows
    // takes precedence. A system that is not recognised, such as the last one, gives 0.
    const Case cases[] = {{"Windows 7 Linux", 3}, {"Linux 3.4", 1}, {"iPhone OS 7.1 iPhone6,1", 2}, {"Mac OS 10.9", 0}};
    auto useOs = [](const char* os) {
        runtime::DeviceProfile p;
        p.os = os;
        runtime::Capabilities::setProfile(p);
    };
    for (const Case& c : cases) {
        useOs(c.os);
        // Without this the first case's type would stay in place for all the others.
        ConfigManager::_IsOSInfoInited = false;
        ConfigManager::InitOSInfo();
        EXPECT_EQ(ConfigManager::OSType, c.type) << c.os;
    }
    useOs("Windows 7");
    ConfigManager::InitOSInfo();  // already decided
    // The 0 is left over from the last case of the table, Mac OS 10.9, because the flag was not
    // cleared before this call.
    EXPECT_EQ(ConfigManager::OSType, 0);
    runtime::Capabilities::setProfile(runtime::DeviceProfile::ios());
    ConfigManager::_IsOSInfoInited = false;
    ConfigManager::InitOSInfo();
    EXPECT_EQ(ConfigManager::OSType, ConfigManager::OS_IOS);  // the default device profile
}

TEST_F(Paths, LocalStoreIsPreferredOverTheBundle) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The result starts at the text "Assets" wherever it occurs, even inside a longer folder name,
    // so MyAssets/c loses its first two letters. A path without it comes back unchanged.
    const Case cases[] = {{"/var/x/qtrvlocalstore/Assets/Ui/a.ui", "Assets/Ui/a.ui"},
                          {"http://web.test/res/Assets/b.png", "Assets/b.png"},
                          {"MyAssets/c", "Assets/c"},
                          {"config/d.xml", "config/d.xml"}};
    for (const Case& c : cases) EXPECT_EQ(GetPath::relativelyPath(c.in), c.out);

    EXPECT_EQ(GetPath::truePath("Assets/x.png"), "app:/Assets/x.png");
    // The same path is asked for before and after this write: first the bundle address is given,
    // then the stored file.
    user.write(userRel("Assets/x.png"), "downloaded");
    EXPECT_EQ(GetPath::truePath("Assets/x.png"), storePath("Assets/x.png"));
    // A path that would climb out of the store is never looked up there.
    user.write("cache/secret.png", "s");
    // The file written above really exists one level over the store folder, so a plain join and
    // existence check would have found it.
    EXPECT_EQ(GetPath::truePath("../secret.png"), "app:/../secret.png");
    EXPECT_EQ(GetPath::SDCardPath("cookie.data"), user.path() + "/cache/Velmora/cookie.data");
}

// Joined to a folder, a safe name lands on a file strictly inside it: never the
// folder itself (written as a file it would block everything under it), never outside.
TEST(GetPathRules, OnlyNamesOfAFileInsideTheFolderAreSafe) {
    // A part that is exactly ".." is refused wherever it stands, even in Assets/../a, which would
    // end up inside again; dots within a name, as in a..b, are fine. A last part that is empty or
    // "." names a folder, so it is refused, while the same parts in the middle are accepted.
    const std::pair<const char*, bool> cases[] = {
        {"a.png", true},
        {"Assets/Ui/a.ui", true},
        {"Assets/./a.png", true},
        {"Assets//a.png", true},
        {"Assets/.hidden", true},
        {"Assets/a..b", true},
        {"", false},
        {".", false},
        {"..", false},
        {"./", false},
        {"/", false},
        {"Assets/", false},
        {"Assets/.", false},
        {"Assets//", false},
        {"Assets/./", false},
        {"Assets/./.", false},
        {"Assets/a/..", false},
        {"a/..", false},
        {"../a", false},
        {"Assets/../a", false},
        {"/etc/passwd", false},
        {"Assets\\a", false},
        {"C:/a", false},
    };
    for (const auto& [name, safe] : cases) EXPECT_EQ(GetPath::isSafeRelative(name), safe) << '"' << name << '"';
    // The length is given because a plain literal would end at the zero byte and leave Assets/a,
    // an ordinary file name. Ten counts the eight characters before the zero, the zero itself and
    // the b.
    EXPECT_FALSE(GetPath::isSafeRelative(std::string("Assets/a\0b", 10)));
}
