/*
 * Helpers for the growth pages, written as free functions that keep no state of their own. The
 * text and icon setters accept a missing field. playWaitClip and removeWaitClip work as a pair on
 * the caller's clip pointer and subscription set, so the same two must be handed to both. The
 * figures are worked out anew from YLStartManager at each call, so a changed hero or fodder list
 * needs another call.
 */
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/PageParts.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "core/common/Display/EffectMovie.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercTuPoCfgVo.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "services/common/Consts/Global.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::YingLingNew::YLShengJi::view {

using ::common::Display::EffectMovie;
using Config::LanguageConfig;

void putText(engine::text::TextField* field, const std::string& text) {
    if (field) field->setText(text);
}

void warn(const std::string& text) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text), true,
                                                       -1, -1);
}

void warn(int32_t text) { warn(LanguageConfig::Get(text)); }

void styleCareer(::common::uiComponents::Canvas* icon, int32_t stage) {
    if (!icon) return;
    const auto& icons = ::common::Consts::Global::CAREER_ICON();
    // The sign is tested before the cast, as a negative stage would turn into a huge index. An
    // entry inside the table can also be empty, and such a stage hides the icon too.
    const bool known = stage >= 0 && static_cast<size_t>(stage) < icons.size() && icons[stage].has_value();
    icon->setVisible(known);
    if (known) icon->setStyle(*icons[stage]);
}

void openPicker(int32_t purpose) {
    using GameBase::WindowMgr::model::PopKey;
    // Set before the event is sent, so whoever handles it already finds the new purpose.
    SelectHelper::model::YLSelectManager::getInstance()->setTYPE(purpose);
    ::common::Events::GameDispatcher::sendNotify(PopKey::contentEvent(7), runtime::Value(PopKey::YINGLING_SELECT));
}

runtime::Value alertLabels(int32_t ok, int32_t cancel) {
    using ::common::uiComponents::Alert;
    auto labels = runtime::Value::object();
    labels.set(Alert::OK_LABEL_KEY, runtime::Value(LanguageConfig::Get(ok)));
    labels.set(Alert::CANCEL_LABEL_KEY, runtime::Value(LanguageConfig::Get(cancel)));
    return labels;
}

std::shared_ptr<EffectMovie> playWaitClip(engine::display::DisplayObjectContainer& on, runtime::Subscriptions& subs,
                                          std::function<void()> onEnd) {
    auto clip = std::make_shared<EffectMovie>("", 1);
    clip->setFrameRate(WaitClip::FRAME_RATE);
    clip->IsCenterPivot = true;
    clip->setX(WaitClip::X);
    clip->setY(WaitClip::Y);
    on.addChild(clip);
    // Registered before the clip starts, so its end cannot be missed. The caller must keep the
    // returned pointer, as removeWaitClip needs it to take the clip down.
    subs += clip->addEventListener(EffectMovie::EVENT_COMPLETE, engine::events::EventListener(std::move(onEnd)));
    clip->ResetAndPlay(WaitClip::PATH, WaitClip::SECONDS, true, 1);
    return clip;
}

void removeWaitClip(std::shared_ptr<EffectMovie>& clip, runtime::Subscriptions& subs) {
    // Listeners go first, so taking the clip down cannot call onEnd. The whole set is cleared, so
    // `subs` should hold nothing but this clip's listeners.
    subs.clear();
    // The caller's pointer is null before the clip is disposed, so a second call finds nothing to
    // remove.
    if (auto gone = std::exchange(clip, nullptr)) {
        gone->removeFromParent();
        gone->dispose();
    }
}

std::shared_ptr<runtime::Array> fodderCards(const std::vector<std::shared_ptr<Start::model::vo::MercBaseInfo>>& fodder,
                                            int32_t cards) {
    auto data = std::make_shared<runtime::Array>();
    for (const auto& merc : fodder) data->push_back(runtime::Value(merc));
    const size_t shown = static_cast<size_t>(cards);
    // With cards = 4, no fodder gives 4 free places, two fodder give 2, three give 1, and five
    // also give 1, making six cards. The first branch takes the cases where the unsigned
    // subtraction could wrap below zero.
    const size_t empties = fodder.size() + 1 >= shown ? 1 : shown - fodder.size();
    for (size_t i = 0; i < empties; ++i)
        data->push_back(runtime::Value(std::make_shared<Start::model::vo::MercBaseInfo>()));
    return data;
}

TupoFigures tupoFigures(const Start::model::vo::MercBaseInfo& hero, int32_t nextAfter, int32_t capMid,
                        int32_t capAfter) {
    auto& store = *Start::model::YLStartManager::getInstance();
    auto cfg = store.getMercInitCfgVo(hero.mercCfgId);
    auto tp = cfg ? store.getTpVoByStar(cfg->star) : nullptr;
    TupoFigures figures;
    if (!tp) return figures;
    figures.known = true;
    // Example: a default limit of 20, a step of 10 and a final limit of 50. After two
    // breakthroughs 20 + 2 * 10 = 40 is below 50, so `total` starts with 50; after three the sum
    // reaches 50 and the hero is maxed.
    figures.maxed = tp->defaultLvLimit + hero.tupoNum * tp->lvGrap >= tp->lvLimit;
    if (!figures.maxed)
        figures.total =
            std::to_string(tp->defaultLvLimit + (hero.tupoNum + 1) * tp->lvGrap) + LanguageConfig::Get(nextAfter);
    // Filled for a maxed hero as well; only `total` stays empty then.
    figures.add = std::to_string(store.getLvLimit(hero)) + LanguageConfig::Get(capMid) + std::to_string(hero.tupoNum) +
                  LanguageConfig::Get(capAfter);
    return figures;
}

FeedFigures feedFigures(const Start::model::vo::MercBaseInfo& hero,
                        const std::vector<std::shared_ptr<Start::model::vo::MercBaseInfo>>& fodder) {
    auto& store = *Start::model::YLStartManager::getInstance();
    auto cfg = store.getMercInitCfgVo(hero.mercCfgId);
    const int32_t cap = store.getLvLimit(hero);
    // A hero without a definition is looked up as star 0. A negative result is raised to 0, so
    // -120 is reported as no room.
    return {store.calculate_eat_exp(fodder),
            std::max(0, store.calculate_exp_can_take(cfg ? cfg->star : 0, hero.mercLv, cap, -hero.mercExp))};
}

}  // namespace Module::YingLingNew::YLShengJi::view
