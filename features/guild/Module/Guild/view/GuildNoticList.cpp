/*
 * Turns donation notices into coloured lines of text. New rows and reused rows go through the same
 * writing step, so both show the same four runs.
 */
#include "features/guild/Module/Guild/view/GuildNoticList.h"

#include <memory>

#include "core/common/Consts/ColorTxt.h"
#include "features/guild/Module/Guild/model/GuildFields.h"
#include "features/guild/Module/Guild/view/GuildViewKit.h"
#include "net/Socket/guildCmd/SCMD1155Info.h"

namespace Module::Guild::view {

using ::common::Consts::ColorTxt;

namespace {

void writeRow(ColorTxt& row, const runtime::Value& record) {
    auto notice = record.as<Socket::guildCmd::SCMD1155Info>();
    // A record of another type writes nothing: a new row stays blank and a reused row keeps the
    // text it had.
    if (!notice) return;
    row.setTxtArr({colorRun(model::text(notice->a_accountName), GuildNoticList::NAME_COLOR),
                   colorRun(GuildNoticList::ADDED),
                   colorRun(std::to_string(model::num(notice->c_devote)), GuildNoticList::DEVOTE_COLOR),
                   colorRun(GuildNoticList::DEVOTE)});
}

}  // namespace

GuildNoticList::GuildNoticList(engine::display::DisplayObject*)
    : LMList(ITEM_WIDTH, ITEM_HEIGHT, PAGE_SIZE, 0, 1, 1, 0, 0) {}

GuildNoticList::DisplayObjectPtr GuildNoticList::fillCell(const runtime::Value& record) {
    auto row = std::make_shared<ColorTxt>(nullptr, LINE_GAP);
    row->size = FONT_SIZE;
    row->_oldSize = FONT_SIZE;
    writeRow(*row, record);
    return row;
}

void GuildNoticList::updateCell(const DisplayObjectPtr& row, const runtime::Value& record) {
    // The cast gives null for a null row as well as for one that is not a ColorTxt, and both are
    // passed over.
    if (auto* line = dynamic_cast<ColorTxt*>(row.get())) writeRow(*line, record);
}

}  // namespace Module::Guild::view
