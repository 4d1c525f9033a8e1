/*
 * Draws two hero line-ups into five numbered slot boxes each and turns a touch on a slot into a
 * request for the hero picker. The base class collects the boxes at init and then calls the
 * virtual updateInfo, where each panel sorts its team, draws heroes through fillSlot and clears
 * the other slots through emptySlot. Both helpers work on the same named children, so a part that
 * one of them shows must be reset by the other.
 */
#include "features/tower/Module/huizhangcopy/view/HallMatePanels.h"

#include <algorithm>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/YLMate/controller/YLMateCtrl.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::huizhangcopy::view {

using ::common::Consts::Color;
using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using YingLingNew::Start::model::YLStartManager;
using YingLingNew::Start::model::vo::MercBaseInfo;

HallMatePanel::HallMatePanel(const char* layout) : _ylManager(YLStartManager::getInstance()) { setUiRPath(layout); }

// Slots count from 1, so mercArr has SLOTS + 1 entries and entry 0 stays null. A number outside 1
// to 5 gives null, as does a box the layout lacks.
engine::display::DisplayObjectContainer* HallMatePanel::slot(int32_t number) const {
    return number >= 1 && number <= SLOTS ? mercArr[number] : nullptr;
}

void HallMatePanel::onInitView() {
    for (int32_t n = 1; n <= SLOTS; ++n) {
        const std::string name = "_mer" + std::to_string(n);
        mercArr[n] = dynamic_cast<engine::display::DisplayObjectContainer*>(getChildDeeply(name));
        bindTouchEvent(name, [this, n] { onSelect(n); });
    }
    // The first fill comes after the loop because slot() reads mercArr; any earlier and the boxes
    // would still be null and nothing would be drawn.
    updateInfo();
}

// Matches the hero's mainId, not the configuration id passed in, against the role_arr of each
// current combo. A hero without configuration has no bond.
bool HallMatePanel::hasBond(int32_t mercCfgId) const {
    auto cfg = _ylManager->getMercInitCfgVo(mercCfgId);
    if (!cfg) return false;
    for (const auto& combo : _ylManager->getCurrentCombo())
        if (combo && std::find(combo->role_arr.begin(), combo->role_arr.end(), cfg->mainId) != combo->role_arr.end())
            return true;
    return false;
}

void HallMatePanel::fillSlot(int32_t number, const MercBaseInfo& hero, bool showCareer) {
    auto* box = slot(number);
    if (!box) return;
    auto cfg = _ylManager->getMercInitCfgVo(hero.mercCfgId);
    if (!cfg) {
        // Without its configuration the hero cannot be drawn; the slot shows as empty.
        GameBase::Log::controller::SLOG::WARN("[" + className() + "] hero " + std::to_string(hero.mercCfgId) +
                                              " has no configuration");
        emptySlot(number);
        return;
    }
    if (auto* head = getChildDeeply("_head", box)) {
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(head->shared_from_this()),
                          HEAD_DIR + std::to_string(cfg->resId) + ".png");
        head->setVisible(true);
    }
    if (auto* lv = t("_lv", box)) lv->setText(std::to_string(hero.mercLv));
    const auto& icons = ::common::Consts::Global::CAREER_ICON();
    auto* car = c("_N_canvas_car", box);
    // zhuanzhi serves as an index, so both ends and a null entry are checked first. With 4 icons,
    // 0 to 3 pass, while 4 leaves the style as it was.
    if (car && cfg->zhuanzhi >= 0 && static_cast<size_t>(cfg->zhuanzhi) < icons.size() && icons[cfg->zhuanzhi])
        car->setStyle(*icons[cfg->zhuanzhi]);
    // With showCareer false the career parts keep the visibility they had; MerMate1 draws its
    // leader this way.
    if (showCareer) setVisible({getChildDeeply("_N_canvas_carbg", box), car}, true);
    if (auto* combo = getChildDeeply("_combo", box)) combo->setVisible(hasBond(hero.mercCfgId));
    if (auto* rank = c("_jy", box)) {
        rank->setVisible(cfg->rank >= 1);
        if (cfg->rank >= 1) rank->setStyle(Color::rankStytle(cfg->rank));
    }
    if (auto* add = getChildDeeply("_add", box)) add->setVisible(false);
    if (auto* tab = c("_tab", box)) tab->setStyle(Color::StarHeadTab(cfg->star));
}

