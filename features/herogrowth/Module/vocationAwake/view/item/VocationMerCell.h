/*
 * Declares the strip's cell, which joins a hero with the picker purpose that decides its tick;
 * VocationMerList creates it and refills it.
 */
#pragma once
// A hero of the awakening screen's strip: head, frame, level, career, elite
// badge, and the tick of its purpose's pick.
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

namespace Module::vocationAwake::view::item {

class VocationMerCell : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Merc = std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo>;
    static constexpr const char* LAYOUT = "vocationAwake/item_player.ui";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";

    VocationMerCell(Merc info, int32_t selection);
    std::string className() const override { return "VocationMerCell"; }

    void setInfo(Merc info);
    // Only stores the purpose. The tick changes at the next setInfo, so call this first.
    void setSelection(int32_t value) { _selection = value; }
    const Merc& info() const { return _info; }
    // False as well for an empty slot or a layout without the tick.
    bool ticked() const;

protected:
    void onInitView() override;

private:
    Merc _info;
    // The constructor always replaces this default.
    int32_t _selection = 1;
    ::common::uiComponents::Canvas* _headTab = nullptr;
    ::common::uiComponents::Canvas* _car = nullptr;
    ::common::uiComponents::Canvas* _choose = nullptr;
    ::common::uiComponents::Canvas* _jingying = nullptr;
    ::common::uiComponents::BitmapEx* _head = nullptr;
    ::common::uiComponents::Canvas* _lvBg = nullptr;
    engine::text::TextField* _lv = nullptr;
    // Right edge of the level background, recorded once in onInitView; setInfo works out the left
    // edge from it.
    double _lvBgRight = 0;
};

}  // namespace Module::vocationAwake::view::item
