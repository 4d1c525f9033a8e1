// The rename pop-up drawn by the headless GPU context over the generated sample
// bundle (its layout, the skin, the texts and the rename price of the system
// values), its field showing the prompt. VELMORA_SCREENS=<folder> writes it.
#include <gtest/gtest.h>

#include <memory>

#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/view/GuildNameChangeView.h"
#include "features/guild/Module/Guild/view/GuildView.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1110.h"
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
    void settleAndShoot(const std::string& name) { FeatureStage::settleAndShoot(*clock, name); }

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

// The page is built before the player's records come, as after founding a guild.
TEST_F(GuildPictures, MainPageOfALeaderWithoutANotice) {
    using Module::Guild::model::GuildManager;
    auto page = std::make_shared<Module::Guild::view::GuildView>();
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return page->skin() != nullptr; }));
    stage().addChild(page);
    page->OnGetFromPool();
    settleAndShoot("guild-main-empty");
    auto member = std::make_shared<Socket::guildCmd::SCMD1100>();
    member->a_guildId = Socket::Int16(7);
    member->c_position = Socket::Int8(5);
    GuildManager::getInstance()->setHelpInfo(member);
    auto guild = std::make_shared<Socket::guildCmd::SCMD1110>();
    guild->c_bangzhuName = "Mira";
    guild->d1_guildName = "Silver Oaks";
    guild->i_member = Socket::Int8(12);
    guild->j_memberTotal = Socket::Int8(30);
    guild->m_guildNotic = "";
    GuildManager::getInstance()->setMyGuildInfo(guild);
    ASSERT_TRUE(page->noticInput());
    EXPECT_EQ(page->noticInput()->text(), "No notice yet");
    EXPECT_TRUE(page->noticInput()->isEditable());
    settleAndShoot("guild-main");
    page->OnPutIntoPool();
    page->removeFromParent();
    page->dispose();
}

}  // namespace
}  // namespace guildpicturestest