// Undoes what fillSlot shows: level 0, hero parts hidden, the add mark back and the frame for star
// 1.
void HallMatePanel::emptySlot(int32_t number) {
    auto* box = slot(number);
    if (!box) return;
    if (auto* lv = t("_lv", box)) lv->setText("0");
    setVisible({getChildDeeply("_head", box), getChildDeeply("_jy", box), getChildDeeply("_combo", box),
                getChildDeeply("_N_canvas_carbg", box), getChildDeeply("_N_canvas_car", box)},
               false);
    if (auto* add = getChildDeeply("_add", box)) add->setVisible(true);
    if (auto* tab = c("_tab", box)) tab->setStyle(Color::StarHeadTab(1));
}

void HallMatePanel::openPicker(int32_t purpose) {
    if (!skin() || ::common::uiComponents::help::ScrollPanelHelp::onDrag(this)) return;
    // The purpose is stored before the notification, which carries only the window key. In the
    // other order the picker could open with the purpose of an earlier touch.
    YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->setTYPE(purpose);
    GameDispatcher::sendNotify(PopKey::contentEvent(PICKER_CONTENT), runtime::Value(PopKey::YINGLING_SELECT));
}

namespace {

// Sorts a copy, so the store keeps its own order. Null entries are erased first because the
// comparison reads pos through the pointers; heroes with equal pos stay in the order they came.
YLStartManager::BaseList sortedTeam(const YLStartManager& store, int32_t number) {
    auto team = store.getTeamMember(number);
    std::erase(team, nullptr);
    std::stable_sort(team.begin(), team.end(), [](const auto& a, const auto& b) { return a->pos < b->pos; });
    return team;
}

}  // namespace

MerMate1::MerMate1() : HallMatePanel(LAYOUT) {}

// Only pos 1 ties a hero to a slot; the others close up from slot 2 in order of pos. A team at 1,
// 3 and 5 lands in slots 1, 2 and 3, and slots 4 and 5 are emptied.
void MerMate1::updateInfo() {
    if (!skin()) return;
    const auto team = sortedTeam(*_ylManager, 1);
    // Slot 1 is cleared up front because the team may have no hero at pos 1, and the last loop
    // never goes below slot 2.
    if (auto* box = slot(1)) {
        if (auto* lv = t("_lv", box)) lv->setText("0");
        setVisible({getChildDeeply("_head", box), getChildDeeply("_jy", box), getChildDeeply("_combo", box)}, false);
        if (auto* tab = c("_tab", box)) tab->setStyle(Color::StarHeadTab(1));
    }
    int32_t next = 2;
    for (const auto& hero : team) {
        if (hero->pos == 1) {
            fillSlot(1, *hero, false);
            continue;
        }
        if (next > SLOTS) break;
        fillSlot(next++, *hero, true);
    }
    for (; next <= SLOTS; ++next) emptySlot(next);
}

void MerMate1::onSelect(int32_t slotNumber) { openPicker(slotNumber == 1 ? PURPOSE_LEADER : PURPOSE_MEMBERS); }

MonsterMate2::MonsterMate2() : HallMatePanel(LAYOUT) {}

void MonsterMate2::onInitView() {
    setText("_N_label_littlefriend", Config::LanguageConfig::Get(TEXT_CAPTION));
    bindTouchEvent("_btn", [this] { openMate(); });
    HallMatePanel::onInitView();
}

void MonsterMate2::updateInfo() {
    if (!skin()) return;
    const auto team = sortedTeam(*_ylManager, 2);
    int32_t next = 1;
    for (const auto& hero : team) {
        if (next > SLOTS) break;
        if (auto* txt = t("_N_txt", slot(next))) txt->setText("");
        // next moves on even when fillSlot finds no configuration, so such a hero still takes up a
        // slot, shown empty and without an opening level.
        fillSlot(next++, *hero, true);
    }
    for (; next <= SLOTS; ++next) {
        emptySlot(next);
        auto* txt = t("_N_txt", slot(next));
        if (!txt) continue;
        auto row = YingLingNew::YLMate::controller::YLMateCtrl::getInstance()->getCfg(next);
        // A row with lv 40 shows 40 and the opening text to a level 35 player; from level 40 on,
        // or without a row, the text is blank.
        if (row && Config::AccountInfo::level < row->lv) {
            txt->setVisible(true);
            txt->setText(std::to_string(row->lv) + Config::LanguageConfig::Get(TEXT_OPENS));
        } else {
            txt->setText("");
        }
    }
}

void MonsterMate2::onSelect(int32_t /*slotNumber*/) { openPicker(PURPOSE_MATES); }

void MonsterMate2::openMate() {
    GameDispatcher::sendNotify(PopKey::contentEvent(BOND_CONTENT), runtime::Value(PopKey::YINGLING_MATE));
}

}  // namespace Module::huizhangcopy::view
