#pragma once
// One area page of the flag list: the area's picture, number and name, its
// level-limit line and one flag per opened dungeon. It follows the catalogue
// for its whole life, and plays the opening effect of new dungeons once its
// area has been selected.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/SimpleListCell.h"

namespace Module::Copy::Entry::model {
class AreaVo;
class CopyVo;
}  // namespace Module::Copy::Entry::model

namespace Module::Copy::view {

class CopyFlagItem;

class CopyFlagView : public ::common::uiComponents::SimpleListCell {
public:
    using Area = std::shared_ptr<::Module::Copy::Entry::model::AreaVo>;
    using Copy = std::shared_ptr<::Module::Copy::Entry::model::CopyVo>;
    static constexpr const char* LAYOUT = "copy/copy_flag.ui";
    static constexpr const char* BG_DIR = "Assets/ModelPic/Copy/AreaBg/";
    static constexpr const char* BG_EXT = ".jpg";
    static constexpr int32_t TEXT_LIMIT_HEAD = 773;
    static constexpr int32_t TEXT_LIMIT_TAIL = 774;
    static constexpr double EFFECT_DELAY_MS = 2000;

    explicit CopyFlagView(Area area);
    ~CopyFlagView() override;
    std::string className() const override { return "CopyFlagView"; }

    const Area& areaVo() const { return _areaVo; }
    void areaVo(Area value);
    void updateCopyList();
    void copyLimitChange();
    void copyOpen();
    void areaSelected(const runtime::Value& area);
    void playNewCopyOpenEffect(const std::vector<Copy>& copies);
    // Ends the pending effects (the page went to the pool) and the flags' own waits.
    void cancelTimers();
    void dispose() override;

    const std::vector<std::shared_ptr<CopyFlagItem>>& flags() const { return _entryList; }
    bool allowPlayOpenEffect() const { return _allowPlayOpenEffect; }
    bool existEffectToPlay() const { return _existEffectToPlay; }

protected:
    void onInitView() override;

private:
    std::vector<std::shared_ptr<CopyFlagItem>> _entryList;
    bool _allowPlayOpenEffect = false;
    bool _existEffectToPlay = false;
    Area _areaVo;
    runtime::Subscriptions mCatalogue;
    runtime::Subscriptions mTimers;
};

}  // namespace Module::Copy::view
