/*
 * Validates a document module's description and collects every problem as one readable line,
 * without stopping at the first one. A Checker runs five passes in a fixed order: identity,
 * dictionary, journal, editor, print. The dictionary pass must come before the later ones because
 * it fills known_, the set of field codes that every later field check tests against. The editor
 * pass builds a real editor from the module and looks up its controls by name; a module that is
 * not editable has only the fields of its bindings and tables checked. Field codes are cp1251
 * bytes and are converted to UTF-8 only for the messages.
 */
#include "DocumentCheck.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>

#include "FormDocument.h"
#include "strings/OmDate.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }

// The shape of "Hule09a": one capital and three small ASCII letters, two digits, then one small
// letter. Seven characters exactly.
bool nameValid(std::string_view n) {
    return n.size() == 7 && isUpper(n[0]) && isLower(n[1]) && isLower(n[2]) && isLower(n[3]) && isDigit(n[4]) &&
           isDigit(n[5]) && isLower(n[6]);
}

bool versionValid(std::string_view v) {
    // Eight ASCII digits that YMDToDMY also turns into a non-empty date.
    return v.size() == 8 && std::all_of(v.begin(), v.end(), isDigit) && !om::YMDToDMY(v).empty();
}

bool prefixValid(std::string_view p) {
    return p.size() == 4 && std::all_of(p.begin(), p.end(), [](char c) { return isUpper(c) || isLower(c); });
}

std::string shown(std::string_view cp1251) { return om::cp1251ToUtf8(cp1251); }

class Checker {
public:
    explicit Checker(const DocumentModule& m) : m_(m) {}

    std::vector<std::string> run() {
        identity();
        dictionary();
        journal();
        editor();
        print();
        // faults_ is moved out. An empty vector means nothing was found.
        return std::move(faults_);
    }

private:
    void fault(std::string text) { faults_.push_back(std::move(text)); }

    void field(std::string_view code, const std::string& where) {
        // known_ holds only what dictionary() has added, so this check gives a sound answer only
        // once that pass has run.
        if (!known_.contains(std::string(code))) fault(where + ": field " + shown(code) + " is not in the dictionary");
    }

    void identity() {
        if (!nameValid(m_.Name)) fault("name \"" + std::string(m_.Name) + "\" is not like Hule09a");
        if (!versionValid(m_.Version)) fault("version \"" + std::string(m_.Version) + "\" is not a date YYYYMMDD");
        if (!prefixValid(m_.FilePrefix))
            fault("file prefix \"" + std::string(m_.FilePrefix) + "\" is not four letters");
        // The card base's words and title are the card index's.
        const GardScheme scheme = DocumentScheme(m_);
        // Each word form of the scheme is checked, and the message numbers them from 0.
        for (std::size_t i = 0; i < scheme.itemWords.size(); ++i)
            if (scheme.itemWords[i].empty()) fault("word form " + std::to_string(i) + " is empty");
        if (scheme.title.empty()) fault("the journal has no title");
    }

    void dictionary() {
        // The framework's own fields count as known without any dictionary entry.
        for (std::string_view own : {"К"_cpv, "Г"_cpv, "Н"_cpv, "П"_cpv, "В"_cpv, "И"_cpv, "З"_cpv})
            known_.insert(std::string(own));
        // A module on the card base also knows the card index's fields.
        if (m_.Base == DocumentBase::Cards)
            for (const GardField& card : DocumentScheme(m_).fields) known_.insert(card.code);
        std::set<std::string> seen;
        for (const DictionaryEntry& entry : m_.Dictionary) {
            // A repeated code is reported once for each repeat and is still added to known_, so
            // later checks of that field pass.
            if (!seen.insert(entry.Code.text()).second)
                fault("field " + shown(entry.Code) + " is in the dictionary twice");
            if (entry.Caption.empty()) fault("field " + shown(entry.Code) + " has no caption");
            known_.insert(entry.Code.text());
        }
    }

    void journal() {
        for (std::size_t i = 0; i < m_.Columns.size(); ++i)
            for (const std::string& code : m_.Columns[i].Fields) field(code, "journal column " + std::to_string(i + 2));
        const int last = int(m_.Columns.size()) + 1;
        if (m_.NameColumn < 2 || m_.NameColumn > last)
            fault("name column " + std::to_string(m_.NameColumn) + " is not one of the columns 2.." +
                  std::to_string(last));
    }

    void control(const TFormDocument& editor, const std::string& name, const std::string& what) {
        if (!editor.findComponent(name)) fault(what + ": the editor has no control " + name);
    }

