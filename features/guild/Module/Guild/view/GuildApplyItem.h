/*
 * Declares a row that shares ownership of its guild record and keeps a selected flag of its own,
 * each replaceable without rebuilding the row.
 */
#pragma once
// One guild of the apply page's list: name, emblem, members and honour, and a
// tick while selected.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/BaseView.h"

namespace Socket::guildCmd {
class SCMD1120Info;
}

namespace Module::Guild::view {

class GuildApplyItem : public GameBase::WindowMgr::view::BaseView {
public:
    static constexpr const char* LAYOUT = "guild/guild_searchitem.ui";
    static constexpr const char* CLICK_ITEM = "click_item";
    static constexpr const char* FONT = "Verdana";
    static constexpr int32_t TEXT_HONOUR = 1346;

    explicit GuildApplyItem(std::shared_ptr<Socket::guildCmd::SCMD1120Info> info);
    std::string className() const override { return "GuildApplyItem"; }

    const std::shared_ptr<Socket::guildCmd::SCMD1120Info>& scmd1120Info() const { return _scmd1120Info; }
    // Redraws texts and emblem only; the selected flag and its tick stay as they were.
    void setScmd1120Info(std::shared_ptr<Socket::guildCmd::SCMD1120Info> info);
    bool selected() const { return mSelected; }
    void setSelected(bool value);

protected:
    void onInitView() override;

private:
    // Copies the record into the layout; does nothing while the layout or the record is absent.
    void fill();

    // May be null, in which case the row's texts are left alone.
    std::shared_ptr<Socket::guildCmd::SCMD1120Info> _scmd1120Info;
    bool mSelected = false;
};

}  // namespace Module::Guild::view
