/*
 * Holds the loaded content tables in one lazily created object and offers stateless helpers for
 * numbers, times and UTF-8 text. Each loadXml method names a TableId and passes through loadTable,
 * which lets the matching ContentTable fill its part of m_data and note problems in the shared
 * m_report. The tables must be loaded before their records are read, since a new instance starts
 * with them cleared. The font list is static and lives apart from that instance.
 */
#include "content/C_STATIC_CLASS.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/services/DeviceLanguage.h"
#include "engine/services/Random.h"

namespace hullcraft {

C_STATIC_CLASS* C_STATIC_CLASS::s_instance = nullptr;
std::array<std::string, 3> C_STATIC_CLASS::fontList;

void C_STATIC_CLASS::init() {
    if (s_instance == nullptr) {
        s_instance = new C_STATIC_CLASS();
    }
}

C_STATIC_CLASS* C_STATIC_CLASS::getInstance() {
    init();
    return s_instance;
}

// References obtained from the accessors dangle after this. The next getInstance builds a new
// object whose tables are empty until loaded again, while fontList keeps its values.
void C_STATIC_CLASS::release() {
    delete s_instance;
    s_instance = nullptr;
}

// The tables point into m_data, so m_data has to stay declared before m_tables: members are
// initialized in declaration order.
C_STATIC_CLASS::C_STATIC_CLASS() : m_tables(describeTables(m_data)) {
    for (ContentTable& t : m_tables) {
        t.clear();
    }
}

void C_STATIC_CLASS::loadTable(TableId id, int language) {
    // The id is used directly as an index, so the order of m_tables must match the order of
    // TableId.
    m_tables[static_cast<std::size_t>(id)].load(language, m_report);
}

// One loader a line, as the table of tables reads.
// clang-format off
void C_STATIC_CLASS::loadXmlShip(int language) { loadTable(TableId::Ship, language); }
void C_STATIC_CLASS::loadXmlEngine(int language) { loadTable(TableId::Engine, language); }
void C_STATIC_CLASS::loadXmlBooster(int language) { loadTable(TableId::Booster, language); }
void C_STATIC_CLASS::loadXmlExtract(int language) { loadTable(TableId::Extract, language); }
void C_STATIC_CLASS::loadXmlWarehouse(int language) { loadTable(TableId::Warehouse, language); }
void C_STATIC_CLASS::loadXmlRank(int language) { loadTable(TableId::Rank, language); }
void C_STATIC_CLASS::loadXmlPlanet(int language) { loadTable(TableId::Planet, language); }
void C_STATIC_CLASS::loadXmlSecret(int language) { loadTable(TableId::Secret, language); }
void C_STATIC_CLASS::loadXmlMaterial(int language) { loadTable(TableId::Material, language); }
void C_STATIC_CLASS::loadXmlResource(int language) { loadTable(TableId::Resource, language); }
void C_STATIC_CLASS::loadXmlSection(int language) { loadTable(TableId::Section, language); }
void C_STATIC_CLASS::loadXmlQuest1(int language) { loadTable(TableId::Quest1, language); }
void C_STATIC_CLASS::loadXmlQuest2(int language) { loadTable(TableId::Quest2, language); }
void C_STATIC_CLASS::loadXmlQuest3(int language) { loadTable(TableId::Quest3, language); }
void C_STATIC_CLASS::loadXmlQuest4(int language) { loadTable(TableId::Quest4, language); }
void C_STATIC_CLASS::loadXmlSpaceGirl(int language) { loadTable(TableId::Textbox, language); }
void C_STATIC_CLASS::loadXmlIntroData(int language) { loadTable(TableId::Intro, language); }
void C_STATIC_CLASS::loadXmlEndingData(int language) { loadTable(TableId::Ending, language); }
void C_STATIC_CLASS::loadXmlTutorialData(int language) { loadTable(TableId::Tutorial, language); }
void C_STATIC_CLASS::loadXmlGametext(int language) { loadTable(TableId::GameText, language); }
void C_STATIC_CLASS::loadXmlGoogleData() { loadTable(TableId::Google, engine::DeviceLanguage::English); }
// clang-format on

void C_STATIC_CLASS::loadAll(int language) {
    loadXmlGametext(language);
    loadXmlGoogleData();
    loadXmlIntroData(language);
    loadXmlEndingData(language);
    loadXmlTutorialData(language);
    loadXmlResource(language);
    loadXmlWarehouse(language);
    loadXmlRank(language);
    loadXmlShip(language);
    loadXmlEngine(language);
    loadXmlBooster(language);
    loadXmlExtract(language);
    loadXmlSection(language);
    loadXmlQuest1(language);
    loadXmlQuest2(language);
    loadXmlQuest3(language);
    loadXmlQuest4(language);
    loadXmlSpaceGirl(language);
    loadXmlPlanet(language);
    loadXmlSecret(language);
    loadXmlMaterial(language);
}

namespace {

// Inserts a separator every `group` characters counting back from `end`, leaving at least one
// digit before the first separator and never separating a leading minus from its digits.
std::string groupDigits(const std::string& text, char separator, int group, std::size_t end) {
    std::string out = text;
    // A group of 0 would give a step of 0 and a loop that never ends, so such text comes back
    // unchanged.
    if (group <= 0) {
        return out;
    }
    // Skipping the minus keeps "-123456" from becoming "-,123,456": with start 1 the loop stops at
    // point 4 and gives "-123,456".
    const std::size_t start = (!out.empty() && out[0] == '-') ? 1 : 0;
    const auto step = static_cast<std::size_t>(group);
    // Works from right to left, so an insertion shifts only characters already passed and the
    // remaining positions stay valid. For "1234567" in groups of 3, point goes from 7 to 4 and
    // then 1, giving "1,234,567"; 1 is not above 3, so it stops.
    for (std::size_t point = end; point > start + step;) {
        point -= step;
        out.insert(point, 1, separator);
    }
    return out;
}

}  // namespace

std::string C_STATIC_CLASS::insert_separator(const std::string& text, char separator, int group) {
    return groupDigits(text, separator, group, text.size());
}

std::string C_STATIC_CLASS::insert_separator_float(const std::string& text, char separator, int group, int tail) {
    // Limits the tail to the text's length, so the subtraction below cannot wrap. A tail covering
    // the whole text leaves end at 0 and nothing is grouped.
    const std::size_t fraction = tail <= 0 ? 0 : std::min(text.size(), static_cast<std::size_t>(tail));
    return groupDigits(text, separator, group, text.size() - fraction);
}

std::string C_STATIC_CLASS::intToString(int value) { return std::to_string(value); }

std::string C_STATIC_CLASS::intToString(int value, int width) {
    // Widened before taking the absolute value, because the smallest int has no positive
    // counterpart in int.
    std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    const std::size_t sign = value < 0 ? 1 : 0;
    const std::size_t wanted = width < 0 ? 0 : static_cast<std::size_t>(width);
    // The sign counts towards the width: for (-5, 3) one sign and one digit leave a single 0 of
    // padding. Comparing first avoids unsigned wrap-around when the number is already wider than
    // asked, and it is then written in full.
    const std::size_t pad = wanted > sign + digits.size() ? wanted - sign - digits.size() : 0;
    return std::string(sign, '-') + std::string(pad, '0') + digits;
}

std::string C_STATIC_CLASS::intToTimeFormat1(int seconds) {
    const int s = seconds < 0 ? 0 : seconds;
    const int days = s / 86400;
    // Each unit is the running total minus what the larger units cover. For 93784 seconds, days is
    // 1, hours 26 - 24 = 2, minutes 1563 - 1560 = 3 and the rest 4, giving "01d 02:03:04".
    const int hours = s / 3600 - 24 * days;
    const int minutes = s / 60 - 60 * (s / 3600);
    return intToString(days, 2) + "d " + intToString(hours, 2) + ":" + intToString(minutes, 2) + ":" +
           intToString(s % 60, 2);
}

void C_STATIC_CLASS::setFont(int language, int mode) {
    fontList[0] = "fonts/Expansivabold.ttf";
    fontList[1] = language == engine::DeviceLanguage::Korean ? "fonts/DaumSemiBold.ttf" : "";
    fontList[2] = "";
}

float C_STATIC_CLASS::fgRangeRand(float low, float high) {
    const float r = engine::Random::nextUnit();
    const float value = low + r * (high - low);
    // r can round up to 1 in single precision, and so can the sum; the range excludes `high`.
    if (high > low && value >= high) {
        // The largest float below high, so the result stays inside the range with the smallest
        // possible change.
        return std::nextafter(high, low);
    }
    return value;
}

std::size_t C_STATIC_CLASS::getNthChar_UTF8(const std::string& text, int n) {
    std::size_t pos = 0;
    // Counts characters but moves in bytes. For the bytes 61 C3 A9, n = 1 gives 1 and n = 2 gives
    // 3, the end of the text; zero or negative n gives 0.
    for (int counted = 0; counted < n && pos < text.size(); ++counted) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        // The lead byte's range gives the sequence length. Values below 0xC0 are ASCII or stray
        // continuation bytes, and values from 0xF8 up are not valid leads; both count as one byte.
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
        ++pos;
        // Checking each following byte keeps a cut sequence from swallowing its neighbour: in C3
        // 41 the first character ends after one byte and 41 is counted as the next.
        for (std::size_t k = 1;
             k < length && pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80; ++k) {
            ++pos;
        }
    }
    return pos;
}

}  // namespace hullcraft
