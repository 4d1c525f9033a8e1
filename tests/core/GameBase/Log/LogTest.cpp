/*
 * Drives the logger against a temporary user directory and checks which lines reach the loader log
 * file and which reach a view held in memory. Log, SLOG and LoaderLogFile are used through static
 * calls and keep static state, so a test sets the file, switch, mark or view provider it depends
 * on before the call that uses it. File results are read back from disk through the fixture, and
 * FakeView keeps the view's share in order.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameBase/Log/controller/LoaderLogFile.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/Log/controller/LogViewAsks.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/display/DisplayObjectContainer.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/core/CoreEnv.h"

using GameBase::Log::controller::LoaderLogFile;
using GameBase::Log::controller::Log;
using GameBase::Log::controller::SLOG;

namespace {
class Layer : public engine::display::DisplayObjectContainer {};

// Keeps the appended texts in order so a test can compare them with the file; layout and disposal
// do nothing here.
class FakeView : public Log::View {
public:
    std::vector<std::string> shown;
    void AppendLog(const std::string& text) override { shown.push_back(text); }
    void Relayout() override {}
    void dispose() override {}
};

class GameLog : public CoreEnv {
protected:
    std::string loaderLog() const { return user.read("cache/VelmoraLog/GameLoader.log"); }
    // Takes raw bytes, so a case can store a single NUL. The folder is cache/Velmora/Log, not the
    // cache/VelmoraLog of the loader log.
    void writeFlag(const std::string& bytes) const { user.write("cache/Velmora/Log/LogFlag", bytes); }
};
}  // namespace

TEST_F(GameLog, LinesGoToTheLoaderLogBareAndTheViewByMask) {
    user.write("cache/VelmoraLog/GameLoader.log", "from the last run\n");
    LoaderLogFile::open();  // every start rewrites the file
    auto view = std::make_shared<FakeView>();
    engine::display::DisplayObjectContainer* madeIn = nullptr;
    // Holds madeIn by reference, so the container that Init hands to makeView is visible in the
    // test afterwards.
    struct Views : GameBase::Log::controller::LogViewAsks {
        Views(std::shared_ptr<FakeView> view, engine::display::DisplayObjectContainer*& madeIn)
            : view(std::move(view)), madeIn(madeIn) {}
        std::shared_ptr<Log::View> makeView(engine::display::DisplayObjectContainer* c) override {
            madeIn = c;
            return view;
        }
        std::shared_ptr<FakeView> view;
        engine::display::DisplayObjectContainer*& madeIn;
    };
    common::Seams::ScopedProvider<GameBase::Log::controller::LogViewAsks> views(std::make_shared<Views>(view, madeIn));
    auto layer = std::make_shared<Layer>();
    Log::Init(layer.get());
    EXPECT_EQ(madeIn, layer.get());
    Log::Add("first", Log::DEBUG);
    Log::Add("", Log::INFO);
    // Level 256 still reaches the file but is absent from the view, so the mask filters the view
    // alone.
    Log::Add("outside the mask", 256);
    SLOG::ERROR("an error");
    EXPECT_EQ(loaderLog(), "first\n\noutside the mask\nan error\n");
    EXPECT_EQ(view->shown, (std::vector<std::string>{"first", "", "an error"}));

    // The switch silences Add for file and view, even at FATAL. writeLog bypasses it and reaches
    // the file only, so the view stays at 3 texts.
    Log::EnableLog = false;
    Log::Add("silenced", Log::FATAL);
    Log::writeLog("written directly");
    EXPECT_EQ(loaderLog(), "first\n\noutside the mask\nan error\nwritten directly\n");
    EXPECT_EQ(view->shown.size(), 3u);
}

TEST_F(GameLog, SwitchFileDecidesAtInit) {
    struct Case {
        const char* what;
        std::string bytes;
        bool before;
        bool after;
    };
    // The first two cases start from the opposite value, so the change must come from the file.
    // The NUL needs the counted constructor, because a plain literal would end at it and give an
    // empty string.
    const Case cases[] = {
        {"zero turns it off", std::string(1, '\0'), true, false},
        {"two counts as on", "\x02", false, true},
        {"an empty file keeps it", "", false, false},
    };
    for (const Case& c : cases) {
        writeFlag(c.bytes);
        Log::EnableLog = c.before;
        Log::Init();
        EXPECT_EQ(Log::EnableLog, c.after) << c.what;
    }
    std::filesystem::remove(user.path() + "/cache/Velmora/Log/LogFlag");
    Log::EnableLog = true;
    Log::Init();
    EXPECT_TRUE(Log::EnableLog);
    EXPECT_EQ(Log::_LogView, nullptr);  // no container, no view
}

TEST_F(GameLog, StopwatchAndAndroidLogFolder) {
    runtime::ScopedManualClock clock(1234);
    SLOG::MS = 0;
    SLOG::PE("x.cfg");  // without a mark: the time since start
    // Sets the mark at 1234; after 56 ms more the clock reads 1290, and 1290 - 1234 gives the 56
    // expected below.
    SLOG::RE();
    clock->advance(56);
    SLOG::PE("y.cfg");
    EXPECT_EQ(logLines, (std::vector<std::string>{"Time used:x.cfg:1234", "Time used:y.cfg:56"}));

    // The profile has to change before open, so that the log is opened under documents instead of
    // cache.
    runtime::Capabilities::setProfile(runtime::DeviceProfile::android());
    LoaderLogFile::open();
    LoaderLogFile::write("on android");
    EXPECT_EQ(LoaderLogFile::path(), user.path() + "/documents/VelmoraLog/GameLoader.log");
    EXPECT_EQ(user.read("documents/VelmoraLog/GameLoader.log"), "on android\n");
}

TEST_F(GameLog, TheLoaderLogIsNeverWrittenThroughALinkOutOfItsFolder) {
    testsupport::TempDir outside;
    outside.write("victim", "untouched");
    std::filesystem::create_directories(user.path() + "/cache/VelmoraLog");
    // The log's own name is now a link to a file in another directory; writing through it would
    // change "victim".
    std::filesystem::create_symlink(outside.path() + "/victim", user.path() + "/cache/VelmoraLog/GameLoader.log");
    LoaderLogFile::open();
    EXPECT_FALSE(LoaderLogFile::isOpen());
    LoaderLogFile::write("a line");  // dropped, not thrown
    EXPECT_EQ(outside.read("victim"), "untouched");
}
