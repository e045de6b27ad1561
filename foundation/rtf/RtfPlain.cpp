#include "RtfPlain.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "text/cp1251.h"

namespace om {

namespace {

constexpr std::array kSkippedGroups{"fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer",
                                    "headerl", "headerr", "footerl", "footerr", "listtable", "listoverridetable",
                                    "object", "themedata", "colorschememapping", "latentstyles", "xmlnstbl"};

bool skippedGroup(std::string_view word) {
    for (std::string_view name : kSkippedGroups)
        if (word == name) return true;
    return false;
}

struct Group {
    bool skip = false;
    int unicodeSkip = 1;  // \ucN: the fallback characters after each \uN
};

class Reader {
public:
    explicit Reader(std::string_view rtf) : in_(rtf) { groups_.push_back({}); }

    std::string run() {
        while (pos_ < in_.size()) step();
        return out_;
    }

private:
    Group& group() { return groups_.back(); }

    void emit(char c) {
        // The count is spent before the skip check, so fallback characters are consumed even
        // inside skipped groups.
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (!group().skip) out_ += c;
    }

    void step() {
        const char c = in_[pos_++];
        switch (c) {
            case '{':
                groups_.push_back(group());
                // Only the first control word after "{" can name a skipped destination; every
                // other token clears this flag.
                groupStart_ = true;
                return;
            case '}':
                // The base group is never popped, so group() has an element even after more "}"
                // than "{".
                if (groups_.size() > 1) groups_.pop_back();
                groupStart_ = false;
                return;
            case '\\':
                control();
                groupStart_ = false;
                return;
            // Raw line ends are not text in RTF; only \par and its kin give "\n".
            case '\r':
            case '\n':
                return;
            default:
                emit(c);
                groupStart_ = false;
        }
    }

    void control() {
        // A backslash at the very end of the input gives nothing.
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word();
            return;
        }
        ++pos_;
        switch (c) {
            case '\'':
                hexByte();
                return;
            case '*':
                group().skip = true;
                return;
            case '~':
                emit(' ');
                return;
            case '_':
                emit('-');
                return;
            case '\r':
            case '\n':
                // A backslash right before a line end is read as a paragraph break.
                emit('\n');
                return;
            default:
                emit(c);  // "\\", "{", "}" and any other symbol stand for themselves
        }
    }

    // \'xx: two hex digits give the byte; a cut-off one gives nothing.
    void hexByte() {
        std::size_t digits = 0;
        while (digits < 2 && pos_ + digits < in_.size() &&
               std::isxdigit(static_cast<unsigned char>(in_[pos_ + digits])))
            ++digits;
        int value = 0;
        // With fewer than two digits nothing is emitted, but the digits found are still consumed:
        // "\'4z" drops "4" and goes on at "z".
        std::from_chars(in_.data() + pos_, in_.data() + pos_ + digits, value, 16);
        pos_ += digits;
        if (digits == 2) emit(static_cast<char>(value));
    }

    void word() {
        const std::size_t start = pos_;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_]))) ++pos_;
        const std::string_view name = in_.substr(start, pos_ - start);
        std::optional<int> arg;
        const std::size_t numStart = pos_;
        if (pos_ < in_.size() && in_[pos_] == '-') ++pos_;
        while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) ++pos_;
        if (pos_ > numStart) {
            int value = 0;
            if (std::from_chars(in_.data() + numStart, in_.data() + pos_, value).ec == std::errc()) arg = value;
        }
        // One blank after a control word is its delimiter, not text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        apply(name, arg);
    }

    void apply(std::string_view name, std::optional<int> arg) {
        if (groupStart_ && skippedGroup(name)) {
            group().skip = true;
        } else if (name == "par" || name == "line" || name == "row" || name == "sect" || name == "page") {
            emit('\n');
        } else if (name == "tab" || name == "cell") {
            emit('\t');
        } else if (name == "uc" && arg) {
            group().unicodeSkip = std::max(0, *arg);
        } else if (name == "u" && arg) {
            const int code = *arg < 0 ? *arg + 65536 : *arg;
            const int byte = cp1251FromCodePoint(static_cast<char32_t>(code));
            emit(byte < 0 ? '?' : static_cast<char>(byte));
            // This is set after the emit, so the character just written does not count as a
            // fallback.
            pendingSkip_ = group().unicodeSkip;
        }
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<Group> groups_;
    bool groupStart_ = false;
    int pendingSkip_ = 0;
    std::string out_;
};

}  // namespace

std::string RtfPlainText(std::string_view Rtf) { return Reader(Rtf).run(); }

}  // namespace om
