#pragma once
// The donation page: the guild's level and devote towards the next level, the
// three donation kinds with their costs and gains, and the latest donation
// notices; one donation a day.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Consts {
class ColorTxt;
}
namespace engine::display {
class DisplayObject;
}

namespace Module::Guild::view {

class GuildNoticList;

class GuildBuildView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 1118;
    static constexpr const char* LAYOUT = "guild/guild_build.ui";
    static constexpr const char* NO_NOTICES = "_N_label_note_none";
    static constexpr int32_t GUILD_DEVOTE_NOTIC_NUM = 5;
    static constexpr const char* BUILD_PICTURE = "Assets/GoodsIcon/guildbuild/1.png";
    static constexpr const char* KIND3_ICON = "Assets/GoodsIcon/81.png";
    static constexpr const char* BUILD_BUTTON = "_N_btn_build";
    static constexpr int32_t KINDS = 3;
    static constexpr int32_t GOLD_ITEM = 530;
    static constexpr int32_t DIAMOND_ITEM = 532;
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr uint32_t GOLD = 0xFECE00;
    static constexpr uint32_t PINK = 0xFF01FC;
    static constexpr double LINE_GAP = 3;
    static constexpr int32_t TEXT_DEVOTE = 1733;
    static constexpr int32_t TEXT_TOP_LEVEL = 1734;
    static constexpr int32_t TEXT_DONATED = 1735;
    static constexpr int32_t TEXT_COSTS = 1736;
    static constexpr int32_t TEXT_GOLD = 1737;
    static constexpr int32_t TEXT_DIAMONDS = 1738;
    static constexpr int32_t TEXT_GAIN = 1739;

    GuildBuildView();
    ~GuildBuildView() override;
    std::string className() const override { return "GuildBuildView"; }

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    void updateInfo();
    void updateMyGuildInfo();
    void updateBuildCostInfo();
    void updateNoticContent();
    // The donate button of row `position` ("1" to "3").
    void donate(const std::string& position);

    // The bar's share of its full width, in [0, 1].
    static double progress(int32_t devote, int32_t next);
    double barWidth() const;
    int32_t fullWidth() const { return _proWidth; }
    const std::shared_ptr<GuildNoticList>& noticList() const { return _noticList; }

protected:
    void onInitView() override;

private:
    void listen();

    int32_t _proWidth = 0;
    engine::display::DisplayObject* _proCnvas = nullptr;
    std::shared_ptr<GuildNoticList> _noticList;
    std::shared_ptr<::common::Consts::ColorTxt> _colorTxt[KINDS];
    runtime::Subscriptions mBus;
};

}  // namespace Module::Guild::view
