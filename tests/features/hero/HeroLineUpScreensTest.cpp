// Headless pictures of the bonds window and of another player's line-up over
// the sample layouts. With VELMORA_SCREENS set to a folder the pictures are
// written there as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "display/core/Engine.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateItem.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateView.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/manager/YLSeeOtherMgr.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/view/YLSeeOtherView.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "tests/features/hero/support/LineUpEnv.h"

using namespace lineuptest;

namespace {

// Fixture for both picture tests. It has the base environment load pictures, and its two helpers
// divide the work: shown builds and activates a view, then shoot advances the engine and checks
// what was drawn.
class LineUpScreens : public LineUpEnv {
protected:
    bool pictures() const override { return true; }
    void SetUp() override {
        LineUpEnv::SetUp();
        // A skip in SetUp keeps the test body from running, so the helpers may count on a graphics
        // context; TearDown still runs.
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no headless GPU";
    }
    // The stage's picture after the list cells and pictures came: written when asked, and not one colour.
    void shoot(const std::string& name) {
        // Twelve steps of 0.1 advance the engine by 1.2 in total. The condition given to until is
        // true at once, so this loop doesn't wait for a particular picture.
        for (int i = 0; i < 12; ++i) {
            engine().advanceTime(0.1);
            until([] { return true; });
        }
        auto picture = stage().drawToBitmapData();
        // A failure here leaves only shoot; the calling test goes on and still removes and
        // disposes its view.
        ASSERT_NE(picture, nullptr);
        // Without the variable no file is written, but the colour check below still runs. The
        // folder must already exist, because ofstream creates files and no folders.
        if (const char* dir = std::getenv("VELMORA_SCREENS")) {
            auto png = runtime::ImageCodec::encodePng(*picture);
            std::ofstream(std::string(dir) + "/" + name + ".png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        // The top left pixel is the reference. Every fourth pixel of every fourth row is compared
        // with it, and at least 101 samples must differ, so a blank or evenly filled stage fails.
        const uint32_t first = picture->getPixel32(0, 0);
        int other = 0;
        for (int y = 0; y < picture->height(); y += 4)
            for (int x = 0; x < picture->width(); x += 4) other += picture->getPixel32(x, y) != first;
        EXPECT_GT(other, 100) << name;
    }
    // View needs skin(), slot(), OnGetFromPool() and onActive(); the caller gets it active on the
    // stage and has to remove and dispose it.
    template <class View>
    std::shared_ptr<View> shown() {
        auto view = std::make_shared<View>();
        // Slot 10 is the last one looked for, and it is tested for null before its skin is asked
        // for, so the condition can be polled while the layout is incomplete.
        EXPECT_TRUE(until([&] { return view->skin() && view->slot(10) && view->slot(10)->skin(); }));
        stage().addChild(view);
        // The view is made directly instead of coming from a pool, so the pool's hook is called by
        // hand, before activation.
        view->OnGetFromPool();
        view->onActive();
        return view;
    }
};

TEST_F(LineUpScreens, BondsWindow) {
    ownLineUp();
    auto mate = shown<Module::YingLingNew::YLMate::view::YLMateView>();
    shoot("bonds-window");
    mate->removeFromParent();
    mate->dispose();
}

TEST_F(LineUpScreens, AnotherPlayersLineUp) {
    ownLineUp();
    auto model = Module::YingLingNew::YLSeeOther::manager::YLSeeOtherMgr::getInstance();
    auto store = Module::YingLingNew::Start::model::YLStartManager::getInstance();
    for (const auto& [id, merc] : store->baseMercDic()) {
        // A copy is changed, so the player's own hero keeps its id: own hero 3 would become 103 in
        // the other player's model.
        auto copy = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>(*merc);
        model->_mercDic[id + 100] = copy;
        copy->mercId = id + 100;
        auto stats = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
        stats->a_mercId = id + 100;
        model->_mercExDic[id + 100] = stats;
    }
    // These are set straight in the model, since no answer is received in this test, and before
    // shown activates the view.
    model->_name = "Rival";
    model->_point = 5230;
    auto other = shown<Module::YingLingNew::YLSeeOther::view::YLSeeOtherView>();
    shoot("other-line-up");
    other->removeFromParent();
    other->dispose();
}

}  // namespace
