/*
 * Gives each test a temporary project folder with sources under assets, and runs the real build on
 * it. A test writes its sources, builds, and then reads the results back out of the archive.
 */
#pragma once

#include <gmock/gmock.h>

#include "tests/support/Zip.h"
#include "tools/common/Json.h"
#include "tools/project/Project.h"

// A folder of sources, and what the asset builder makes of them.
class Studio : public testing::Test {
protected:
    // A catalogue without machines lets a test write only the sources it is about.
    Studio() { Write("machines/catalogue.json", R"({"machines": []})"); }

    std::string Write(const std::string& name, const std::string& text) { return folder.Write("assets/" + name, text); }
    std::string WriteSvg(const std::string& name, const std::string& body) {
        return Write(name, "<svg>" + body + "</svg>");
    }

    // The cache lies inside the test's own folder, so no work kept by another test or by the user
    // is reused.
    void Build(const std::string& output = "out", const std::string& cache = "cache") {
        assets::BuildProject(folder / "assets", folder / output, assets::Cache(folder / cache));
    }

    // Empty when the build succeeds.
    std::string BuildError() {
        try {
            Build();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    assets::Files Unzip(const std::string& archive) {
        assets::Files files;
        // Looks in the default output folder, so Build must have run with that name.
        for (auto& entry : support::ReadZip(folder / ("out/" + archive))) files[entry.name] = entry.content;
        return files;
    }

    std::string Packaged(const std::string& name) { return Unzip("pawfall.zip").at("assets/" + name); }

    support::TempFolder folder;
};
