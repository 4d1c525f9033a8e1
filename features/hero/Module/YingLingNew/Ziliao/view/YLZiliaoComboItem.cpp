/*
 * Draws one bond row into a fixed set of member cells. setInfo stores the row but draws nothing
 * until the skin exists; onInitView collects the fields and then calls setInfo again with the
 * stored row. For each slot setInfo runs showMember or emptyMember, and showMember narrows two
 * values passed by reference: the lowest owned star and whether the members stand in the team.
 * These two then choose the level in force, its suffix and the next level.
 */
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoComboItem.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/display/Shown.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/utils/FilterUtils.h"

namespace Module::YingLingNew::Ziliao::view {

using ::common::Consts::Color;
using ::common::Consts::Global;
using ::common::uiComponents::BitmapEx;
using ::common::uiComponents::Canvas;
using ::common::uiComponents::utils::FilterUtils;
using Config::LanguageConfig;
using engine::text::TextField;
using Start::model::YLStartManager;
using Start::model::vo::MercComboVo;

namespace {
bool listHas(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

YLZiliaoComboItem::YLZiliaoComboItem(Row row) : _vo(std::move(row)) { setUiRPath(LAYOUT); }

void YLZiliaoComboItem::onInitView() {
    _name = t("_N_name");
    _des = t("_N_des");
    _effect = t("_N_effect");
    _effect2 = t("_N_effect2");
    // Slots count from 1 in the layout's names and in the methods' arguments, but from 0 in
    // _merArr and mHeads, hence the slot - 1 throughout.
    for (int32_t i = 1; i <= MEMBERS; ++i) {
        auto* cell = find<engine::display::DisplayObjectContainer>("_N_item" + std::to_string(i));
        _merArr[i - 1] = cell;
        if (auto* note = cell ? t("_Nl_whd_txt", cell) : nullptr) note->setText(LanguageConfig::Get(TEXT_NOT_OWNED));
    }
    setInfo(_vo);
}

void YLZiliaoComboItem::setInfo(Row row) {
    _vo = std::move(row);
    if (!skin()) return;
    // A null row is read through this one blank row, so the code below needs no null tests and
    // clears the cell by the normal path.
    static const MercComboVo kEmpty;
    const MercComboVo& vo = _vo ? *_vo : kEmpty;
    if (_name) _name->setText(vo.name);
    if (_des) _des->setText(vo.des);
    // This text is provisional: it is replaced further down when the store finds a level in force.
    // A bond star of 0 leaves it blank.
    if (_effect) {
        _effect->setText(vo.star > 0 ? std::to_string(vo.star) + LanguageConfig::Get(TEXT_STAR) + vo.effect : "");
        _effect->setColor(Color::StarColor(1));
    }
    auto& store = *YLStartManager::getInstance();
    const auto team = store.getTeamMemberMainId();
    // Starts at the ceiling so that each member can only bring it down: owned stars 4, 2 and 5
    // leave 2. If no slot has a member with a table row, it stays 6.
    int32_t lowest = TOP_STAR;
    bool allInTeam = true;
    for (int32_t slot = 1; slot <= MEMBERS; ++slot) {
        if (static_cast<size_t>(slot - 1) < vo.role_arr.size())
            showMember(slot, vo.role_arr[slot - 1], vo.star, team, lowest, allInTeam);
        else
            emptyMember(slot);
    }
    // A lowest star of 0 means that some member family has none. The bond's own star then stands
    // in: with stars 4, 0, 5 and a bond star of 3, the store is asked for level 3, and the text
    // gets no team suffix.
    const bool reached = lowest != 0;
    if (!reached) lowest = vo.star;
    // With a lowest star of 2 and a level in force, the next level asked for is 3. With none in
    // force, the next is counted from the bond's own star instead.
    auto current = store.get_current_combo(vo.role_arr, lowest);
    auto next =
        current ? store.get_star_combo(vo.role_arr, lowest + 1) : store.get_star_combo(vo.role_arr, vo.star + 1);
    if (current && _effect) {
        const std::string suffix =
            !reached ? "" : LanguageConfig::Get(allInTeam ? TEXT_ALL_IN_TEAM : TEXT_NOT_ALL_IN_TEAM);
        _effect->setText(std::to_string(current->star) + LanguageConfig::Get(TEXT_CURRENT) + current->effect + suffix);
        _effect->setColor(Color::StarColor(current->star));
    }
    if (_effect2) {
        _effect2->setText(next ? std::to_string(next->star) + LanguageConfig::Get(TEXT_NEXT) + next->effect : "");
        if (next) _effect2->setColor(Color::StarColor(next->star));
    }
}

void YLZiliaoComboItem::emptyMember(int32_t slot) {
    auto* cell = _merArr[slot - 1];
    // Forgetting the path makes the next showMember load its picture again, even for the same
    // hero.
    mHeads[slot - 1].clear();
    if (!cell) return;
    setShown(q("_itemPic", cell), false);
    if (auto* name = t("_name", cell)) name->setText("");
    if (auto* frame = c("_itemTab", cell)) frame->setStyle(Color::StarHeadTab(1));
    setShown(q("_Nl_whd_txt", cell), false);
    setShown(q("_N_whd_tab", cell), false);
}

void YLZiliaoComboItem::showMember(int32_t slot, int32_t mainId, int32_t rowStar, const std::vector<int32_t>& team,
                                   int32_t& lowest, bool& allInTeam) {
    auto& store = *YLStartManager::getInstance();
    auto cfg = store.getMercInitCfgVo(mainId);
    // This return comes before lowest and allInTeam are touched, so a member without a row neither
    // lowers the level nor counts as missing from the team.
    if (!cfg) {
        // A member family without a table row: an empty slot rather than a guess.
        GameBase::Log::controller::SLOG::DEBUG("bond " + std::to_string(_vo ? _vo->id : 0) + ": no hero row " +
                                               std::to_string(mainId));
        emptyMember(slot);
        return;
    }
    auto* cell = _merArr[slot - 1];
    const int32_t owned = store.get_main_id_star(cfg->mainId);
    lowest = std::min(lowest, owned);
    // Take a bond star of 3. A family owned at 2 is short: grey, with the note, drawn in the
    // colours of star 3, and allInTeam is left alone. One owned at 4 but outside the team is grey
    // without the note, drawn at star 4, and sets allInTeam to false.
    const bool short_ = owned < rowStar;
    bool grey = short_;
    if (!short_ && !listHas(team, cfg->mainId)) {
        grey = true;
        allInTeam = false;
    }
    const std::string head = HEAD_DIR + std::to_string(cfg->resId) + ".png";
    // The picture is loaded only when the path changes, but the grey filter is set or cleared on
    // every call, since stars and team can change under the same head.
    const bool newHead = head != mHeads[slot - 1];
    mHeads[slot - 1] = head;
    // A cell missing from the layout stops only the drawing; its member has already counted
    // towards lowest and allInTeam.
    if (!cell) return;
    if (auto* pic = q("_itemPic", cell)) {
        pic->setVisible(true);
        if (newHead)
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(pic->shared_from_this()), head);
        if (grey)
            FilterUtils::setGray(pic);
        else
            FilterUtils::clearFilter(pic);
    }
    const int32_t shownStar = short_ ? rowStar : owned;
    if (auto* name = t("_name", cell)) {
        name->setFontName(listHas(store.getmainRoles(), cfg->mainId) ? Global::SPECIAL_FONT : Global::NORMAL_FONT);
        name->setText(cfg->name);
        name->setColor(Color::StarColor(shownStar));
    }
    setShown(q("_Nl_whd_txt", cell), short_);
    setShown(q("_N_whd_tab", cell), short_);
    if (auto* frame = c("_itemTab", cell)) frame->setStyle(Color::StarHeadTab(shownStar));
}

// Reads the state back from the display objects rather than from the row. A slot out of range or
// without a cell gives the default values, and grey means that the picture has a filter set.
YLZiliaoComboItem::Member YLZiliaoComboItem::member(int32_t slot) const {
    Member m;
    if (slot < 1 || slot > MEMBERS) return m;
    auto* cell = _merArr[slot - 1];
    if (!cell) return m;
    if (auto* pic = q("_itemPic", cell)) {
        m.picture = pic->visible();
        m.grey = pic->filter() != nullptr;
    }
    if (auto* name = t("_name", cell)) {
        m.name = name->text();
        m.color = name->color();
    }
    if (auto* note = q("_Nl_whd_txt", cell)) m.notOwned = note->visible();
    if (auto* frame = c("_itemTab", cell)) m.frame = frame->currentStyle().name;
    m.headPath = m.picture ? mHeads[slot - 1] : std::string();
    return m;
}

}  // namespace Module::YingLingNew::Ziliao::view
