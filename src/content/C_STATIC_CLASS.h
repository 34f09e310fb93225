// The read-only content singleton: every catalogue, world, quest, story and interface-text table
// read from the data files once at start, plus the shared number, time, font and text helpers.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "content/ContentReport.h"
#include "content/ContentTable.h"
#include "content/ContentTables.h"

namespace hullcraft {

class C_STATIC_CLASS {
public:
    // Creates the singleton the first time; later calls keep it as it is.
    static void init();
    // The singleton, created on first use if init() has not run yet.
    static C_STATIC_CLASS* getInstance();
    static void release();

    C_STATIC_CLASS(const C_STATIC_CLASS&) = delete;
    C_STATIC_CLASS& operator=(const C_STATIC_CLASS&) = delete;

    // ---- Loaders: each empties its table, then reads the language's data file into it. ----
    void loadXmlShip(int language);
    void loadXmlEngine(int language);
    void loadXmlBooster(int language);
    void loadXmlExtract(int language);
    void loadXmlWarehouse(int language);
    void loadXmlRank(int language);
    void loadXmlPlanet(int language);
    void loadXmlSecret(int language);
    void loadXmlMaterial(int language);
    void loadXmlResource(int language);
    void loadXmlSection(int language);
    void loadXmlQuest1(int language);
    void loadXmlQuest2(int language);
    void loadXmlQuest3(int language);
    void loadXmlQuest4(int language);
    void loadXmlSpaceGirl(int language);  // the guide girl's text box lines
    void loadXmlIntroData(int language);
    void loadXmlEndingData(int language);
    void loadXmlTutorialData(int language);
    void loadXmlGametext(int language);
    void loadXmlGoogleData();  // "data/google.xml", the same for every language
    // Every loader above, in the loading scene's order.
    void loadAll(int language);

    // ---- The tables, indexed by record number. ----
    const SHIP_DATA& shipData() const { return m_data.ship; }
    const ENGINE_DATA& engineData() const { return m_data.engine; }
    const BOOSTER_DATA& boosterData() const { return m_data.booster; }
    const EXTRACT_DATA& extractData() const { return m_data.extract; }
    const WAREHOUSE_DATA& warehouseData() const { return m_data.warehouse; }
    const RANK_DATA& rankData() const { return m_data.rank; }
    const MATERIAL_DATA& materialData() const { return m_data.material; }
    const PLANET_DATA& planetData() const { return m_data.planet; }
    const SECRET_DATA& secretData() const { return m_data.secret; }
    const RESOURCE_DATA& resourceData() const { return m_data.resource; }
    const SECTION_DATA& sectionData() const { return m_data.section; }
    const QUEST1_DATA& quest1Data() const { return m_data.quest1; }
    const QUEST2_DATA& quest2Data() const { return m_data.quest2; }
    const QUEST3_DATA& quest3Data() const { return m_data.quest3; }
    const QUEST4_DATA& quest4Data() const { return m_data.quest4; }
    const TEXTBOX_DATA& textboxData() const { return m_data.textbox; }
    const INTRO_DATA& introData() const { return m_data.intro; }
    const ENDING_DATA& endingData() const { return m_data.ending; }
    const TUTORIAL_DATA& tutorialData() const { return m_data.tutorial; }
    const GOOGLE_DATA& googleData() const { return m_data.google; }
    const GAME_TEXT& gameText() const { return m_data.gameText; }

    // ---- For the content checker: every table by name, and what went wrong while loading. ----
    const std::vector<ContentTable>& tables() const { return m_tables; }
    const ContentTable& table(TableId id) const { return m_tables[static_cast<std::size_t>(id)]; }
    const ContentReport& report() const { return m_report; }
    void clearReport() { m_report.clear(); }

    // ---- Text, number and font helpers. ----
    // Digit grouping: "1234567" -> "1,234,567". A leading minus stays in front ("-1,234").
    static std::string insert_separator(const std::string& text, char separator, int group);
    // The same for a number whose last `tail` characters (point included) are the fraction:
    // "1234567.89" with tail 3 -> "1,234,567.89".
    static std::string insert_separator_float(const std::string& text, char separator, int group, int tail);
    static std::string intToString(int value);
    // Left-padded with 0 to at least `width` characters, the sign first: (7, 2) -> "07", (-5, 3) -> "-05".
    static std::string intToString(int value, int width);
    // Play-time clock "DDd HH:MM:SS" (three day digits from 100 days on); negative counts as 0.
    static std::string intToTimeFormat1(int seconds);
    // Display font, text font (Korean has its own), third font (always the platform default, the
    // empty text). `mode` is accepted for the loading scene's call and changes nothing.
    static void setFont(int language, int mode);
    static std::array<std::string, 3> fontList;
    // A random float in [low, high) from the shared generator; low when low == high.
    static float fgRangeRand(float low, float high);
    // Byte position of UTF-8 character n (counted from 0) in `text`, or text.size() when the text
    // has fewer characters. A lead byte steps over its continuation bytes (1 to 4 bytes in all);
    // a stray continuation or invalid byte counts as one character of one byte; a sequence cut
    // short by the end or by a non-continuation byte ends where its continuation bytes end.
    static std::size_t getNthChar_UTF8(const std::string& text, int n);

private:
    C_STATIC_CLASS();
    void loadTable(TableId id, int language);

    ContentTables m_data;
    std::vector<ContentTable> m_tables;  // points into m_data
    ContentReport m_report;

    static C_STATIC_CLASS* s_instance;
};

}  // namespace hullcraft
