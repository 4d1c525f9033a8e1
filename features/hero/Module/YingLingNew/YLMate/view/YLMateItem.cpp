/*
 * Shows one hero, or an empty slot, from the hero's table row. setInfo() keeps the hero even
 * before the skin exists, and onInitView() then draws it. The highlight is separate: the owning
 * view sets its strength through set_choose(), and setInfo() leaves it alone.
 */
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateItem.h"

#include <utility>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/YLMate/controller/YLMateCtrl.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::YingLingNew::YLMate::view {

using ::common::Consts::Color;
using ::common::uiComponents::BitmapEx;
using ::common::uiComponents::Canvas;
using engine::text::TextField;

namespace {
void showIf(engine::display::DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}
}  // namespace

YLMateItem::YLMateItem(Merc vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

void YLMateItem::onInitView() {
    _jy = find<Canvas>("_N_canvas_jy");
    _pic = find<BitmapEx>("_N_bitmap_icon");
    _picTab = find<Canvas>("_N_canvas_tab");
    _choose = find<BitmapEx>("_N_bitmap_choose");
    _openLv = find<TextField>("_N_label_openLv");
    _lv = find<TextField>("_N_label_lv");
    _lvBg = find<Canvas>("_N_canvas_lvbg");
    _career = find<Canvas>("_N_canvas_car");
    _careerBg = find<Canvas>("_N_canvas_careerbg");
    // The mark starts dark; only the view's cycle lights it.
    set_choose(0);
    setInfo(_vo);
}

namespace {
// Text fields draw their text again on every change: only real changes go in.
void setTextIfNew(TextField* field, const std::string& text) {
    if (field && field->text() != text) field->setText(text);
}
}  // namespace

void YLMateItem::setInfo(Merc vo) {
    _vo = std::move(vo);
    if (!skin()) return;
    auto store = Start::model::YLStartManager::getInstance();
    auto row = _vo ? store->getMercInitCfgVo(_vo->mercCfgId) : nullptr;
    if (_vo && !row) {
        GameBase::Log::controller::SLOG::ERROR("line-up slot: hero " + std::to_string(_vo->mercId) +
                                               " has no table row " + std::to_string(_vo->mercCfgId));
        // Dropping the hero makes vo() null too, so the slot counts as empty for the bond
        // highlight as well.
        _vo = nullptr;
    }
    // A closed lower slot shows its opening level while empty.
    std::string openText;
    if (!_vo && _pos > 0) {
        auto slot = controller::YLMateCtrl::getInstance()->getCfg(_pos);
        // With an opening level of 30, a player at 29 sees the text and one at 30 does not. A slot
        // without a table row shows none.
        if (slot && Config::AccountInfo::level < slot->lv)
            openText = std::to_string(slot->lv) + Config::LanguageConfig::Get(TEXT_OPEN_LV);
    }
    if (_openLv) {
        setTextIfNew(_openLv, openText);
        _openLv->setVisible(!openText.empty());
    }
    // This must come before the level background is sized below, which measures this text.
    setTextIfNew(_lv, _vo ? "Lv." + std::to_string(_vo->mercLv) : "");
    // An empty slot takes the one-star frame.
    if (_picTab) _picTab->setStyle(Color::StarHeadTab(row ? row->star : 1));
    showIf(_jy, row && row->rank >= 1);
    if (_jy && row && row->rank >= 1) _jy->setStyle(Color::rankStytle(row->rank));
    showIf(_lvBg, row != nullptr);
    showIf(_career, row != nullptr);
    showIf(_careerBg, row != nullptr);
    showIf(_pic, row != nullptr);
    // From here on a row is certain, and with it a hero.
    if (!row) return;

    if (_career) {
        const auto& icons = ::common::Consts::Global::CAREER_ICON();
        const int32_t job = row->zhuanzhi;
        // The job indexes the icon table, where an entry may itself be empty. Out of range or
        // empty hides the icon that was just shown.
        if (job >= 0 && static_cast<size_t>(job) < icons.size() && icons[job])
            _career->setStyle(*icons[job]);
        else
            _career->setVisible(false);
    }
    // The right edge is read before the width changes. At x 10 and width 40 it is 50; a text 25
    // wide then puts x at 25. The text was set above, so its bounds are those of the new level.
    if (_lvBg && _lv) {
        // Its right edge stays: it grows to the left.
        const double right = _lvBg->x() + _lvBg->width();
        _lvBg->setWidth(_lv->textBounds().width);
        _lvBg->setX(right - _lvBg->width());
    }
    if (_pic)
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_pic->shared_from_this()),
                          HEAD_DIR + std::to_string(row->resId) + ".png");
}

// Takes 0 for dark up to 1 for full strength. Before the layout is built the value is dropped, and
// choose() reports 0.
void YLMateItem::set_choose(double alpha) {
    if (_choose) _choose->setAlpha(alpha);
}

double YLMateItem::choose() const { return _choose ? _choose->alpha() : 0; }

}  // namespace Module::YingLingNew::YLMate::view
