// TOmKey: the used codes of a file gathered into a small tree of character
// intervals, and one code that is not used yet. Codes are texts over a range
// of characters with a range of lengths; runs of consecutive used codes
// collapse into one node, and a fully used subtree into its parent, so a
// file numbered 0 to 4999 needs a handful of nodes.
//
// Free codes come in this order: lengths from the shortest, within a length
// the characters from the lowest, always continuing the first branch that
// already holds used codes ("00" used gives "01", not "0").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace om {

class TOmKey {
public:
    // Each pair is taken smaller first; a minimum length of 0 becomes 1.
    TOmKey(int MinLength, int MaxLength, char FirstChar, char LastChar);

    // Records a used code; false, with nothing recorded, when its length or
    // any of its characters is out of range.
    bool UsedAdd(std::string_view Code);
    // A code not recorded as used; empty when every length is full.
    std::string FreeGet() const;

    int NodeCount() const;

private:
    // A node stands for the symbols Lo..Hi at one place. Without a child it is
    // full: every code through it is used. With one it stands for a single
    // symbol whose continuations are partly used.
    struct Node {
        int lo;
        int hi;
        std::vector<Node> child;
        bool full() const { return child.empty(); }
    };
    using List = std::vector<Node>;

    bool insert(List& list, const std::vector<int>& symbols, std::size_t at, bool root);
    bool settle(List& list, std::size_t at, bool root);
    bool wholeRange(const List& list, bool root) const;
    static int count(const List& list);

    int minLength_;
    int maxLength_;
    int first_;
    int last_;
    List root_;  // the code lengths
};

}  // namespace om
