// Headless pictures of the hero details window over the sample bundle's
// layouts: an owned hero's skill page and its bond page. With VELMORA_SCREENS
// set to a folder the pictures are written there as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "features/hero/Module/YingLingNew/Ziliao/controller/YLZiLiaoCtrl.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoCombo.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoComboList.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoList.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoMain.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoSkill.h"
#include "features/hero/Module/YingLingNew/common/YLSMercView.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/XML.h"
#include "tests/features/hero/support/DetailsEnv.h"

namespace detailstest {
namespace {

using Module::YingLingNew::Ziliao::controller::YLZiLiaoCtrl;
using Module::YingLingNew::Ziliao::view::YLZiliaoMain;

// Draws the details window without a screen and checks that each page really painted something.
// SetUp makes up the art the layouts need: a button atlas of coloured squares and simple hero
// portraits written into the bundle. The test opens the window on an owned hero, waits for its
// pages, then calls shoot once per page. shoot lets late pictures arrive, draws the stage, saves
// the result if a folder is set and counts the pixels that differ from the corner.
class HeroDetailsPicture : public DetailsEnv {
protected:
    bool pictures() const override { return true; }
    void SetUp() override {
        DetailsEnv::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be tested here
        // before its setup is relied on.
        if (IsSkipped()) return;
        // The window's buttons in a "main" atlas of plain colours.
        const char* names[] = {YLZiliaoMain::SKILL_ON,  YLZiliaoMain::SKILL_OFF, YLZiliaoMain::COMBO_ON,
                               YLZiliaoMain::COMBO_OFF, YLZiliaoMain::UNLOCKED,  YLZiliaoMain::LOCKED};
        // Paired with names by index, so both lists must keep the same order and length.
        const uint32_t colours[] = {0xFF3070C0, 0xFF304058, 0xFF40A050, 0xFF304838, 0xFF808890, 0xFFC04830};
        auto picture = std::make_shared<runtime::BitmapData>(96, 144, true, 0);
        std::string xml = "<TextureAtlas imagePath='main.png'>";
        for (int i = 0; i < 6; ++i) {
            // Two columns and three rows of 48 pixel cells fill the 96 by 144 picture exactly.
            // Index 3, for example, lands at x 48, y 48.
            const int x = (i % 2) * 48, y = (i / 2) * 48;
            // The square is 44 wide and starts 2 pixels in, which leaves a clear border so that
            // neighbouring buttons do not touch.
            picture->fillRect(runtime::Rectangle(x + 2, y + 2, 44, 44), colours[i]);
            xml += std::string("<SubTexture name='") + names[i] + "' x='" + std::to_string(x) + "' y='" +
                   std::to_string(y) + "' width='48' height='48'/>";
        }
        auto atlas =
            std::make_shared<engine::textures::TextureAtlas>(engine::textures::Texture::fromBitmapData(picture, false),
                                                             runtime::XML::parse(xml + "</TextureAtlas>").get());
        store().addTextureAtlas(YLZiliaoMain::ATLAS, atlas);
        // Whole-body and head pictures of the fixture's heroes.
        for (int id = 1; id <= 8; ++id) {
            // Each id gets its own background: id 1 gives 0xFF344048 and id 8 gives 0xFFC0B080. No
            // channel overflows into the next within this range.
            runtime::BitmapData head(88, 88, false, 0xFF203040 + id * 0x00141008);
            head.fillRect(runtime::Rectangle(30, 20, 28, 28), 0xFFF0C8A0);
            head.fillRect(runtime::Rectangle(20, 52, 48, 36), 0xFF6A2430);
            const auto png = runtime::ImageCodec::encodePng(head);
            // Built from a range, not a C string, because PNG data contains zero bytes.
            const std::string bytes(png.begin(), png.end());
            bundle.write("Assets/ModelPic/Player/Head/" + std::to_string(id) + ".png", bytes);
            bundle.write("Assets/ModelPic/Player/Whole/" + std::to_string(id) + ".png", bytes);
        }
    }
    void TearDown() override {
        // The controller goes first, while the environment its window was built in is still there.
        YLZiLiaoCtrl::resetInstance();
        DetailsEnv::TearDown();
    }
    // The stage's picture: written when asked, and not one colour.
    void shoot(const std::string& name) {
        // Pictures arrive through the main loop; a few turns and frames bring them in.
        for (int i = 0; i < 5; ++i) {
            int turns = 0;
            // The condition turns true on its 21st call, so each of the five rounds gives the main
            // loop some 20 turns before the frame step.
            until([&turns] { return ++turns > 20; });
            step(0.1);
        }
        auto picture = stage().drawToBitmapData();
        ASSERT_NE(picture, nullptr);
        // Without the variable nothing is written, but the check below still runs.
        if (const char* dir = std::getenv("VELMORA_SCREENS")) {
            auto png = runtime::ImageCodec::encodePng(*picture);
            std::ofstream(std::string(dir) + "/" + name + ".png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        const uint32_t first = picture->getPixel32(0, 0);
        int other = 0;
        // Every fourth pixel is sampled both ways, so 1000 hits stand for roughly 16000 pixels
        // that differ from the top left one.
        for (int y = 0; y < picture->height(); y += 4)
            for (int x = 0; x < picture->width(); x += 4) other += picture->getPixel32(x, y) != first;
        EXPECT_GT(other, 1000) << name;
    }
};

TEST_F(HeroDetailsPicture, SkillAndBondPages) {
    own(1, AYLA, 10, 1);
    own(2, BRANN, 4, 0);
    own(3, DESSA, 6, 1);
    statsOf(1)->j_str = Socket::Int16(12);
    statsOf(1)->l_aig = Socket::Int16(8);
    // Taken before the hero is selected, so that the controller exists when the event goes out.
    auto ctrl = YLZiLiaoCtrl::getInstance();
    Module::YingLingNew::Ziliao::model::YLZiLiaoManager::getInstance()->setCurMecrId(1);
    ASSERT_TRUE(until([&] {
        step(0.1);
        auto main = ctrl->window();
        // Cell 1 is the second page; waiting for it here means the bond page can be selected
        // later.
        return main && main->skin() && main->skillPage() && main->skillPage()->mercView() &&
               main->skillPage()->mercView()->skin() && main->list()->getCellAt(1);
    }));
    shoot("hero-details-skills");
    ctrl->window()->select2();
    // Two seconds let the glide between the pages finish before the picture is taken.
    step(2);
    shoot("hero-details-bonds");
}

}  // namespace
}  // namespace detailstest
