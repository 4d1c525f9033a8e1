/*
 * Gathers the features' layouts, tables, pictures and answers into one set, then writes the
 * server's data from it. Registering objects add drawing functions to a shared list, and the
 * caller passes a list of them to featureSamples, which calls those of each feature as it reaches
 * that feature's folder. Answers are carried as paths only and read in writeGameData, so their
 * files must still be there by then.
 */
#include "tools/samplebundle/FeatureSamples.h"

#include <algorithm>
#include <stdexcept>

namespace samplebundle {

namespace {

std::vector<FeaturePictures>& registry() {
    // Built on first use: the registering objects of other files may run first.
    static std::vector<FeaturePictures> pictures;
    return pictures;
}

std::vector<fs::path> sortedEntries(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) entries.push_back(entry.path());
    // A folder that cannot be opened gives an empty range, so the error shows only after the loop.
    if (ec) throw std::runtime_error(folder.string() + ": " + ec.message());
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool isDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void add(FeatureSamples& samples, Files files, const std::string& from) {
    for (auto& [path, bytes] : files) {
        // emplace leaves an existing entry alone, so on a clash `at` still names the first writer
        // for the message.
        auto [at, added] = samples.origin.emplace(path, from);
        if (!added) throw std::runtime_error(from + ": " + path + " is written by " + at->second + " too");
        samples.bundle.emplace(path, std::move(bytes));
    }
}

// ui/<folder>/<name>.xml -> Assets/Ui/<folder>/<name>.ui
Files layouts(const fs::path& ui) {
    Files files;
    std::error_code ec;
    // Stepped by hand so that an error met on the way lands in `ec`, which ends the loop and is
    // thrown below.
    for (auto it = fs::recursive_directory_iterator(ui, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const fs::path& file = it->path();
        if (file.extension() != ".xml") throw std::runtime_error(file.string() + ": a layout is an .xml file");
        fs::path rel = fs::relative(file, ui).replace_extension(".ui");
        files["Assets/Ui/" + rel.generic_string()] = layout(file);
    }
    if (ec) throw std::runtime_error(ui.string() + ": " + ec.message());
    return files;
}

}  // namespace

const std::vector<FeaturePictures>& registeredPictures() { return registry(); }

// Only stores the function; nothing is drawn while the program's static objects are being built.
RegisterPictures::RegisterPictures(const char* feature, DrawPictures draw) { registry().push_back({feature, draw}); }

FeatureSamples featureSamples(const fs::path& featuresFolder, const std::vector<FeaturePictures>& pictures) {
    if (!isDirectory(featuresFolder)) throw std::runtime_error("no features folder " + featuresFolder.string());
    FeatureSamples samples;
    for (const fs::path& feature : sortedEntries(featuresFolder)) {
        const fs::path sample = feature / "sample";
        // Also passes over plain files lying in the features folder.
        if (!isDirectory(sample)) continue;
        const std::string name = feature.filename().string(), from = "features/" + name + "/sample";
        if (isDirectory(sample / "ui")) add(samples, layouts(sample / "ui"), from);
        if (isDirectory(sample / "tables")) add(samples, gameTables(sample / "tables"), from);
        std::error_code ec;
        if (fs::is_regular_file(sample / "answers.json", ec)) samples.answers[name] = sample / "answers.json";
        // A feature may register several functions; each one's files go through the same check for
        // clashes.
        for (const FeaturePictures& entry : pictures)
            if (entry.feature == name) add(samples, entry.draw(), from + " (pictures)");
    }
    // The loop above visits existing folders only, so a picture registered under a misspelt
    // feature name would be left out silently without this second pass.
    for (const FeaturePictures& entry : pictures)
        if (!isDirectory(featuresFolder / entry.feature / "sample"))
            throw std::runtime_error("pictures are registered for " + entry.feature + ", which has no " +
                                     (featuresFolder / entry.feature / "sample").string() + " folder");
    return samples;
}

void writeGameData(const fs::path& sourceGame, const FeatureSamples& samples, const fs::path& webGame) {
    for (const char* name : {"accounts.json", "answers.json"}) writeFile(webGame / name, readText(sourceGame / name));
    // The sample world's players, where the source has them.
    std::error_code ec;
    if (fs::is_regular_file(sourceGame / "world.json", ec))
        writeFile(webGame / "world.json", readText(sourceGame / "world.json"));
    // Removing a folder that does not exist is no error, so a first run passes.
    fs::remove_all(webGame / "answers", ec);
    if (ec) throw std::runtime_error((webGame / "answers").string() + ": " + ec.message());
    if (isDirectory(sourceGame / "answers"))
        for (const fs::path& file : sortedEntries(sourceGame / "answers")) {
            if (file.extension() != ".json") continue;
            // With a feature "copy" that has answers, a source file copy.json would land on the
            // same path as they do, and the loop below would overwrite it.
            if (samples.answers.count(file.stem().string()))
                throw std::runtime_error(file.string() + " has the name of the " + file.stem().string() +
                                         " feature's answers");
            writeFile(webGame / "answers" / file.filename(), readText(file));
        }
    for (const auto& [name, file] : samples.answers) writeFile(webGame / "answers" / (name + ".json"), readText(file));
}

}  // namespace samplebundle
