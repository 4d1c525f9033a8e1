#pragma once
// The finished stamp laid over the hero hall page while no entries are left;
// one instance, moved into whichever page adds it.
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class BitmapEx;
}

namespace Module::huizhangcopy::view {

class HasFinishedMark : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "ylhouse/ylhouse_ko.ui";
    static constexpr const char* PICTURE = "Assets/GoodsIcon/ylhouse/1.png";

    static const std::shared_ptr<HasFinishedMark>& getInstance();
    // Drops the shared instance (logout, tests).
    static void resetInstance();

    HasFinishedMark();
    std::string className() const override { return "HasFinishedMark"; }
    // Loads the picture again after the page's textures were released.
    void loadBitmap();
    ::common::uiComponents::BitmapEx* picture() const { return _hasFinisedMark; }

protected:
    void onInitView() override;

private:
    ::common::uiComponents::BitmapEx* _hasFinisedMark = nullptr;
};

}  // namespace Module::huizhangcopy::view
