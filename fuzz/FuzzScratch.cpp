/*
 * Gives the process one folder, made at the first request and reused until a handler deletes it at
 * exit. Emptying clears the entries but keeps the folder itself, so its path stays valid. A folder
 * or file that can't be made aborts the process.
 */
#include "FuzzScratch.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "engine/services/Log.h"

namespace fuzzing {
namespace fs = std::filesystem;

namespace {

std::string makeFolder() {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "hullcraft-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    // The handler can't capture, so it reads a static. Building the string before registering the
    // handler means it is destroyed only after the handler has run.
    static std::string removeAtExit;
    removeAtExit = pattern;
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(removeAtExit, ignored);
    });
    return pattern;
}

}  // namespace

const std::string& scratchFolder() {
    static const std::string folder = makeFolder();
    return folder;
}

void emptyScratchFolder() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(scratchFolder(), ec)) {
        // Deleting what a folder holds needs owner write and search rights, which the entry may
        // lack.
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(entry.path(), ec);
    }
}

void quietLog() {
    if (std::getenv("FUZZ_LOG") == nullptr) {
        engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    }
}

void writeFile(const std::string& path, const void* bytes, size_t size) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::perror(path.c_str());
        std::abort();
    }
    // A size of 0 skips the write, so the bytes may be null, and leaves an empty file.
    if (size > 0 && std::fwrite(bytes, 1, size, file) != size) {
        std::perror(path.c_str());
        std::abort();
    }
    std::fclose(file);
}

}  // namespace fuzzing
