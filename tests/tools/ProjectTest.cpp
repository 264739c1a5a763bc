/*
 * Builds a small project of two machines and checks the served archives, the package and the
 * catalogue. The fixture writes the sources before each test, which may then change a source or
 * damage the cache, build once or more, and read the results from the output folder. Versions are
 * compared across builds into the same folder, so the order of edits and builds matters.
 */
#include "tests/tools/Studio.h"
#include "tools/common/Text.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Key;

class Project : public Studio {
protected:
    Project() {
        Write("machines/catalogue.json", R"({"machines": [
            {"machine": "zel_1", "team": "zel", "world": "moon", "worldId": "w1", "bundled": true},
            {"machine": "dorv_2", "team": "dorv", "world": "mars", "worldId": "w2", "version": 5}]})");
        // The braces are filled in for each machine, so zel_1 gets "zel_1/zel" from this file. The
        // mars file of the same path replaces it for dorv_2; the two are not merged.
        Write("machines/common/definition/data.json", R"({"id": "{machine}/{team}"})");
        Write("machines/mars/definition/data.json", R"({"own": "{world}"})");
        WriteSvg("machines/moon/icon.svg", R"(<texture name="icon" size="8x8"/>)");
        // The rock is defined in a kit file of its own, so WriteRock can change this skin without
        // touching its source.
        WriteSvg("machines/moon/skin/skin.svg", R"(<frame name="{team}"><use href="#rock"/></frame>)");
        WriteRock("gray");
    }

    void WriteRock(const std::string& colour) {
        WriteSvg("machines/moon/kit/rock.svg", "<circle id='rock' r='9' fill='" + colour + "'/>");
    }

    Json::Value Machine(int index) {
        // Read afresh on each call, so it shows the latest build. Index 0 is zel_1 and 1 is
        // dorv_2, as in the source catalogue.
        return assets::ParseJson(folder.Read("out/served/catalogue.json"))["machines"][index];
    }
};

TEST_F(Project, MachinesShareSourcesAndOnlyBundledOnesShipInThePackage) {
    Build();
    EXPECT_EQ(Unzip("served/assets/zel_1_definition.zip").at("data.json"), R"({"id": "zel_1/zel"})");
    EXPECT_EQ(Unzip("served/assets/dorv_2_definition.zip").at("data.json"), R"({"own": "mars"})");
    EXPECT_THAT(Unzip("served/assets/zel_1_skin.zip"), ElementsAre(Key("skin-hd.json"), Key("skin-hd.png")));
    // One for each kind in the loop below, which leaves no room for dorv_2.
    EXPECT_EQ(Unzip("pawfall.zip").size(), 4u);

    const Json::Value entry = Machine(0);
    EXPECT_EQ(entry["world"], "w1");
    EXPECT_TRUE(fs::exists(folder / ("out/served/assets/" + entry["iconURL"].asString())));
    for (const std::string kind : {"machineSkin", "symbolSkin", "soundSkin", "symbolDefinition"}) {
        const std::string archive = folder.Read("out/served/assets/" + entry[kind + "URL"].asString());
        // The checksum covers the archive's bytes as served, and the packaged copy must match them
        // exactly.
        EXPECT_EQ(entry[kind + "Checksum"], assets::Md5(archive));
        EXPECT_EQ(Packaged(entry[kind + "Name"].asString()), archive);
    }
    // The 5 comes from the source catalogue; the bundled version is "0" because this machine is
    // not in the package.
    EXPECT_EQ(Machine(1)["machineSkinVersion"], "5");
    EXPECT_EQ(Machine(1)["bundledMachineVersion"], "0");
}

TEST_F(Project, OnlyWhatChangedIsRewrittenAndItsVersionRises) {
    Build();
    const std::string untouched = folder / "out/served/assets/zel_1_definition.zip";
    // Set back an hour, so a rewrite shows even if the builds follow each other faster than file
    // times can tell apart.
    const auto longAgo = fs::last_write_time(untouched) - std::chrono::hours(1);
    fs::last_write_time(untouched, longAgo);
    WriteRock("red");
    Build();
    // Nothing changed since the build before, so the versions below must be 2 and not 3.
    Build();
    EXPECT_EQ(Machine(0)["machineSkinVersion"], "2");
    EXPECT_EQ(Machine(0)["bundledMachineVersion"], "2");
    EXPECT_EQ(Machine(0)["symbolDefinitionVersion"], "1");
    EXPECT_EQ(fs::last_write_time(untouched), longAgo);
}

TEST_F(Project, TheOutputIsTheSameWhateverTheCacheHolds) {
    Write("sounds/s.score", "sound a.mp3\nplay harp 8: c4 e4\nplay drums 8: hat kick");
    WriteSvg("sheets/s.svg",
             R"(<frame name="f" frames="9" origin="centre"><label>{i}</label><emoji>🐾</emoji></frame>)");
    // The first build fills the cache, the second uses it, and the third meets entries cut to half
    // their size. All three must give the same bytes.
    Build();
    Build("warm");
    for (const auto& entry : fs::directory_iterator(folder / "cache")) fs::resize_file(entry, entry.file_size() / 2);
    Build("damaged");
    for (const std::string other : {"warm", "damaged"}) {
        for (const std::string file : {"/pawfall.zip", "/served/catalogue.json"}) {
            // A plain comparison keeps the bytes of whole archives out of the failure message.
            EXPECT_TRUE(folder.Read(other + file) == folder.Read("out" + file)) << other << file;
        }
    }
}

TEST_F(Project, TheCacheMakesEachRecipeOnce) {
    int made = 0;
    // The number tells which call made the files, and the empty one checks that empty content
    // survives the cache.
    const auto make = [&] { return assets::Files{{"n", std::to_string(++made)}, {"empty", ""}}; };
    const assets::Files first = assets::Cache(folder / "cache").Get("a", make);
    // A new Cache object on the same folder, so the match must come from disk. Making "a" again
    // would give "2" and differ.
    EXPECT_EQ(assets::Cache(folder / "cache").Get("a", make), first);
    // Exactly "2" shows that make ran once for each recipe.
    EXPECT_EQ(assets::Cache(folder / "cache").Get("b", make).at("n"), "2");
}

TEST_F(Project, BrokenJsonFailsTheBuildWithItsName) {
    // The value after the colon is missing, and the error must name this source file.
    Write("machines/mars/definition/data.json", R"({"own": })");
    EXPECT_THAT(BuildError(), testing::HasSubstr("mars/definition/data.json"));
}

}  // namespace
