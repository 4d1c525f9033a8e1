// The rename pop-up drawn by the headless GPU context over the generated sample
// bundle (its layout, the skin, the texts and the rename price of the system
// values), its field showing the prompt. VELMORA_SCREENS=<folder> writes it.
#include <gtest/gtest.h>

#include <memory>

#include "features/guild/Module/Guild/view/GuildNameChangeView.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "textinput/controls/TextInput.h"

namespace guildpicturestest {
namespace {

class GuildPictures : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x181C28;
        w.uiLayer = w.topLayer = w.tipsLayer = Layer::OnStage;
        w.silentSocket = true;
        return w;
    }
    void settleAndShoot(const std::string& name) {
        for (int round = 0; round < 10; ++round) {
            for (int i = 0; i < 6; ++i) {
                clock->advance(34);
                engine().advanceTime(1.0 / 30);
                runtime::EventLoop::instance().runPending();
            }
            testsupport::runLoopUntil([] { return runtime::EventLoop::instance().backgroundPending() == 0; });
        }
        shoot(name, 1000);
    }

    runtime::ScopedManualClock clock;
};

TEST_F(GuildPictures, RenamePopUp) {
    auto popup = std::make_shared<Module::Guild::view::GuildNameChangeView>();
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return popup->skin() != nullptr; }));
    stage().addChild(popup);
    ASSERT_TRUE(popup->nameField().input());
    EXPECT_FALSE(popup->nameField().input()->text().empty()) << "the field shows its prompt";
    settleAndShoot("guild-rename");
    popup->removeFromParent();
    popup->dispose();
}

}  // namespace
}  // namespace guildpicturestest
