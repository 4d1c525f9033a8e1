#pragma once
// One ranked player on the person ranking page: the shared row parts, the
// rank's points, and a challenge paid with diamonds (not on the player's own
// row), priced by how far above the player the row stands.
#include <cstdint>
#include <memory>
#include <string>

#include "features/arena/Module/arena/view/ArenaRows.h"

namespace common::uiComponents {
class Scale9Button;
}

namespace Module::arena::view::personrank {

class ArenaPersonRankItem : public ArenaPlayerCell {
public:
    static constexpr const char* LAYOUT = "arena/arena_selfrank_item.ui";
    static constexpr int32_t SYS_PRICE = 174;
    static constexpr int32_t MAX_PRICE = 600;
    static constexpr int32_t TEXT_SCORE = 1850;
    static constexpr int32_t TEXT_CONFIRM = 1781;
    static constexpr int32_t TEXT_OK = 1782;
    static constexpr int32_t TEXT_DIAMONDS = 1812;

    explicit ArenaPersonRankItem(Row row);
    std::string className() const override { return "ArenaPersonRankItem"; }

    void update(Row row) override;
    // Diamonds asked to challenge a row `gap` places above the player.
    static int32_t challengePrice(int32_t gap);
    void onTouchChallenge();
    // The price tip's answer: "okBtn" challenges the row.
    void challenge(const std::string& button);

    int32_t rankGap() const { return m_rankGap; }
    bool challengeShown() const;

protected:
    void onInitView() override;

private:
    engine::text::TextField* m_score_txt = nullptr;
    common::uiComponents::Scale9Button* m_challenge_btn = nullptr;
    int32_t m_rankGap = 0;
    runtime::Subscriptions mTip;
};

using ArenaPersonRankList = ArenaRowList<Socket::arena::SCMD5102Node, ArenaPersonRankItem>;

}  // namespace Module::arena::view::personrank
