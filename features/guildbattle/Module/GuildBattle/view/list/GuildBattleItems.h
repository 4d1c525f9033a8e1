/*
 * Gives the list cells one shared life cycle in GuildBattleCell and leaves the concrete cells to
 * write the texts. The base constructor keeps the record and layout, load() sets the layout,
 * onInitView() finds the fields, and setInfo() calls fill() once both skin and record are there.
 * Later records go straight through setInfo().
 */
#pragma once
// The cells of the information page's lists: a guild (GuildBattleRankItem), a
// member (GuildBattleMRankItem), both from guild_battle_rank, and a line of the
// progress log (GuildBattleProgressItem, guild_battle_progress). The player's
// own row is green, a row whose count is below 1 dimmed.
#include <cstdint>
#include <memory>
#include <string>

#include "display/text/TextField.h"
#include "features/guildbattle/Module/GuildBattle/vo/GuildBattleGRankInfo.h"
#include "features/guildbattle/Module/GuildBattle/vo/GuildBattleMRankInfo.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::guildCmd {
// A forward declaration is enough for the shared pointers below; the fill() that reads the message
// is in the .cpp.
class SCMD1147;
}

namespace Module::GuildBattle::view::list {

// Picks a row colour from ownership and the remaining count. of(true, 0) gives OWN_OUT and
// of(false, 3) gives OTHER; a count of 1 is still bright.
struct RowColors {
    static constexpr uint32_t OWN = 0x00FF00;
    static constexpr uint32_t OWN_OUT = 0x55BB55;
    static constexpr uint32_t OTHER = 0xFFFFFF;
    static constexpr uint32_t OTHER_OUT = 0xBBBBBB;
    static uint32_t of(bool own, int32_t count) {
        if (own) return count < 1 ? OWN_OUT : OWN;
        return count < 1 ? OTHER_OUT : OTHER;
    }
};

template <class Record>
class GuildBattleCell : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* FONT = "Verdana";

    // Replaces the record at any time. Before the skin exists it is only kept, and a null record
    // writes nothing, so fill() may use _vo without a test.
    void setInfo(std::shared_ptr<Record> record) {
        _vo = std::move(record);
        if (skin() && _vo) fill();
    }
    const std::shared_ptr<Record>& vo() const { return _vo; }

protected:
    // Does not set the layout itself: while this constructor runs, the object is not yet the
    // concrete cell, and fill() is still pure virtual.
    GuildBattleCell(std::shared_ptr<Record> record, const char* layout) : _vo(std::move(record)) {
        _atlasName = "main";
        mLayout = layout;
    }
    // The layout is set by the concrete cell once it is whole.
    void load() { setUiRPath(mLayout); }
    void onInitView() override {
        _txt1 = t("_N_txt1");
        _txt2 = t("_N_txt2");
        _txt3 = t("_N_txt3");
        if (_txt1) _txt1->setFontName(FONT);
        // The hook runs after the fields are found and before the first fill(), so an override can
        // use them but must still test for null.
        fonts();
        // Shows the record that the constructor, or an earlier setInfo(), could only store.
        setInfo(_vo);
    }
    virtual void fonts() {}
    virtual void fill() = 0;
    void paint(uint32_t color);

    // The fields belong to the view and are not owned here. A layout need not use all three; users
    // test each pointer.
    engine::text::TextField* _txt1 = nullptr;
    engine::text::TextField* _txt2 = nullptr;
    engine::text::TextField* _txt3 = nullptr;
    std::shared_ptr<Record> _vo;

private:
    // Only the pointer is kept, so the string must outlive the cell; the concrete cells pass their
    // static LAYOUT.
    const char* mLayout = "";
};

class GuildBattleRankItem : public GuildBattleCell<vo::GuildBattleGRankInfo> {
public:
    static constexpr const char* LAYOUT = "guild/guild_battle_rank.ui";
    explicit GuildBattleRankItem(std::shared_ptr<vo::GuildBattleGRankInfo> record);
    std::string className() const override { return "GuildBattleRankItem"; }

protected:
    void fill() override;
};

class GuildBattleMRankItem : public GuildBattleCell<vo::GuildBattleMRankInfo> {
public:
    static constexpr const char* LAYOUT = "guild/guild_battle_rank.ui";
    explicit GuildBattleMRankItem(std::shared_ptr<vo::GuildBattleMRankInfo> record);
    std::string className() const override { return "GuildBattleMRankItem"; }

protected:
    void fonts() override;
    void fill() override;
};

class GuildBattleProgressItem : public GuildBattleCell<Socket::guildCmd::SCMD1147> {
public:
    static constexpr const char* LAYOUT = "guild/guild_battle_progress.ui";
    static constexpr int32_t TEXT_HEAD = 580;
    static constexpr int32_t TEXT_WON = 579;
    static constexpr int32_t TEXT_LOST = 578;
    static constexpr uint32_t WON_COLOR = 0x00FF00;
    static constexpr uint32_t LOST_COLOR = 0xFF0000;
    explicit GuildBattleProgressItem(std::shared_ptr<Socket::guildCmd::SCMD1147> record);
    std::string className() const override { return "GuildBattleProgressItem"; }

protected:
    void fill() override;
};

}  // namespace Module::GuildBattle::view::list
