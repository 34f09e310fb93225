/*
 * Names the running program by the GNU build id found in its loaded ELF notes. Without such a note
 * it hashes the program file, and if that cannot be opened it answers "unknown".
 */
#include "assetgen/GeneratorBuild.h"

#include "assetgen/Rng.h"

#include <elf.h>
#include <link.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace assetgen {
namespace {

// Returns 1 whether or not an id was found, which stops dl_iterate_phdr() after the first object,
// so a library's id is never taken.
int findBuildId(struct dl_phdr_info* info, size_t, void* data) {
    auto* out = static_cast<std::string*>(data);
    // The first object listed is the program itself.
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_NOTE) continue;
        // The loader gives the note as an address; nothing else reaches it.
        const char* at =
            reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);  // NOLINT(performance-no-int-to-ptr)
        const char* end = at + ph.p_memsz;
        while (at + sizeof(ElfW(Nhdr)) <= end) {
            const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
            const char* name = at + sizeof(ElfW(Nhdr));
            // Name and descriptor are padded to 4 bytes: a size of 5 takes up 8.
            const char* desc = name + ((note->n_namesz + 3) & ~3u);
            // The name size of 4 includes the closing zero of "GNU".
            if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::string(name, 3) == "GNU") {
                for (unsigned k = 0; k < note->n_descsz; ++k) {
                    char hex[3];
                    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(desc[k]));
                    *out += hex;
                }
                return 1;
            }
            at = desc + ((note->n_descsz + 3) & ~3u);
        }
    }
    return 1;
}

}  // namespace

std::string GeneratorBuild::id() {
    std::string id;
    dl_iterate_phdr(findBuildId, &id);
    if (!id.empty()) return id;
    std::ifstream in("/proc/self/exe", std::ios::binary);
    if (!in) return "unknown";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // 16 hex digits and the closing zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Rng::hash(bytes.str())));
    return hex;
}

}  // namespace assetgen
