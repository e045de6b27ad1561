/*
 * Keeps the instance records in a singly linked list owned by a function-local static head. New
 * records are pushed at the front, so lookups and frees walk from the newest record. A free
 * relinks the pointer that led to the record so that it points at the record's successor.
 */
#include "UpdateItem.h"

#include "plugin/ExportGuard.h"

#include <algorithm>

namespace upd {

namespace {

std::unique_ptr<TUpdateItem>& head() {
    static std::unique_ptr<TUpdateItem> first;
    return first;
}

}  // namespace

std::int32_t UpdateItemNew() {
    std::int32_t id = 0;
    // Example: with ids 0 and 3 alive, the new id is 4. After freeing 3 and 4, the next new id is
    // 1.
    for (TUpdateItem* item = head().get(); item; item = item->Next.get()) id = std::max(id, item->Id + 1);
    auto item = std::make_unique<TUpdateItem>();
    item->Id = id;
    item->Next = std::move(head());
    head() = std::move(item);
    return id;
}

void UpdateItemFree(std::int32_t id) {
    for (std::unique_ptr<TUpdateItem>* link = &head(); *link; link = &(*link)->Next) {
        if ((*link)->Id == id) {
            *link = std::move((*link)->Next);
            return;
        }
    }
}

TUpdateItem* UpdateItemGet(std::int32_t id) {
    for (TUpdateItem* item = head().get(); item; item = item->Next.get())
        if (item->Id == id) return item;
    return nullptr;
}

void UpdateItemTextSet(std::int32_t id, const char* text, std::string TUpdateItem::*field) {
    // A null text stores an empty string.
    if (TUpdateItem* item = UpdateItemGet(id)) item->*field = text ? text : "";
}

void UpdateFieldSet(const char* ExportName, std::int32_t id, const char* text, std::string TUpdateItem::*field) {
    fw::ExportGuard(ExportName, [&] { UpdateItemTextSet(id, text, field); });
}

}  // namespace upd
