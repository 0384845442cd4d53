/*
 * Reads the command line, plans all jobs and has the output folder updated from them. A mistake in
 * the sources throws during planning, before Update is called, and ends in main's catch. Errors
 * that Update collects are printed one by one instead; either way the exit code tells of failure.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "bake/baked_folder.h"
#include "bake/plan.h"

namespace {

int Run(const Bake::Sources& sources, const std::filesystem::path& out, unsigned threads) {
    const auto outcome = Bake::BakedFolder(out).Update(Bake::Plan(sources), threads);
    for (const std::string& error : outcome.Errors) fmt::print(stderr, "error: {}\n", error);
    // A run that changes nothing prints no summary.
    if (outcome.Made + outcome.Removed > 0) fmt::print("Baked {} files, removed {}.\n", outcome.Made, outcome.Removed);
    return outcome.Errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    std::string data, out, soundFont;
    unsigned threads = std::thread::hardware_concurrency();

    CLI::App app("Bakes Quorvil's pictures and sounds from their text sources.");
    app.add_option("--data", data, "The game's data folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "The folder for the results")->required();
    app.add_option("--sound-font", soundFont, "General MIDI instruments")->required()->check(CLI::ExistingFile);
    app.add_option("-j,--jobs", threads, "How many files to bake at once")->check(CLI::PositiveNumber);
    // Returns from main by itself on --help or a wrong option, so these do not reach the catch.
    CLI11_PARSE(app, argc, argv);
    // The braces build the Sources, which already reads the loudness file.
    return Run({std::filesystem::absolute(data), std::filesystem::absolute(soundFont)}, out, threads);
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
}
