// A window the way a feature makes one: its module comes up on the main view's
// show event, its controller opens a module view that builds from a description
// file and loads its atlas and a filled picture, and closing it (twice, as a
// pop-back followed by a disposal does) gives back exactly what it took.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "display/events/Event.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/support/TestEnv.h"
#include "tests/ui/GameBase/WindowMgr/view/support/ModuleViewFixture.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"
#include "ui/Module/ModuleFactory/ModuleFactory.h"
#include "ui/Module/ModuleFactory/UIEvent2ModuleMap.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/manager/CreatePanel.h"

using GameBase::WindowMgr::model::PopKey;
using GameBase::WindowMgr::view::ModuleBaseView;
using Module::ModuleFactory::ModuleFactory;

namespace {

// Relative to the UI folder. The fixture writes the layout under this path and the window asks for
// the same one.
constexpr const char* kWindowLayout = "sample/window.ui";
// Nothing writes this picture into the bundle, so loading it fails.
constexpr const char* kBrokenAtlas = "broken/broken.png";

// Window under test. Its constructor asks for the layout and the atlas, and the filled picture is
// requested from onInitView. The public fields record how the loads ended.
class SampleWindow : public ModuleBaseView {
public:
    explicit SampleWindow(std::vector<std::string> atlas) {
        // Listens before any load is asked for, so a failure reported during those calls is kept
        // too.
        mSubs += addEventListener(TEXTURE_LOAD_FAILED,
                                  runtime::Delegate<engine::events::Event*>(
                                      [this](engine::events::Event* e) { failures.push_back(e->data().toString()); }));
        setUiRPath(kWindowLayout);
        // Runs only when the atlas arrives; after a failed load the flag stays false.
        loadTextureAltas(atlas, [this] { atlasReady = true; });
    }
    bool atlasReady = false;
    std::vector<std::string> failures;

protected:
    // Centres the picture across a width of 640. The head picture is 100 wide, so its x becomes
    // (640 - 100) / 2 = 270.
    void onInitView() override { loadSingleAndFill("_N_head", testui::ModuleViewFixture::kHead, {Align{640, std::nullopt, std::nullopt}}); }

private:
    // Declared after failures, so it is destroyed before the vector its listener writes to.
    runtime::Subscriptions mSubs;
};

// Opens its window on a request, closes it on the next.
class SampleController : public MVCBase::MGController {
public:
    SampleController(engine::display::Stage& stage, std::vector<std::string> atlas)
        : MGController(WithoutSocket{}), mStage(stage), mAtlas(std::move(atlas)) {}
    // The same request toggles: without a window it makes one and puts it on the stage, with one
    // it closes it.
    void openView(const runtime::Value&) override {
        if (window) return close();
        window = std::make_shared<SampleWindow>(mAtlas);
        mStage.addChild(window);
    }
    // Needs an open window. It gives the textures back by releaseTextures and then disposes, so a
    // second release of the same textures would show in the counts.
    void close() {
        window->releaseTextures();  // popped back
        window->removeFromParent();
        window->dispose();  // and gone
        // Keeps the closed window alive, so a test can still look at its parent and its failures.
        closed = window;
        window.reset();
    }
    std::shared_ptr<SampleWindow> window;
    std::shared_ptr<SampleWindow> closed;

private:
    engine::display::Stage& mStage;
    std::vector<std::string> mAtlas;
};

// Runs the sample window behind a real module factory. Tests call registerModule first and then
// request, which sends the main view's show event.
class SampleWindowTest : public testui::ModuleViewFixture {
protected:
    void SetUp() override {
        ModuleViewFixture::SetUp();
        if (IsSkipped()) return;
        common::uiComponents::manager::CreatePanel::resetAtlsName();
        writeLayout(kWindowLayout, readFixture("ui/module-window.xml"));
        // Drops modules and controllers registered by earlier tests, then makes the factory again
        // before any request is sent.
        ModuleFactory::resetInstance();
        ModuleFactory::GetInstance();
    }
    void TearDown() override {
        // The factory goes first because it holds a bare pointer to the controller destroyed on
        // the next line.
        ModuleFactory::resetInstance();
        controller.reset();
        ModuleViewFixture::TearDown();
    }

