/*
 * Reads the first 32 bytes of the write-ahead journal beside a store, turns the part that changes
 * with each fresh start into a short text, and compares it with the text kept in a small record
 * file. note() replaces that record by a rename and syncRecord() then takes it to the disk, in
 * that order. No state is kept between calls: the files are read again each time, and callers must
 * keep two writers of the record apart.
 */
#include "engine/store/StoreJournal.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr size_t kHeaderSize = 32;
constexpr const char* kOrNext = "or the next";

std::string readRecord(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return {};
    }
    char text[96] = {};
    size_t got = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    return std::string(text, got);
}

uint32_t bigEndian(const unsigned char* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | uint32_t{bytes[3]};
}

// Reads the journal's header: 0 bytes read means no journal (or an empty one).
ssize_t readHeader(const std::string& walPath, unsigned char (&header)[kHeaderSize]) {
    int fd = ::open(walPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    ssize_t got = ::pread(fd, header, kHeaderSize, 0);
    ::close(fd);
    return got < 0 ? 0 : got;
}

// SQLite's two magic numbers differ in the lowest bit, which tells the byte order of the
// checksums; both begin a valid journal.
bool isJournalHeader(const unsigned char* header) {
    const uint32_t magic = bigEndian(header);
    return magic == 0x377f0682u || magic == 0x377f0683u;
}

// The checkpoint number and the two salts: what changes each time the journal starts afresh.
std::string describe(const unsigned char* header) {
    char text[40];
    std::snprintf(text, sizeof text, "%08x %08x %08x", bigEndian(header + 12), bigEndian(header + 16),
                  bigEndian(header + 20));
    return text;
}

}  // namespace

std::string StoreJournal::currentHeader(const std::string& storePath) {
    unsigned char header[kHeaderSize];
    if (readHeader(storePath + "-wal", header) != static_cast<ssize_t>(kHeaderSize) || !isJournalHeader(header)) {
        return {};
    }
    return describe(header);
}

std::string StoreJournal::notedHeader(const std::string& storePath) {
    std::string noted = readRecord(recordPath(storePath));
    noted = noted.substr(0, noted.find('\n'));
    while (!noted.empty() && noted.back() == '\r')
        noted.pop_back();
    return noted;
}

StoreJournal::Check StoreJournal::check(const std::string& storePath) {
    unsigned char header[kHeaderSize];
    const ssize_t got = readHeader(storePath + "-wal", header);
    if (got == 0) {
        return Check::None;
    }
    if (got != static_cast<ssize_t>(kHeaderSize) || !isJournalHeader(header)) {
        return Check::NotAJournal;
    }
    const std::string record = readRecord(recordPath(storePath));
    const std::string noted = notedHeader(storePath);
    if (noted.empty() && record.find(kOrNext) == std::string::npos) {
        return Check::Unrecorded;
    }
    // The next journal's salts cannot be known in advance, so with the mark present any valid
    // header is accepted; without it all three numbers must match.
    return noted == describe(header) || record.find(kOrNext) != std::string::npos ? Check::Ours : Check::Foreign;
}

std::string StoreJournal::setAside(const std::string& storePath, const std::string& stamp) {
    const std::string wal = storePath + "-wal";
    std::string target = wal + ".foreign-" + stamp;
    std::error_code ec;
    // A taken name gets "-2", then "-3", because the rename would replace a journal set aside
    // earlier under the same stamp.
    for (int n = 2; fs::exists(target, ec); ++n) {
        target = wal + ".foreign-" + stamp + "-" + std::to_string(n);
    }
    fs::rename(wal, target, ec);
    if (ec) {
        return {};
    }
    // The index was built from the journal just moved; SQLite rebuilds it from what is left.
    fs::remove(storePath + "-shm", ec);
    return target;
}

bool StoreJournal::note(const std::string& storePath, const std::string& header, bool orNext) {
    const std::string record = recordPath(storePath);
    const std::string partial = record + ".partial";
    int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const std::string line = header + "\n" + (orNext ? std::string(kOrNext) + "\n" : "");
    // A short write counts as a failure, so the rename below puts in place a whole record or
    // leaves the old one as it was.
    bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ok = ::close(fd) == 0 && ok;
    std::error_code ec;
    if (ok) {
        fs::rename(partial, record, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(partial, ec);
    }
    return ok;
}

void StoreJournal::syncRecord(const std::string& storePath) {
    // The record's content goes first, then its folder, which holds the name the rename gave it.
    for (const std::string& path : {recordPath(storePath), fs::path(storePath).parent_path().string()}) {
        int fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
}

}  // namespace engine
