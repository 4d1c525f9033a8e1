/*
 * Builds one list row per level for the attribute or skill last chosen in Talentmanager. When the
 * layout is ready, isShowAttr decides between setAttrInfo and setSkillInfo; each fills the header,
 * hides the other kind's header block and turns table data into ShowVo rows. The private show
 * wraps those rows in a data provider, from which the list fills its cells. The list has to exist
 * before either path runs, since show drops the rows without it.
 */
#include "features/skill/Module/skill/view/talent/SkillPreNewView.h"

#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "core/Config/LanguageConfig.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/skill/Module/skill/manager/Talentmanager.h"
#include "features/skill/Module/skill/view/TalentTips.h"
#include "features/skill/Module/skill/view/talent/TalentShow.h"
#include "features/skill/Module/skill/vo/ShowVo.h"
#include "features/skill/Module/skill/vo/TalentAttr.h"
#include "features/skill/Module/skill/vo/TalentAttrGroup.h"
#include "features/skill/Module/skill/vo/TalentSkill.h"
#include "net/Socket/yinglingCmd/SCMD1544AttrInfo.h"
#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::skill::view::talent {

using Config::LanguageConfig;
using engine::display::DisplayObject;
using manager::Talentmanager;

namespace {

}  // namespace

// ---- row ----

SPVContentNewCell::SPVContentNewCell(std::shared_ptr<vo::ShowVo> vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

void SPVContentNewCell::onInitView() {
    // A clear touch area over the row, so a drag anywhere on it scrolls.
    auto area = std::make_shared<::common::uiComponents::Canvas>();
    area->setStyle("clear");
    area->setWidth(500);
    area->setHeight(70);
    area->setAlpha(0);
    area->setTouchable(true);
    skin()->addChild(area);
    // The row given to the constructor can be shown only now, as the labels come with the layout.
    setInfo(_vo);
}

// Serves both a new cell and one that the list hands another row. Before the layout is ready it
// only stores the row, and onInitView shows it later. A null row leaves the old texts standing.
void SPVContentNewCell::setInfo(std::shared_ptr<vo::ShowVo> vo) {
    _vo = std::move(vo);
    if (!_vo || !skin()) return;
    putText(getChildDeeply("_N_label_lv"), _vo->lvStr);
    putText(getChildDeeply("_N_label_skilldes"), _vo->desc);
    putText(getChildDeeply("_N_label_skill_time_2"), _vo->cdStr);
    auto* caption = getChildDeeply("_N_label_skill_time");
    // Attribute rows carry a training time, so they show the caption; a skill row has its
    // cool-down inside the description and an empty cdStr, so the caption is hidden. Both branches
    // set the visibility, because a cell can be given a row of either kind.
    if (_vo->type == vo::ShowVo::ATTRIBUTE) {
        if (caption) caption->setVisible(true);
        putText(caption, LanguageConfig::Get(TEXT_TIME));
    } else if (caption) {
        caption->setVisible(false);
    }
}

// ---- list ----

SPVContentNewList::SPVContentNewList() : LMList(600, 70, 5, 0, 1, 1, 0, 5) {}

// The value holds the ShowVo that show stored as a runtime::Object, so the cell shares the row and
// does not copy it.
SPVContentNewList::DisplayObjectPtr SPVContentNewList::fillCell(const runtime::Value& data) {
    return std::make_shared<SPVContentNewCell>(data.as<vo::ShowVo>());
}

// Reuses the cell for other data; a renderer of another type is left as it is.
void SPVContentNewList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    if (auto row = std::dynamic_pointer_cast<SPVContentNewCell>(renderer)) row->setInfo(data.as<vo::ShowVo>());
}

// ---- page ----

SkillPreNewView::SkillPreNewView() {
    setKey(GameBase::WindowMgr::model::PopKey::UI_SKILL_TALENT_PREVIEW);
    hasReturnBtn = true;
    // Comes last, as a cached layout builds at once: the key and the return button flag are then
    // set before onInitView can run.
    setUiRPath(LAYOUT);
}

