/*
 * Declares the record cell and the rule that decides which side won. The cell shares ownership of
 * its record and looks its layout children up on each update, so it keeps no child pointers.
 */
#pragma once
// One fight record: who attacked whom, won or lost, and how long ago.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::arena {
class SCMD5104Node;
}

namespace Module::arena::view::arena {

class ArenaRecordItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "arena/arena_main_resultlist.ui";
    static constexpr const char* WIN_PATH = "Assets/GoodsIcon/arena/win.png";
    static constexpr const char* LOSE_PATH = "Assets/GoodsIcon/arena/lose.png";
    // Colours of the whole result line as 0xRRGGBB: green for a win, red for a loss.
    static constexpr uint32_t WIN_COLOR = 0x00FF00;
    static constexpr uint32_t LOSE_COLOR = 0xFF0000;
    static constexpr int32_t TEXT_YOU_ATTACKED = 1835;
    static constexpr int32_t TEXT_ATTACKED_YOU = 1774;
    static constexpr int32_t TEXT_SERVER = 1787;
    static constexpr int32_t TEXT_WON = 1775;
    static constexpr int32_t TEXT_LOST = 1776;

    explicit ArenaRecordItem(std::shared_ptr<Socket::arena::SCMD5104Node> info);
    std::string className() const override { return "ArenaRecordItem"; }

    // Stores the record in any case but draws only when it is non-null and the skin exists. The
    // age text is worked out here and does not advance until the next update.
    void update(std::shared_ptr<Socket::arena::SCMD5104Node> info);
    void dispose() override;
    const std::shared_ptr<Socket::arena::SCMD5104Node>& info() const { return m_info; }
    // The player's side won the record's fight.
    static bool playerWon(const Socket::arena::SCMD5104Node& record);

protected:
    void onInitView() override;

private:
    // Null after dispose, or when the list's value held no record.
    std::shared_ptr<Socket::arena::SCMD5104Node> m_info;
};

}  // namespace Module::arena::view::arena
