// What tells the download wizard from the install wizard: its texts, where
// its packages come from, its rules per state and level, and what
// "Выполнить", delete and re-install do. The window (TFormLord) asks its
// kind and does the rest the same way for both.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "update/PackageState.h"

namespace upd {

// One package as the window lists it.
struct WizardEntry {
    PackageState State = PackageState::ToDo;
    std::string Pkg;
    std::string Date;   // DD.MM.YYYY
    std::string Title;  // the descriptor's NAME
    std::string AppName;
    int Level = 0;           // the priority level, at least 0
    std::string LevelText;   // UPDTLEVEL as written
};

// The Ins button of a row: its caption, the form's picture its glyph is
// copied from, and its hint.
struct InsLook {
    std::string Caption;
    std::string Image;
    std::string Hint;
};

// The two reason lines of the delete question; empty for states without one.
struct DeleteReasons {
    std::string First;
    std::string Second;
};
// A wizard's reasons for states 1, 2 and 3, in this order.
using DeleteReasonTable = std::array<DeleteReasons, 3>;
DeleteReasons DeleteReasonsOf(PackageState State, const DeleteReasonTable& Table);
// The first question of a delete: the reasons around the question for the
// package's title, and the wizard's closing lines.
std::string DeleteQuestionOf(const DeleteReasons& Reasons, std::string_view Title, std::string_view Closing);

struct WizardTexts {
    std::string Caption;
    std::string ThirdLabel;      // the third information field's label
    std::string ThirdEdit;       // and its edit's name
    std::string SkipHint;
    std::string DelHint;
    std::string LegendDone;      // the legend text of ImageOK
    std::string LegendToDo;      // and of ImageCardOK
    bool LevelColumn = false;    // the "!" column
    bool Reinstall = false;      // the re-install button
};

// A row's current choice, in display order, for "Выполнить".
struct WizardChoice {
    std::size_t Row = 0;
    PackageState State = PackageState::ToDo;
};

class TWizardKind {
public:
    virtual ~TWizardKind() = default;

    virtual const WizardTexts& Texts() const = 0;

    // Reads the packages anew; only the active ones unless ShowAll.
    virtual void Load(bool ShowAll) = 0;
    // The person switched "Показать все обновления".
    virtual void ShowAllChosen(bool) {}
    virtual const std::vector<WizardEntry>& Entries() const = 0;

    virtual std::string InfoFile(const WizardEntry& Entry) const = 0;
    virtual std::string StatusText(PackageState State) const = 0;
    // The third information field: the size or the level.
    virtual std::string ThirdText(std::size_t Row) const = 0;
    // Whether it is shown in yellow (a priority level).
    virtual bool ThirdMarked(const WizardEntry&) const { return false; }

    virtual InsLook InsLookOf(PackageState State, int Level) const = 0;
    virtual PackageState InsToggled(PackageState State, int Level) const = 0;
    virtual bool SkipEnabled(PackageState State, int Level) const = 0;
    virtual PackageState SkipApplied(PackageState State, int Level) const = 0;

    // The question before a delete may be preceded by one of the kind's own;
    // false when the person declined it.
    virtual bool DeleteAllowed(const WizardEntry&) const { return true; }
    virtual std::string DeleteQuestion(const WizardEntry& Entry, PackageState State) const = 0;
    virtual void Delete(const WizardEntry& Entry) = 0;

    // Asks, then prepares an installed package for a second installation;
    // true when it was prepared.
    virtual bool Reinstall(const WizardEntry&) { return false; }

    // "Выполнить" over the choices; true when the run asks the window to
    // close.
    virtual bool Execute(const std::vector<WizardChoice>& Choices) = 0;

    // The window's status bar, for the steps of "Выполнить".
    std::function<void(const std::string&)> Status;
};

// Delete is offered for every state but an obsolete package's.
bool DeleteEnabled(PackageState State);

}  // namespace upd
