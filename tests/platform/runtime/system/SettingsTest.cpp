/*
 * Checks how settings are read from "name = value" text and from files, and what is traced when
 * input is refused. The fixture clears the settings and captures trace lines before each test,
 * then restores the handler and resets the settings.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/Settings.h"
#include "tests/support/TempDir.h"

using runtime::Settings;

namespace {

class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        Settings::clear();
        mPrevious = runtime::setTraceHandler([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        runtime::setTraceHandler(std::move(mPrevious));
        Settings::reset();
    }
    std::vector<std::string> lines;

private:
    runtime::TraceHandler mPrevious;
};

}  // namespace

TEST_F(SettingsTest, ReadsNameValueLinesAndSkipsTheRest) {
    std::map<std::string, std::string> read;
    Settings::parse(
        "# comment\n\n  key.one = first value  \r\nkey.two=2\nno equals sign secret\n = lost\n"
        "empty =\nkey.one = again",
        read);
    // Blanks around names and values are trimmed, the later key.one wins, and an empty value is
    // still an entry.
    EXPECT_EQ(read, (std::map<std::string, std::string>{{"key.one", "again"}, {"key.two", "2"}, {"empty", ""}}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[Settings] line 5 is not \"name = value\"; skipped");
    // A skipped line may hold a password, so the trace gives its number and not its text.
    for (const std::string& line : lines) EXPECT_EQ(line.find("secret"), std::string::npos);
}

TEST_F(SettingsTest, FileAddsOverTheCurrentValuesAndABadFileChangesNothing) {
    testsupport::TempDir dir;
    std::string path = dir.write("velmora.ini", "a = from file\nb = 2\n");
    Settings::set("a", "set");
    Settings::set("c", "kept");
    EXPECT_TRUE(Settings::loadFile(path));
    EXPECT_EQ(Settings::get("a"), "from file");
    EXPECT_EQ(Settings::get("c"), "kept");
    EXPECT_EQ(Settings::get("missing", "fallback"), "fallback");
    EXPECT_FALSE(Settings::has("missing"));

    // The name, separator and line break put this file 5 bytes over the limit.
    std::string large = dir.write("large.ini", "a = " + std::string(Settings::MAX_FILE_BYTES, 'x') + "\n");
    for (const std::string& refused : {large, dir.path() + "/absent.ini", dir.path()}) {
        lines.clear();
        EXPECT_FALSE(Settings::loadFile(refused)) << refused;
        ASSERT_EQ(lines.size(), 1u) << refused;
        EXPECT_EQ(lines[0].rfind("[Settings] cannot read " + refused, 0), 0u) << lines[0];
    }
    EXPECT_EQ(Settings::get("a"), "from file");
}
