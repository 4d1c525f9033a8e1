// The main window with its top bar filled, given the same values again every
// frame (what the event centre does on each change event): the top bar's work
// alone (heap allocations expected 0), and with the engine's whole frame (CPU
// and allocations per frame; see docs/PERFORMANCE.md for what the pictures cost).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "bench/mainscreen/Singletons.h"
#include "core/Config/ConfigDictionary.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageCfg.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/Main/view/MainView.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "support/AllocCounter.h"
#include "support/RecordingEngine.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace {

using engine::core::Engine;
using GameBase::Main::view::MainContent;
using GameBase::Main::view::MainView;

// The region covers the whole 16 by 16 bitmap that the world's constructor makes, and its name is
// the skin which every Canvas style there refers to.
constexpr const char* kUiAtlas =
    "<TextureAtlas imagePath='ui.png'><SubTexture name='CanvasSkin' x='0' y='0' width='16' "
    "height='16'/></TextureAtlas>";
// The region covers the whole 8 by 8 picture that writeMainBundle() encodes; the layout's bars ask
// for it by the name 'bar'.
constexpr const char* kMainAtlas =
    "<TextureAtlas imagePath='main.png'><SubTexture name='bar' x='0' y='0' width='8' height='8'/></TextureAtlas>";

// The style name must be one of those the world's constructor parses, or the canvas has no skin to
// find.
std::string canvas(const char* name, int x, int y, int index) {
    return std::string("<component type=\"Canvas\" name=\"") + name + "\" styleName=\"Canvas86\" x=\"" +
           std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" width=\"14\" height=\"18\" scaleX=\"1\" scaleY=\"1\" visible=\"true\" index=\"" + std::to_string(index) +
           "\"/>";
}
std::string label(const char* name, int x, int y, int index) {
    return std::string("<component type=\"Label\" name=\"") + name + "\" text=\"\" x=\"" + std::to_string(x) +
           "\" y=\"" + std::to_string(y) + "\" width=\"100\" height=\"24\" size=\"12\" visible=\"true\" index=\"" +
           std::to_string(index) + "\"/>";
}
std::string bar(const char* name, int x, int y, int index) {
    return std::string("<component type=\"BitmapEx\" name=\"") + name + "\" texture=\"bar\" x=\"" + std::to_string(x) +
           "\" y=\"" + std::to_string(y) +
           "\" width=\"200\" height=\"10\" scaleX=\"1\" scaleY=\"1\" visible=\"true\" index=\"" +
           std::to_string(index) + "\"/>";
}

// A cut-down layout with twelve components, indexed 0 to 11 without a gap. The canvas _T_vip_num_l
// starts at x 136 and is 14 wide, so it ends at 150, just where _T_vip_num_r begins.
std::string layoutXml() {
    std::string c =
        label("_T_txt_name", 80, 5, 0) + label("_T_txt_level", 10, 70, 1) + bar("_T_exp_bar", 80, 60, 2) +
        bar("_T_power_bar", 350, 80, 3) + label("_T_txt_power", 350, 55, 4) + label("_T_txt_money", 500, 5, 5) +
        label("_T_txt_c", 500, 35, 6) + label("_T_txt_diamond", 500, 65, 7) + bar("_T_vip_bg", 80, 76, 8) +
        canvas("_T_vip_num", 140, 78, 9) + canvas("_T_vip_num_l", 136, 78, 10) + canvas("_T_vip_num_r", 150, 78, 11);
    return R"(<view textureAtlsName="main"><component type="Sprite" name="mainView">)" + c + "</component></view>";
}

// Binary mode keeps the PNG and the compressed layout byte for byte. The stream is a temporary, so
// the file is flushed and closed before the function returns and can be read at once.
void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The process id in the folder name keeps two runs at the same time from writing to, or removing,
// each other's files. The caller owns the folder and has to delete it.
std::filesystem::path writeMainBundle() {
    auto root = std::filesystem::temp_directory_path() / ("velmora-main-window-bench-" + std::to_string(::getpid()));
    auto ui = root / Config::ConfigManager::UI_FILE_PATH;
    runtime::BitmapData pixels(8, 8, true, 0xFF40A040);
    auto png = runtime::ImageCodec::encodePng(pixels);
    writeFile(ui / MainView::ATLAS_PNG, std::string(png.begin(), png.end()));
    writeFile(ui / MainView::ATLAS_XML, kMainAtlas);
    runtime::ByteArray layout;
    layout.writeUTFBytes(layoutXml());
    // Only the layout is stored compressed; the atlas description beside it stays plain text.
    layout.compress();
    writeFile(ui / MainView::LAYOUT, layout.toString());
    return root;
}

// Member order matters here. The manual clock is made first and destroyed last, so everything else
// lives under it, and the bundle is on disk before the constructor body points the application
// root at it. After construction, a null view means that the set-up failed, and callers must check
// it before update() or frame().
struct MainWindowWorld {
    runtime::ScopedManualClock clock;
    std::filesystem::path root = writeMainBundle();
    std::shared_ptr<runtime::Stage> nativeStage = std::make_shared<runtime::Stage>(640, 960);
    std::shared_ptr<runtime::Stage3D> stage3D = std::make_shared<runtime::Stage3D>();
    // Not owned: filled in when the engine starts, and usable only while the engine's context
    // exists.
    runtime::RecordingContext3D* recorder = nullptr;
    std::unique_ptr<Engine> engine;
    std::shared_ptr<MainView> view;
    runtime::Event enterFrame{runtime::Event::ENTER_FRAME};

