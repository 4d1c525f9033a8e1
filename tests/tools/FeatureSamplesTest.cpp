// The sample bundle generator's feature folders: what it reads from each
// features/<name>/sample/, what it refuses, and the game server's files it
// writes from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Value.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEnv.h"
#include "tools/samplebundle/FeatureSamples.h"

namespace {

namespace fs = std::filesystem;
using samplebundle::FeaturePictures;
using samplebundle::FeatureSamples;
using samplebundle::Files;

std::string fixtureFeatures() { return testsupport::fixturePath("samplebundle/features"); }

// Picture functions are registered by feature name and return files made in memory. This one adds
// a path that no layout of alpha uses.
Files alphaPictures() { return {{"Assets/Ui/alpha/alpha.png", samplebundle::iconPicture(16, 0xFF305080, 1)}}; }
// Returns the very path that alpha's panel layout is written to, to provoke a clash; the content
// never matters.
Files panelPicture() { return {{"Assets/Ui/alpha/alpha_panel.ui", "not a layout"}}; }

// uncompress() works in place, so afterwards b holds the plain layout text.
std::string inflate(const std::string& bytes) {
    runtime::ByteArray b(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    b.uncompress();
    return b.toString();
}

TEST(FeatureSamplesTest, EveryFeatureSampleFolderAddsItsLayoutsTablesPicturesAndAnswers) {
    const FeatureSamples samples = samplebundle::featureSamples(fixtureFeatures(), {{"alpha", &alphaPictures}});

    // Layouts keep their folder below ui/, nested folders too, compressed as the game ships them.
    ASSERT_TRUE(samples.bundle.count("Assets/Ui/alpha/alpha_panel.ui"));
    EXPECT_EQ(inflate(samples.bundle.at("Assets/Ui/alpha/alpha_panel.ui")),
              R"(<component type="Sprite" name="_alpha_panel" width="200" height="100"/>)");
    EXPECT_TRUE(samples.bundle.count("Assets/Ui/alpha/parts/alpha_row.ui"));
    // Tables as the shared ones: XML served as it is, JSON rows as the binary table.
    EXPECT_EQ(samples.bundle.at("Assets/Config/LoadJIT/alpha_list.xml"), R"(<root><item id="1" name="first"/></root>)");
    const std::string& table = samples.bundle.at("Assets/Config/BIN/LoadJIT/alpha_rows.cfg");
    // Unlike the layouts, the table is read without uncompressing. Its keys are numbers: 1 must
    // give a value of length 2, and 2 a row with a name.
    runtime::ByteArray bytes(reinterpret_cast<const uint8_t*>(table.data()), table.size());
    const auto rows = runtime::readObject(bytes).as<runtime::Dictionary>();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->get(runtime::Value(1)).length(), 2u);
    EXPECT_EQ(rows->get(runtime::Value(2)).get("name").toString(), "two");
    // The registered pictures of a feature whose folder was found.
    ASSERT_TRUE(samples.bundle.count("Assets/Ui/alpha/alpha.png"));
    // The origin of a path tells generated pictures from files of the folder, which lets a refusal
    // name both sides of a clash.
    EXPECT_EQ(samples.origin.at("Assets/Ui/alpha/alpha.png"), "features/alpha/sample (pictures)");
    EXPECT_EQ(samples.origin.at("Assets/Ui/alpha/alpha_panel.ui"), "features/alpha/sample");
    // Two layouts, two tables and one picture. The answers are not counted, as they go to the
    // server and not into the bundle.
    EXPECT_EQ(samples.bundle.size(), 5u);

    // beta has no sample folder; gamma has answers only.
    ASSERT_EQ(samples.answers.size(), 2u);
    // Only the path of the answers file is kept here, under the feature's name; writeGameData()
    // makes the server's copy from it.
    EXPECT_EQ(samples.answers.at("alpha"), fs::path(fixtureFeatures()) / "alpha" / "sample" / "answers.json");
    EXPECT_TRUE(samples.answers.count("gamma"));
}

TEST(FeatureSamplesTest, RefusesWhatWouldHideOrLoseAFile) {
    // The files are laid out below an empty features folder, the pictures are registered with it,
    // and each string in named has to appear in the error message.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        std::vector<FeaturePictures> pictures;
        std::vector<std::string> named;
    };
    const std::string layout = R"(<component type="Sprite" name="_x"/>)";
    const std::vector<Case> cases = {
        {"two features writing one layout",
         {{"a/sample/ui/common/panel.xml", layout}, {"b/sample/ui/common/panel.xml", layout}},
         {},
         {"features/a/sample", "features/b/sample", "Assets/Ui/common/panel.ui"}},
        {"a feature's picture over its own layout",
         {{"alpha/sample/ui/alpha/alpha_panel.xml", layout}},
         {{"alpha", &panelPicture}},
         {"features/alpha/sample (pictures)", "Assets/Ui/alpha/alpha_panel.ui"}},
        {"pictures of a feature without a sample folder",
         {{"a/sample/answers.json", "{}"}},
         {{"ghost", &alphaPictures}},
         {"ghost"}},
        {"a layout that is not XML", {{"a/sample/ui/a/panel.txt", "text"}}, {}, {"panel.txt", ".xml"}},
        {"a JSON table without its key",
         {{"a/sample/tables/rows.json", R"({"rows": [{"id": 1}]})"}},
         {},
         {"rows.json"}},
    };
    // A new folder for each case keeps the files of one from clashing with those of the next. In
    // the first case, panel.xml of both a and b maps to Assets/Ui/common/panel.ui, so the message
    // must name both folders and that path.
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        for (const auto& [path, content] : c.files) dir.write(path, content);
        try {
            samplebundle::featureSamples(dir.path(), c.pictures);
            // Reached only when nothing was thrown. It records a failure and lets the remaining
            // cases run.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const std::runtime_error& e) {
            // Checking the message as well as the type shows that the refusal came from the
            // intended cause, and that the reader learns which file to look at.
            for (const std::string& name : c.named)
                EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << c.what << ": " << e.what();
        }
    }
    // A features root that does not exist is an error, whereas a single feature without a sample
    // folder, like beta above, is passed over.
    EXPECT_THROW(samplebundle::featureSamples("/nonexistent/features", {}), std::runtime_error);
}

