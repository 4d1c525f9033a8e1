// The award tips' single instances and the reward-list tip's gathering.
#include "net/Socket/itemCmd/SCMD1299Info.h"
#include "ui/Module/sysTips/tips/AwardTip.h"
#include "ui/Module/sysTips/tips/AwardTip3.h"

namespace Module::sysTips::tips {

AwardTip& AwardTip::getInstance() {
    static AwardTip tip;
    return tip;
}

AwardTip3& AwardTip3::getInstance() {
    static AwardTip3 tip;
    return tip;
}

void AwardTip3::showTip(const std::vector<std::shared_ptr<Socket::itemCmd::SCMD1299Info>>& rewards,
                        const std::string& title) {
    if (mList.empty()) mCaption = title;
    auto bits = [](const auto& field) { return field.isNull() ? 0 : field->value; };
    for (const auto& reward : rewards) {
        if (!reward) continue;
        bool added = false;
        for (const auto& listed : mList) {
            if (bits(listed->a_type) != bits(reward->a_type) || bits(listed->b_cfg) != bits(reward->b_cfg)) continue;
            listed->c_num += reward->c_num;
            added = true;
            break;
        }
        if (!added) mList.push_back(std::make_shared<Socket::itemCmd::SCMD1299Info>(*reward));
    }
}

void AwardTip3::reset() {
    mList.clear();
    mCaption.clear();
}

}  // namespace Module::sysTips::tips
