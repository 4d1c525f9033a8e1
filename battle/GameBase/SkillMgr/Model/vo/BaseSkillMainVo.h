/*
 * Holds the row's fields and answers from them which name to show and which cell effect to play.
 */
#pragma once
// One row of the skill main table ("skillMain.cfg").
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace GameBase::SkillMgr::Model::vo {

class BaseSkillMainVo : public runtime::Record {
public:
    static constexpr int32_t TYPE_AOYI = 2;
    static constexpr int32_t SHOW_SKILL_NAME = 1;
    static constexpr int32_t SHOW_YL_NAME = 2;

    // cd starts as NAN, not 0, so code that calculates with it must allow for a row without one.
    VELMORA_RECORD(BaseSkillMainVo, (int32_t, id), (std::string, skillName), (std::string, des), (int32_t, icon),
                   (int32_t, type), (int32_t, quality), (int32_t, isShowName), (int32_t, isTurn), (int32_t, cellEffect),
                   (int32_t, cellEffect2), (int32_t, musicId), (double, cd, NAN), (int32_t, showId),
                   (int32_t, attackId), (int32_t, bulletId), (int32_t, aoyiEffect), (std::string, turn_des),
                   (int32_t, turn), (int32_t, init_turn))

    bool isShowYlName() const { return isShowName == SHOW_YL_NAME; }
    bool isShowSkillName() const { return isShowName == SHOW_SKILL_NAME; }
    // Falls back to cellEffect: 10 with cellEffect2 at 0 gives 10, with cellEffect2 at 12 gives
    // 12. The result may still be below 1, which MSUnit::setEffect takes as no effect.
    int32_t reversionCellKey() const { return cellEffect2 > 0 ? cellEffect2 : cellEffect; }
    int32_t getJudgeCellEffect(bool reversed) const { return reversed ? reversionCellKey() : cellEffect; }
};

}  // namespace GameBase::SkillMgr::Model::vo
