#pragma once
// One hero of the expedition crew choice: head, name in its star colour,
// exploration speed (the elite speed and mark from rank 1 up), cost, and a tick
// while the hero is on the mine being edited.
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

namespace Module::village::view {

class VillageDunChooseItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "village/village_choose_yl_list.ui";
    static constexpr const char* HEAD_PATH = "Assets/ModelPic/Player/Head/";
    static constexpr const char* SPEED = "探索速度:";
    static constexpr int32_t WIDTH = 595, HEIGHT = 121;

    explicit VillageDunChooseItem(int32_t heroCfgId = 0);
    std::string className() const override { return "VillageDunChooseItem"; }

    // Shows the hero of this config id; an id without a config leaves the row as it was.
    void setInfo(int32_t heroCfgId);
    int32_t heroCfgId() const { return _vo; }

protected:
    void onInitView() override;

private:
    void init();

    int32_t _vo = 0;
    engine::text::TextField* _name = nullptr;
    engine::text::TextField* _speed = nullptr;
    ::common::uiComponents::Canvas* _gou = nullptr;
    engine::text::TextField* _cost = nullptr;
    ::common::uiComponents::Canvas* _jy = nullptr;
    ::common::uiComponents::Canvas* _rankTab = nullptr;
    ::common::uiComponents::Canvas* _headTab = nullptr;
    ::common::uiComponents::BitmapEx* _pic = nullptr;
    std::string mPicShown;
};

}  // namespace Module::village::view
