/*
 * Shows the battle line-up, sorted by position, in the five slots inherited from MainMatePage.
 * updateInfo drops the old blink entries, resets slot 1, fills the slots and then clears those
 * left over. blick adds the page's tip to the blinking of the levels.
 */
#include "mainscreen/Module/mainpage/view/MainMate1.h"

#include "display/text/TextField.h"
#include "mainscreen/Module/mainpage/controller/MainpageHeroAsks.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::mainpage::view {

MainMate1::MainMate1() { setUiRPath(LAYOUT); }

void MainMate1::initPage() { _mateTips = find<common::uiComponents::BitmapEx>("_N_label_friend"); }

void MainMate1::updateInfo() {
    if (!_skin) return;
    _lvArr.fill(std::nullopt);
    const auto heroes = teamByPos(TEAM);
    // Slot 1 waits for the captain; its add marker is left as it is.
    if (const Slot& s = mercArr[1]; s.sprite) {
        if (s.lv) s.lv->setText("0");
        for (engine::display::DisplayObject* part :
             {static_cast<engine::display::DisplayObject*>(s.head), static_cast<engine::display::DisplayObject*>(s.jy),
              s.combo, static_cast<engine::display::DisplayObject*>(s.up)})
            if (part) part->setVisible(false);
        if (s.tab) s.tab->setStyle(common::Consts::Color::StarHeadTab(1));
    }
    int32_t next = 2;
    // Gaps in the positions close up: heroes at 1, 3 and 6 land in slots 1, 2 and 3, and slots 4
    // and 5 are cleared below.
    for (const auto& hero : heroes) {
        if (hero.pos == 1) {
            fillSlot(1, hero);
            continue;
        }
        // Slots 2 to 5 are full by now, so nothing is left to clear.
        if (next > SLOTS) return;  // the rest are not shown
        fillSlot(next++, hero);
    }
    for (int32_t n = next; n <= SLOTS; ++n) clearSlot(n);
}

void MainMate1::blick(double value, bool show) {
    MainMatePage::blick(value, show);
    if (!_mateTips) return;
    // Alpha 1 is set whenever the tip should not blink, so it never stays half faded.
    _mateTips->setAlpha(common::Seams::Seam<controller::MainpageHeroAsks>::ask().mateBlick() ? value : 1);
}

}  // namespace Module::mainpage::view
