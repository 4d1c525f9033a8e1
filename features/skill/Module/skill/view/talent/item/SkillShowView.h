#pragma once
// The talent tree's skill panel: the selected hero's three talent skills with
// icon, name and level, its free talent points, and once the hero has left the
// attribute phase the chosen skill's next level with cool-down and description.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "features/skill/Module/skill/view/talent/item/TalentPanels.h"

namespace Socket::yinglingCmd {
class SCMD1544SkillInfo;
}

namespace Module::skill::view::talent::item {

class SkillShowView : public TalentPanel {
public:
    static constexpr const char* LAYOUT = "skill/talent_list_2.ui";
    static constexpr int32_t TOP_LEVEL = 5;
    static constexpr int32_t FIRST_SKILL_INDEX = 7;
    static constexpr int32_t TEXT_NONE = 1632, TEXT_TURNS = 1633;

    // The skill behind an entry sprite.
    struct Entry {
        int32_t skillId = 0;
        int32_t skillIndex = 0;
        int32_t lv = 0;
    };

    SkillShowView();
    std::string className() const override { return "SkillShowView"; }

    void update() override;
    void clearSelected();
    void toshowHandler();
    void touchHandler(engine::display::DisplayObject& target);

protected:
    void onInitView() override;

private:
    void updateAttInfo(engine::display::DisplayObject* sprite, const Socket::yinglingCmd::SCMD1544SkillInfo& entry,
                       int32_t skillId);

    std::vector<int32_t> skillArr;
    std::map<engine::display::DisplayObject*, Entry> dataDic;
    runtime::Subscription mPreview;
};

}  // namespace Module::skill::view::talent::item
