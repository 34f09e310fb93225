// Tells the store's own write-ahead journal from one that is not. Each time the journal starts
// afresh the store notes the salts of its header in "<store>.journal-id"; a journal found beside
// the store at open is folded in only when its salts are the noted ones. Anything else (a journal
// of another copy of the save, or a file that is no journal at all) is set aside before SQLite
// can read it, so it can never be replayed into the store.
//
// The record is known before the commit that may start a journal afresh: the store first notes
// "this header, or the next journal", commits, and then notes the new header alone. A kill
// between the two leaves a record that still accepts the store's own new journal.
#pragma once

#include <string>

namespace engine {

class StoreJournal {
public:
    enum class Check {
        None,        // no journal, or an empty one
        Ours,        // its salts are the noted ones
        Unrecorded,  // a journal, but the store has never noted one (a store from an older game)
        Foreign,     // a journal whose salts are not the noted ones
        NotAJournal  // a file under the journal's name that has no journal header
    };
    static Check check(const std::string& storePath);

    // Renames "<store>-wal" to "<store>-wal.foreign-<stamp>" and drops the shared-memory index
    // built from it; returns the new name, or "" when it could not be moved.
    static std::string setAside(const std::string& storePath, const std::string& stamp);

    // The journal's current header ("" when there is none); `noted` is the header the record holds.
    static std::string currentHeader(const std::string& storePath);
    static std::string notedHeader(const std::string& storePath);
    // Writes `header` to the record (`orNext`: a journal started afresh after it is the store's
    // too). It survives the process being killed at once; syncRecord() takes it to the disk.
    // False when it could not be written.
    static bool note(const std::string& storePath, const std::string& header, bool orNext);
    static void syncRecord(const std::string& storePath);

    static std::string recordPath(const std::string& storePath) { return storePath + ".journal-id"; }
};

}  // namespace engine
