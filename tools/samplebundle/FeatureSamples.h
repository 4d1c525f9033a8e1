#pragma once
// A feature's sample data, from its own folder features/<name>/sample/:
//   ui/<folder>/<name>.xml   the layout Assets/Ui/<folder>/<name>.ui (zlib over the XML)
//   tables/                  game tables, as the shared data/tables/ (SampleKit.h gameTables)
//   answers.json             the local server's answers to its requests, written to
//                            the server's data folder as game/answers/<feature>.json
//   *.cpp                    its pictures, compiled into the generator only: each file
//                            registers a drawing function with RegisterPictures.
// The generator's CMake compiles every features/*/sample/*.cpp into the tool and
// passes the features folder, so a new feature edits nothing shared.
#include <map>
#include <string>
#include <vector>

#include "tools/samplebundle/SampleKit.h"

namespace samplebundle {

using DrawPictures = Files (*)();

struct FeaturePictures {
    std::string feature;
    DrawPictures draw;
};

// The pictures registered by the features' sample files, in registration order.
const std::vector<FeaturePictures>& registeredPictures();

// At namespace scope in a feature's sample file:
//   const samplebundle::RegisterPictures registered("copy", &copyPictures);
struct RegisterPictures {
    RegisterPictures(const char* feature, DrawPictures draw);
};

struct FeatureSamples {
    // Bundle path -> content, from every feature's layouts, tables and pictures.
    Files bundle;
    // Bundle path -> the feature folder (or its pictures) that wrote it, for messages.
    std::map<std::string, std::string> origin;
    // Feature name -> its answers.json.
    std::map<std::string, fs::path> answers;
};

// Reads every features/<name>/sample/ below `featuresFolder` (in name order) and
// draws the pictures of those features. Throws std::runtime_error naming the
// folder or file: a bundle path written twice, a layout that is not XML, or
// pictures registered for a feature without a sample folder.
FeatureSamples featureSamples(const fs::path& featuresFolder, const std::vector<FeaturePictures>& pictures);

// The game server's files in `webGame` (the data folder's game/): accounts.json
// and answers.json of `sourceGame`, its answers/*.json (folders that are not
// features) and each feature's answers as answers/<feature>.json. The answers
// folder is written anew: a file left from an older cut of the answers would
// answer its requests a second time.
void writeGameData(const fs::path& sourceGame, const FeatureSamples& samples, const fs::path& webGame);

}  // namespace samplebundle
