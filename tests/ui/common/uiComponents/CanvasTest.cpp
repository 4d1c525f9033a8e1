// Styled backgrounds: restyles keep or replace the background as the grid
// demands; the panel's close button raises "close" only when a touch ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display/Button.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "tests/support/LogLines.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Panel.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "ui/common/uiComponents/Scale9Image.h"
#include "ui/common/uiComponents/Scale9Textures.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

using common::uiComponents::Canvas;
using common::uiComponents::Panel;
using common::uiComponents::Scale9Image;
using engine::display::Image;

namespace {

class CanvasTest : public testui::UiFixture {
protected:
    void SetUp() override {
        startUi();
        atlas->addRegion("Panel_backgroundSkin", runtime::Rectangle(0, 0, 30, 30));
    }
};

}  // namespace

TEST_F(CanvasTest, RestylesKeepOrReplaceTheBackground) {
    Canvas canvas;
    // A second child makes the depth visible: whenever the background is replaced, it must go in
    // at index 0, below the label.
    auto label = std::make_shared<engine::display::Sprite>();
    canvas.addChild(label);
    ASSERT_NE(std::dynamic_pointer_cast<Image>(canvas.background()), nullptr) << "the default style has no grid";
    auto first = canvas.background();

    // A name equal to the current one returns without looking at the sheet, so the grid listed
    // there for CanvasNo is not applied and the plain image stays.
    canvas.setStyle("CanvasNo");  // the current name, although the sheet's style has a grid
    EXPECT_EQ(canvas.background(), first);
    EXPECT_NE(std::dynamic_pointer_cast<Image>(canvas.background()), nullptr);

    // An unknown name gives the default style, which has no grid. The background is already a
    // plain image, so the object can stay.
    canvas.setStyle("NoSuchStyle");
    EXPECT_EQ(canvas.currentStyle().name, "CanvasNo");
    EXPECT_EQ(canvas.background(), first) << "a plain image only changes its texture";

    // A style with a grid cannot be drawn by a plain Image, so this one replaces the background
    // with a Scale9Image.
    canvas.setStyle("PanelNo");
    auto sliced = std::dynamic_pointer_cast<Scale9Image>(canvas.background());
    ASSERT_NE(sliced, nullptr);
    canvas.setWidth(100);
    // This time CanvasNo is not the current name, so the sheet's style with its grid is used, and
    // the nine-slice image only changes its textures and keeps the width of 100.
    canvas.setStyle("CanvasNo");
    EXPECT_EQ(canvas.background(), sliced) << "grid to grid keeps the image";
    EXPECT_EQ(sliced->width(), 100);

    // Back to the default without a grid, the background has to be a new plain image. The width of
    // 100 set earlier is not carried over.
    canvas.setStyle("Missing");
    EXPECT_NE(std::dynamic_pointer_cast<Image>(canvas.background()), nullptr);
    EXPECT_EQ(canvas.background()->width(), 30) << "a new plain image has its texture's size";
    EXPECT_EQ(canvas.getChildIndex(canvas.background().get()), 0);
    EXPECT_EQ(canvas.getChildIndex(label.get()), 1);
}

TEST_F(CanvasTest, AStyleDrawnAgainReusesItsCutWhileTheUiAtlasStays) {
    Canvas canvas;
    canvas.setStyle("PanelNo");
    auto sliced = std::dynamic_pointer_cast<Scale9Image>(canvas.background());
    ASSERT_NE(sliced, nullptr);
    // A copy of the pointer keeps this cut alive, so a later cut cannot reuse its address and pass
    // for the same one.
    const auto panelCut = sliced->textures();
    canvas.setStyle("CanvasNo");
    const auto canvasCut = sliced->textures();
    EXPECT_NE(canvasCut.get(), panelCut.get());
    canvas.setStyle("PanelNo");
    EXPECT_EQ(sliced->textures().get(), panelCut.get()) << "a highlight going back and forth cuts nothing again";
    canvas.setStyle("CanvasNo");
    EXPECT_EQ(sliced->textures().get(), canvasCut.get());

    // Another UI atlas (a reload): the pieces of the old one are never shown again.
    auto& textures = common::uiComponents::manager::TextureManager::instance();
    auto reloaded = loadAtlas();
    // The old atlas leaves its name before the new one is added under it, and initUiAtls() then
    // runs on the new one. The canvas itself is told nothing; it has to notice the change at its
    // next setStyle().
    textures.delTextureAtls(UI, false);
    textures.addTextureAtls(UI, reloaded);
    textures.initUiAtls(UI);
    canvas.setStyle("PanelNo");
    EXPECT_NE(sliced->textures().get(), panelCut.get());
    // Sharing the root texture with the reloaded atlas proves where the new pieces come from, not
    // just that they differ.
    EXPECT_EQ(sliced->textures()->texture()->root(), reloaded->texture()->root());
}

