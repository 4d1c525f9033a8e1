/*
 * Small helpers that share no state: one filters a worn-item list down to the treasures' ids, one
 * shows or hides a career icon, and one announces a result as coloured moving words through the
 * global dispatcher.
 */
#include "features/treasure/Module/treasure/TreasurePageParts.h"

#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/treasure/Module/treasure/treasureStrong/TStrongItem.h"
#include "services/common/Consts/Global.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::treasure {

namespace {

constexpr int32_t TYPE_TREASURE = treasureStrong::TStrongItem::TYPE_TREASURE;
constexpr int32_t WORDS_SIZE = 26;
constexpr double WORDS_LOW_Y = 450, WORDS_HIGH_Y = 350;
constexpr uint32_t GREEN = 0x00FF00, RED = 0xFF0000;

}  // namespace

std::vector<int32_t> wornTreasureIds(const Module::Item::Main::ItemManager::BaseList& worn) {
    auto items = Module::Item::Main::ItemManager::getInstance();
    std::vector<int32_t> ids;
    // Only slots 0 to 4 are looked at, fewer if the list is shorter; with seven entries, 5 and 6
    // are ignored.
    for (size_t i = 0; i <= 4 && i < worn.size(); ++i) {
        const auto& item = worn[i];
        auto cfg = item ? items->get_cfg(item->cfg_id) : nullptr;
        // Empty slots and items without a config row are skipped, so positions in the result are
        // not slot numbers: treasures in slots 1 and 3 come back at 0 and 1.
        if (cfg && cfg->type_1 == TYPE_TREASURE) ids.push_back(item->world_id);
    }
    return ids;
}

void showCareer(::common::uiComponents::Canvas* career, int32_t code) {
    if (!career) return;
    const auto& icons = ::common::Consts::Global::CAREER_ICON();
    // The range is tested before the entry itself, since a code within range may still have no
    // icon.
    const bool known = code >= 0 && static_cast<size_t>(code) < icons.size() && icons[code];
    career->setVisible(known);
    if (known) career->setStyle(*icons[code]);
}

void flutterResult(const std::string& words, bool success, double seconds) {
    auto effect = runtime::Value::object();
    effect.set("txt", runtime::Value(words));
    effect.set("bold", runtime::Value(true));
    effect.set("fontSize", runtime::Value(WORDS_SIZE));
    effect.set("delay", runtime::Value(seconds));
    // Success moves from 450 to 350 and failure from 350 to 450, so the direction as well as the
    // colour tells them apart.
    effect.set("sy", runtime::Value(success ? WORDS_LOW_Y : WORDS_HIGH_Y));
    effect.set("ty", runtime::Value(success ? WORDS_HIGH_Y : WORDS_LOW_Y));
    effect.set("alpha", runtime::Value(0));
    effect.set("color", runtime::Value(static_cast<int32_t>(success ? GREEN : RED)));
    ::common::Events::GameDispatcher::sendNotify("FlutterWordEffect", effect);
}

}  // namespace Module::treasure
