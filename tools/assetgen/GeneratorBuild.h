// Which build of the generator is running: the linker's build id of the program (a hash of its code),
// so any change to a painter, writer or synthesiser changes it and redraws what that build made.
#pragma once

#include <string>

namespace assetgen {

class GeneratorBuild {
public:
    // The build id as hex; without one, a hash of the program file; "unknown" when neither is found.
    static std::string id();
};

}  // namespace assetgen
