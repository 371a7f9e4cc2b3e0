#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/operations/operation_codes.h"
#include "core/paths/open_project.h"
#include "model/tables/element_kinds.h"

struct TAvailabilityContext;
using TAvailabilityRule = bool (*)(const TAvailabilityContext& Context);

// What the editor knows of each operation, in one row per code: the handler
// family that runs it, its title, how the dispatcher and the lifecycle treat
// it, which availability rule sets it, the element kind it works on, its
// step prompts, its place in the main menu, its direct-command button and,
// for a command that builds, places or writes output, the project's files it
// reads (editor/commands/load_refusals.h).
// The editor core, the menu click, the availability, the menu file and the
// status texts all read this table, so a new command is its row and its
// handler.

enum TOperationFlag : uint32_t {
    ofDelete = 1u << 0,                // a change empties the calculation results
    ofMemberLines = 1u << 1,           // member line list built at start, released at end
    ofRoofBody = 1u << 2,              // eave and roof-face work: the step's roof body is 0 while it runs
    ofFloorStopsContinuous = 1u << 3,  // a floor change disables the continuous box
    ofStartsUnchecked = 1u << 4,       // the continuous box starts unchecked
    ofEscapeEnds = 1u << 5,            // Esc ends the operation instead of resetting it
    ofHandCursor = 1u << 6,
    ofRoofSheathing = 1u << 7,         // roof sheathing work data prepared at start, released at end
    ofKeepsResults = 1u << 8,          // the command leaves the results alone (the calculation's own, panel numbering)
    ofClearsTempLineMarks = 1u << 9,   // after a change
    ofPurgesMarkedJoints = 1u << 10,   // after a change
    ofNormalisesAxesFirst = 1u << 11,  // after a change, before the member checks
    ofNormalisesAxesAfter = 1u << 12,  // after a change, after the redraw
    ofNormalisesAxesAtEnd = 1u << 13,
    ofRebuildsRoofInput = 1u << 14,    // after a change
    ofChangeReturnsToNone = 1u << 15,  // a change ends the operation
    ofFinishReturnsToNone = 1u << 16,  // result "finished" ends the operation
    ofOpensSectionWindow = 1u << 17,   // after a change
    // Works while no project is open (the files, masters and help); every
    // other command reads or changes the building and is off until one is.
    ofWithoutProject = 1u << 18,
    ofInterruptsWithoutAsking = 1u << 19,  // a section computation under way is left without asking
    // The key hint the step prompt ends with.
    ofHintsLineInput = 1u << 20,      // step 0 the short hint, step 1 the long one
    ofHintsFirstTwoSteps = 1u << 21,  // the short hint at steps 0 and 1
    ofHintsSteps12 = 1u << 22,        // the short hint at steps 1 and 2
    ofHintsStep1 = 1u << 23,          // the short hint at step 1
    ofHintsEveryStep = 1u << 24,      // the short hint at every step
};

struct TOperationTitle {
    bool KindFirst = false;        // the element kind's name, then the text
    const char* Text = nullptr;    // nullptr: the handler answers the title request
};

// A step prompt: Prefix, the element kind's name when Kind, then Suffix.
// Step -1 stands for every step; the first row that fits the step is shown.
struct TStepPrompt {
    int8_t Step;
    const char* Prefix;
    bool Kind = false;
    const char* Suffix = "";
};

// Where an operation stands in the main menu. An interactive command stands
// under its object with its caption, both read from its title "object[caption]"
// unless given here. An immediate command stands in the top menu Top, above
// its objects, ordered by Rank among that menu's immediate commands, and shows
// Caption, or its title when none is given.
struct TMenuEntry {
    const char* Object = nullptr;
    const char* Caption = nullptr;
    const char* Top = nullptr;
    int Rank = 0;
};

// The direct-command button of the tool bar row.
struct TDirectButton {
    const char* Hint = nullptr;
    const char* Bitmap = nullptr;  // in the program folder's Image folder
};