    // The main view's module, compiled in, registers the controller when it comes up.
    void registerModule(std::vector<std::string> atlas) {
        controller = std::make_unique<SampleController>(*engineInstance->stage(), std::move(atlas));
        // Takes the module's file name from the event map, so the registration matches whatever
        // file the show event asks for first.
        ModuleFactory::GetInstance().registerModule(
            Module::ModuleFactory::UIEvent2ModuleMap::EVENT_MAP().at(PopKey::showEvent(PopKey::MAINVIEW))->front(),
            [this] { ModuleFactory::GetInstance().SetModuleController(PopKey::MAINVIEW, controller.get()); });
    }
    static void request() { common::Events::GameDispatcher::sendNotify(PopKey::showEvent(PopKey::MAINVIEW)); }

    // Reads the bytes unchanged. A file that cannot be opened gives an empty string, not an error.
    static std::string readFixture(const std::string& name) {
        std::ifstream in(testsupport::fixturePath(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Owns the controller; the factory only gets its address.
    std::unique_ptr<SampleController> controller;
};

}  // namespace

// Follows the atlas count: 1 for the other view, 2 with the window open, 1 again after closing. A
// double release would bring it to 0 and take the atlas from the other view.
TEST_F(SampleWindowTest, OpensByItsEventBuildsCountsItsTexturesAndCloses) {
    registerModule({kAtlasPng, kAtlasFile});
    // Another view shows the same atlas all along.
    auto other = std::make_shared<ModuleBaseView>();
    other->loadTextureAltas({kAtlasPng, kAtlasFile});
    ASSERT_TRUE(idle());
    ASSERT_EQ(count(kAtlas), 1);

    request();
    // Checked without a turn in between: the event sets up the module and opens the window within
    // the call.
    ASSERT_NE(controller->window, nullptr);
    ASSERT_TRUE(idle());
    // This reference stays valid after the second request, because the controller keeps the closed
    // window in its closed member.
    auto& window = *controller->window;
    ASSERT_NE(window.skin(), nullptr);
    EXPECT_TRUE(window.atlasReady);
    auto* frame = dynamic_cast<engine::display::DisplayObjectContainer*>(window.skin()->getChildByName("frame"));
    ASSERT_NE(frame, nullptr);
    auto* head = dynamic_cast<common::uiComponents::BitmapEx*>(frame->getChildByName("_N_head"));
    ASSERT_NE(head, nullptr);
    EXPECT_NE(head->image(), nullptr);
    EXPECT_EQ(head->x(), 270);
    EXPECT_EQ(count(kAtlas), 2);
    EXPECT_EQ(count(kHead), 1);

    request();
    EXPECT_EQ(controller->window, nullptr);
    EXPECT_EQ(controller->closed->parent(), nullptr);
    EXPECT_EQ(count(kAtlas), 1);  // the other view's
    // Only the window used this picture, so its count returns to zero.
    EXPECT_EQ(count(kHead), 0);
    EXPECT_TRUE(controller->closed->failures.empty());
}

// Only the atlas is broken. The layout and the head picture must still load, and the mask must not
// stay up because of the failure.
TEST_F(SampleWindowTest, AFailedLoadBringsTheMaskDownAndReports) {
    // Comes before the request, because the indicator has to exist and the mask has to be open
    // when the window starts loading.
    startMask();
    registerModule({kBrokenAtlas, "broken/broken.xml"});
    request();
    ASSERT_NE(controller->window, nullptr);
    // The mask is up as soon as the request returns, before any turn of the loop.
    EXPECT_TRUE(common::uiComponents::Loading::isPlaying());
    ASSERT_TRUE(idle());
    EXPECT_FALSE(common::uiComponents::Loading::isPlaying());
    auto& window = *controller->window;
    EXPECT_FALSE(window.atlasReady);
    ASSERT_FALSE(window.failures.empty());
    // Looks for the path without its extension, since the picture and the description are both
    // missing and either may be reported first.
    EXPECT_NE(window.failures[0].find("broken/broken"), std::string::npos);
    bool logged = false;
    for (const auto& line : logLines)
        logged |= line.find(GameBase::WindowMgr::view::ModuleLoadQueue::LOAD_FAILED) != std::string::npos;
    EXPECT_TRUE(logged);
    // The rest of the window still came up.
    EXPECT_NE(window.skin(), nullptr);
    EXPECT_EQ(count(kHead), 1);
}
