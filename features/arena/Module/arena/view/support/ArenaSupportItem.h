#pragma once
// One ranked player on the cheer page: the shared row parts and a cheer
// button on every row.
#include <cstdint>
#include <string>

#include "features/arena/Module/arena/view/ArenaRows.h"

namespace common::uiComponents {
class CustomButton;
}

namespace Module::arena::view::support {

class ArenaSupportItem : public ArenaPlayerCell {
public:
    static constexpr const char* LAYOUT = "arena/arena_zan_item.ui";
    static constexpr const char* CHEER_UP = "bn_z_up";
    static constexpr const char* CHEER_DOWN = "bn_z_down";

    explicit ArenaSupportItem(Row row);
    std::string className() const override { return "ArenaSupportItem"; }

    void update(Row row) override;
    void cheer();

protected:
    void onInitView() override;

private:
    common::uiComponents::CustomButton* m_challenge_btn = nullptr;
};

using ArenaSupportList = ArenaRowList<Socket::arena::SCMD5102Node, ArenaSupportItem>;

}  // namespace Module::arena::view::support