    void editor() {
        // A module with no editor gets only its field checks.
        if (!m_.Editable) return mapping();
        // A real editor is built with no owner and freed by unique_ptr at the end of this pass, so
        // controls are found just as the running editor would hold them.
        std::unique_ptr<TFormDocument> form(DocumentEditorNew(m_, nullptr));
        for (const FieldBinding& b : m_.Bindings) {
            const std::string where = "binding of " + shown(b.Code);
            field(b.Code, where);
            // A kept binding names a field but no control, so only its field is checked.
            if (b.Kind == BindKind::Kept) continue;
            ui::Component* c = form->findComponent(b.Control);
            if (!c)
                fault(where + ": the editor has no control " + b.Control);
            else if (!BindingFits(b, c))
                fault(where + ": " + b.Control + " is not a control of its kind");
            // When a second control is named in Other, it must be a radio button.
            if (!b.Other.empty() && !dynamic_cast<ui::RadioButton*>(form->findComponent(b.Other)))
                fault(where + ": the editor has no radio button " + b.Other);
        }
        for (const CardPick& pick : m_.Picks) {
            field(pick.Ref, "pick " + pick.Button);
            control(*form, pick.Button, "pick");
            for (const auto& fill : pick.Fills) control(*form, fill.second, "pick " + pick.Button);
        }
        for (const EditorAction& action : m_.Actions) control(*form, action.Button, "action");
        for (const EditorChange& change : m_.Changes) control(*form, change.Control, "change");
        for (const EditorExit& exit : m_.Exits) control(*form, exit.Control, "exit");
        for (const std::string& name : m_.Editor.Disabled) control(*form, name, "disabled");
        for (const PlusJump& jump : m_.Editor.Plus.Jumps)
            for (const std::string& end : {jump.From, jump.To})
                if (!PlusTarget(*form, end)) fault("\"+\" jump: the editor has no control " + end);
        if (!m_.Numbering.Button.empty()) control(*form, m_.Numbering.Button, "next number");
        if (!m_.Editor.Focused.empty()) control(*form, m_.Editor.Focused, "focused");
        for (const LineTable& table : m_.Tables) {
            // A table must have a windowed control of its name in the editor.
            if (!dynamic_cast<ui::WinControl*>(form->findComponent(table.Name)))
                fault("table " + table.Name + ": the editor has no panel of that name");
            for (const LineColumn& column : table.Columns) field(column.Code, "table " + table.Name);
            lineTable(table);
        }
    }

    // A description without an editor: the fields of its bindings and
    // tables alone.
    void mapping() {
        for (const FieldBinding& b : m_.Bindings) field(b.Code, "binding of " + shown(b.Code));
        for (const LineTable& table : m_.Tables) {
            for (const LineColumn& column : table.Columns) field(column.Code, "table " + table.Name);
            lineTable(table);
        }
    }

    // What a table's dialog, picks and computed columns name are its columns.
    void lineTable(const LineTable& t) {
        const std::string where = "table " + t.Name;
        auto column = [&](Field code, const std::string& what) {
            if (!t.ColumnOf(code)) fault(where + ": " + what + " names " + shown(code) + ", not a column");
        };
        for (const LineEdit& e : t.Edits) column(e.Code, "an edit");
        // More than two picks gives one fault, and every pick is still checked below.
        if (t.Picks.size() > 2) fault(where + ": more than two picks");
        for (const LinePick& pick : t.Picks) {
            const std::optional<std::size_t> ref = t.ColumnOf(pick.Ref);
            // The pick's reference must be a column of the table, and that column must be of kind
            // CardRef.
            if (!ref || t.Columns[*ref].Kind != LineCell::CardRef)
                fault(where + ": pick " + pick.Button + " sets " + shown(pick.Ref) + ", not a card-reference column");
            for (const auto& fill : pick.Fills) column(fill.second, "pick " + pick.Button);
        }
        for (const LineComputed& computed : t.Computed) {
            column(computed.Code, "a computed column");
            for (Field input : computed.Inputs) column(input, "a computed column's input");
        }
    }

    const LineTable* tableOf(std::string_view name) const {
        for (const LineTable& t : m_.Tables)
            if (t.Name == name) return &t;
        return nullptr;
    }

    void print() {
        print(m_.Print);
        // The single Print is still checked above. Having it filled alongside Prints is reported
        // as a fault of its own.
        if (!m_.Prints.empty() && !m_.Print.empty()) fault("printed form: Print beside Prints is never written");
        std::set<std::string> suffixes;
        for (const PrintChoice& choice : m_.Prints) {
            // Two choices with the same FileSuffix would write the same file. The second of the
            // pair is the one reported.
            if (!suffixes.insert(choice.FileSuffix).second)
                fault("printed form " + choice.MenuItem + ": another form writes the same file");
            print(choice.Form);
        }
    }

    void print(const PrintForm& form) {
        for (const std::string& code : form.Fields()) field(code, "printed form");
        for (const PrintBlock& block : form.Blocks) {
            // Only line blocks name a table; the fields of every block were already checked
            // through Fields.
            const auto* lines = std::get_if<PrintLines>(&block);
            if (!lines) continue;
            const LineTable* table = tableOf(lines->Table);
            if (!table) {
                fault("printed form: no table " + lines->Table);
                continue;
            }
            // Every run that takes a line field must name one of that table's columns, compared by
            // code.
            for (const PrintRow& row : lines->Rows)
                for (const PrintCell& cell : row.Cells)
                    for (const PrintRun& run : cell.Runs)
                        if (run.What.From == PrintText::Source::LineField &&
                            std::none_of(table->Columns.begin(), table->Columns.end(),
                                         [&](const LineColumn& c) { return c.Code.code() == run.What.Text; }))
                            fault("printed form: " + shown(run.What.Text) + " is no column of table " + table->Name);
        }
    }

    const DocumentModule& m_;
    std::set<std::string> known_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> DocumentCheck(const DocumentModule& Module) { return Checker(Module).run(); }

}  // namespace fw
