// Writes hullcraft(6) to the file named on the command line (the build installs it).
#include <cstdio>
#include <fstream>

#include "ManPage.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: hullcraft_manpage VERSION OUT.6\n");
        return 2;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << ManPage::render(argv[1]);
    out.close();
    if (!out) {
        std::fprintf(stderr, "hullcraft_manpage: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
