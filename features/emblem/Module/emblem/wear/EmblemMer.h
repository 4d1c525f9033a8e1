#pragma once
// Partial: the head, frame, level, career and pick mark only; the emblem marks come with the emblem screens.
// One hero cell of the emblem feature's hero strip, which the advancement and
// transfer screens reuse. In the transfer screen's layout it also shows the
// career and a mark on the hero picked for its list's purpose, and plays the
// transfer's effects.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Display {
class EffectMovie;
}
namespace common::uiComponents {
class BitmapEx;
class Canvas;
}  // namespace common::uiComponents
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::emblem::wear {

class EmblemMer : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Merc = std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo>;
    static constexpr const char* LAYOUT = "emblem/emblem_mer.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";

    // The transfer screen's cell layout.
    static constexpr const char* LAYOUT_TRANSFER = "emblem/emblem_mer1.ui";
    static constexpr const char* EFFECT_DONE = "Assets/Ui/emblem/effect/cg.atf";
    static constexpr const char* EFFECT_GIVEN = "Assets/Ui/emblem/effect/sb.atf";
    static constexpr double EFFECT_DONE_X = 390, EFFECT_DONE_Y = 350;
    static constexpr double EFFECT_GIVEN_X = -170, EFFECT_GIVEN_Y = -250;
    static constexpr int32_t EFFECT_FRAME_RATE = 21;
    static constexpr double EFFECT_SECONDS = 0.5;

    explicit EmblemMer(Merc vo, const char* layout = LAYOUT);
    ~EmblemMer() override;
    std::string className() const override { return "EmblemMer"; }

    // Shows the record once the layout is built; `isNew` is for the emblem marks.
    void setInfo(Merc vo, bool isNew = false);
    // Kind 1 the receiving hero's effect, any other the giving hero's.
    void PlayEffect(int32_t kind);
    void dispose() override;
    const Merc& vo() const { return _vo; }
    engine::text::TextField* levelText() const { return _lv; }
    // The hero picker's purpose whose pick the cell marks (0: none); its list sets it.
    int32_t mode = 0;
    bool marked() const;
    const std::shared_ptr<::common::Display::EffectMovie>& effect() const { return _effect; }

protected:
    void onInitView() override;

private:
    Merc _vo;
    ::common::uiComponents::BitmapEx* _head = nullptr;
    ::common::uiComponents::Canvas* _tab = nullptr;
    ::common::uiComponents::Canvas* _career = nullptr;
    ::common::uiComponents::Canvas* _choose = nullptr;
    engine::text::TextField* _lv = nullptr;
    std::shared_ptr<::common::Display::EffectMovie> _effect;
    runtime::Subscriptions mEffectEnd;

    void endEffect();
};

}  // namespace Module::emblem::wear
