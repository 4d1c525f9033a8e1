#pragma once
// The talent tree's attribute panel: the selected hero's six talent attributes
// with levels and gems, its name, the training places of the VIP level, and the
// looping mark on the attribute to train next (the first of the lowest).
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "features/skill/Module/skill/view/talent/item/TalentPanels.h"

namespace common::Display {
class EffectMovie;
}
namespace Socket::yinglingCmd {
class SCMD1544AttrInfo;
class SCMD1544Info;
}  // namespace Socket::yinglingCmd
namespace Module::skill::vo {
class TalentAttr;
class TalentAttrGroup;
}  // namespace Module::skill::vo

namespace Module::skill::view::talent::item {

class AttrShowView : public TalentPanel {
public:
    static constexpr const char* LAYOUT = "skill/talent_list_1.ui";
    static constexpr const char* BG = "Assets/GoodsIcon/talent/7.png";
    static constexpr const char* GEM_DIR = "Assets/GoodsIcon/talent/";
    static constexpr const char* SELECT_EFFECT = "talentSelect.atf";
    static constexpr int32_t SELECT_FRAME_RATE = 21;
    static constexpr double SELECT_DX = -24, SELECT_DY = -25;
    static constexpr int32_t TEXT_TITLE = 1630, TEXT_TITLE_TOP = 1631;

    AttrShowView();
    ~AttrShowView() override;
    std::string className() const override { return "AttrShowView"; }

    void update() override;
    void clearAllEffect();
    // Whether `index` is the attribute to train next; stores that index in the controller.
    bool isFlick(int32_t index);
    void dispose() override;

    const std::shared_ptr<::common::Display::EffectMovie>& selectEffect() const { return _selectEffect; }

private:
    void updateAttInfo(engine::display::DisplayObject* sprite, const Socket::yinglingCmd::SCMD1544AttrInfo& entry);
    std::shared_ptr<vo::TalentAttr> getAttrVoByIndex(int32_t index);
    void PlaySelectEffectOn(engine::display::DisplayObject* target, const std::string& name);
    void touchHandler(engine::display::DisplayObject& target);

    std::shared_ptr<vo::TalentAttrGroup> groupVo;
    std::shared_ptr<Socket::yinglingCmd::SCMD1544Info> scmd1544info;
    std::map<engine::display::DisplayObject*, std::shared_ptr<Socket::yinglingCmd::SCMD1544AttrInfo>> dataDic;
    std::shared_ptr<::common::Display::EffectMovie> _selectEffect;
};

}  // namespace Module::skill::view::talent::item
