#pragma once
// One cell of the hidden-dungeon grid: name, level, where it was found, the
// dungeon's picture and a "new" mark until it has been searched.
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::Copy::Entry::model {
class CopyVo;
}
namespace Module::Copy::Hide::model {
class HideVo;
}

namespace GameBase::MinorFight::view::ui {

class MinorHideItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "minorFight/minorFight_hideItem.ui";
    static constexpr int32_t TEXT_DISCOVER = 980;
    static constexpr int32_t TEXT_LEV = 981;

    // `copy` is the dungeon's record for its picture; none shows no picture.
    MinorHideItem(std::shared_ptr<Module::Copy::Hide::model::HideVo> vo,
                  std::shared_ptr<Module::Copy::Entry::model::CopyVo> copy = nullptr);
    std::string className() const override { return "MinorHideItem"; }
    const std::shared_ptr<Module::Copy::Hide::model::HideVo>& hideVo() const { return _hideVo; }
    // The picture asked for ("" for none).
    const std::string& picture() const { return mPicture; }
    void dispose() override;

protected:
    void onInitView() override;

private:
    std::shared_ptr<Module::Copy::Hide::model::HideVo> _hideVo;
    std::shared_ptr<Module::Copy::Entry::model::CopyVo> mCopy;
    std::string mPicture;
};

}  // namespace GameBase::MinorFight::view::ui
