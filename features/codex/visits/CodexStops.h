#pragma once
// The codex's tour stops: "codex" (the hero bag's codex button), "codexhero"
// (the first chapter opened) and "codexskill" (the shown hero's skill page).
namespace Module::tujian2::visits {

void addTourStops();

}  // namespace Module::tujian2::visits
