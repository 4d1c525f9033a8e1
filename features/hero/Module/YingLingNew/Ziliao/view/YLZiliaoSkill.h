#pragma once
// The details window's skill page: the shown hero's card, name, level and
// stats, its description, leader skill, ultimate and the four table skills
// (locked ones with their opening level, enhanced ones from the talent
// records).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "features/hero/Module/YingLingNew/common/SkillRows.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Consts {
class ColorTxt;
}
namespace common::uiComponents {
class Canvas;
}
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::common {
class YLSMercView;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}
namespace Socket::yinglingCmd {
class SCMD1501Info;
}

namespace Module::YingLingNew::Ziliao::view {

class YLZiliaoSkill : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "yingling/yingling_ziliao_skill.ui";
    static constexpr int32_t SKILL_ROWS = 4;
    static constexpr double CARD_X = 50;
    static constexpr double CARD_Y = 51;
    static constexpr int32_t SKILL_NAME_SIZE = 24;
    static constexpr uint32_t NAME_COLOR = 0xFFCC00;
    static constexpr uint32_t CD_COLOR = 0x00FF00;
    static constexpr uint32_t LOCK_COLOR = 0xFF0000;
    static constexpr uint32_t ENHANCED_COLOR = 0xFFFF00;
    // Texts: after an open skill's cooldown, after a locked one's, after its
    // opening level, the enhanced mark, the origin and the power captions.
    static constexpr int32_t TEXT_CD = 16;
    static constexpr int32_t TEXT_LOCKED_CD = 17;
    static constexpr int32_t TEXT_OPEN_LV = 18;
    static constexpr int32_t TEXT_ENHANCED = 1870;
    static constexpr int32_t TEXT_CANDI_TITLE = 1598;
    static constexpr int32_t TEXT_POINT_TITLE = 1599;
    static constexpr const char* MAIN_ROLE_MARK = "主角";

    // The skill rows come from later libraries (common/SkillRows.h).
    using SkillLine = common::SkillLine;

    YLZiliaoSkill();
    ~YLZiliaoSkill() override;
    std::string className() const override { return "YLZiliaoSkill"; }

    void updateInfo();
    void updateMerc();
    void dispose() override;

    // What the page shows, read by tests.
    engine::text::TextField* nameText() const { return _name; }
    engine::text::TextField* lvText() const { return _lv; }
    engine::text::TextField* hpText() const { return _hp1; }
    engine::text::TextField* atkText() const { return _atk1; }
    engine::text::TextField* defText() const { return _def1; }
    engine::text::TextField* strText() const { return _str; }
    engine::text::TextField* intText() const { return _int; }
    engine::text::TextField* agiText() const { return _agi; }
    ::common::uiComponents::Canvas* strBg() const { return _strBg; }
    engine::text::TextField* leadText() const { return _skillLead; }
    engine::text::TextField* aoyiText() const { return _skillAoyi; }
    engine::text::TextField* candiText() const { return _candi; }
    engine::text::TextField* pointText() const { return _point; }
    engine::text::TextField* skillDes(int32_t row) const { return _skillArr.at(row - 1).des; }
    // The runs {text, color} last given to a skill row's name.
    const runtime::Array& skillRuns(int32_t row) const { return _skillArr.at(row - 1).runs; }
    const std::shared_ptr<common::YLSMercView>& mercView() const { return _mercView; }

protected:
    void onInitView() override;

private:
    struct SkillRow {
        std::shared_ptr<::common::Consts::ColorTxt> name;
        engine::text::TextField* des = nullptr;
        runtime::Array runs;
    };
    // Nothing to show: the page is emptied.
    void clearPage();
    void showSkills(const Start::model::vo::MercBaseInfo& base, const Socket::yinglingCmd::SCMD1501Info& ex);

    engine::text::TextField *_name = nullptr, *_lv = nullptr;
    engine::text::TextField *_hp1 = nullptr, *_atk1 = nullptr, *_def1 = nullptr;
    engine::text::TextField *_str = nullptr, *_int = nullptr, *_agi = nullptr;
    ::common::uiComponents::Canvas* _strBg = nullptr;
    std::shared_ptr<::common::Consts::ColorTxt> _des;
    engine::text::TextField *_candi = nullptr, *_point = nullptr;
    engine::text::TextField *_skillLead = nullptr, *_skillAoyi = nullptr;
    std::array<SkillRow, SKILL_ROWS> _skillArr;
    std::shared_ptr<common::YLSMercView> _mercView;
};

}  // namespace Module::YingLingNew::Ziliao::view
