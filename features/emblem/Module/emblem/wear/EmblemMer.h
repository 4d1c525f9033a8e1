#pragma once
// One hero cell of the emblem screens' hero strip (and of the strips of the
// hero advancement, transfer and fairy screens): portrait, frame by star,
// level, career icon, grade badge, a mark on the hero picked for its list's
// purpose, and a short success or failure effect.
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
namespace Module::YingLingNew::SelectHelper::model {
class YLSelectManager;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::emblem::wear {

class EmblemMer : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Merc = std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo>;
    // The cell's layout, with the career, badge and mark.
    static constexpr const char* LAYOUT = "emblem/emblem_mer1.ui";
    static constexpr const char* LAYOUT_TRANSFER = LAYOUT;
    // The hero advancement strip's plainer layout (head, frame, level).
    static constexpr const char* LAYOUT_PLAIN = "emblem/emblem_mer.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";

    static constexpr const char* EFFECT_DONE = "Assets/Ui/emblem/effect/cg.atf";
    static constexpr const char* EFFECT_GIVEN = "Assets/Ui/emblem/effect/sb.atf";
    // Where the transfer screen's receiving (1) and giving clips stand.
    static constexpr double EFFECT_DONE_X = 390, EFFECT_DONE_Y = 350;
    static constexpr double EFFECT_GIVEN_X = -170, EFFECT_GIVEN_Y = -250;
    static constexpr int32_t EFFECT_FRAME_RATE = 21;
    static constexpr double EFFECT_SECONDS = 0.5;

    explicit EmblemMer(Merc vo, const char* layout = LAYOUT);
    ~EmblemMer() override;
    std::string className() const override { return "EmblemMer"; }

    // Shows the record once the layout is built; the flag changes nothing shown.
    void setInfo(Merc vo, bool flag = false);
    // The cell's `Alpha`: the opacity of the level text alone (setAlpha stays the
    // whole cell's, which fades and lists set).
    void setLevelAlpha(double alpha);
    // Kind 1 the success clip, any other the failure clip.
    void PlayEffect(int32_t kind);
    void OnCircleEffEnd();
    void dispose() override;
    const Merc& vo() const { return _vo; }
    engine::text::TextField* levelText() const { return _lv; }
    // The hero is the first pick, or a pick, of its list's purpose.
    bool marked() const;
    const std::shared_ptr<::common::Display::EffectMovie>& effect() const { return _CircleEff; }

protected:
    void onInitView() override;

private:
    Merc _vo;
    std::shared_ptr<YingLingNew::SelectHelper::model::YLSelectManager> _ylSelectManager;
    ::common::uiComponents::Canvas* _tab = nullptr;
    ::common::uiComponents::Canvas* _gou = nullptr;
    ::common::uiComponents::Canvas* _jy = nullptr;
    ::common::uiComponents::Canvas* _career = nullptr;
    ::common::uiComponents::Canvas* _careerTab = nullptr;
    ::common::uiComponents::BitmapEx* _head = nullptr;
    engine::display::DisplayObject* _lvBg = nullptr;
    engine::text::TextField* _lv = nullptr;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    runtime::Subscriptions mEffectEnd;
};

}  // namespace Module::emblem::wear