// What a command reads, one mark per column. First the project's files a
// command that builds, places or writes output reads at its start, one
// column per TProjectPart: 'x' where it reads that file (and so refuses to
// run when the load lost it), '.' where it does not; a command that builds,
// places or writes nothing may give a single '-' instead, checking none of
// them at its start. Then what it reads at its run, each its letter or '.':
//   m  the machine settings (標準.ini, NCMaker.ini): refused while they hold
//      a value no field of theirs holds
//   c  the model's master codes (joints, hardware, bolts, braces,
//      hold-downs): refused while one of them has no row in its master
//   e  decides the joints at the members' ends again (a new depth) or
//      revises them: the size tables and なぶり rows of 標準.ini
//   j  仕口設定.ini (with a '-', refused when the load lost it too)
//   s  the splice base (継手基準 of DataWork.ini) its joints are decided by
//   r  the roof setting (TClear.ini) its roof members are found and cut by
//   k  DataWork.ini's [構造計算] switches, read from the file at its run
//   N  writes the NC data of the project's NC kind, reading what that kind
//      reads besides (the openings' names, the tally, the floor panels'
//      numbers, the roof boards' sizes, 化粧仕様); n, checks one member's
//   g z b f p  the timber members' material codes: the grades, the sizes,
//      the braces' materials, the rafters' grades (a roof face's), the
//      foundation posts' grades
//   t  the tally's stock lengths (the size rows read as millimetres)
// Blanks line the columns up. A command whose row gives no marks does not
// compile (OperationStatesItsReads); a row gives j where it reads
// 仕口設定.ini or the machine settings, r where it reads the roof data or
// the machine settings, j under s and s under e, c under the material
// codes. Caption names the command in the refusal where neither its menu
// caption nor its title does.
enum TRunRead : uint16_t {
    rrMachineSettings = 1u << 0,
    rrMasterCodes = 1u << 1,
    rrEndJoints = 1u << 2,
    rrJointSettings = 1u << 3,
    rrSpliceBase = 1u << 4,
    rrRoofSetting = 1u << 5,
    rrCalcSwitches = 1u << 6,
    rrNcData = 1u << 7,
    rrNcOneMember = 1u << 8,
    rrGrades = 1u << 9,
    rrSizes = 1u << 10,
    rrBraceMaterials = 1u << 11,
    rrRafterGrades = 1u << 12,
    rrFoundationPostGrades = 1u << 13,
    rrStockLengths = 1u << 14,
    rrEverything = (1u << 15) - 1,
};
constexpr const char cRunMarks[] = "mcejsrkNgzbfpt";

struct TProjectReads {
    uint16_t Bits = 0;
    uint16_t Run = 0;
    bool Declared = false;  // the file columns are given
    bool Stated = false;    // the row gives its marks
    const char* Caption = nullptr;

    constexpr TProjectReads() = default;
    consteval TProjectReads(const char* Marks, const char* ACaption = nullptr) : Caption(ACaption) {
        if (const char* problem = Parse(Marks)) throw problem;
    }
    constexpr bool Has(int Part) const { return (Bits & (1u << Part)) != 0; }
    constexpr bool Reads(TRunRead R) const { return (Run & R) != 0; }

