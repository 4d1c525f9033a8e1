/*
 * Carries what a battle action did to one target, and unpacks a packed status integer into seven
 * separate flags for readers of the result.
 */
#pragma once
// One unit hit by a battle action.
#include <cstdint>

namespace GameBase::MinorFight::model {

class HitInfo {
public:
    // Bits of the record's status byte.
    static constexpr int32_t BIT_BAOJI = 1 << 7;
    static constexpr int32_t BIT_GEDANG = 1 << 6;
    static constexpr int32_t BIT_SHANBI = 1 << 5;
    static constexpr int32_t BIT_FENDAN = 1 << 4;
    static constexpr int32_t BIT_FANTAN = 1 << 3;
    static constexpr int32_t BIT_TIAOXIN = 1 << 2;
    static constexpr int32_t BIT_WUDAO = 1 << 1;

    int32_t hitId = 0;
    int32_t damageHp = 0;
    int32_t remainHp = 0;
    bool isBaoJi = false;
    bool isGeDang = false;
    bool isShanBi = false;
    bool isFenDan = false;
    bool isFanTan = false;
    bool isTiaoXin = false;
    bool isWuDao = false;
    int32_t fullDamageHp = 0;

    // Overwrites all seven flags, so a second call leaves nothing from the first. Status 160 is
    // 128 + 32 and sets isBaoJi and isShanBi, clearing the rest; bit 0 is ignored.
    void setStatus(int32_t status) {
        isBaoJi = status & BIT_BAOJI;
        isGeDang = status & BIT_GEDANG;
        isShanBi = status & BIT_SHANBI;
        isFenDan = status & BIT_FENDAN;
        isFanTan = status & BIT_FANTAN;
        isTiaoXin = status & BIT_TIAOXIN;
        isWuDao = status & BIT_WUDAO;
    }
};

}  // namespace GameBase::MinorFight::model