void SkillPreNewView::onInitView() {
    _list = std::make_shared<SPVContentNewList>();
    // The placeholder only marks where the list goes: its position is taken over, then it is
    // removed. Without one the list stays at its default position.
    if (auto* place = getChildDeeply("container_viewitem")) {
        _list->setX(place->x());
        _list->setY(place->y());
        place->removeFromParent();
    }
    skin()->addChild(_list);
    Talentmanager::getInstance()->isShowAttr ? setAttrInfo() : setSkillInfo();
}

// Without a group the lookup runs with id 0.
std::shared_ptr<vo::TalentAttr> SkillPreNewView::getBaseAttrVo(int32_t index, const vo::TalentAttrGroup* group) {
    return Talentmanager::getInstance()->getAttrVoById(group ? group->attrAt(index) : 0);
}

// Goes from the selected hero to its config, from there by mainId to the attribute group, and then
// by the index of the server entry to the attribute. A missing hero or config leaves no group, and
// a missing entry gives index 0; updateAttrList does nothing if no attribute comes out.
void SkillPreNewView::setAttrInfo() {
    if (!skin()) return;
    auto talents = Talentmanager::getInstance();
    // Kept in the member because updateAttrList reads the level from it.
    _scmd1544AttrInfo = talents->_scmd1544AttrInfo;
    auto merc = talents->currentSelectmerVo;
    auto cfg = merc ? YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(merc->mercCfgId)
                    : nullptr;
    auto group = cfg ? talents->getGroupVOByMainId(cfg->mainId) : nullptr;
    const int32_t index = _scmd1544AttrInfo && _scmd1544AttrInfo->a_attrIndex ? _scmd1544AttrInfo->a_attrIndex->value : 0;
    updateAttrList(getBaseAttrVo(index, group.get()));
}

void SkillPreNewView::updateAttrList(const std::shared_ptr<vo::TalentAttr>& attr) {
    if (!attr || !skin()) return;
    const std::string level =
        std::to_string(_scmd1544AttrInfo && _scmd1544AttrInfo->b_attrLevel ? _scmd1544AttrInfo->b_attrLevel->value : 0);
    putText(getChildDeeply("_N_label_skillname"), attr->attrName);
    putText(getChildDeeply("_N_label_skilllv_1"), level);
    auto* block = dynamic_cast<engine::display::DisplayObjectContainer*>(getChildDeeply("skill_item"));
    // The layout holds a header block for each kind, so the one for skills has to go when an
    // attribute is shown.
    if (auto* other = getChildDeeply("skill_item_2")) other->setVisible(false);
    if (block) {
        block->setVisible(true);
        // The block is passed as the place to search, since the page uses the same label name
        // outside it. For an attribute, icon is text for this label; the picture is a gem file
        // named after attrColor, so colour 3 loads "3.png" from GEM_DIR.
        putText(getChildDeeply("_N_label_skillname", block), attr->icon);
        putText(getChildDeeply("_N_label_lv", block), level);
        if (auto* gem = getChildDeeply("_N_bitmapex_gemon_1", block))
            loadSingleAndFill(std::static_pointer_cast<DisplayObject>(gem->shared_from_this()),
                              GEM_DIR + std::to_string(attr->attrColor) + ".png");
    }
    show(createDataArr(*attr));
}

// Gives one row for each level from 1 to ATTR_LEVELS, whatever level the hero has. Level 3, for
// example, gives "LV.3", the attribute text with the growth value worked out for level 3 and a
// "%", and the training time of level 3.
std::vector<std::shared_ptr<vo::ShowVo>> SkillPreNewView::createDataArr(const vo::TalentAttr& attr) {
    auto talents = Talentmanager::getInstance();
    std::vector<std::shared_ptr<vo::ShowVo>> rows;
    for (int32_t level = 1; level <= ATTR_LEVELS; ++level)
        rows.push_back(std::make_shared<vo::ShowVo>("LV." + std::to_string(level),
                                                    attr.attrState + attrValueText(attr.growValue, level) + "%",
                                                    talents->getCDStrByLevel(level), vo::ShowVo::ATTRIBUTE));
    return rows;
}

