#pragma once
// Partial: the head, frame and level only; the emblem marks come with the emblem screens.
// One hero cell of the emblem feature's hero strip, which the advancement and
// transfer screens reuse.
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

namespace Module::emblem::wear {

class EmblemMer : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Merc = std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo>;
    static constexpr const char* LAYOUT = "emblem/emblem_mer.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";

    explicit EmblemMer(Merc vo);
    std::string className() const override { return "EmblemMer"; }

    // Shows the record once the layout is built; `isNew` is for the emblem marks.
    void setInfo(Merc vo, bool isNew = false);
    const Merc& vo() const { return _vo; }
    engine::text::TextField* levelText() const { return _lv; }

protected:
    void onInitView() override;

private:
    Merc _vo;
    ::common::uiComponents::BitmapEx* _head = nullptr;
    ::common::uiComponents::Canvas* _tab = nullptr;
    engine::text::TextField* _lv = nullptr;
};

}  // namespace Module::emblem::wear
