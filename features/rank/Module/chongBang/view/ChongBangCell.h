#pragma once
// One row of the race page: the condition, the reward (server markup with its
// sizes bounded), the item icon, and the row's state as the holder line, the
// claimed label or the button (a claim, or a link to the ranking of tabs 5 to 7
// while their activity runs).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/SimpleListCell.h"

namespace common::Consts {
class ColorTxt;
}
namespace common::uiComponents {
class BitmapEx;
class Canvas;
class Scale9Button;
}  // namespace common::uiComponents
namespace engine::text {
class TextField;
}
namespace Module::chongBang::model {
struct ChongBangVo;
}

namespace Module::chongBang::view {

class ChongBangCell : public ::common::uiComponents::SimpleListCell {
public:
    static constexpr const char* LAYOUT = "chongbang/item.ui";
    // The row layout's root, kept as a template once the page has loaded it.
    static constexpr const char* TEMPLATE = "chongbangItem";
    static constexpr int32_t TEXT_REWARD = 1013;
    static constexpr const char* COLON = "：";
    static constexpr int32_t TEXT_CONDITION = 1322;
    static constexpr int32_t TEXT_HOLDER = 1323;
    static constexpr int32_t TEXT_CLAIMED = 187;
    static constexpr int32_t TEXT_BUTTON = 253;
    static constexpr int32_t TEXT_SEE_RANKING = 1727;
    static constexpr int32_t TEXT_CLAIM = 1728;
    static constexpr uint32_t COLOR_ENABLED = 0xFFFFFF;
    static constexpr uint32_t COLOR_DISABLED = 0xAAAAAA;
    // Item kind whose icon opens its details.
    static constexpr int32_t DETAIL_ITEM_KIND = 2;
    // Largest font size server markup may ask for.
    static constexpr int32_t MAX_MARK_SIZE = 32;

    ChongBangCell();
    ~ChongBangCell() override;
    std::string className() const override { return "ChongBangCell"; }

    void setData(const std::shared_ptr<model::ChongBangVo>& data);
    const std::shared_ptr<model::ChongBangVo>& data() const { return _data; }
    void prizeStateHandler(int32_t prizeState, const std::optional<std::string>& playerName,
                           const std::optional<std::string>& itegration);
    void setPlayerNameVisible(bool visible);
    void setPrizeStateComponentVisible(bool playerNameVis, bool textGetVis, bool btnGetVis, bool btnGetEnable);
    void onTouchBtnGet();
    static int32_t getRankPopKey();
    void onTouchGoodsIcon();
    void dispose() override;

    // Server markup with every size mark above MAX_MARK_SIZE brought down to it.
    static std::string boundedMarks(const std::string& text);

protected:
    void onInitView() override;

private:
    engine::text::TextField* _textHjwj = nullptr;
    engine::text::TextField* _textPlayerName = nullptr;
    engine::display::DisplayObject* _canvasNameBg = nullptr;
    engine::text::TextField* _textGet = nullptr;
    ::common::uiComponents::Scale9Button* _btnGet = nullptr;
    engine::text::TextField* _tfTiaojian = nullptr;
    engine::text::TextField* _tfJiangLi = nullptr;
    std::shared_ptr<::common::Consts::ColorTxt> _colorText;
    ::common::uiComponents::BitmapEx* _goodsIcon = nullptr;
    ::common::uiComponents::Canvas* _cvBianKuang = nullptr;
    std::shared_ptr<model::ChongBangVo> _data;
    bool _goodsHasListener = false;
    runtime::Subscription mIconTouch;
    runtime::Subscription mButtonTouch;
};

}  // namespace Module::chongBang::view
