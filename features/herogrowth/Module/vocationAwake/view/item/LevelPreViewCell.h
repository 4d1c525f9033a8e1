/*
 * Declares the cell that LevelPreviewList creates and later refills with other rows.
 */
#pragma once
// One level of an awakening skill in the preview: "LV." and the level, and its
// description.
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::text {
class TextField;
}
namespace Module::vocationAwake::model::vo {
class VocationAwakeVo;
}

namespace Module::vocationAwake::view::item {

class LevelPreViewCell : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Row = std::shared_ptr<model::vo::VocationAwakeVo>;
    static constexpr const char* LAYOUT = "vocationAwake/skillview_item.ui";

    explicit LevelPreViewCell(Row row);
    std::string className() const override { return "LevelPreViewCell"; }

    // May be called at any time: before the layout is built it stores the row, afterwards it also
    // updates the texts. A null row leaves the texts unchanged.
    void setInfo(Row row);
    engine::text::TextField* levelText() const { return _lv; }
    engine::text::TextField* descText() const { return _des; }

protected:
    void onInitView() override;

private:
    Row _row;
    // Found in the layout by onInitView and null until then, as is the description.
    engine::text::TextField* _lv = nullptr;
    engine::text::TextField* _des = nullptr;
};

}  // namespace Module::vocationAwake::view::item