// The server's data folder written from a shared game folder and feature folders.
struct GameFolders {
    // The shared game folder, the feature folders and the output, kept apart so that a test can
    // compare what was written with where it came from.
    testsupport::TempDir source, features, web;
    GameFolders() {
        source.write("game/accounts.json", R"({"accounts": []})");
        source.write("game/answers.json", R"({"answers": [{"request": 106, "replies": [{"id": 106}]}]})");
        source.write("game/answers/shared.json", R"({"answers": [{"request": 1210, "replies": [{"id": 1210}]}]})");
    }
    // Reads the feature folders anew at each call, so a test must put its files in place first. No
    // pictures are registered, since only the answers matter here.
    void write() {
        const FeatureSamples samples = samplebundle::featureSamples(features.path(), {});
        samplebundle::writeGameData(fs::path(source.path()) / "game", samples, fs::path(web.path()) / "game");
    }
};

TEST(FeatureSamplesTest, EachFeaturesAnswersReachTheServerUnderItsName) {
    GameFolders folders;
    folders.features.write("hero/sample/answers.json",
                           R"({"answers": [{"request": 1518, "replies": [{"id": 1518}]}]})");
    folders.features.write("item/sample/answers.json",
                           R"({"answers": [{"request": 1522, "replies": [{"id": 1522}]}]})");
    // A file of an older cut of the answers is not left behind.
    folders.web.write("game/answers/sd.json", R"({"answers": [{"request": 1518, "replies": [{"id": 1518}]}]})");
    // The old sd.json is already in the output at this point and answers request 1518, as hero's
    // file does. If it stayed, two files would answer the same request.
    folders.write();
    const std::string answers = folders.web.path() + "/game/answers/";
    EXPECT_FALSE(fs::exists(answers + "sd.json"));
    EXPECT_EQ(folders.web.read("game/answers/shared.json"), folders.source.read("game/answers/shared.json"));
    // The feature's folder name becomes the file name: hero/sample/answers.json is written as
    // answers/hero.json, beside the shared files and with its text unchanged.
    EXPECT_EQ(folders.web.read("game/answers/hero.json"), folders.features.read("hero/sample/answers.json"));
    EXPECT_EQ(folders.web.read("game/answers/item.json"), folders.features.read("item/sample/answers.json"));
    EXPECT_EQ(folders.web.read("game/answers.json"), folders.source.read("game/answers.json"));
    EXPECT_TRUE(fs::exists(folders.web.path() + "/game/accounts.json"));
}

TEST(FeatureSamplesTest, ASharedAnswersFileNamedLikeAFeatureIsRefused) {
    // It would overwrite the feature's answers, or be overwritten.
    GameFolders clash;
    // Both files would be written to answers/hero.json. Their empty answer lists show that the
    // name alone is refused, without any request in common.
    clash.source.write("game/answers/hero.json", R"({"answers": []})");
    clash.features.write("hero/sample/answers.json", R"({"answers": []})");
    // Gathering the samples sees only the features folder, so the clash can come to light only
    // when writeGameData() brings in the shared one.
    EXPECT_THROW(clash.write(), std::runtime_error);
}

}  // namespace
