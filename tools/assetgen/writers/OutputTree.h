// The output folder: writes files under their relative paths (folders made on demand), leaves a file
// alone when it already holds the same bytes (so timestamps only move when content does), and is
// safe to use from several threads.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace assetgen {

class OutputTree {
public:
    explicit OutputTree(std::string root);

    // False (with a message in errors()) when the file cannot be written. `always` rewrites a file
    // even when it already holds the bytes.
    bool write(const std::string& relative, const std::string& bytes, bool always = false);

    size_t writtenCount() const;
    size_t unchangedCount() const;
    std::vector<std::string> errors() const;
    const std::string& root() const { return m_root; }

    // `target` as seen from the folder of `fromFile`; both relative to the same root.
    static std::string relativePath(const std::string& fromFile, const std::string& target);

private:
    std::string m_root;
    mutable std::mutex m_mutex;
    size_t m_written = 0;
    size_t m_unchanged = 0;
    std::vector<std::string> m_errors;
};

}  // namespace assetgen
