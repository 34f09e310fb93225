// One data file of any bytes into a content table: the first byte picks the table, the rest is
// its data file. Loading must never crash, must keep the record count within the capacity, and
// must leave every field of every record readable as text.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "FuzzScratch.h"
#include "content/C_STATIC_CLASS.h"
#include "content/ContentTable.h"
#include "engine/assets/FileUtils.h"
#include "engine/services/Log.h"

using hullcraft::C_STATIC_CLASS;
using hullcraft::TableId;

namespace {

// Runs the loader that belongs to the id. The loader is given no path or data, so the file has to
// be on disk before this is called. With no default case, a compiler that checks enum switches can
// report a table id added without a loader.
void load(C_STATIC_CLASS& c, TableId id) {
    switch (id) {
        case TableId::Ship: c.loadXmlShip(0); break;
        case TableId::Engine: c.loadXmlEngine(0); break;
        case TableId::Booster: c.loadXmlBooster(0); break;
        case TableId::Extract: c.loadXmlExtract(0); break;
        case TableId::Warehouse: c.loadXmlWarehouse(0); break;
        case TableId::Rank: c.loadXmlRank(0); break;
        case TableId::Material: c.loadXmlMaterial(0); break;
        case TableId::Planet: c.loadXmlPlanet(0); break;
        case TableId::Secret: c.loadXmlSecret(0); break;
        case TableId::Resource: c.loadXmlResource(0); break;
        case TableId::Section: c.loadXmlSection(0); break;
        case TableId::Quest1: c.loadXmlQuest1(0); break;
        case TableId::Quest2: c.loadXmlQuest2(0); break;
        case TableId::Quest3: c.loadXmlQuest3(0); break;
        case TableId::Quest4: c.loadXmlQuest4(0); break;
        case TableId::Textbox: c.loadXmlSpaceGirl(0); break;
        case TableId::Intro: c.loadXmlIntroData(0); break;
        case TableId::Ending: c.loadXmlEndingData(0); break;
        case TableId::Tutorial: c.loadXmlTutorialData(0); break;
        case TableId::Google: c.loadXmlGoogleData(); break;
        case TableId::GameText: c.loadXmlGametext(0); break;
        // Here to complete the switch: the caller takes its id modulo Count, which can't give
        // Count itself.
        case TableId::Count: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quietLog();
    // The scratch folder is the sole search path, so the loaders look where each run writes its
    // file.
    engine::FileUtils::getInstance().setSearchPaths({fuzzing::scratchFolder()});
    C_STATIC_CLASS::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    C_STATIC_CLASS& content = *C_STATIC_CLASS::getInstance();
    // The modulo maps every byte to an id below Count; a byte equal to Count wraps to id 0.
    const auto id = static_cast<TableId>(data[0] % static_cast<int>(TableId::Count));
    const hullcraft::ContentTable& table = content.table(id);
    // The table itself names the file, so the name always fits the loader that runs next. A
    // one-byte input writes an empty file, which is a case worth loading too.
    fuzzing::writeFile(fuzzing::scratchFolder() + "/" + table.fileFor(0), data + 1, size - 1);
    load(content, id);
    if (table.count() < 0 || table.count() > table.capacity()) std::abort();
    for (int record = 0; record < table.count(); ++record) {
        for (int field = 0; field < table.fieldCount(); ++field) {
            if (!table.fieldText(record, table.fieldName(field))) std::abort();
        }
    }
    // The content object outlives this call, so its report is cleared here and not carried into
    // the next input.
    content.clearReport();
    return 0;
}
