// The content area with a page shown and a five-tab bar (cells made, badge
// shown): the engine's whole frame, CPU per frame and heap allocations per
// frame (expected 0: a steady frame allocates nothing).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "bench/mainscreen/Singletons.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "mainscreen/GameBase/Main/controller/MainContentCtrl.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/Main/view/components/TabList.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "support/AllocCounter.h"
#include "support/RecordingEngine.h"
#include "tests/support/MainScreenFakes.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace {

using engine::core::Engine;
using GameBase::Main::controller::MainContentCtrl;
using GameBase::Main::view::ContentView;
using GameBase::Main::view::MainContent;

// Both regions must lie inside the 32 by 32 bitmap that ContentWorld makes; 'skin' covers all of
// it and 'CanvasSkin' its top left corner.
constexpr const char* kAtlas =
    "<TextureAtlas imagePath='ui.png'><SubTexture name='skin' x='0' y='0' width='32' height='32'/>"
    "<SubTexture name='CanvasSkin' x='0' y='0' width='4' height='4'/></TextureAtlas>";
// The skin attributes name the atlas's 'skin' entry, so renaming it there means renaming it here.
// The rect leaves a border of 8 pixels on each side of the 32 pixel skin.
constexpr const char* kStyles =
    "<uiCss><component name='TabBar'><tab name='TabBar' upSkin='skin' downSkin='skin' selectedUpSkin='skin' "
    "rect='8,8,16,16'/></component><component name='Canvas'><canvas name='Canvas96' skin='skin' rect='8,8,16,16'/>"
    "</component></uiCss>";
// Written to the path MainContent::LAYOUT names, so the area finds its layout in the throw-away
// bundle.
constexpr const char* kLayout = R"(<view><component type="Sprite" name="mainContainer" x="0" y="0">
  <component type="Sprite" name="_M_tab_container" x="40" y="60" index="0"/>
  <component type="Sprite" name="_M_cvs_bg_m_1" x="0" y="119" index="1"/>
</component></view>)";

// A page with a single empty sprite, built in its constructor from layout text held in memory, so
// it needs no file in the bundle and adds little to the measured frame.
class BenchPage : public ContentView {
public:
    // The default key is the one ContentWorld asks for, and also the number at the end of the
    // event that shows the page. The three must agree.
    explicit BenchPage(int32_t key = 36) {
        setKey(key);
        runtime::ByteArray bytes;
        bytes.writeUTFBytes(R"(<view><component type="Sprite" name="body" x="0" y="0"/></view>)");
        // The layout is compressed before initView receives it, in the same way as the layout file
        // of the bundle.
        bytes.compress();
        initView(bytes);
    }
};

std::filesystem::path writeContentBundle() {
    // The process id keeps two bench runs at the same time out of each other's folder.
    auto root = std::filesystem::temp_directory_path() / ("velmora-content-bench-" + std::to_string(::getpid()));
    auto file = root / Config::ConfigManager::UI_FILE_PATH / MainContent::LAYOUT;
    std::filesystem::create_directories(file.parent_path());
    runtime::ByteArray bytes;
    bytes.writeUTFBytes(kLayout);
    bytes.compress();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anyone reads the bundle.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data().data()), static_cast<std::streamsize>(bytes.data().size()));
    return root;
}

// Sets up the engine, the skins, the content area and one page, and takes them down again. Members
// are built in the order they are declared, so the manual clock is in place before the rest and
// the bundle is on disk before the constructor body runs.
struct ContentWorld {
    runtime::ScopedManualClock clock;
    std::filesystem::path root = writeContentBundle();
    std::shared_ptr<runtime::Stage> nativeStage = std::make_shared<runtime::Stage>(640, 960);
    std::shared_ptr<runtime::Stage3D> stage3D = std::make_shared<runtime::Stage3D>();
    // Filled in by startRecordingEngine. frame() uses it without a null check, so a benchmark must
    // first see that page is set.
    runtime::RecordingContext3D* recorder = nullptr;
    std::unique_ptr<Engine> engine;
    std::shared_ptr<BenchPage> page;
    runtime::Subscriptions subs;
    // One event used for every frame, so the bench itself does not allocate one inside the
    // measured loop.
    runtime::Event enterFrame{runtime::Event::ENTER_FRAME};

