// The instances of the download and disk modules: records in a singly
// linked list whose head is module-wide. A new record takes the highest id
// in the list plus 1 (0 for the first), so an id freed is not handed out
// again while a higher one lives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace upd {

struct TUpdateItem {
    std::int32_t Id = 0;
    std::unique_ptr<TUpdateItem> Next;
    // Folders end with the separator; they are used as given.
    std::string App;       // program folder
    std::string Data;      // install markers
    std::string Source;    // prepared packages
    std::string Omsoft;    // installation root
    std::string In;        // archives in transit
    std::string Download;  // packages being fetched
    std::string Base;      // the server's URL or the update disk's folder
    std::string PrnApp;    // handed on to the install module
    std::string PrnPath;
};

std::int32_t UpdateItemNew();                 // body of CloneCreate: a record with empty fields at the head
void UpdateItemFree(std::int32_t id);         // body of CloneFree; an id not in the list changes nothing
TUpdateItem* UpdateItemGet(std::int32_t id);  // none for an id not in the list

// A setter's body: the text into a field of a live instance; another id
// changes nothing.
void UpdateItemTextSet(std::int32_t id, const char* text, std::string TUpdateItem::*field);
// The same as the body of the export ExportName, guarded.
void UpdateFieldSet(const char* ExportName, std::int32_t id, const char* text, std::string TUpdateItem::*field);

}  // namespace upd