void SkillPreNewView::setSkillInfo() {
    if (!skin()) return;
    auto talents = Talentmanager::getInstance();
    const auto& picked = talents->skillObj;
    // With no skill chosen the page stays as the layout built it.
    if (picked.isNullish()) return;
    const int32_t skillId = picked.get("skillId").toInt();
    const int32_t lv = picked.get("lv").toInt();
    // Asks for the next level but stops at the top: level 2 looks up 3, level 5 stays at 5. Only
    // the skillId of this row is used further on, yet a missing row ends the method before any
    // text is written.
    auto row = talents->getTalentSkillVobySkillIdAndLv(skillId, lv == SKILL_LEVELS ? SKILL_LEVELS : lv + 1);
    if (!row) return;
    auto main = GameBase::SkillMgr::Model::SkillMgr::GetInstance()->getSkillMainVo(skillId);
    // A skill without a main row still gets its level rows, with an empty name and no icon.
    const std::string name = main ? main->skillName : std::string();
    putText(getChildDeeply("_N_label_skillname"), name);
    putText(getChildDeeply("_N_label_skilllv_1"), std::to_string(lv));
    auto* block = dynamic_cast<engine::display::DisplayObjectContainer*>(getChildDeeply("skill_item_2"));
    if (auto* other = getChildDeeply("skill_item")) other->setVisible(false);
    if (block) {
        block->setVisible(true);
        putText(getChildDeeply("_N_label_skillname", block), name);
        putText(getChildDeeply("_N_label_lv", block), std::to_string(lv));
        if (auto* icon = getChildDeeply("_N_bitmap_skillicon", block); icon && main)
            loadSingleAndFill(std::static_pointer_cast<DisplayObject>(icon->shared_from_this()),
                              "Assets/SkillIcon/" + std::to_string(main->icon) + ".png");
    }
    show(createDataSkill(*row));
}

std::vector<std::shared_ptr<vo::ShowVo>> SkillPreNewView::createDataSkill(const vo::TalentSkill& skill) {
    auto talents = Talentmanager::getInstance();
    auto main = GameBase::SkillMgr::Model::SkillMgr::GetInstance()->getSkillMainVo(skill.skillId);
    std::vector<std::shared_ptr<vo::ShowVo>> rows;
    for (int32_t level = 1; level <= SKILL_LEVELS; ++level) {
        auto row = talents->getTalentSkillVobySkillIdAndLv(skill.skillId, level);
        // A level missing from the table is left out, so the list can have fewer than SKILL_LEVELS
        // rows.
        if (!row) continue;
        // The level's own cool-down and that of the main row both go in; without a main row the
        // second is 0.
        const int32_t cd = coolDownOf(row->skillCD, main ? main->cd : 0);
        // The cool-down is put in front of the description, as skill rows have no time column: 8
        // gives "(CD:8)" followed by the text.
        rows.push_back(std::make_shared<vo::ShowVo>("LV." + std::to_string(level),
                                                    "(CD:" + std::to_string(cd) + ")" + row->desc, "",
                                                    vo::ShowVo::SKILL));
    }
    return rows;
}

// Each call makes a new provider, so the rows replace the former ones and are not added to them.
void SkillPreNewView::show(const std::vector<std::shared_ptr<vo::ShowVo>>& rows) {
    if (!_list) return;
    auto data = std::make_shared<runtime::Array>();
    for (const auto& row : rows) data->push_back(runtime::Value(std::static_pointer_cast<runtime::Object>(row)));
    _list->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(data));
}

// Reads the rows back from the list's provider, so the result is empty until show has run.
std::vector<std::shared_ptr<vo::ShowVo>> SkillPreNewView::rows() const {
    std::vector<std::shared_ptr<vo::ShowVo>> out;
    if (!_list || !_list->DataProvider() || !_list->DataProvider()->data()) return out;
    for (const auto& value : *_list->DataProvider()->data()) out.push_back(value.as<vo::ShowVo>());
    return out;
}

void SkillPreNewView::OnPutIntoPool() {
    // The list itself is kept for the next use of the pooled page; only its listeners go.
    if (_list) _list->RemoveListener();
    ContentView::OnPutIntoPool();
}

void SkillPreNewView::dispose() {
    // With the pointer gone, later calls of show and rows return early.
    _list.reset();
    ContentView::dispose();
}

}  // namespace Module::skill::view::talent