    ContentWorld() {
        runtime::File::setApplicationRoot(root.string());
        engine = benchsupport::startRecordingEngine(nativeStage, stage3D, &recorder);
        // Leaves page null, which is how the benchmarks learn that there is no context. The
        // destructor still runs then, and so it checks engine before disposing it.
        if (!Engine::context()) return;
        auto texture = engine::textures::Texture::fromBitmapData(
            std::make_shared<runtime::BitmapData>(32, 32, true, 0xFF336699), false);
        auto xml = runtime::XML::parse(kAtlas);
        auto& textures = common::uiComponents::manager::TextureManager::instance();
        textures.addTextureAtls("ui", std::make_shared<engine::textures::TextureAtlas>(texture, xml.get()));
        textures.initUiAtls("ui");
        // The styles refer to textures by name, so the atlas is registered first.
        common::uiComponents::manager::CssManager::instance().parseCss(*runtime::XML::parse(kStyles));

        // Passes the controller's content requests straight to the area's setType. It is provided
        // before the controller is first fetched below.
        common::Seams::Seam<GameBase::Main::controller::MainContentCtrlAsks>::provide(
            std::make_shared<testsupport::ContentRequestsTo>(
                [](int32_t type, int32_t key) { MainContent::getInstance().setType(type, key); }));
        MainContentCtrl::getInstance();
        auto& area = MainContent::getInstance();
        // Runs the work already queued, so that whatever creating the area has posted is done
        // before the area goes on the stage.
        runtime::EventLoop::instance().runUntilIdle();
        engine->stage()->addChild(std::static_pointer_cast<engine::display::DisplayObject>(area.shared_from_this()));
        page = std::make_shared<BenchPage>();
        // Answers the event by showing the page. It has to be registered before the content
        // request below goes out, or an event sent during that call would find no listener.
        subs +=
            common::Events::GameDispatcher::addNotify("evt_show_ui_36", runtime::Listener([this] { page->popView(); }));
        // Gives the third tab of type 8 a count of 3 before that type is requested, so the badge
        // is part of the measured frame.
        GameBase::Main::view::map::ContentPopDic::getTypeArr(8, -1)->tabs[2]->msgNum = 3;
        common::Events::GameDispatcher::sendNotify("evt_show_content_8", 36);
    }
    ~ContentWorld() {
        // The listener captures this world and uses page, so it goes before the page does. The
        // singletons end while the engine still exists, and the folder is removed last.
        subs.clear();
        page.reset();
        mainbench::endSingletons();
        if (engine) engine->dispose();
        runtime::EventLoop::instance().reset();
        std::filesystem::remove_all(root);
    }
    void frame() {
        // Moves the manual clock on by 33 ms, about 30 frames a second, so each frame sees the
        // same time step however fast the machine is.
        clock->advance(33);
        nativeStage->dispatchEvent(enterFrame);
        // Drops the frame's recorded calls; otherwise the records would pile up over the run and
        // their growth would count as allocations.
        recorder->clearRecords();
    }
};

void BM_ContentAreaSteadyFrame(benchmark::State& state) {
    ContentWorld world;
    if (!world.page) return state.SkipWithError("no context");
    // The bar makes its cells one per frame; the fonts and batches settle after them.
    for (int i = 0; i < 30; ++i) world.frame();
    // Without this check, a page that failed to show would still give plausible figures for an
    // empty area.
    if (MainContent::getInstance().current() != world.page.get()) return state.SkipWithError("page not shown");
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) world.frame();
    // The difference over the whole loop is divided by the number of frames, so a rare allocation
    // shows as a fraction: 5 in 1,000 frames gives 0.005.
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(benchsupport::allocationCount() - before) /
                                                        static_cast<double>(state.iterations()));
    state.counters["cells"] = static_cast<double>(MainContent::getInstance().tabbar()->getCells().size());
}
BENCHMARK(BM_ContentAreaSteadyFrame)->Unit(benchmark::kMicrosecond);

// One page swap: the shown page's back step, the other's born step, the look
// refresh and the two bus announcements, all within the call.
void BM_ContentSwap(benchmark::State& state) {
    ContentWorld world;
    if (!world.page) return state.SkipWithError("no context");
    for (int i = 0; i < 30; ++i) world.frame();
    auto other = std::make_shared<BenchPage>(119);
    // The world's page is the one on show after the warm-up, so the other comes first and each
    // popView has a real change to make.
    BenchPage* pages[] = {other.get(), world.page.get()};
    size_t next = 0;
    for (auto _ : state) {
        pages[next]->popView();
        // Flips between 0 and 1, so keys 119 and 36 take turns. No frame runs inside the loop,
        // which leaves drawing out of the time.
        next ^= 1;
    }
    // After the last flip, next ^ 1 is the page popped last: after three swaps next is 1, and
    // pages[0] should be on show.
    if (MainContent::getInstance().current() != pages[next ^ 1]) state.SkipWithError("no swap");
}
BENCHMARK(BM_ContentSwap)->Unit(benchmark::kMicrosecond);

}  // namespace
