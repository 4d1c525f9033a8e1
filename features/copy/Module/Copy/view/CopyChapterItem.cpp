/*
 * Draws one chapter row from an area. The area may arrive before the layout does: UpdateInfo()
 * stores it in either case, and onInitView() draws the stored one once the skin exists.
 */
#include "features/copy/Module/Copy/view/CopyChapterItem.h"

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/AreaVo.h"
#include "core/Config/LanguageConfig.h"

namespace Module::Copy::view {

using Config::LanguageConfig;

CopyChapterItem::CopyChapterItem(std::shared_ptr<::Module::Copy::Entry::model::AreaVo> area)
    : _areaVo(std::move(area)) {
    setUiRPath(LAYOUT);
}

void CopyChapterItem::onInitView() {
    skin()->setName(SKIN_NAME);
    setText("_N_label_new_2", LanguageConfig::Get(TEXT_NEW));
    setText("_N_label_pass_2", LanguageConfig::Get(TEXT_PASSED));
    if (_areaVo) UpdateInfo(_areaVo);
}

void CopyChapterItem::UpdateInfo(std::shared_ptr<::Module::Copy::Entry::model::AreaVo> area) {
    _areaVo = std::move(area);
    // The area is already stored at this point, so returning without a skin loses nothing. A null
    // area leaves the old texts standing.
    if (!skin() || !_areaVo) return;
    // An area with id 3 reads as the head text, "3", then the tail text.
    setText("_N_label_copy_chapternumber", LanguageConfig::Get(TEXT_CHAPTER_HEAD) + std::to_string(_areaVo->id) +
                                               LanguageConfig::Get(TEXT_CHAPTER_TAIL));
    setText("_N_label_copy_chaptername", _areaVo->name);
    const bool passed = GameBase::MinorFight::model::MSSceneManger::getInstance()->isAllCopyComplete(_areaVo->id);
    // The two pairs get opposite values, so a reused row never shows both marks or keeps the
    // previous area's mark.
    setVisible({"_N_label_pass_2", "_N_canvas_pass_1"}, passed);
    setVisible({"_N_label_new_2", "_N_canvas_new_1"}, !passed);
}

}  // namespace Module::Copy::view
