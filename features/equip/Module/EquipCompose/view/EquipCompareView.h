#pragma once
// The comparison pop-up (window key 60): one item definition against what each
// hero of line-up 1 wears in its slot, as a gain in green or a loss in red with
// a looping glow, or a red cover when the hero cannot wear it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace common::Display {
class EffectMovie;
}
namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}

namespace Module::EquipCompose::view {

class EquipCompareView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr int32_t KEY = 60;
    static constexpr int32_t PLACES = 5;
    static constexpr const char* LAYOUT = "item/item_cp_compare.ui";
    static constexpr const char* GREEN_GLOW = "Assets/Ui/item/effect/green.atf";
    static constexpr const char* RED_GLOW = "Assets/Ui/item/effect/red.atf";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr uint32_t GAIN_COLOR = 0x00FF00;
    static constexpr uint32_t LOSS_COLOR = 0xFF0000;
    // Texts: the close button, the quality lines of qualities 2 to 5, the
    // stat labels with something worn (parts 1 to 4) and with nothing worn.
    static constexpr int32_t TEXT_CLOSE = 1388;
    static constexpr int32_t TEXT_QUALITY_2 = 706;
    static constexpr int32_t TEXT_WORN_LABEL_1 = 710;
    static constexpr int32_t TEXT_EMPTY_LABEL_1 = 714;

    EquipCompareView();
    ~EquipCompareView() override;
    std::string className() const override { return "EquipCompareView"; }

    void init();
    void setIsPop(bool value) override;
    void showInfo();
    void PlayEffect(int32_t place, int32_t kind);
    void stopEffect(const std::shared_ptr<::common::Display::EffectMovie>& clip);
    void cancel();

    // What a place shows, read by tests.
    struct Place {
        std::string text;
        uint32_t color = 0;
        bool cover = false;
        bool head = false;
        std::string headPath;
        int32_t glow = 0;  // 1 green, 2 red, 0 none
    };
    Place place(int32_t i) const;
    engine::text::TextField* nameField() const { return _name; }
    engine::text::TextField* valueField() const { return _value; }
    engine::text::TextField* desField() const { return _des; }
    // 1 attack, 2 defence, 3 hit points, 0 none shown.
    int32_t statIcon() const;

protected:
    void onInitView() override;

private:
    void initViewX();
    void drawBg();

    engine::text::TextField *_name = nullptr, *_value = nullptr, *_des = nullptr;
    engine::display::DisplayObject *_attIcon = nullptr, *_defIcon = nullptr, *_hpIcon = nullptr;
    std::array<engine::display::DisplayObjectContainer*, PLACES + 1> _itemArr{};
    std::array<std::shared_ptr<engine::display::Image>, PLACES + 1> _redBgArr{};
    std::array<std::shared_ptr<::common::Display::EffectMovie>, PLACES + 1> _effectArr{};
    std::array<int32_t, PLACES + 1> mGlowKinds{};
    std::array<std::string, PLACES + 1> mHeads;
    std::shared_ptr<engine::display::Image> _img;
    runtime::Subscriptions mTouches;
    runtime::Subscriptions mGlowEnds;
};

}  // namespace Module::EquipCompose::view
