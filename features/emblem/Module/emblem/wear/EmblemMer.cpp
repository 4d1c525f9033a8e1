#include "features/emblem/Module/emblem/wear/EmblemMer.h"

#include <algorithm>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/common/Display/EffectMovie.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::emblem::wear {

EmblemMer::EmblemMer(Merc vo, const char* layout) : _vo(std::move(vo)) {
    _atlasName = ATLAS;
    setUiRPath(layout);
}

EmblemMer::~EmblemMer() { mEffectEnd.clear(); }

void EmblemMer::onInitView() {
    _head = find<::common::uiComponents::BitmapEx>("_head");
    _tab = find<::common::uiComponents::Canvas>("_tab");
    _lv = find<engine::text::TextField>("_lv");
    _career = find<::common::uiComponents::Canvas>("_career");
    _choose = find<::common::uiComponents::Canvas>("_choose");
    setInfo(_vo);
}

bool EmblemMer::marked() const {
    if (!_vo || mode <= 0) return false;
    const auto picks = YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->getSelections(mode);
    return std::find(picks.begin(), picks.end(), _vo->mercId) != picks.end();
}

void EmblemMer::PlayEffect(int32_t kind) {
    endEffect();
    _effect = std::make_shared<::common::Display::EffectMovie>("", 1);
    _effect->setFrameRate(EFFECT_FRAME_RATE);
    _effect->IsCenterPivot = true;
    _effect->setX(kind == 1 ? EFFECT_DONE_X : EFFECT_GIVEN_X);
    _effect->setY(kind == 1 ? EFFECT_DONE_Y : EFFECT_GIVEN_Y);
    addChild(_effect);
    mEffectEnd += _effect->addEventListener(::common::Display::EffectMovie::EVENT_COMPLETE,
                                            engine::events::EventListener([this] { endEffect(); }));
    _effect->ResetAndPlay(kind == 1 ? EFFECT_DONE : EFFECT_GIVEN, EFFECT_SECONDS, true, 1);
}

void EmblemMer::endEffect() {
    mEffectEnd.clear();
    if (auto gone = std::exchange(_effect, nullptr)) {
        gone->removeFromParent();
        gone->dispose();
    }
}

void EmblemMer::dispose() {
    endEffect();
    ModuleBaseView::dispose();
}

void EmblemMer::setInfo(Merc vo, bool) {
    _vo = std::move(vo);
    if (!skin()) return;
    auto cfg = _vo ? YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(_vo->mercCfgId)
                   : nullptr;
    if (_vo && !cfg)
        GameBase::Log::controller::SLOG::WARN("hero cell: config " + std::to_string(_vo->mercCfgId) +
                                              " has no definition");
    if (_lv) _lv->setText(_vo ? "Lv." + std::to_string(_vo->mercLv) : "");
    if (_tab) _tab->setStyle(::common::Consts::Color::StarHeadTab(cfg ? cfg->star : 1));
    if (_choose) _choose->setVisible(marked());
    if (_career) {
        const auto& icons = ::common::Consts::Global::CAREER_ICON();
        const int32_t career = cfg ? cfg->career : 0;
        const bool shown = career >= 1 && static_cast<size_t>(career) < icons.size() && icons[career];
        _career->setVisible(shown);
        if (shown) _career->setStyle(*icons[career]);
    }
    if (!_head) return;
    _head->setVisible(cfg != nullptr);
    if (cfg)
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_head->shared_from_this()),
                          HEAD_DIR + std::to_string(cfg->resId) + ".png");
}

}  // namespace Module::emblem::wear