    // Reads the marks into this; what is wrong with them, nullptr when nothing.
    constexpr const char* Parse(const char* Marks) {
        const char* c = Marks;
        auto next = [&c] {
            while (*c == ' ') ++c;
            return *c;
        };
        if (next() == '-') {
            ++c;
        } else {
            for (int n = 0; n < cProjectPartCount; ++n) {
                const char m = next();
                if (m != 'x' && m != '.') return "one file mark, x or ., per column, or a single -";
                if (m == 'x') Bits = static_cast<uint16_t>(Bits | (1u << n));
                ++c;
            }
            Declared = true;
        }
        for (int n = 0; cRunMarks[n] != '\0'; ++n) {
            const char m = next();
            const bool own = m == cRunMarks[n] || (cRunMarks[n] == 'N' && m == 'n');
            if (!own && m != '.') return "after the files, one run mark per column: its letter (mcejsrkNgzbfpt) or .";
            if (own) Run = static_cast<uint16_t>(Run | (m == 'n' ? static_cast<unsigned>(rrNcOneMember) : 1u << (n < 8 ? n : n + 1)));
            ++c;
        }
        if (next() != '\0') return "no mark after the run marks";
        const int joints = static_cast<int>(TProjectPart::JointSettings);
        const int roof = static_cast<int>(TProjectPart::Roof);
        if ((Has(joints) || Reads(rrMachineSettings)) && !Reads(rrJointSettings))
            return "a command reading 仕口設定.ini or the machine settings marks j";
        if ((Has(roof) || Reads(rrMachineSettings)) && !Reads(rrRoofSetting))
            return "a command reading the roof data or the machine settings marks r";
        if (Reads(rrSpliceBase) && !Reads(rrJointSettings)) return "s only with j";
        if (Reads(rrEndJoints) && !Reads(rrSpliceBase)) return "e only with s";
        if ((Run & (rrGrades | rrSizes | rrBraceMaterials | rrRafterGrades | rrFoundationPostGrades | rrStockLengths)) &&
            !Reads(rrMasterCodes))
            return "the material codes only with c";
        // Without the file columns, 仕口設定.ini is checked at the start.
        if (!Declared && Reads(rrJointSettings)) Bits = static_cast<uint16_t>(1u << joints);
        Stated = true;
        return nullptr;
    }
};

// What is wrong with Marks as a row's marks; nullptr when nothing.
constexpr const char* ProjectReadsProblem(const char* Marks) {
    TProjectReads r;
    return r.Parse(Marks);
}

struct TOperationDescriptor {
    TOpeType Op;
    const char* Family;            // the handler family; nullptr: no interactive command
    TOperationTitle Title;
    uint32_t Flags;
    TAvailabilityRule Available;   // the availability rule that sets it; nullptr: none
    TOpeType Head;                 // the head command that must be enabled first; cOpNone: none
    uint8_t Kind = kKindGrid;      // the element kind the command is armed with
    std::initializer_list<TStepPrompt> Prompts = {};  // none: the handler answers the prompt request
    TMenuEntry Menu = {};
    TDirectButton Button = {};     // no hint: no button
    TProjectReads Reads = {};      // the files it reads (load refusals)

    constexpr bool Has(TOperationFlag F) const { return (Flags & F) != 0; }
};

constexpr bool SameText(const char* A, const char* B) {
    while (*A != '\0' && *A == *B) ++A, ++B;
    return *A == *B;
}

// The immediate commands of the 自動配置 and 出力 menus: they build, place
// or write output.
constexpr bool OperationBuildsPlacesOrWrites(const TOperationDescriptor& D) {
    return !D.Family && D.Menu.Top && (SameText(D.Menu.Top, "自動配置") || SameText(D.Menu.Top, "出力"));
}

// Whether the row gives what its command reads, as every command's row
// must (the table does not compile otherwise): a command is a row with a
// handler family, a menu place or a button; one that builds, places or
// writes gives its file columns.
constexpr bool OperationStatesItsReads(const TOperationDescriptor& D) {
    if (!D.Family && !D.Menu.Top && !D.Button.Hint) return true;
    return D.Reads.Stated && (D.Reads.Declared || !OperationBuildsPlacesOrWrites(D));
}

// The row of an operation; codes outside the range get an empty row.
const TOperationDescriptor& OperationDescriptor(TOpeType Op);
inline bool OperationHas(TOpeType Op, TOperationFlag F) { return OperationDescriptor(Op).Has(F); }
