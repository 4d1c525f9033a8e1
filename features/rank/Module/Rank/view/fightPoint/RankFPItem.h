/*
 * Declares a row that keeps its record and its labels apart: the record may come before or after
 * the skin, and drawing waits until both are there.
 */
#pragma once
// One player of the fight-point ranking: place, head, name, guild, level and
// fight points; touching the row asks to see the player's heroes.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::rankCmd {
class SCMD1305Node;
}
namespace engine::text {
class TextField;
}

namespace Module::Rank::view::fightPoint {

class RankFPItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Node = std::shared_ptr<Socket::rankCmd::SCMD1305Node>;
    static constexpr const char* LAYOUT = "yingling/yingling_fp_rank.ui";
    static constexpr const char* HEAD_PATH = "Assets/ModelPic/Player/Head/";
    static constexpr int32_t TEXT_GUILD = 363;

    explicit RankFPItem(Node record = nullptr);
    ~RankFPItem() override;
    std::string className() const override { return "RankFPItem"; }

    void setInfo(Node record);
    void onPicTouchHandler();
    // Returns the record last given, even if it has not been drawn yet.
    const Node& data() const { return _vo; }

protected:
    void onInitView() override;

private:
    Node _vo;
    // The labels are borrowed from the skin and stay null until onInitView looks them up, so each
    // write goes through a null check.
    engine::text::TextField* _name = nullptr;
    engine::text::TextField* _guildName = nullptr;
    engine::text::TextField* _lv = nullptr;
    engine::text::TextField* _rank = nullptr;
    engine::text::TextField* _point = nullptr;
    // The tap handler captures this, so the destructor cancels the subscription.
    runtime::Subscription mTouch;
};

}  // namespace Module::Rank::view::fightPoint
