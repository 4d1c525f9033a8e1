// Every effect clip the client names by its full path ("Assets/....atf" in a
// string literal of a client folder) is in the sample bundle: a clip the bundle
// lacks stops the page that plays it with the game's load failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// The effect paths named in the sources below `folder`, each with the first file naming it.
void collectEffects(const fs::path& folder, std::map<std::string, std::string>& named) {
    static const std::regex literal(R"re("(Assets/[^"\\]*\.atf)")re");
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        // A feature's sample folder is the bundle's source, not the client's.
        if (entry.path().string().find("/sample/") != std::string::npos) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
            named.emplace((*it)[1].str(), entry.path().string());
    }
}

TEST(BundleEffects, EveryEffectTheClientNamesIsInTheBundle) {
    const fs::path source = VELMORA_SOURCE_DIR;
    const fs::path bundle = VELMORA_SAMPLE_BUNDLE;
    std::map<std::string, std::string> named;
    for (const char* folder : {"core", "ui", "login", "mainscreen", "battle", "features", "app"})
        collectEffects(source / folder, named);
    // The scan finds the level-up page's clip, so a path written another way is noticed.
    ASSERT_TRUE(named.count("Assets/Ui/yingling/effect/sj1.atf"));
    for (const auto& [path, where] : named)
        EXPECT_TRUE(fs::exists(bundle / path)) << path << " (named in " << where << ")";
}

}  // namespace
