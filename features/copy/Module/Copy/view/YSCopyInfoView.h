#pragma once
// The information page of a key-maze dungeon (content page 2004): the maze
// with its current floor, recommended level, stamina and rate, the drops, the
// key's picture, the level the next area needs, the (at most seven) floors
// below the current one in their colours, and the battle button. Made once and
// kept, it follows the catalogue all the time.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/copy/Module/Copy/view/CopyDrops.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::Copy::Entry::model {
class CopyVo;
}

namespace Module::Copy::view {

class YSCopyInfoView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 2004;
    static constexpr const char* LAYOUT = "copy/copy_key_maze.ui";
    static constexpr const char* BATTLE = "_N_btn_zhandou";
    static constexpr const char* KEY_PICTURE = "Assets/GoodsIcon/2022.png";
    static constexpr const char* FLOOR_ROW = "_N_cengshu";
    static constexpr const char* FLOOR_TAG = "_N_biaoqian";
    static constexpr int32_t FLOOR_ROWS = 7;
    // Floor colours by pairs of last digits: 1-2, 3-4, 5-6, 7-8, 9-0.
    static constexpr std::array<uint32_t, 5> FLOOR_COLOURS = {0x00FF00, 0x0000FF, 0xFF00FF, 0xFFFF00, 0xFF0000};
    static constexpr int32_t TEXT_FLOOR = 775;
    static constexpr int32_t TEXT_LIMIT_TAIL = 776;
    static constexpr int32_t TEXT_FLOOR_ROW = 777;
    static constexpr int32_t TEXT_BATTLE = 1381;

    YSCopyInfoView();
    ~YSCopyInfoView() override;
    std::string className() const override { return "YSCopyInfoView"; }

    const std::shared_ptr<::Module::Copy::Entry::model::CopyVo>& copyVo() const { return _copyVo; }
    // Stores the dungeon; the page redraws on its next activation.
    void copyVo(std::shared_ptr<::Module::Copy::Entry::model::CopyVo> value) { _copyVo = std::move(value); }

    void copyInfoChange();
    void showYL();
    void showCopyInfo();
    void _N_btn_zhandouTouchHandler();
    // The floor row n (1 to 7) shows below current floor L: 0 when hidden.
    static int32_t floorOf(int32_t row, int32_t level);
    static uint32_t floorColour(int32_t floor);

    void onActive() override;
    void dispose() override;

    const CopyDrops& drops() const { return mDrops; }
    bool battleLocked() const { return mLock.locked(); }

protected:
    void onInitView() override;

private:
    CopyDrops mDrops;
    ButtonLock mLock;
    std::shared_ptr<::Module::Copy::Entry::model::CopyVo> _copyVo;
    runtime::Subscriptions mCatalogue;
};

}  // namespace Module::Copy::view
