#pragma once
// One card of the summon result: a hero (head, name in its star's colour,
// cost, stars, vocation and rank badge) or an item (icon, name in its
// quality's colour), with the award badge when the server marked it.
#include <array>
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
namespace Socket::yinglingCmd {
class SCMD1514Info;
}

namespace Module::YingLingNew::ZhaoHuan::view {

class YLZhaoHuanResultItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Entry = std::shared_ptr<Socket::yinglingCmd::SCMD1514Info>;
    static constexpr const char* LAYOUT = "yingling/zhaohuan/callresult_item.ui";
    static constexpr const char* AWARD_TEXTURE = "YL_award";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr int32_t HERO = 1;

    explicit YLZhaoHuanResultItem(Entry entry);
    std::string className() const override { return "YLZhaoHuanResultItem"; }

    void update(Entry entry);
    // 0 lights all five stars; values outside 0..5 change nothing.
    void setStarNum(int32_t value);
    // 0 hides the vocation icon.
    void setCareer(int32_t value);

    const Entry& data() const { return _Data; }
    std::string title() const;
    const std::string& picture() const { return mPicture; }

protected:
    void onInitView() override;

private:
    void Refresh();
    void setFrames(const std::string& style);

    Entry _Data;
    ::common::uiComponents::BitmapEx* _Icon = nullptr;
    ::common::uiComponents::BitmapEx* _award = nullptr;
    std::array<::common::uiComponents::Canvas*, 5> _StarList{};
    engine::text::TextField* _Name = nullptr;
    ::common::uiComponents::Canvas* _SkillIcon = nullptr;
    ::common::uiComponents::Canvas* _iconBg = nullptr;
    ::common::uiComponents::Canvas* _costBg = nullptr;
    std::string mPicture;
};

}  // namespace Module::YingLingNew::ZhaoHuan::view
