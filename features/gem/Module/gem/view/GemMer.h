#pragma once
// One hero cell of the inlay page's hero strip: portrait, frame by star grade,
// level, rank badge, and a tick on the hero the gem pages have chosen.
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

namespace Module::gem::view {

class GemMer : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Merc = std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo>;
    static constexpr const char* LAYOUT = "item/item_equip_mer.ui";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";

    explicit GemMer(Merc vo = nullptr);
    std::string className() const override { return "GemMer"; }

    // Kept, and shown once the layout is built.
    void setInfo(Merc vo);

    const Merc& vo() const { return _vo; }
    bool tickShown() const;
    bool rankShown() const;
    bool headShown() const;
    std::string levelText() const;
    std::string frameStyle() const { return mFrameStyle; }
    // The level background's right edge, which stays where the layout put it.
    double badgeRight() const;

protected:
    void onInitView() override;

private:
    Merc _vo;
    std::string mHeadPath, mFrameStyle;
    double mBadgeRight = 0;
    ::common::uiComponents::BitmapEx* _head = nullptr;
    ::common::uiComponents::Canvas *_tab = nullptr, *_jy = nullptr, *_gou = nullptr, *_lvBg = nullptr,
                                   *_rankTab = nullptr;
    engine::text::TextField *_lv = nullptr, *_rank = nullptr;
};

}  // namespace Module::gem::view
