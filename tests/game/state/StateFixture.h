// Test bed for the player state: a fresh store file and small content files in a temporary folder,
// the singletons released around every test, and the log lines captured.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/C_STATIC_CLASS.h"
#include "engine/assets/FileUtils.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Log.h"
#include "state/C_DATA_MANAGER.h"
#include "state/PrefsStore.h"
#include "support/LogCapture.h"
#include "support/StateBed.h"
#include "session/TempDir.h"

namespace state_test {

using namespace hullcraft;

using Record = std::vector<std::pair<std::string, std::string>>;  // field element -> text

struct TableFile {
    std::string root;
    std::string record;
    std::vector<Record> records;
};

// Twenty resources keyed "res_00".."res_19": one second between rolls, every roll yields, 10 money
// each. One record of every catalogue with every factor 1: ship 3000 + engine 600 km/h = 1 km/s,
// warehouse capacity 500. Sections at 10, 20 and 30 km.
inline std::map<std::string, TableFile> defaultContent() {
    std::vector<Record> resources;
    for (int i = 0; i < 20; ++i) {
        const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
        resources.push_back({{"no", "res_" + n}, {"name", "Ore " + n}, {"time", "1"}, {"probability", "99"},
                             {"price", "10"}});
    }
    return {
        {"resource", {"resource", "resourcedata", resources}},
        {"ship", {"ship", "shipdata", {{{"no", "s0"}, {"speed", "3000"}, {"is_buy", "ship_0"}}}}},
        {"engine", {"engine", "enginedata", {{{"no", "e0"}, {"speed", "600"}, {"is_buy", "engine_0"}}}}},
        {"booster", {"booster", "boosterdata", {{{"no", "b0"}, {"speed", "1"}, {"is_buy", "boost_0"}}}}},
        {"extract", {"extract", "extractdata", {{{"no", "x0"}, {"speed", "1"}, {"is_buy", "extract_0"}}}}},
        {"warehouse", {"warehouse", "warehousedata", {{{"no", "w0"}, {"weight", "500"}, {"is_buy", "wh_0"}}}}},
        {"planet", {"planet", "planetdata", {{{"no", "p0"}, {"speed", "1"}, {"is_pre", "planet_0"}}}}},
        {"secret", {"secret", "secretdata", {{{"no", "q0"}, {"type", "0"}, {"speed", "1"}, {"is_open", "secret_0"}}}}},
        {"material", {"material", "materialdata", {{{"no", "m0"}, {"type", "0"}, {"speed", "1"}, {"is_buy", "mat_0"}}}}},
        {"section", {"section", "sectiondata",
                     {{{"name", "Moon"}, {"distance", "10"}},
                      {{"name", "Mars"}, {"distance", "20"}},
                      {{"name", "Belt"}, {"distance", "30"}}}}},
    };
}

class StateTest : public testing_support::StateBed {
protected:
    void SetUp() override {
        StateBed::SetUp();
        m_log.take();
        engine::Log::resetOnce();
        m_content = defaultContent();
    }

    void TearDown() override {
        StateBed::TearDown();
        engine::Log::resetOnce();
    }

    // Replaces the records of one table ("ship", "resource", ...) before start().
    void table(const std::string& file, std::vector<Record> records) { m_content[file].records = std::move(records); }
    // Sets one field of record 0 of a table.
    void field(const std::string& file, const std::string& name, const std::string& text) {
        for (auto& [key, value] : m_content[file].records.at(0)) {
            if (key == name) {
                value = text;
                return;
            }
        }
        m_content[file].records.at(0).push_back({name, text});
    }

    // Writes the content files, loads them, and creates the player state (nothing loaded yet).
    C_DATA_MANAGER& start() {
        for (const auto& [file, t] : m_content) {
            std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + t.root + ">\n";
            for (const Record& r : t.records) {
                xml += "<" + t.record + ">";
                for (const auto& [name, text] : r) {
                    xml += "<" + name + ">" + text + "</" + name + ">";
                }
                xml += "</" + t.record + ">\n";
            }
            m_dir.write("data/en/" + file + "_en.xml", xml + "</" + t.root + ">\n");
        }
        hullcraft::C_STATIC_CLASS::init();
        auto* c = hullcraft::C_STATIC_CLASS::getInstance();
        c->loadXmlResource(engine::DeviceLanguage::English);
        c->loadXmlShip(engine::DeviceLanguage::English);
        c->loadXmlEngine(engine::DeviceLanguage::English);
        c->loadXmlBooster(engine::DeviceLanguage::English);
        c->loadXmlExtract(engine::DeviceLanguage::English);
        c->loadXmlWarehouse(engine::DeviceLanguage::English);
        c->loadXmlPlanet(engine::DeviceLanguage::English);
        c->loadXmlSecret(engine::DeviceLanguage::English);
        c->loadXmlMaterial(engine::DeviceLanguage::English);
        c->loadXmlSection(engine::DeviceLanguage::English);
        C_DATA_MANAGER::init();
        return dm();
    }

    static C_DATA_MANAGER& dm() { return *C_DATA_MANAGER::getInstance(); }
    static PrefsStore& prefs() { return PrefsStore::init(); }

    // Closes and reopens the store file, as a restart of the game would.
    static void reopenStore() {
        PrefsStore::release();
        PrefsStore::init();
    }

    bool logged(const std::string& line) const { return m_log.hasLine(line); }

    std::map<std::string, TableFile> m_content;
    testing_support::LogCapture m_log;
};

}  // namespace state_test
