#include "features/emblem/Module/emblem/wear/EmblemMer.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::emblem::wear {

EmblemMer::EmblemMer(Merc vo) : _vo(std::move(vo)) {
    _atlasName = ATLAS;
    setUiRPath(LAYOUT);
}

void EmblemMer::onInitView() {
    _head = find<::common::uiComponents::BitmapEx>("_head");
    _tab = find<::common::uiComponents::Canvas>("_tab");
    _lv = find<engine::text::TextField>("_lv");
    setInfo(_vo);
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
    if (!_head) return;
    _head->setVisible(cfg != nullptr);
    if (cfg)
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_head->shared_from_this()),
                          HEAD_DIR + std::to_string(cfg->resId) + ".png");
}

}  // namespace Module::emblem::wear
