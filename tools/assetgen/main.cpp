// hullcraft_assetgen <manifest> <source-root> <out-dir>: draws every asset the manifest lists into
// <out-dir> and writes <out-dir>/assetgen.stamp. Exit code 1 when any asset could not be made.
#include "assetgen/AssetGenerator.h"
#include "assetgen/manifest/ManifestReader.h"

#include <cstdio>
#include <string>

// Exits with 2 on a wrong argument count, and with 1 when the manifest yields no output paths or
// the run's report is not ok. Problems met while reading the manifest are printed as notes and do
// not change the exit code.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <manifest> <source-root> <out-dir>\n",
                     argc > 0 ? argv[0] : "hullcraft_assetgen");
        return 2;
    }
    assetgen::Manifest manifest = assetgen::ManifestReader::readFile(argv[1]);
    for (const auto& p : manifest.problems)
        std::fprintf(stderr, "assetgen: note: %s\n", p.c_str());
    // An unreadable manifest comes back empty, so it also ends here, with its problem line already
    // printed. The check must come before the manifest is moved into the generator.
    if (manifest.outputPaths().empty()) {
        std::fprintf(stderr, "assetgen: error: the manifest \"%s\" lists nothing to make\n", argv[1]);
        return 1;
    }
    int status = 0;
    {
        // The block destroys the generator and its report before releaseSharedCaches() runs;
        // status is declared outside so that it outlives them.
        assetgen::AssetGenerator generator(std::move(manifest), argv[2], argv[3]);
        assetgen::GenerationReport report = generator.run();
        for (const auto& n : report.notes)
            std::fprintf(stderr, "assetgen: note: %s\n", n.c_str());
        for (const auto& e : report.errors)
            std::fprintf(stderr, "assetgen: error: %s\n", e.c_str());
        std::string counts;
        for (const auto& [kind, n] : report.counts)
            counts += (counts.empty() ? "" : ", ") + std::to_string(n) + " " + kind;
        if (counts.empty()) counts = "nothing to make";
        std::printf("assetgen: %s; %zu files written, %zu unchanged, %zu up to date, in %.2f s\n", counts.c_str(),
                    report.filesWritten, report.filesUnchanged, report.filesUpToDate, report.seconds);
        status = report.ok() ? 0 : 1;
    }
    assetgen::AssetGenerator::releaseSharedCaches();
    return status;
}
