#pragma once
// One hero slot of the line-up windows: head, star frame, grade, level and
// vocation, or an empty slot; a lower-row slot that the player's level has not
// opened yet shows its opening level. Its highlight's alpha is the bond
// highlight's strength.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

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

namespace Module::YingLingNew::YLMate::view {

class YLMateItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;
    static constexpr const char* LAYOUT = "yingling/yingling_mate_item.ui";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";
    // Written after a closed slot's opening level.
    static constexpr int32_t TEXT_OPEN_LV = 691;

    explicit YLMateItem(Merc vo = nullptr);

    // A hero, or null for an empty slot; drawn once the layout is built. A hero
    // without a table row shows as an empty slot (logged).
    void setInfo(Merc vo);
    void set_choose(double alpha);
    double choose() const;

    const Merc& vo() const { return _vo; }
    engine::text::TextField* openLv() const { return _openLv; }
    // The small-mate slot number of a lower-row slot, 0 in the upper row.
    int32_t _pos = 0;

    std::string className() const override { return "YLMateItem"; }

protected:
    void onInitView() override;

private:
    Merc _vo;
    ::common::uiComponents::Canvas *_jy = nullptr, *_picTab = nullptr, *_lvBg = nullptr, *_career = nullptr,
                                   *_careerBg = nullptr;
    ::common::uiComponents::BitmapEx *_pic = nullptr, *_choose = nullptr;
    engine::text::TextField *_openLv = nullptr, *_lv = nullptr;
};

}  // namespace Module::YingLingNew::YLMate::view
