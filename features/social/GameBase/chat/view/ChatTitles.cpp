/*
 * Builds the framed titles and places them after the sender's name. runsOf writes the brackets
 * into the first and last runs, so they take those runs' colours. show empties an existing
 * ColorTxt when there are no titles, so a reused row does not keep the last sender's.
 */
#include "features/social/GameBase/chat/view/ChatTitles.h"

#include "core/common/Consts/ColorTxt.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/social/GameBase/chat/view/ChatTitleAsks.h"

namespace GameBase::chat::view {

runtime::Array ChatTitles::runsOf(int32_t playerId, int32_t familyId) {
    auto& titles = ::common::Seams::Seam<ChatTitleAsks>::ask();
    runtime::Array runs = titles.playerTitles(playerId);
    for (const auto& run : titles.familyTitles(familyId)) runs.push_back(run);
    // A run that is not a record {text, color} is left out.
    runtime::Array shown;
    for (const auto& run : runs)
        if (run.isMap()) shown.push_back(run);
    // front and back below need at least one run.
    if (shown.empty()) return shown;
    auto text = [](const runtime::Value& run) { return run.get("text").toString(); };
    // Builds a new record, leaving the answered run as it was.
    auto copy = [](const runtime::Value& run, const std::string& value) {
        return runtime::Value::object({{"text", runtime::Value(value)}, {"color", run.get("color")}});
    };
    // First before last: a single run "King· " becomes "[ King· " here, and the steps below read
    // that and make it "[ King ]".
    shown.front() = copy(shown.front(), OPEN + text(shown.front()));
    std::string last = text(shown.back());
    // Cuts from the last dot to the end, the space after it included; a text without a dot stays
    // whole.
    if (const auto dot = last.rfind(DOT); dot != std::string::npos) last.erase(dot);
    shown.back() = copy(shown.back(), last + CLOSE);
    return shown;
}

void ChatTitles::show(std::shared_ptr<::common::Consts::ColorTxt>& titles, engine::text::TextField* name,
                      int32_t playerId, int32_t familyId) {
    if (!name) return;
    const runtime::Array runs = runsOf(playerId, familyId);
    if (!titles) {
        if (runs.empty() || !name->parent()) return;
        titles = std::make_shared<::common::Consts::ColorTxt>();
        titles->size = static_cast<int32_t>(name->fontSize());
        titles->setFontName(name->fontName());
        name->parent()->addChild(titles);
    }
    if (runs.empty()) return titles->setTxt("");
    // Measured at each call, so the name must already be set: x 100, text offset 2 and width 80
    // put the titles at 100 + 2 + 80 + 6 = 188.
    const runtime::Rectangle bounds = name->textBounds();
    titles->setX(name->x() + bounds.x + bounds.width + GAP);
    titles->setY(name->y() + bounds.y);
    titles->setTxtArr(runs);
}

}  // namespace GameBase::chat::view
