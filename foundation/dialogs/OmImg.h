// The icons of a list control: a head node followed by a chain of nodes,
// each an icon number with its bitmap and the colour drawn transparent.
// The owner builds a chain from its last node to its first with ItemNew,
// then hangs it behind the head:
//
//   auto* i2 = TOmImageList::ItemNew(2, &down, false, ui::clOlive, nullptr);
//   auto* i1 = TOmImageList::ItemNew(1, &up, false, ui::clOlive, i2);
//   list.Head().Next = TOmImageList::ItemNew(0, &row, false, ui::clOlive, i1);
#pragma once

#include "ui/ui.h"

namespace om {

struct TOmImageItem {
    int Id = -1;  // -1 in an empty node
    const ui::Bitmap* Bitmap = nullptr;
    bool Owns = false;  // the node frees the bitmap
    ui::Color TransparentColor = 0;
    TOmImageItem* Next = nullptr;
};

class TOmImageList {
public:
    TOmImageList() = default;
    ~TOmImageList();
    TOmImageList(const TOmImageList&) = delete;
    TOmImageList& operator=(const TOmImageList&) = delete;

    // The head carries no picture; the chain behind it is the content.
    TOmImageItem& Head() { return head_; }

    // A node placed before Next; Next and the nodes behind it are numbered
    // on from Id (Id + 1, Id + 2 ...).
    static TOmImageItem* ItemNew(int Id, const ui::Bitmap* Bitmap, bool Owns, ui::Color TransparentColor,
                                 TOmImageItem* Next);
    // The first node with that Id; no bitmap and colour 0 when there is none
    // or Id is -1.
    void Find(int Id, const ui::Bitmap*& Bitmap, ui::Color& TransparentColor) const;
    // Frees every node behind the head.
    void Clear();

    static void ItemInit(TOmImageItem& Item);
    static TOmImageItem* ItemNewEmpty();
    // Frees an owned bitmap and resets the node.
    static void ItemFree(TOmImageItem& Item);
    // Frees a chain node by node.
    static void ChainFree(TOmImageItem* Item);

private:
    TOmImageItem head_;
};

}  // namespace om