TEST_F(CanvasTest, ACanvasKeepingMoreCutsCutsEachOfThatManyStylesOnce) {
    // Three styles in turn, then the first again: two kept cuts have let it go, three have not.
    for (const size_t kept : {2u, 3u}) {
        Canvas canvas;
        // The call is left out for 2, so the first round tests the default. After the third style,
        // two kept cuts are those of CanvasNo and CanvasEmpty, and PanelNo is cut again; with
        // three kept, its first cut is found.
        if (kept != 2) canvas.keepCuts(kept);
        auto cutShown = [&] {
            auto sliced = std::dynamic_pointer_cast<Scale9Image>(canvas.background());
            return sliced ? sliced->textures().get() : nullptr;
        };
        canvas.setStyle("PanelNo");
        const auto* panelCut = cutShown();
        ASSERT_NE(panelCut, nullptr);
        canvas.setStyle("CanvasNo");
        canvas.setStyle("CanvasEmpty");
        canvas.setStyle("PanelNo");
        EXPECT_EQ(cutShown() == panelCut, kept == 3) << kept << " kept";
    }
}

TEST_F(CanvasTest, AStyleTheSheetLacksIsOneWarningPerName) {
    testsupport::LoggedLines log;
    auto view = std::make_shared<engine::display::Sprite>();
    // The names along the parent chain make up the path in the warning, from the outermost parent
    // down to the canvas, joined by slashes.
    view->setName("cave_fight");
    auto card = std::make_shared<engine::display::Sprite>();
    card->setName("_N_mc_monItem1");
    view->addChild(card);
    auto frame = std::make_shared<Canvas>();
    frame->setName("_N_canvas_tab");
    card->addChild(frame);
    auto other = std::make_shared<Canvas>();
    // The panel has neither a name nor a parent, so its warning can say no more than "Panel".
    auto panel = std::make_shared<Panel>();

    frame->setStyle("Canvas47");
    other->setStyle("Canvas47");  // the same name from another canvas
    frame->setStyle("CanvasNo");  // the default's own name is no fault
    // Asking again for a name already reported stays silent, even after another style has come
    // between.
    frame->setStyle("Canvas47");
    other->setStyle("PanelNo");   // held by the sheet
    panel->setStyle("Canvas103");
    EXPECT_EQ(frame->currentStyle().name, "CanvasNo") << "a missing style still gives the default";

    std::vector<std::string> warnings;
    for (const std::string& line : log.lines)
        if (line.find("[UIStyle]") != std::string::npos) warnings.push_back(line.substr(line.find("[UIStyle]")));
    // Comparing the whole list checks the order and the number as well: five calls that could go
    // wrong leave two warnings, one for each missing name.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "[UIStyle] Missing style: Canvas47 (cave_fight/_N_mc_monItem1/_N_canvas_tab)",
                            "[UIStyle] Missing style: Canvas103 (Panel)"}));
}

TEST_F(CanvasTest, PanelCloseButton) {
    auto panel = std::make_shared<Panel>();
    stage().addChild(panel);
    int closes = 0;
    panel->addEventListener(engine::events::Event::CLOSE, engine::events::EventListener([&](engine::events::Event*) { ++closes; }));
    panel->setWidth(200);
    auto button = panel->closeBtn();
    ASSERT_NE(button, nullptr);
    // The button sits 20 in from the right edge, 200 - 20 = 180.
    EXPECT_EQ(button->x(), 180);
    EXPECT_EQ(button->y(), 25);

    // The panel lies at the stage's origin, so this point is 5 and 5 inside the button. Neither
    // the press nor the move may close anything; only the release raises the event.
    touch("began", 185, 30);
    touch("moved", 186, 31);
    EXPECT_EQ(closes, 0);
    touch("ended", 186, 31);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(panel->parent(), &stage()) << "the owner decides when it goes";

    // Switching the button off detaches it without discarding it, and switching it on brings the
    // same object back.
    panel->setHasCloseBtn(false);
    EXPECT_EQ(button->parent(), nullptr);
    panel->setHasCloseBtn(true);
    EXPECT_EQ(button->parent(), panel.get());

    // hide() takes the panel off the stage and gives up the button for good. The test's own
    // pointer keeps the button alive so its parent can still be checked.
    panel->hide();
    EXPECT_EQ(panel->closeBtn(), nullptr);
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(button->parent(), nullptr);
    // Both calls must cope with the button being gone, and the single remaining child shows that
    // neither of them makes a new one.
    panel->setWidth(300);
    panel->setHasCloseBtn(true);
    EXPECT_EQ(panel->numChildren(), 1);
}
