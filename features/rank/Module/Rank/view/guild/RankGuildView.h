#pragma once
// The guild ranking page (key 81): the guilds of the guild model's last 1303.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "features/rank/Module/Rank/view/RankPageBase.h"

namespace Module::Rank::view::guild {

class RankGuildView : public RankPageBase {
public:
    static constexpr int32_t KEY = 81;
    static constexpr int32_t TEXT_LABEL = 362;

    RankGuildView();
    std::string className() const override { return "RankGuildView"; }

protected:
    std::shared_ptr<::common::uiComponents::LMList::LMList> makeList() override;
    std::optional<Shown> shown() const override;
    const char* refreshEvent() const override;
    int32_t labelText() const override { return TEXT_LABEL; }
    bool listInLayout() const override { return true; }
};

}  // namespace Module::Rank::view::guild
