// Runs a piece of a test as an ordinary user, so that file permissions hold even when the suite
// runs as root (as CI does): as root the body runs in a child process that has given up root;
// otherwise it runs here. The body returns "" when all went well, else what went wrong.
#pragma once

#include <functional>
#include <string>

namespace testing_support {

// The user the child becomes under root ("nobody").
constexpr unsigned kUnprivilegedId = 65534;

std::string runUnprivileged(const std::function<std::string()>& body);

// Hands `path` (and everything under it) to the user the body runs as, so it can work there.
void giveToUnprivileged(const std::string& path);

}  // namespace testing_support
