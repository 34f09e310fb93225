// One problem the content checker found: the file and record it is in, and the line it prints.
#pragma once

#include <string>

namespace contentcheck {

struct CheckProblem {
    std::string file;   // as the game names it, e.g. "data/en/ship_en.xml"
    int record = -1;    // record number, -1 for the file as a whole
    std::string field;  // field name, empty for the file or record as a whole
    std::string line;   // the whole printed line, file and record included

    // "data/en/ship_en.xml record 3 field is_buy: <what>"
    static CheckProblem make(std::string file, int record, std::string field, const std::string& what);
};

}  // namespace contentcheck
