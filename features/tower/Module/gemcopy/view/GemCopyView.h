#pragma once
// The gem tower's stage page (window key 75): the current stage's name, boss,
// skill and award, its hero rule, the reset price and target, and line-up 1
// to choose the challengers from (all of them at once when all usable heroes
// fit). The main screen's return button of this style brings the overview back.
#include <cstdint>
#include <memory>
#include <string>

#include "features/tower/Module/common/Wire.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "ui/common/uiComponents/SimpleList.h"
#include "ui/common/uiComponents/SimpleListCell.h"

namespace common::Consts {
class ColorTxt;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::gemcopy::view {

// One hero of the stage page: level, head, frames by star, career, and the
// chosen and excluded marks.
class GCMercCell : public ::common::uiComponents::SimpleListCell {
public:
    static constexpr const char* LAYOUT = "copy/copy_gem_merc.ui";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";

    GCMercCell();
    std::string className() const override { return "GCMercCell"; }
    void setMercInfo(std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo> info);
    const std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo>& mercInfo() const { return _mercInfo; }
    void updateView();
    // The list's choice: only this cell's hero toggles.
    void onSelected(const runtime::Value& data);

protected:
    void onInitView() override;

private:
    std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo> _mercInfo;
};

class GCMercList : public ::common::uiComponents::SimpleList {
public:
    explicit GCMercList(engine::display::DisplayObject* owner = nullptr);
    std::string className() const override { return "GCMercList"; }
    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void unfillCell(const DisplayObjectPtr& cell) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;

private:
    std::map<const engine::display::DisplayObject*, runtime::Subscription> mSelect;
};

class GemCopyView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "copy/copy_gem.ui";
    static constexpr const char* MONSTER_HEAD_DIR = "Assets/ModelPic/Monster/Head/";
    static constexpr int32_t BUTTON_STYLE = 4;
    static constexpr int32_t TEXT_ALLOWED = 678;
    static constexpr int32_t TEXT_RULE = 679;
    static constexpr int32_t TEXT_RULE_ONCE = 680;
    static constexpr int32_t TEXT_RULE_AGAIN = 681;
    static constexpr int32_t TEXT_RULE_END = 682;
    static constexpr int32_t TEXT_FREE_RESET = 683;
    static constexpr int32_t TEXT_RESET_TO = 684;
    static constexpr int32_t TEXT_NO_RESET = 685;
    static constexpr int32_t TEXT_VIP_RESET = 686;
    static constexpr int32_t TEXT_VIP_RESET_END = 687;
    static constexpr int32_t TEXT_NONE_CHOSEN = 688;
    static constexpr int32_t TEXT_NO_TARGET = 1854;

    GemCopyView();
    ~GemCopyView() override;
    std::string className() const override { return "GemCopyView"; }
    void OnGetFromPool() override;
    // The gem tower state arrived (2300).
    void extendUdate();
    void updateView(const runtime::Value& param = runtime::Value::null());
    void startChallenge();
    void resetCopy();
    void mercPreHandler() {}
    void mercNextHandler() {}

    GCMercList* mercList() const { return _gcMercList.get(); }

protected:
    void onInitView() override;

private:
    std::shared_ptr<GCMercList> _gcMercList;
    std::shared_ptr<::common::Consts::ColorTxt> _N_label_prize;
};

}  // namespace Module::gemcopy::view
