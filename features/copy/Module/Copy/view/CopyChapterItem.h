#pragma once
// One chapter row: "chapter N", the area's name, and the passed mark when every
// opened dungeon of the area (key mazes aside) is fully explored, else the new mark.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/BaseView.h"

namespace Module::Copy::Entry::model {
class AreaVo;
}

namespace Module::Copy::view {

class CopyChapterItem : public GameBase::WindowMgr::view::BaseView {
public:
    static constexpr const char* LAYOUT = "copy/copy_chapteritem.ui";
    static constexpr const char* SKIN_NAME = "copy_chapteritem";
    static constexpr int32_t TEXT_CHAPTER_HEAD = 771;
    static constexpr int32_t TEXT_CHAPTER_TAIL = 772;
    static constexpr int32_t TEXT_NEW = 1332;
    static constexpr int32_t TEXT_PASSED = 1333;

    explicit CopyChapterItem(std::shared_ptr<::Module::Copy::Entry::model::AreaVo> area);
    std::string className() const override { return "CopyChapterItem"; }

    void UpdateInfo(std::shared_ptr<::Module::Copy::Entry::model::AreaVo> area);
    const std::shared_ptr<::Module::Copy::Entry::model::AreaVo>& areaVo() const { return _areaVo; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<::Module::Copy::Entry::model::AreaVo> _areaVo;
};

}  // namespace Module::Copy::view