    MainWindowWorld() {
        runtime::File::setApplicationRoot(root.string());
        engine = benchsupport::startRecordingEngine(nativeStage, stage3D, &recorder);
        // Leaving early keeps view null. The destructor tests view and engine before using them,
        // so it copes with a world that is only partly built.
        if (!Engine::context()) return;
        auto texture = engine::textures::Texture::fromBitmapData(
            std::make_shared<runtime::BitmapData>(16, 16, true, 0xFF336699), false);
        auto& textures = common::uiComponents::manager::TextureManager::instance();
        textures.addTextureAtls(
            "ui", std::make_shared<engine::textures::TextureAtlas>(texture, runtime::XML::parse(kUiAtlas).get()));
        // The skin atlas and the styles have to be registered before the view is made, since its
        // canvases are built from them.
        textures.initUiAtls("ui");
        std::string styles = "<uiCss><component name='Canvas'>";
        // Ten styles, 86 to 92 and 97 to 99, all with the same skin, so the digit canvases can
        // change style without needing more pictures.
        for (int n : {86, 87, 88, 89, 90, 91, 92, 97, 98, 99})
            styles += "<canvas name='Canvas" + std::to_string(n) + "' skin='CanvasSkin' rect='0,0,0,0'/>";
        common::uiComponents::manager::CssManager::instance().parseCss(
            *runtime::XML::parse(styles + "</component></uiCss>"));
        // The unit texts, without a table file.
        using Config::ConfigDictionary;
        auto table = std::make_shared<ConfigDictionary>(ConfigDictionary::classOf<Config::LanguageCfg>());
        // Odd ids get "00M" and even ids "0K": 995 is "00M", 996 is "0K", and so on up to 1000,
        // which is "0K".
        for (int id = 995; id <= 1000; ++id)
            table->OriginalDict()->set(runtime::Value(id),
                                       runtime::Value::object({{"id", id}, {"name", id % 2 ? "00M" : "0K"}}));
        // A static that outlives this world; endSingletons() resets it in the destructor.
        Config::LanguageConfig::_langCfgDic = table;

        view = std::make_shared<MainView>();
        bool complete = false;
        // Listening starts before the event loop is run below, so the completion cannot pass
        // unnoticed.
        auto done = view->addEventListener(
            engine::events::Event::COMPLETE,
            engine::events::EventListener([&complete](engine::events::Event*) { complete = true; }));
        // The atlas decodes on the worker: wait for its post, stepping the load queue's clock.
        for (int i = 0; i < 5000 && !complete; ++i) {
            // The load needs both kinds of progress: manual time for the queue's steps and the
            // event loop for posted results. The round limit of 5000 keeps a load that never
            // completes from hanging the benchmark.
            clock->advance(1);
            runtime::EventLoop::instance().runUntilIdle();
            // The worker runs in real time, which the manual clock does not move, so the loop
            // really has to wait for it. Once the load is complete there is nothing left to wait
            // for.
            if (!complete) runtime::EventLoop::instance().waitForPost(1);
        }
        // A load that ran out of rounds is turned into the same null view as a missing context, so
        // the benchmarks need one check only.
        if (!complete) view.reset();
        if (view) engine->stage()->addChild(view);
    }
    // The order goes from user to provider: the view goes while its managers still exist, the
    // singletons go before the engine whose textures they may hold, and the event loop is reset
    // when nothing is left to post to it. The bundle folder is deleted last.
    ~MainWindowWorld() {
        if (view) view->dispose();
        view.reset();
        mainbench::endSingletons();
        if (engine) engine->dispose();
        runtime::EventLoop::instance().reset();
        std::filesystem::remove_all(root);
    }
    // The values are constants, so from the second call on nothing has changed and only the
    // unchanged path is measured. The third amount, 4,200,000,000, is above the signed 32-bit
    // limit of 2,147,483,647, and level 12 needs two digits.
    void update() {
        view->updateEconomy(1'234'567, 99'999, 4'200'000'000);
        view->updatePower(96, 120);
        view->updateLevelExp(27, 0.6);
        view->updateVipLev(12);
    }
    // The clock moves before the event is dispatched, so the engine sees 33 units of time pass in
    // every frame. Clearing the records afterwards keeps the recording from growing with each
    // frame and adding allocations of its own.
    void frame() {
        update();
        clock->advance(33);
        nativeStage->dispatchEvent(enterFrame);
        recorder->clearRecords();
    }
};

void BM_MainWindowSteadyFrame(benchmark::State& state) {
    MainWindowWorld world;
    // Must come before the first frame(), which uses the view and the recorder without testing
    // them.
    if (!world.view) return state.SkipWithError("no context or no layout");
    // Ten untimed frames let first-time work, such as setting the texts and growing buffers,
    // happen before the allocation count is read.
    for (int i = 0; i < 10; ++i) world.frame();
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) world.frame();
    // An average, so it can be a fraction: 500 allocations over 1000 frames show as 0.5, which
    // points to work that is not done on every frame.
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(benchsupport::allocationCount() - before) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MainWindowSteadyFrame)->Unit(benchmark::kMicrosecond);

// The window's own part: the top bar given unchanged values.
void BM_MainWindowTopBarUpdate(benchmark::State& state) {
    MainWindowWorld world;
    if (!world.view) return state.SkipWithError("no context or no layout");
    // The warm-up uses whole frames although only update() is timed, so the first values have been
    // drawn as well and no pending layout or upload is left over from them.
    for (int i = 0; i < 10; ++i) world.frame();
    uint64_t before = benchsupport::allocationCount();
    // No frame event and no clock step in this loop: what is counted comes from the four setters
    // alone.
    for (auto _ : state) world.update();
    state.counters["allocs/round"] = benchmark::Counter(static_cast<double>(benchsupport::allocationCount() - before) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MainWindowTopBarUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
