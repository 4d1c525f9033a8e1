#pragma once
// Points the home page's neighbours at the features built so far (the hero
// roster, the battle dispatcher); features built later install their own.
namespace app {

void installMainpageNeighbours();

}  // namespace app
