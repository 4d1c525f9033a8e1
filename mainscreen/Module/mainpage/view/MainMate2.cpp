/*
 * Shows the companions in the five inherited slots, packed from slot 1 in order of position.
 * updateInfo fills what it can, then clears each remaining slot and writes the account level that
 * opens it. A tap on the page's button sends the event for the companion screen.
 */
#include "mainscreen/Module/mainpage/view/MainMate2.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "mainscreen/Module/mainpage/controller/MainpageHeroAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::mainpage::view {

using controller::MainpageMrg;
using GameBase::WindowMgr::model::PopKey;

MainMate2::MainMate2() { setUiRPath(LAYOUT); }

void MainMate2::initPage() {
    if (auto* title = find<engine::text::TextField>("_N_label_littlefriend"))
        title->setText(Config::LanguageConfig::Get(TITLE_TEXT));
    bindTouchEvent("_btn", TouchFunction(this, &MainMate2::openMate));
}

void MainMate2::updateInfo() {
    if (!_skin) return;
    // fillSlot only adds blink entries, so those of the previous line-up must go first.
    _lvArr.fill(std::nullopt);
    int32_t next = 1;
    for (const auto& hero : teamByPos(TEAM)) {
        if (next > SLOTS) return;
        fillSlot(next++, hero);
    }
    auto& heroes = common::Seams::Seam<controller::MainpageHeroAsks>::ask();
    for (int32_t n = next; n <= SLOTS; ++n) {
        clearSlot(n);
        engine::text::TextField* txt = mercArr[static_cast<size_t>(n)].txt;
        if (!txt) continue;
        const std::optional<int32_t> level = heroes.mateSlotLevel(n);
        // If slot 4 opens at level 30, an account at 29 sees 30 followed by the unlock text, while
        // one at 30 sees none. A slot for which no level is given is treated as open.
        if (level && Config::AccountInfo::level < *level) {
            txt->setVisible(true);
            txt->setText(std::to_string(*level) + Config::LanguageConfig::Get(UNLOCK_TEXT));
        } else {
            txt->setText("");
        }
    }
}

void MainMate2::openMate(engine::events::TouchEvent*) {
    common::Events::GameDispatcher::sendNotify(PopKey::contentEvent(MATE_CONTENT), PopKey::YINGLING_MATE);
}

}  // namespace Module::mainpage::view
