#pragma once
// The hero store's and hero messages' way to the level-up state: answered while
// the level-up state exists (it is made by the level-up pages), as if
// unanswered before.
#include "features/hero/Module/YingLingNew/Start/model/YLStartManagerLevelUpAsks.h"

namespace Module::YingLingNew::YLShengJi::manager {

class YLShengJiLevelUpAnswers : public Start::model::YLStartManagerLevelUpAsks {
public:
    Socket::MercId curMercId() override;
    std::vector<Socket::MercId> xishengMerc() override;
    // Writes SJ_RESULT and raises SJ_RESULT_CHANGE.
    void setResult(int32_t result) override;
    void clearXisheng() override;
};

}  // namespace Module::YingLingNew::YLShengJi::manager
