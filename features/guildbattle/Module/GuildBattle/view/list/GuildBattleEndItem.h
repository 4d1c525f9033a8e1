/*
 * Holds the plain data of a result row and the view that shows it. The view shares ownership of a
 * const row, so it can keep the row as long as it needs but cannot change it.
 */
#pragma once
// One row of the guild battle's result lists: two columns in the row's colour.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::text {
class TextField;
}

namespace Module::GuildBattle::view::list {

struct GuildBattleEndRow {
    uint32_t color = 0xFFFFFF;
    std::string text1;
    std::string text2;
};

class GuildBattleEndItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "guild/guild_battle_end.ui";
    static constexpr const char* FONT = "Verdana";

    explicit GuildBattleEndItem(std::shared_ptr<const GuildBattleEndRow> row);
    std::string className() const override { return "GuildBattleEndItem"; }
    void setInfo(std::shared_ptr<const GuildBattleEndRow> row);

protected:
    void onInitView() override;

private:
    // Neither field is owned here. Both are null until onInitView() has run, so setInfo() tests
    // each before use.
    engine::text::TextField* _txt1 = nullptr;
    engine::text::TextField* _txt2 = nullptr;
    std::shared_ptr<const GuildBattleEndRow> _vo;
};

}  // namespace Module::GuildBattle::view::list
