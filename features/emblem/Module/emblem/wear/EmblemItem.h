#pragma once
// One emblem cell: icon, frame by quality, strengthening level, grade badge, a
// mark on the emblem chosen on its screen (EmblemMgr::select_dic under `mode`),
// the empty-slot picture of a worn-emblem slot, and the success or failure effect.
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
namespace Module::Item::Record {
class ItemBase;
}
namespace Module::emblem::Manager {
class EmblemMgr;
}

namespace Module::emblem::wear {

class EmblemItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Item = std::shared_ptr<Module::Item::Record::ItemBase>;
    static constexpr const char* LAYOUT = "emblem/emblem_mer2.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* EMPTY_SLOT_DIR = "Assets/GoodsIcon/emblem/";
    static constexpr const char* EFFECT_DONE = "Assets/Ui/emblem/effect/cg.atf";
    static constexpr const char* EFFECT_FAILED = "Assets/Ui/emblem/effect/sb.atf";
    static constexpr double EFFECT_DONE_X = 48, EFFECT_DONE_Y = 43;
    static constexpr double EFFECT_FAILED_X = -22, EFFECT_FAILED_Y = -32;
    static constexpr int32_t EFFECT_FRAME_RATE = 21;
    static constexpr double EFFECT_SECONDS = 0.5;

    explicit EmblemItem(Item vo = nullptr);
    ~EmblemItem() override;
    std::string className() const override { return "EmblemItem"; }

    // The badge texture of an advance grade.
    static const char* rankTexture(int32_t rank);

    void setInfo(Item vo);
    void PlayEffect(int32_t kind);
    void OnCircleEffEnd();
    void dispose() override;
    const Item& vo() const { return _vo; }
    const std::shared_ptr<::common::Display::EffectMovie>& effect() const { return _CircleEff; }
    bool checked() const;

    // The screen number of the cell's screen (0: no mark).
    int32_t mode = 0;
    // The worn-emblem slot the cell stands for (1-3), 0 for none.
    int32_t _isEquip = 0;

protected:
    void onInitView() override;

private:
    Item _vo;
    std::shared_ptr<Manager::EmblemMgr> _emblemMgr;
    ::common::uiComponents::Canvas* _tab = nullptr;
    ::common::uiComponents::BitmapEx* _head = nullptr;
    ::common::uiComponents::BitmapEx* _rankBg = nullptr;
    engine::text::TextField* _rank = nullptr;
    engine::display::DisplayObject* _lvBg = nullptr;
    engine::text::TextField* _lv = nullptr;
    ::common::uiComponents::Canvas* _gou = nullptr;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    runtime::Subscriptions mEffectEnd;
};

}  // namespace Module::emblem::wear
