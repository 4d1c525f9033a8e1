/*
 * Lets the player pick a bonus kind for the older album. Each entry's tap passes the entry's own
 * name to choose, which turns it into a kind and sends it as a notification; TuJian listens for
 * that and refilters its list. The menu neither knows the album object nor hides itself: TuJian
 * opens and closes it.
 */
#include "features/codex/Module/tujian/view/TuJianMenu.h"

#include <string_view>

#include "display/events/Tap.h"
#include "features/codex/Module/tujian/message/TuJianMessage.h"
#include "features/codex/Module/tujian/view/TuJian.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Panel.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::tujian::view {

TuJianMenu::TuJianMenu() { setUiRPath(LAYOUT); }

TuJianMenu::~TuJianMenu() { mTouches.clear(); }

// Accepts the prefix plus exactly one digit from 1 to ENTRIES: "_N_btn_panelchoose_3" gives 2,
// while an ending of "0", "6" or "10" gives -1.
int32_t TuJianMenu::kindOf(const std::string& name) {
    const std::string_view prefix(ENTRY);
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return -1;
    const char digit = name.back();
    if (digit < '1' || digit > '0' + ENTRIES) return -1;
    return digit - '1';
}

void TuJianMenu::choose(const std::string& name) {
    const int32_t kind = kindOf(name);
    if (kind < 0) return;
    ::common::Events::GameDispatcher::sendNotify(message::TuJianMessage::tuJianSelectType, runtime::Value(kind));
}

void TuJianMenu::onInitView() {
    if (auto* panel = find<::common::uiComponents::Panel>("_N_panel_bg")) {
        panel->setHasCloseBtn(false);
        panel->setTouchable(true);
    }
    if (skin()) skin()->setTouchable(true);
    for (int32_t i = 1; i <= ENTRIES; ++i) {
        const std::string name = ENTRY + std::to_string(i);
        auto* entry = b(name);
        if (!entry) continue;
        // Entry numbers start at 1 and kinds at 0, so the label uses i - 1, matching what kindOf
        // returns for the same entry.
        entry->setText(TuJian::kindLabel(i - 1));
        // The name is captured by copy because the loop's string is gone by the time a tap
        // arrives.
        mTouches += engine::events::onTap(*entry, [name] { choose(name); });
    }
}

void TuJianMenu::dispose() {
    mTouches.clear();
    BaseView::dispose();
}

}  // namespace Module::tujian::view
