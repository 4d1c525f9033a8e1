/*
 * Binds the five hero slots of a line-up page and draws, clears and blinks them for the derived
 * pages. onInitView looks up the slot children, lets the page bind its own through initPage, and
 * then calls updateInfo, where the derived class decides which hero goes to which slot through
 * fillSlot and clearSlot. fillSlot records capped heroes in _lvArr, and blick reads those entries
 * at each step. A tap passes the slot's purpose to the hero feature and asks for the picker.
 */
#include "mainscreen/Module/mainpage/view/MainMatePage.h"

#include <algorithm>

#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "mainscreen/Module/mainpage/controller/MainpageHeroAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::mainpage::view {

using common::Consts::Color;
using controller::LineUpHero;
using controller::MainpageMrg;
using GameBase::WindowMgr::model::PopKey;

MainMatePage::~MainMatePage() = default;

void MainMatePage::onInitView() {
    // Slots are numbered from 1 as in the layout, so both arrays have six elements and index 0
    // stays unused.
    for (int32_t n = 1; n <= SLOTS; ++n) {
        Slot& s = mercArr[static_cast<size_t>(n)];
        s.sprite = find<engine::display::DisplayObjectContainer>("_mer" + std::to_string(n));
        if (!s.sprite) continue;
        s.head = find<common::uiComponents::BitmapEx>("_head", s.sprite);
        s.lv = find<engine::text::TextField>("_lv", s.sprite);
        s.tab = find<common::uiComponents::Canvas>("_tab", s.sprite);
        s.jy = find<common::uiComponents::Canvas>("_jy", s.sprite);
        s.up = find<common::uiComponents::Canvas>("_up", s.sprite);
        s.add = getChildDeeply("_add", s.sprite);
        s.combo = getChildDeeply("_combo", s.sprite);
        s.txt = find<engine::text::TextField>("_N_txt", s.sprite);
        // The slot number is captured by value, so each handler keeps its own.
        mSubs += engine::events::onTap(*s.sprite, [this, n](engine::events::TouchEvent& e) { onSelectHandler(&e, n); });
    }
    // initPage must come first, because updateInfo may use the children it binds.
    initPage();
    updateInfo();
}

std::vector<LineUpHero> MainMatePage::teamByPos(int32_t team) {
    std::vector<LineUpHero> heroes = common::Seams::Seam<controller::MainpageHeroAsks>::ask().teamMember(team);
    std::stable_sort(heroes.begin(), heroes.end(),
                     [](const LineUpHero& a, const LineUpHero& b) { return a.pos < b.pos; });
    return heroes;
}

void MainMatePage::fillSlot(int32_t n, const LineUpHero& hero) {
    Slot& s = mercArr[static_cast<size_t>(n)];
    if (!s.sprite) return;
    // A hero without a definition shows its level over an empty portrait.
    if (s.head) {
        if (hero.hasCfg) {
            // The loader takes a shared pointer, so the portrait's raw pointer is turned back into
            // one that shares its ownership.
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(s.head->shared_from_this()),
                              HEAD_DIR + std::to_string(hero.resId) + ".png");
            s.head->setVisible(true);
        } else {
            s.head->setVisible(false);
        }
    }
    if (s.lv) s.lv->setText(std::to_string(hero.mercLv));
    // With a limit of 60, a hero at 60 gets an entry and one at 59 does not. An old entry is not
    // removed here, so updateInfo has to reset _lvArr before filling.
    if (hero.mercLv >= hero.lvLimit) _lvArr[static_cast<size_t>(n)] = BlickEntry{true, hero.mercLv};
    if (s.combo) s.combo->setVisible(false);
    if (s.jy) {
        s.jy->setVisible(hero.rank >= 1);
        if (hero.rank >= 1) s.jy->setStyle(Color::rankStytle(hero.rank));
    }
    if (s.up) {
        s.up->setVisible(true);
        s.up->setStyle(Color::getAdvanDown(hero.advanLv));
    }
    if (s.add) s.add->setVisible(false);
    // Without a definition the tab takes the one-star style, as an empty slot does.
    if (s.tab) s.tab->setStyle(Color::StarHeadTab(hero.hasCfg ? hero.star : 1));
}

// Gives the slot its empty look with the add marker. The slot's _lvArr entry and its txt are not
// touched; they are left to updateInfo.
void MainMatePage::clearSlot(int32_t n) {
    Slot& s = mercArr[static_cast<size_t>(n)];
    if (!s.sprite) return;
    if (s.up) s.up->setVisible(false);
    if (s.lv) s.lv->setText("0");
    if (s.head) s.head->setVisible(false);
    if (s.add) s.add->setVisible(true);
    if (s.jy) s.jy->setVisible(false);
    if (s.tab) s.tab->setStyle(Color::StarHeadTab(1));
    if (s.combo) s.combo->setVisible(false);
}

void MainMatePage::blick(double value, bool show) {
    for (int32_t n = 1; n <= SLOTS; ++n) {
        const Slot& s = mercArr[static_cast<size_t>(n)];
        if (!s.lv) continue;
        const auto& entry = _lvArr[static_cast<size_t>(n)];
        if (entry && entry->blick) {
            // The level comes from the entry because the field's own text is overwritten by "max"
            // in the other half of the blink.
            s.lv->setText(show ? std::string(MAX_TEXT) : std::to_string(entry->lv));
            s.lv->setAlpha(value);
            s.lv->setColor(show ? MAX_COLOR : LEVEL_COLOR);
        } else {
            // Undoes the fade and colour of an earlier blink once the slot's entry is gone; the
            // text itself was rewritten by updateInfo.
            s.lv->setAlpha(1);
            s.lv->setColor(LEVEL_COLOR);
        }
    }
}

void MainMatePage::onSelectHandler(engine::events::Event* event, int32_t slot) {
    // A swipe between the pages that ends on a slot must not open the picker.
    if (common::uiComponents::help::ScrollPanelHelp::onDrag(this) || !_skin) return;
    // The purpose is set before the notification, so it is in place when the picker is asked to
    // open.
    common::Seams::Seam<controller::MainpageHeroAsks>::ask().setSelectType(selectType(slot));
    common::Events::GameDispatcher::sendNotify(PopKey::contentEvent(PICKER_CONTENT), PopKey::YINGLING_SELECT);
}

}  // namespace Module::mainpage::view
