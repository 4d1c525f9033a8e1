#pragma once
// The large hero card: the small card's parts plus name, level, attack,
// defence, hit points and the experience bar. Empty, it shows no level (no
// hero has one) and an empty bar.
#include "features/hero/Module/YingLingNew/common/YLSMercView.h"

namespace Socket::yinglingCmd {
class SCMD1501Info;
}

namespace Module::YingLingNew::common {

class YLMercView : public YLSMercView {
public:
    static constexpr const char* LAYOUT = "yingling/yingling_mer.ui";
    static constexpr const char* EMPTY_LEVEL = "";

    YLMercView(engine::display::DisplayObjectContainer* parent, std::string index);

    // Null empties the card.
    void setInfo(Merc vo) override;
    // Null leaves the stats alone.
    void setExInfo(const std::shared_ptr<Socket::yinglingCmd::SCMD1501Info>& ex);
    void hideLv();

    std::string className() const override { return "YLMercView"; }

    engine::text::TextField* nameText() const { return _name; }
    engine::text::TextField* levelText() const { return _txtLv; }
    engine::text::TextField* atkText() const { return _atk; }
    engine::text::TextField* defText() const { return _def; }
    engine::text::TextField* hpText() const { return _hp; }
    engine::display::DisplayObject* bar() const { return _bar; }
    // The gains a growth page previews or reports beside the stats.
    engine::text::TextField* atkAddText() const { return _atkAdd; }
    engine::text::TextField* defAddText() const { return _defAdd; }
    engine::text::TextField* hpAddText() const { return _hpAdd; }
    // Experience over the level's need, within [0, 1]; 0 without a need.
    static double barRatio(int32_t exp, int32_t needExp);

protected:
    void onInitView() override;
    void showName(const Start::model::vo::MercInitCfgVo* cfg) override;

    engine::text::TextField* _name = nullptr;
    engine::text::TextField* _txtLv = nullptr;
    engine::text::TextField* _atk = nullptr;
    engine::text::TextField* _def = nullptr;
    engine::text::TextField* _hp = nullptr;
    engine::text::TextField* _atkAdd = nullptr;
    engine::text::TextField* _defAdd = nullptr;
    engine::text::TextField* _hpAdd = nullptr;
    engine::display::DisplayObject* _bar = nullptr;
    bool _isHideLv = false;

private:
    void takeParts();
    void showBarFrame(bool shown);
};

}  // namespace Module::YingLingNew::common
