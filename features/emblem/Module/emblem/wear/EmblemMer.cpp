/*
 * Fills one hero cell from a hero record and plays a one-shot clip on it. The record is held from
 * construction, but drawing waits for the layout: onInitView looks up the parts and then runs
 * setInfo with the stored record. A later setInfo hides the optional parts first and shows again
 * what the new record calls for, so a reused cell keeps nothing of its former hero. The clip
 * methods share one clip field and one subscription set, which holds the cell to a single clip at
 * a time.
 */
#include "features/emblem/Module/emblem/wear/EmblemMer.h"

#include <algorithm>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Shown.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/wear/PickModeList.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::emblem::wear {

using ::common::Consts::Color;

namespace {

}  // namespace

EmblemMer::EmblemMer(Merc vo, const char* layout)
    : _vo(std::move(vo)), _ylSelectManager(YingLingNew::SelectHelper::model::YLSelectManager::getInstance()) {
    _atlasName = ATLAS;
    setUiRPath(layout);
}

EmblemMer::~EmblemMer() { mEffectEnd.clear(); }

void EmblemMer::onInitView() {
    using ::common::uiComponents::Canvas;
    _tab = find<Canvas>("_N_canvas_headtab");
    _gou = find<Canvas>("_N_canvas_choose");
    _jy = find<Canvas>("_N_canvas_jingying");
    _career = find<Canvas>("_N_canvas_car");
    _careerTab = find<Canvas>("_N_canvas_careerbg");
    _head = find<::common::uiComponents::BitmapEx>("_N_bitmap_head");
    _lvBg = getChildDeeply("_N_canvas_lvbg");
    _lv = find<engine::text::TextField>("_N_label_lv");
    // The record stored before the layout existed is drawn now. setInfo takes its argument by
    // value, so handing it the field itself is fine.
    setInfo(_vo, false);
}

// The mode comes from the parent list through PickModeList, so a cell outside such a list, or in
// one whose mode is 0, is not marked. The hero then counts as marked when its mercId is among the
// picks of that mode.
bool EmblemMer::marked() const {
    if (!_vo || _vo->mercId < 1) return false;
    const auto* list = dynamic_cast<const PickModeList*>(parent());
    const int32_t mode = list ? list->pickMode() : 0;
    if (mode == 0) return false;
    const auto picks = _ylSelectManager->getSelections(mode);
    return std::find(picks.begin(), picks.end(), _vo->mercId) != picks.end();
}

void EmblemMer::setLevelAlpha(double alpha) {
    if (_lv) _lv->setAlpha(alpha);
}

// A clip still running is ended first, so two never overlap. Kind 1 plays EFFECT_DONE at (390,
// 350), any other kind plays EFFECT_GIVEN at (-170, -250).
void EmblemMer::PlayEffect(int32_t kind) {
    OnCircleEffEnd();
    _CircleEff = std::make_shared<::common::Display::EffectMovie>("", 1);
    _CircleEff->setFrameRate(EFFECT_FRAME_RATE);
    _CircleEff->IsCenterPivot = true;
    addChild(_CircleEff);
    _CircleEff->setX(kind == 1 ? EFFECT_DONE_X : EFFECT_GIVEN_X);
    _CircleEff->setY(kind == 1 ? EFFECT_DONE_Y : EFFECT_GIVEN_Y);
    // The listener captures this, so its subscription lives in mEffectEnd, which is cleared with
    // the clip and in the destructor.
    mEffectEnd += _CircleEff->addEventListener(::common::Display::EffectMovie::EVENT_COMPLETE,
                                               engine::events::EventListener([this] { OnCircleEffEnd(); }));
    _CircleEff->ResetAndPlay(kind == 1 ? EFFECT_DONE : EFFECT_GIVEN, EFFECT_SECONDS, true, 1);
}

// Runs when the clip completes, before a new one starts and on dispose. The field is emptied by
// the exchange before the clip is taken down, so a repeated call finds nothing to do, while the
// local pointer keeps the clip alive until its dispose has returned.
void EmblemMer::OnCircleEffEnd() {
    mEffectEnd.clear();
    if (auto gone = std::exchange(_CircleEff, nullptr)) {
        if (gone->parent() == this) removeChild(gone.get());
        gone->dispose();
    }
}

void EmblemMer::dispose() {
    OnCircleEffEnd();
    ModuleBaseView::dispose();
}

void EmblemMer::setInfo(Merc vo, bool) {
    _vo = std::move(vo);
    // Without a skin only the record is kept; onInitView draws it later.
    if (!skin()) return;
    for (auto* part :
         {static_cast<engine::display::DisplayObject*>(_lvBg), static_cast<engine::display::DisplayObject*>(_lv),
          static_cast<engine::display::DisplayObject*>(_jy), static_cast<engine::display::DisplayObject*>(_head),
          static_cast<engine::display::DisplayObject*>(_gou), static_cast<engine::display::DisplayObject*>(_career),
          static_cast<engine::display::DisplayObject*>(_careerTab)})
        setShown(part, false);
    if (!_vo || _vo->mercId < 1) {
        // An empty cell keeps its frame in the style of one star; a hero without a configuration
        // gets the same frame below.
        if (_tab) _tab->setStyle(Color::StarHeadTab(1));
        return;
    }
    auto cfg = YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(_vo->mercCfgId);
    if (!cfg) {
        GameBase::Log::controller::SLOG::WARN("hero cell: config " + std::to_string(_vo->mercCfgId) +
                                              " has no definition");
        if (_tab) _tab->setStyle(Color::StarHeadTab(1));
        return;
    }
    if (_lv) {
        setShown(_lvBg, true);
        _lv->setVisible(true);
        _lv->setText("Lv." + std::to_string(_vo->mercLv));
        // The background keeps its right edge and takes the text's width.
        if (_lvBg) {
            // A background at x 10 and 60 wide, given a text 40 wide, moves to x 10 + (60 - 40) =
            // 30, so its right edge stays at 70. The width is read back after setting, so the
            // shift follows what was really applied.
            const double before = _lvBg->width();
            const double width = _lv->textBounds().width;
            _lvBg->setWidth(width);
            _lvBg->setX(_lvBg->x() + (before - _lvBg->width()));
        }
    }
    // Index 0 of the table is not used: with five entries, stages 1 to 4 can show an icon, and an
    // empty entry shows none.
    const auto& icons = ::common::Consts::Global::CAREER_ICON();
    const int32_t stage = cfg->zhuanzhi;
    // A career stage outside the icon table shows no career icon.
    if (stage >= 1 && static_cast<size_t>(stage) < icons.size() && icons[stage]) {
        setShown(_career, true);
        setShown(_careerTab, true);
        if (_career) _career->setStyle(*icons[stage]);
    }
    if (_head) {
        _head->setVisible(true);
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_head->shared_from_this()),
                          HEAD_DIR + std::to_string(cfg->resId) + ".png");
    }
    if (_tab) _tab->setStyle(Color::StarHeadTab(cfg->star));
    if (cfg->rank > 0 && _jy) {
        _jy->setVisible(true);
        _jy->setStyle(Color::rankStytle(cfg->rank));
    }
    // The mark was hidden with the other parts above, so only the marked case needs handling.
    if (marked()) setShown(_gou, true);
}

}  // namespace Module::emblem::wear
