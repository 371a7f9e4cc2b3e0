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
    ofKeepsResults = 1u << 8,          // the calculation's own commands leave the results alone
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

// The project's files a command that builds, places or writes output reads,
// one mark per column of TProjectPart: 'x' where it reads that file (and so
// refuses to run when the load lost it), '.' where it does not; blanks line
// the columns up. Caption names the command in the refusal where neither its
// menu caption nor its title does. A command without marks counts as
// reading every file. Marks after the columns: 'm', it also reads the
// machine settings (標準.ini, NCMaker.ini), and refuses while they hold a
// value no field of theirs holds; 'c', it reads the model's master codes
// (joints, hardware, bolts, braces, hold-downs), and refuses while one of
// them has no row in its master.
struct TProjectReads {
    uint16_t Bits = 0;
    bool Declared = false;
    bool MachineSettings = false;
    bool MasterCodes = false;
    const char* Caption = nullptr;

    constexpr TProjectReads() = default;
    consteval TProjectReads(const char* Marks, const char* ACaption = nullptr) : Declared(true), Caption(ACaption) {
        int n = 0;
        for (const char* c = Marks; *c != '\0'; ++c) {
            if (*c == ' ') continue;
            if (*c == 'm' && n == cProjectPartCount && !MachineSettings && !MasterCodes) {
                MachineSettings = true;
                continue;
            }
            if (*c == 'c' && n == cProjectPartCount && !MasterCodes) {
                MasterCodes = true;
                continue;
            }
            if (*c != 'x' && *c != '.') throw "a mark is x or ., and m and c only after the columns";
            if (MachineSettings || MasterCodes) throw "m and c are the last marks, in that order";
            if (*c == 'x') Bits = static_cast<uint16_t>(Bits | (1u << n));
            ++n;
        }
        if (n != cProjectPartCount) throw "one mark per column";
    }
    constexpr bool Has(int Part) const { return (Bits & (1u << Part)) != 0; }
};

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

    bool Has(TOperationFlag F) const { return (Flags & F) != 0; }
};

// The row of an operation; codes outside the range get an empty row.
const TOperationDescriptor& OperationDescriptor(TOpeType Op);
inline bool OperationHas(TOpeType Op, TOperationFlag F) { return OperationDescriptor(Op).Has(F); }
