/*
 * Keeps a singly linked chain of icon nodes behind an embedded head. ItemNew links a node in front
 * of a chain and renumbers that chain, and Find walks from the node after the head. Clear, which
 * the destructor calls, frees the chain through ChainFree and ItemFree, and only bitmaps a node
 * owns are deleted.
 */
#include "OmImg.h"

namespace om {

TOmImageList::~TOmImageList() { Clear(); }

TOmImageItem* TOmImageList::ItemNew(int Id, const ui::Bitmap* Bitmap, bool Owns, ui::Color TransparentColor,
                                    TOmImageItem* Next) {
    TOmImageItem* item = ItemNewEmpty();
    *item = {Id, Bitmap, Owns, TransparentColor, Next};
    // Renumbers the whole chain behind the new node: ItemNew(5, ...) in front of two nodes
    // numbered 0 and 1 makes them 6 and 7.
    int id = Id;
    for (TOmImageItem* n = Next; n; n = n->Next) n->Id = ++id;
    return item;
}

void TOmImageList::Find(int Id, const ui::Bitmap*& Bitmap, ui::Color& TransparentColor) const {
    Bitmap = nullptr;
    TransparentColor = 0;
    // -1 is the Id of an empty node, so it is never looked up.
    if (Id == -1) return;
    for (const TOmImageItem* n = head_.Next; n; n = n->Next) {
        if (n->Id == Id) {
            Bitmap = n->Bitmap;
            TransparentColor = n->TransparentColor;
            return;
        }
    }
}

void TOmImageList::Clear() {
    ChainFree(head_.Next);
    // The head itself stays and only its link is reset, so the list can be filled again.
    head_.Next = nullptr;
}

void TOmImageList::ItemInit(TOmImageItem& Item) { Item = TOmImageItem{}; }

TOmImageItem* TOmImageList::ItemNewEmpty() { return new TOmImageItem{}; }

void TOmImageList::ItemFree(TOmImageItem& Item) {
    if (Item.Owns) delete Item.Bitmap;
    ItemInit(Item);
}

void TOmImageList::ChainFree(TOmImageItem* Item) {
    while (Item) {
        // Next is read first, because ItemFree resets the node and clears its link.
        TOmImageItem* next = Item->Next;
        ItemFree(*Item);
        delete Item;
        Item = next;
    }
}

}  // namespace om
