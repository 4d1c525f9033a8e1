#pragma once
// The talent preview page (115): what each level of the attribute or talent skill
// chosen on the tree gives, ten rows for an attribute (with training times), up to
// five for a skill (with cool-downs), under the entry's name, level and icon.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Socket::yinglingCmd {
class SCMD1544AttrInfo;
}
namespace Module::skill::vo {
class ShowVo;
class TalentAttr;
class TalentAttrGroup;
class TalentSkill;
}  // namespace Module::skill::vo

namespace Module::skill::view::talent {

class SPVContentNewCell : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "skill/skillview_item_1.ui";
    static constexpr int32_t TEXT_TIME = 1650;

    explicit SPVContentNewCell(std::shared_ptr<vo::ShowVo> vo);
    std::string className() const override { return "SPVContentNewCell"; }
    void setInfo(std::shared_ptr<vo::ShowVo> vo);
    const std::shared_ptr<vo::ShowVo>& info() const { return _vo; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<vo::ShowVo> _vo;
};

class SPVContentNewList : public ::common::uiComponents::LMList::LMList {
public:
    SPVContentNewList();
    std::string className() const override { return "SPVContentNewList"; }
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
};

class SkillPreNewView : public GameBase::Main::view::ContentView {
public:
    // The page's own show (of level rows) is an overload.
    using ContentView::show;
    static constexpr const char* LAYOUT = "skill/skillview1.ui";
    static constexpr const char* GEM_DIR = "Assets/GoodsIcon/talent/";
    static constexpr int32_t ATTR_LEVELS = 10;
    static constexpr int32_t SKILL_LEVELS = 5;

    SkillPreNewView();
    std::string className() const override { return "SkillPreNewView"; }

    void setAttrInfo();
    void setSkillInfo();
    static std::shared_ptr<vo::TalentAttr> getBaseAttrVo(int32_t index, const vo::TalentAttrGroup* group);
    void updateAttrList(const std::shared_ptr<vo::TalentAttr>& attr);
    static std::vector<std::shared_ptr<vo::ShowVo>> createDataArr(const vo::TalentAttr& attr);
    static std::vector<std::shared_ptr<vo::ShowVo>> createDataSkill(const vo::TalentSkill& skill);

    void OnPutIntoPool() override;
    void dispose() override;
    SPVContentNewList* list() const { return _list.get(); }
    // The rows the list shows.
    std::vector<std::shared_ptr<vo::ShowVo>> rows() const;

protected:
    void onInitView() override;

private:
    void show(const std::vector<std::shared_ptr<vo::ShowVo>>& rows);

    std::shared_ptr<SPVContentNewList> _list;
    std::shared_ptr<Socket::yinglingCmd::SCMD1544AttrInfo> _scmd1544AttrInfo;
};

}  // namespace Module::skill::view::talent
