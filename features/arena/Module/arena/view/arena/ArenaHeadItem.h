/*
 * Declares a reusable list cell that holds a shared reference to its row and plain pointers to its
 * layout children. The child pointers are null until onInitView has run and stay null for names
 * the layout lacks, so users of them must check.
 */
#pragma once
// One rival of the arena main page: portrait, career, server, name, rank,
// level and the challenge button (a challenge without diamonds).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::arena {
class SCMD5101Node;
}
namespace common::uiComponents {
class BitmapEx;
class Canvas;
class Scale9Button;
}  // namespace common::uiComponents
namespace engine::text {
class TextField;
}

namespace Module::arena::view::arena {

class ArenaHeadItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "arena/arena_main_headitem.ui";
    static constexpr const char* PORTRAIT_PATH = "Assets/ModelPic/Player/Fight/";
    static constexpr int32_t TEXT_SERVER = 1787;
    static constexpr int32_t TEXT_RANK = 1005;

    explicit ArenaHeadItem(std::shared_ptr<Socket::arena::SCMD5101Node> info);
    ~ArenaHeadItem() override;
    std::string className() const override { return "ArenaHeadItem"; }

    // Replaces the row and redraws. A null row is stored too but leaves the old texts on screen,
    // and challenge then does nothing.
    void update(std::shared_ptr<Socket::arena::SCMD5101Node> info);
    void challenge();
    void dispose() override;
    const std::shared_ptr<Socket::arena::SCMD5101Node>& info() const { return m_info; }

protected:
    void onInitView() override;

private:
    void showPortrait(const std::string& path);

    engine::text::TextField* m_serverID_txt = nullptr;
    engine::text::TextField* m_name_txt = nullptr;
    engine::text::TextField* m_rank_txt = nullptr;
    engine::text::TextField* m_lv_txt = nullptr;
    // Moved and given a new texture with each portrait, so its current position is not the
    // designed one.
    common::uiComponents::BitmapEx* m_head_icon = nullptr;
    common::uiComponents::Canvas* m_career_icon = nullptr;
    common::uiComponents::Scale9Button* m_challenge_btn = nullptr;
    std::shared_ptr<Socket::arena::SCMD5101Node> m_info;
    // The portrait's designed box in whole units, recorded once in onInitView; each picture is
    // aligned to it.
    int32_t m_head_w = 0, m_head_h = 0, m_head_x = 0, m_head_y = 0;
    std::string mPortraitPath;  // the portrait asked for last
    // Holds the portrait load callbacks, which capture this cell and must not outlive it.
    runtime::Subscriptions mLoads;
};

}  // namespace Module::arena::view::arena
