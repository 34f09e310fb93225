// The player state on files of a test's own: a store file and a data folder in a fresh temporary
// folder that the search paths point at, with the state's singletons released before and after.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/C_STATIC_CLASS.h"
#include "engine/assets/FileUtils.h"
#include "session/TempDir.h"
#include "state/C_DATA_MANAGER.h"
#include "state/NAMEINFO.h"
#include "state/PrefsStore.h"

namespace testing_support {

class StateBed : public ::testing::Test {
protected:
    void SetUp() override {
        releaseAll();
        hullcraft::PrefsStore::setStorePath(m_dir.file("prefs.db"));
        m_savedPaths = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().setSearchPaths({m_dir.path()});
    }

    void TearDown() override {
        releaseAll();
        hullcraft::PrefsStore::setStorePath("");
        engine::FileUtils::getInstance().setSearchPaths(m_savedPaths);
    }

    static void releaseAll() {
        hullcraft::C_DATA_MANAGER::release();
        hullcraft::C_STATIC_CLASS::release();
        hullcraft::PrefsStore::release();
    }

    // An English resource table whose records are keyed "res_00".."res_19", each with `fields`
    // (XML elements) after its key.
    void writeResourceTable(const std::string& fields) const {
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resource>\n";
        for (int i = 0; i < hullcraft::NAMEINFO::kResourceCount; ++i) {
            const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
            std::string record = fields;
            for (size_t at = record.find("NN"); at != std::string::npos; at = record.find("NN", at)) {
                record.replace(at, 2, n);
            }
            xml += "<resourcedata><no>res_" + n + "</no>" + record + "</resourcedata>\n";
        }
        m_dir.write("data/en/resource_en.xml", xml + "</resource>\n");
    }

    session::TempDir m_dir;

private:
    std::vector<std::string> m_savedPaths;
};

}  // namespace testing_support
