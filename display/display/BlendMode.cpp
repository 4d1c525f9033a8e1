/*
 * Looks up and extends the table that turns a blend mode name into a pair of GPU factors. There is
 * one table for each kind of alpha, and both are shared by the whole program, so a registered mode
 * is visible to every later lookup.
 */
#include "display/display/BlendMode.h"

#include <map>

#include "display/errors/Errors.h"
#include "platform/runtime/lang/Error.h"

namespace engine::display {

namespace {

using Table = std::map<std::string, BlendMode::Factors, std::less<>>;

// Index 0: straight alpha, index 1: premultiplied alpha.
std::array<Table, 2>& blendFactors() {
    // Built on first use.
    static std::array<Table, 2> tables = {
        Table{
            {"none", {"one", "zero"}},
            {"normal", {"sourceAlpha", "oneMinusSourceAlpha"}},
            {"add", {"sourceAlpha", "destinationAlpha"}},
            {"multiply", {"destinationColor", "oneMinusSourceAlpha"}},
            {"screen", {"sourceAlpha", "one"}},
            {"erase", {"zero", "oneMinusSourceAlpha"}},
        },
        Table{
            {"none", {"one", "zero"}},
            {"normal", {"one", "oneMinusSourceAlpha"}},
            {"add", {"one", "one"}},
            {"multiply", {"destinationColor", "oneMinusSourceAlpha"}},
            {"screen", {"one", "oneMinusSourceColor"}},
            {"erase", {"zero", "oneMinusSourceAlpha"}},
        },
    };
    return tables;
}

}  // namespace

BlendMode::BlendMode() { throw errors::AbstractClassError(); }

const BlendMode::Factors& BlendMode::getBlendFactors(const std::string& mode, bool premultipliedAlpha) {
    // Premultiplied colours already contain their alpha, so "normal" takes the source with "one"
    // there and with "sourceAlpha" in the straight table.
    const Table& table = blendFactors()[premultipliedAlpha ? 1 : 0];
    auto it = table.find(mode);
    if (it == table.end()) throw runtime::ArgumentError("Invalid blend mode");
    // The reference stays valid when other modes are added, since map entries do not move;
    // registering the same name again changes the pair behind it.
    return it->second;
}

void BlendMode::register_(const std::string& name, const std::string& sourceFactor, const std::string& destFactor,
                          bool premultipliedAlpha) {
    auto& tables = blendFactors();
    tables[premultipliedAlpha ? 1 : 0][name] = Factors{sourceFactor, destFactor};
    // try_emplace leaves a known name alone, so registering a mode once for each kind of alpha
    // keeps both pairs, in either order.
    tables[premultipliedAlpha ? 0 : 1].try_emplace(name, Factors{sourceFactor, destFactor});
}

}  // namespace engine::display
