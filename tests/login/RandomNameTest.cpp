// Random role names: the part lists as read, the composed and whole-name paths
// under scripted draws, and missing tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameBase/Log/controller/Log.h"
#include "login/GameBase/Login/model/RadomNameMgr.h"
#include "tests/support/GameFolders.h"
#include "tests/support/LogLines.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TempDir.h"

using GameBase::Login::model::RadomNameMgr;

namespace {

constexpr const char* kTables = "Assets/Config/LoadJIT/";

class RandomNames : public testing::Test {
protected:
    void SetUp() override {
        testsupport::enterGameFolders(bundle, user);
        using GameBase::Log::controller::Log;
        Log::EnableLog = true;
        testsupport::logLinesTo(logLines);
    }
    void TearDown() override {
        RadomNameMgr::resetInstance();
        testsupport::quietLog();
        testsupport::leaveGameFolders();
    }
    void parts(const std::string& lists) {
        bundle.write(std::string(kTables) + RadomNameMgr::PART_TABLE, "<data>" + lists + "</data>");
    }
    void wholeNames(const std::string& rows) {
        bundle.write(std::string(kTables) + RadomNameMgr::WHOLE_NAME_TABLE, "<data>" + rows + "</data>");
    }
    bool logged(const std::string& piece) const {
        for (const auto& l : logLines)
            if (l.find(piece) != std::string::npos) return true;
        return false;
    }

    testsupport::TempDir bundle, user;
    std::vector<std::string> logLines;
};

// Draws: k (0 whole name, else composed), then for a composed name g (0 female),
// m (1 closing part, 0 second and third), then one draw per non-empty list.
TEST_F(RandomNames, ComposedAndWholeNamesFollowTheDraws) {
    parts(R"(<l id="1" type="_firstMale" content="[Al,Bo, Cy]"/>)"
          R"(<l id="2" type="_secondNoThirdMale" content="{x  y}"/>)"
          R"(<l id="3" type="_secondMale" content="se"/>)"
          R"(<l id="4" type="_thirdMale" content="th,"/>)"
          R"(<l id="5" type="_firstFemale" content="old"/>)"
          R"(<l id="6" type="_firstFemale" content="Eve"/>)"
          R"(<l id="7" type="_secondNoThirdFemale" content="na"/>)");
    wholeNames(R"(<r id="1" male="Big  Ox" female=" Iris"/>)");
    struct Case {
        std::vector<double> draws;
        const char* name;
    };
    const std::vector<Case> cases = {
        {{0.2, 0.5, 0.9, 0.99, 0.0}, "Cyx y"},  // third entry loses its leading space; only the first of two goes
        {{0.2, 0.5, 0.0, 0.0, 0.0, 0.0}, "Alseth"},
        {{0.99, 0.3, 0.1, 0.5, 0.6, 0.5}, "Bose"},  // "th," gives "th" and an empty entry
        {{0.2, 0.1, 0.9, 0.0, 0.0}, "Evena"},       // a later list of a type replaces the earlier
        {{0.2, 0.1, 0.1, 0.0}, "Eve"},              // a female list that is missing adds nothing
        {{0.1, 0.0, 0.2}, "Big Ox"},
        {{0.1, 0.0, 0.7}, "Iris"},
    };
    for (const Case& c : cases) {
        testsupport::ScriptedRandom random(c.draws);
        EXPECT_EQ(RadomNameMgr::getInstance().getRamdomName(), c.name);
        EXPECT_EQ(random.left(), 0u) << c.name;
    }
}

TEST_F(RandomNames, MissingTablesGiveEmptyNamesAndAreLogged) {
    testsupport::ScriptedRandom random({0.1, 0.5, 0.5, 0.5});
    EXPECT_EQ(RadomNameMgr::getInstance().getRamdomName(), "");
    EXPECT_EQ(RadomNameMgr::getInstance().getRamdomName(), "");
    EXPECT_TRUE(logged(RadomNameMgr::PART_TABLE));
    EXPECT_TRUE(logged(RadomNameMgr::WHOLE_NAME_TABLE));
}

}  // namespace
