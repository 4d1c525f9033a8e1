#pragma once
// The dungeon-selection pages' world: the feature stage with a tips layer, the
// bundle with three areas, their dungeons, the drop table and the sample
// layouts of the pages, a connection to the test peer, the catalogue and run
// controller fresh, and the page controller made.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ServerSession.h"

namespace engine::display {
class DisplayObject;
}
namespace engine::text {
class TextField;
}
namespace GameBase::MinorFight::model {
class MSSceneManger;
}
namespace Socket::minorFightCmd {
class SCMD2001;
class SCMD2012;
}  // namespace Socket::minorFightCmd

namespace copytest {

// Areas 1 to 3 ("First", "Second", "Third"); dungeons by area and type:
constexpr int32_t kFirstA = 101;     // area 1, type 1, quality 1, stamina 5, drops hero 501 and item 601
constexpr int32_t kFirstB = 102;     // area 1, type 1, quality 2, runs limited
constexpr int32_t kFirstKey = 107;   // area 1, key maze
constexpr int32_t kSecondA = 201;    // area 2, type 1, quality 3
constexpr int32_t kSecondKey = 207;  // area 2, key maze
constexpr int32_t kThirdA = 301;     // area 3, type 1
// The hero cap of the fixture (system value 150).
constexpr int32_t kHeroCap = 4;

class CopyEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    GameBase::MinorFight::model::MSSceneManger& catalogue();
    // Progress as the copy list (2001) reports it: {dungeon, rate, hidden rate, hidden open}.
    struct State {
        int32_t copy, rate, hideRate = 0, hideOpen = 0;
    };
    void progress(const std::vector<State>& states);
    static std::shared_ptr<Socket::minorFightCmd::SCMD2001> copyList(const std::vector<State>& states);
    // The level limit (2011), the run counts (2013) and a key maze's floor (2012).
    void levelLimit(int32_t copy, int32_t level);
    void runsLeft(int32_t copy, int32_t runs);
    void keyMaze(int32_t area, int32_t copy, int32_t floor);
    static std::shared_ptr<Socket::minorFightCmd::SCMD2012> keyMazeMessage(int32_t area, int32_t copy, int32_t floor);
    // Owned heroes, all in line-up 1.
    void heroes(int32_t count);

    // Raises a window event ("evt_show_ui_" and the key).
    static void windowEvent(int32_t key);
    // Turns the main loop until `done`.
    static bool until(const std::function<bool()>& done);
    // Steps the clock by `ms` and runs what fell due.
    void step(double ms);
    static std::string textOf(engine::text::TextField* field);
    // A descendant of `root` by name (depth first), and its text ("<none>" without one).
    static engine::display::DisplayObject* child(engine::display::DisplayObject* root, const std::string& name);
    static std::string textOf(engine::display::DisplayObject* root, const std::string& name);
    static bool shown(engine::display::DisplayObject* root, const std::string& name);
    // The warning tip on screen: "WarnTip: text", or "".
    static std::string tip();
    // Ids of the frames the server got, after waiting for `n`.
    std::vector<uint16_t> sentIds(size_t n);
    // The last frame's body.
    std::vector<uint8_t> lastBody();
    // Bus events "evt_show_content_N" since the last call, with their payload.
    std::vector<std::string> takeContent();

    testsupport::ServerSession session;
    // Files the run controller asked to preload.
    std::vector<std::string> preloads;

private:
    std::vector<std::string> mContent;
    runtime::Subscriptions mSubs;
};

}  // namespace copytest
