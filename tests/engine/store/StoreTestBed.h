// What every store test starts from: a fresh folder with a store path in it, and the warnings the
// store logs while the test runs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Log.h"
#include "session/TempDir.h"
#include "support/LogCapture.h"

class StoreTestBed : public ::testing::Test {
protected:
    bool warned(const std::string& part) const { return m_log.contains(part); }
    std::string warnings() const {
        std::string all;
        for (const std::string& line : m_warnings) all += line + "\n";
        return all;
    }

    session::TempDir m_dir;
    std::string m_path = m_dir.file("store.db");
    testing_support::LogCapture m_log{engine::LogLevel::Warning};
    std::vector<std::string>& m_warnings = m_log.lines;  // read and cleared by the tests
};
