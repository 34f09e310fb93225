// What made each output: beside the outputs, "assetgen.index" keeps for every file the key of the
// inputs that last wrote it (the generator's own build and the manifest entry), its size and its
// modification time. A job whose files are all as recorded under the same key is up to date and
// skipped; a file written since by anything else (another build cut short, a hand) is made again.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace assetgen {

class BuildRecord {
public:
    static constexpr const char* kFileName = "assetgen.index";

    // Reads the record under `outDir`; a missing or unreadable one records nothing (all is made).
    explicit BuildRecord(std::string outDir);

    // True when every path was last written under `key` and still has the size and time it had then.
    bool upToDate(const std::vector<std::string>& paths, const std::string& key) const;
    // Notes that the paths were made (or found up to date) under `key`; safe from several threads.
    void record(const std::vector<std::string>& paths, const std::string& key);
    // The new record: only what record() was told during this run, one line per file, sorted.
    std::string text() const;

    // A short key for a description of inputs (hex of a 64-bit hash).
    static std::string keyOf(const std::string& description);

private:
    struct Line {
        std::string key;
        unsigned long long size = 0;
        long long time = 0;  // the file clock's ticks
    };
    // The size and time of the file now; false when it is not there.
    bool stat(const std::string& path, Line& out) const;
    std::string m_outDir;
    std::map<std::string, Line> m_previous;
    mutable std::mutex m_mutex;
    std::map<std::string, Line> m_current;
};

}  // namespace assetgen
