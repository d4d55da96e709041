#pragma once

// What a restore is about to replace, kept on the disk until every file and value of the package is in its place, so
// that a restore that fails, or that a run does not live through, can be put back.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/online/store_export.h"

struct RestoreJournal {
    // By path: the bytes that lay there, or nothing where no file did.
    std::vector<std::pair<std::string, std::optional<std::string>>> files;
    StoreRecords store;  // each key's raw text, empty where the store held none
};

// The files at `paths` and every key of the store, as they are now. Nothing when a file that lies there cannot be
// read, since it could not be put back.
std::optional<RestoreJournal> take_journal(const std::vector<std::string>& paths);

std::string journal_bytes(const RestoreJournal& journal);

// Nothing unless the bytes hold exactly the files at `paths` and every key of the store.
std::optional<RestoreJournal> parse_journal(std::string_view bytes, const std::vector<std::string>& paths);

// Writes back each file and value that differs from the journal, and removes each file that was not there. False when
// any could not be put back; the others are back all the same.
bool put_back(const RestoreJournal& journal);
