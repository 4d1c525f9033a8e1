/*
 * Draws one bond into a cell that the list can refill with another bond. setInfo is the centre: it
 * stores the entry, writes the texts and hands each of the five slots to setItem or setNullItem.
 * It may run before the skin exists, in which case onInitView finds the widgets and then replays
 * the stored entry. Because cells are reused, each refill must also undo what the last bond left,
 * such as grey filters, hidden marks and the next level's text. Slots count from 1 and their
 * arrays from 0.
 */
#include "features/codex/Module/tujian3/view/Tujian3Item.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Shown.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/utils/FilterUtils.h"

namespace Module::tujian3::view {

using ::common::Consts::Color;
using ::common::uiComponents::utils::FilterUtils;
using YingLingNew::Start::model::YLStartManager;

Tujian3Item::Tujian3Item(std::optional<Entry> entry) : _vo(std::move(entry)) { setUiRPath(LAYOUT); }

// The tap handlers capture `this`, so they are dropped before the cell's members go.
Tujian3Item::~Tujian3Item() { mTouches.clear(); }

void Tujian3Item::onInitView() {
    _des1 = t("_N_label_effect");
    _des2 = t("_N_label_effect2");
    _name = t("_N_label_name");
    _ql = find<::common::uiComponents::BitmapEx>("_N_bitmap_ql");
    for (int32_t slot = 1; slot <= SLOTS; ++slot) {
        auto* head = find<engine::display::DisplayObjectContainer>(HEAD + std::to_string(slot));
        _mercArr[slot - 1] = head;
        // Captures the slot and not a hero id, so after a refill the same handler opens the hero
        // now shown there.
        if (head) mTouches += engine::events::onTap(*head, [this, slot] { touMerc(slot); });
    }
    setInfo(_vo);
}

void Tujian3Item::setInfo(std::optional<Entry> entry) {
    _vo = std::move(entry);
    // The entry is stored before this check, which lets a call made without a skin take effect
    // later through onInitView.
    if (!skin() || !_vo || !_vo->vo) return;
    const auto& vo = *_vo->vo;
    auto& store = *YLStartManager::getInstance();
    const std::string star = Config::LanguageConfig::Get(TEXT_STAR);
    if (_name) _name->setText(vo.name);
    if (_des1) {
        std::string text = std::to_string(vo.star) + star + vo.effect;
        if (_vo->own == 2) text += READY;
        if (_vo->own == 3) text += ACTIVE;
        _des1->setText(text);
        _des1->setColor(Color::StarColor(vo.star));
    }
    if (_des2) {
        // The next level is the combo with the same members and one star more. At the top level
        // none is found, and the text is cleared so that a reused cell does not keep the last
        // bond's.
        if (auto next = store.get_star_combo(vo.role_arr, vo.star + 1)) {
            _des2->setText(std::to_string(next->star) + star + next->effect);
            _des2->setColor(Color::StarColor(next->star));
        } else {
            _des2->setText("");
        }
    }
    if (_ql) _ql->setVisible(vo.state >= 1);
    int32_t slot = 1;
    // With three members, slots 1 to 3 are filled and the second loop empties 4 and 5. Members
    // past the fifth are not drawn, and one without an entry in `starArr` counts as star 0, thus
    // not owned.
    for (; slot <= SLOTS && static_cast<size_t>(slot - 1) < vo.role_arr.size(); ++slot) {
        const size_t at = static_cast<size_t>(slot - 1);
        setItem(slot, vo.role_arr[at], at < _vo->starArr.size() ? _vo->starArr[at] : 0, vo.star);
    }
    for (; slot <= SLOTS; ++slot) setNullItem(slot);
}

void Tujian3Item::setItem(int32_t slot, int32_t id, int32_t star, int32_t level) {
    // Shows every part first; the mark and badge lines further down then hide what does not apply,
    // so they must come after this.
    setVis(slot, true);
    auto* head = _mercArr[slot - 1];
    if (!head) return;
    head->setVisible(true);
    auto row = YLStartManager::getInstance()->getMercInitCfgVo(id);
    auto* picture = find<::common::uiComponents::BitmapEx>("_L_icon_yingling_1", head);
    if (auto* frame = c("_L_canvas_yingling_1", head))
        frame->setStyle(Color::StarHeadTab(std::max(star == 0 ? 1 : star, level)));
    if (row) {
        const std::string path = HEAD_DIR + std::to_string(row->resId) + ".png";
        // Loads only when the slot's path changes. setNullItem merely hides the picture and leaves
        // `mHeads` alone, so the same hero can come back without a new load.
        if (picture && path != mHeads[slot - 1]) {
            mHeads[slot - 1] = path;
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(picture->shared_from_this()),
                              path);
        }
        if (auto* career = c("_N_canvas_car", head)) {
            const auto& icons = ::common::Consts::Global::CAREER_ICON();
            const int32_t code = row->zhuanzhi;
            // Codes outside the icon table, or with an empty entry in it, leave the badge's style
            // untouched.
            if (code >= 0 && static_cast<size_t>(code) < icons.size() && icons[code]) career->setStyle(*icons[code]);
        }
    }
    setShown(q("_N_canvas_jy", head), row && row->rank >= 1);
    setShown(q("_N_bitmap_whd", head), star < 1);
    if (picture) {
        if (star < 1)
            FilterUtils::setGray(picture);
        else
            FilterUtils::clearFilter(picture);
    }
}

// An empty slot keeps its head container and shows a bare frame in the style of star 1.
void Tujian3Item::setNullItem(int32_t slot) {
    setVis(slot, false);
    auto* head = _mercArr[slot - 1];
    if (!head) return;
    if (auto* frame = c("_L_canvas_yingling_1", head)) {
        frame->setVisible(true);
        frame->setStyle(Color::StarHeadTab(1));
    }
}

// The frame is left out of these names on purpose of use: setItem and setNullItem style it
// themselves.
void Tujian3Item::setVis(int32_t slot, bool visible) {
    auto* head = _mercArr[slot - 1];
    if (!head) return;
    for (const char* name : {"_L_icon_yingling_1", "_N_canvas_jy", "_N_bitmap_whd", "_N_canvas_car", "_N_canvas_carbg"})
        setShown(q(name, head), visible);
}

void Tujian3Item::touMerc(int32_t slot) {
    // A tap is ignored when the scroller reports movement, so dragging the list by a head does not
    // open a profile.
    if (::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    // The check against the member count also makes taps on empty slots do nothing.
    if (!_vo || !_vo->vo || slot < 1 || static_cast<size_t>(slot) > _vo->vo->role_arr.size()) return;
    YingLingNew::Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(_vo->vo->role_arr[slot - 1], 0, nullptr,
                                                                         nullptr);
}

}  // namespace Module::tujian3::view
