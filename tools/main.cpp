/*
 * Reads the command line and runs one of two commands: a build of the whole project, or a preview
 * of chosen frames written as one PNG. Both work through the same cache, and any exception becomes
 * an error line and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/project/Preview.h"
#include "tools/project/Project.h"

int main(int argc, char** argv) try {
    std::string sources = "assets";
    std::string cacheFolder = assets::Cache::DefaultFolder();
    std::string output;
    assets::PreviewRequest request;

    CLI::App app{"Builds the art, the sounds and the machines of Pawfall Slots (see docs/assets.md)"};
    // Exactly one command must be given, so whatever is not a build below is a preview.
    app.require_subcommand(1);
    app.add_option("--assets", sources, "The folder of the sources");
    app.add_option("--cache", cacheFolder, "Where finished work is kept between runs")->envname("PAWFALL_ASSET_CACHE");

    CLI::App* build = app.add_subcommand("build", "Write pawfall.zip and served/");
    // Both commands store their target in `output`, as a folder here and as a picture file for the
    // preview.
    build->add_option("folder", output, "The folder to write to")->required();

    CLI::App* preview = app.add_subcommand("preview", "Draw frames into one picture");
    preview->add_option("picture", output, "The PNG file to write")->required();
    preview->add_option("sources", request.sources, "Sheets or single files, such as sheets/lobby")->required();
    preview->add_option("-f,--frames", request.patterns, "Show only the frames that match, such as 'lobby/play*'");
    preview->add_option("-c,--compose", request.layers, "Compose a screen from frames: NAME or NAME@X,Y");
    preview->add_option("-m,--machine", request.machine, "The machine that a machine's sources are drawn for");
    // Returns from main by itself after a help request or a bad argument.
    CLI11_PARSE(app, argc, argv);

    const assets::Cache cache(cacheFolder);
    if (*build) {
        assets::BuildProject(sources, output, cache);
        // Pruning comes last, when the entries this build has used carry a fresh time and are
        // kept.
        cache.Prune();
    } else {
        assets::WriteFile(output, assets::Preview(sources, request, cache).Png());
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
