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
    set_choose(0);
    setInfo(_vo);
}

void YLMateItem::setInfo(Merc vo) {
    _vo = std::move(vo);
    if (!skin()) return;
    auto store = Start::model::YLStartManager::getInstance();
    showIf(_openLv, false);
    if (_pos > 0 && _openLv) {
        auto slot = controller::YLMateCtrl::getInstance()->getCfg(_pos);
        if (slot && Config::AccountInfo::level < slot->lv) {
            _openLv->setText(std::to_string(slot->lv) + Config::LanguageConfig::Get(TEXT_OPEN_LV));
            _openLv->setVisible(true);
        }
    }
    if (_picTab) _picTab->setStyle(Color::StarHeadTab(1));
    for (auto* part : {static_cast<engine::display::DisplayObject*>(_jy), static_cast<engine::display::DisplayObject*>(_pic),
                       static_cast<engine::display::DisplayObject*>(_lvBg),
                       static_cast<engine::display::DisplayObject*>(_career),
                       static_cast<engine::display::DisplayObject*>(_careerBg)})
        showIf(part, false);
    if (_lv) _lv->setText("");
    if (!_vo) return;

    auto row = store->getMercInitCfgVo(_vo->mercCfgId);
    if (!row) {
        GameBase::Log::controller::SLOG::ERROR("line-up slot: hero " + std::to_string(_vo->mercId) +
                                               " has no table row " + std::to_string(_vo->mercCfgId));
        _vo = nullptr;
        return;
    }
    if (_jy) {
        _jy->setVisible(row->rank >= 1);
        if (row->rank >= 1) _jy->setStyle(Color::rankStytle(row->rank));
    }
    if (_lv) _lv->setText("Lv." + std::to_string(_vo->mercLv));
    showIf(_lvBg, true);
    showIf(_career, true);
    showIf(_careerBg, true);
    showIf(_openLv, false);
    if (_career) {
        const auto& icons = ::common::Consts::Global::CAREER_ICON();
        const int32_t job = row->zhuanzhi;
        if (job >= 0 && static_cast<size_t>(job) < icons.size() && icons[job])
            _career->setStyle(*icons[job]);
        else
            _career->setVisible(false);
    }
    if (_lvBg && _lv) {
        // Its right edge stays: it grows to the left.
        const double right = _lvBg->x() + _lvBg->width();
        _lvBg->setWidth(_lv->textBounds().width);
        _lvBg->setX(right - _lvBg->width());
    }
    if (_picTab) _picTab->setStyle(Color::StarHeadTab(row->star));
    if (_pic) {
        _pic->setVisible(true);
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_pic->shared_from_this()),
                          HEAD_DIR + std::to_string(row->resId) + ".png");
    }
}

void YLMateItem::set_choose(double alpha) {
    if (_choose) _choose->setAlpha(alpha);
}

double YLMateItem::choose() const { return _choose ? _choose->alpha() : 0; }

}  // namespace Module::YingLingNew::YLMate::view
