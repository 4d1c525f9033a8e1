#pragma once
// One free summon kind on the free summon page: its picture and texts, the
// countdown to its next free use or the word that it is ready, and for kinds
// limited per day the uses left with their reward. A tap on a ready card
// sends the free summon.
#include <cstdint>
#include <memory>
#include <string>

#include "features/hero/Module/YingLingNew/ZhaoHuan/view/SummonKindCard.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::YingLingNew::ZhaoHuan::view {

class ZhaoHuanFreeItem : public SummonKindCard {
public:
    static constexpr const char* LAYOUT = "yingling/zhaohuan/call_item2.ui";
    static constexpr int32_t TEXT_READY = 27;
    static constexpr int32_t TEXT_ROSTER_FULL = 28;
    static constexpr int32_t TEXT_USES = 1357;
    static constexpr int32_t TEXT_NO_USES = 1358;
    static constexpr int32_t TEXT_CAPTION = 1413;
    static constexpr int32_t TEXT_USED_UP = 1674;
    static constexpr int32_t TEXT_REWARD = 1865;
    // The reward of a limited free summon: an item and a count.
    static constexpr int32_t SYS_REWARD = 192;

    explicit ZhaoHuanFreeItem(Kind record);
    ~ZhaoHuanFreeItem() override;
    std::string className() const override { return "ZhaoHuanFreeItem"; }

    void update(Kind record) override;
    void OnRemainTimeChg();
    void onZhaoHuan() override;
    static std::string getCanGetReward();

    int32_t restimes() const { return _restimes; }
    // The countdown field's text and whether its caption shows.
    std::string timeText() const;
    bool captionShown() const;

protected:
    void onInitView() override;

private:
    void listenRemain(bool on);

    int32_t _restimes = 0;
    runtime::Subscription mAdded, mRemoved, mRemain;
};

}  // namespace Module::YingLingNew::ZhaoHuan::view
