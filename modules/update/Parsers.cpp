/*
 * Parses the text formats that the update modules share. List lines are split on their own first
 * character into KEY=value fields, with keys upper-cased and both sides trimmed. The fields are
 * then routed either to the six package values or to DELETE. Descriptor lines are split at their
 * first "=" with no trimming, and the date and close message are prepared after all lines have
 * been read. A package's own list line is written in list form, so it can be read back with the
 * same parser.
 */
#include "Parsers.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "PackageNames.h"
#include "prompt/UserPrompt.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"

namespace upd {

using om::operator""_cp;

namespace {

using Field = std::pair<std::string, std::string>;

// A field without "=" becomes a key with an empty value, which cannot make a line a package line.
Field fieldOf(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return {om::upperText(om::StrTrim(text)), {}};
    return {om::upperText(om::StrTrim(text.substr(0, equals))), om::StrTrim(text.substr(equals + 1))};
}

// The KEY=value fields of a list line in order.
std::vector<Field> listFields(std::string_view line) {
    // The comment is cut before trimming, so "*Name=a ; note" keeps "Name=a".
    const std::string text = om::StrTrim(line.substr(0, line.find(';')));
    std::vector<Field> fields;
    if (text.empty() || text.front() == '[') return fields;
    // Example: "|Name=a|Url=b" gives "Name=a" (start 1, end 7), then "Url=b" (start 8, end at the
    // size). A trailing separator adds an empty field, which matches no key.
    const char separator = text.front();
    for (std::size_t start = 1; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        fields.push_back(fieldOf(std::string_view(text).substr(start, end - start)));
        start = end + 1;
    }
    return fields;
}

// Keys outside the six return null, so their fields are ignored.
std::string* listValue(ListLine& v, const std::string& key) {
    if (key == "APP") return &v.App;
    if (key == "NAME") return &v.Name;
    if (key == "FROM") return &v.From;
    if (key == "URL") return &v.Url;
    if (key == "SIZE2IN") return &v.Size2In;
    if (key == "SIZERAR") return &v.SizeRar;
    return nullptr;
}

// Pointers to members let one table map each key to its field.
std::string* descriptorValue(Descriptor& d, const std::string& key) {
    static const std::pair<const char*, std::string Descriptor::*> keys[] = {
        {"DATE", &Descriptor::Date},         {"NAME", &Descriptor::Name},
        {"PATH", &Descriptor::Path},         {"APP", &Descriptor::App},
        {"APPNAME", &Descriptor::AppName},   {"UNRARCMD", &Descriptor::UnrarCmd},
        {"LNK", &Descriptor::Lnk},           {"LNKNAME", &Descriptor::LnkName},
        {"MSI", &Descriptor::Msi},           {"UPDTLEVEL", &Descriptor::UpdtLevel},
        {"UPDTCLOSE", &Descriptor::UpdtClose}, {"UPDTCLOSEMSG", &Descriptor::UpdtCloseMsg},
        {"RUNONCE", &Descriptor::RunOnce},
    };
    for (const auto& [name, member] : keys)
        if (key == name) return &(d.*member);
    return nullptr;
}

// The message's first character breaks its lines; the default message
// applies when the package closes the run without one.
std::string closeMessage(const Descriptor& d) {
    std::string message = d.UpdtCloseMsg;
    // The default text applies only when UPDTCLOSE is set; with neither key set the result is
    // empty.
    if (!d.UpdtClose.empty() && message.empty())
        message = "$Требуется перезапустить$модуль установки обновлений!$$Нажмите еще раз кнопку$"
                  "\"Установка загруженных обновлений\"."_cp;
    if (message.empty()) return message;
    const char lineBreak = message.front();
    std::replace(message.begin(), message.end(), lineBreak, '\r');
    // Example: "$A$B" becomes "\rA\rB" after the replace, and dropping the break character leaves
    // "A\rB".
    return message.substr(1);
}

}  // namespace

bool ListLineParse(std::string_view Line, ListLine& Values) {
    bool package = false;
    // A repeated key overwrites the earlier value, but the package flag stays set once any matched
    // value was non-empty.
    for (const auto& [key, value] : listFields(Line))
        if (std::string* target = listValue(Values, key)) {
            *target = value;
            package = package || !value.empty();
        }
    return package;
}

std::vector<ListLine> ListLinesParse(const std::vector<std::string>& Lines) {
    std::vector<ListLine> packages;
    for (const std::string& line : Lines) {
        ListLine values;
        // A package line whose NAME fails the check is dropped after the refusal is logged.
        if (ListLineParse(line, values) && NameAccept("NAME", values.Name)) packages.push_back(values);
        // The message loop runs for every line, not only for package lines.
        om::LetMessagesRun();
    }
    return packages;
}

bool ListDeleteLineParse(std::string_view Line, std::string& Name) {
    bool found = false;
    for (const auto& [key, value] : listFields(Line))
        if (key == "DELETE" && !value.empty()) {
            Name = value;
            found = true;
        }
    return found;
}

std::vector<std::string> ListDeletesParse(const std::vector<std::string>& Lines) {
    std::vector<std::string> names;
    for (const std::string& line : Lines) {
        std::string name;
        if (ListDeleteLineParse(line, name) && NameAccept("DELETE", name)) names.push_back(name);
    }
    return names;
}

std::string OwnListLine(const ListLine& Values) {
    // The keys are written in mixed case with "*" as the separator. The parser upper-cases keys
    // and trims the blanks, so the line reads back to the same values.
    return "* App=" + Values.App + "* Name=" + Values.Name + "* From=" + Values.From + "* Url=" + Values.Url +
           "* Size2IN=" + Values.Size2In + "* SizeRAR=" + Values.SizeRar + "\r\n";
}

ListLine OwnListLineRead(std::string_view Text) {
    ListLine values;
    // Only the text before the first CR LF is parsed, so any later lines are ignored.
    ListLineParse(Text.substr(0, Text.find("\r\n")), values);
    return values;
}

std::int64_t SizeOf(std::string_view Text) {
    std::int64_t size = 0;
    for (char c : Text) {
        if (c < '0' || c > '9') break;
        // The test is size * 10 + digit > max rearranged so it cannot overflow. A number too large
        // for 64 bits gives 0 instead of a wrapped value.
        if (size > (std::numeric_limits<std::int64_t>::max() - (c - '0')) / 10) return 0;
        size = size * 10 + (c - '0');
    }
    // Example: "123abc" gives 123, while "" and "abc" give 0.
    return size;
}

// A negative UPDTLEVEL is clamped to 0.
int Descriptor::Level() const { return std::max(0, om::StrToIntLead(UpdtLevel)); }

Descriptor DescriptorParse(const std::vector<std::string>& Lines) {
    Descriptor d;
    for (const std::string& line : Lines) {
        // A line without "=" uses the whole line as its key and sets that key's value to empty.
        const std::size_t equals = line.find('=');
        const std::string key = om::upperText(line.substr(0, equals));
        if (std::string* target = descriptorValue(d, key))
            *target = equals == std::string::npos ? std::string() : line.substr(equals + 1);
    }
    // The conversion and the close message are made after all lines are read, so the order of keys
    // in the file does not matter.
    d.Date = om::YMDToDMY(d.Date);
    d.UpdtCloseMsg = closeMessage(d);
    return d;
}

}  // namespace upd
