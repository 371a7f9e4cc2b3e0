#pragma once

// What the wall, column, stud and opening commands share: the panel call of
// a command, the opening framing keys of the environment file, the opening
// page's values as a record and framing, and the column page's placement.

#include <string>

#include "core/panels/panel_readers.h"
#include "geometry/vector_math.h"
#include "model/generation/opening_framing.h"
#include "model/tables/element_records.h"
#include "platform/types.h"

class BuildingModel;
class TEditorServices;

// The panel of the editor; nullptr when none is shown.
TPF301Reader* PlanPanelOf(TEditorServices& Form);
// A modal call at the cursor, silent while the continuous box is ticked.
TPanelCall CommandPanelCall(TEditorServices& Form, const std::string& Caption);

// Keys of section "平面環境" of the project's environment file (the defaults
// without a project).
bool PlanEnvironmentBool(const char* Key, bool Default);
Integer PlanEnvironmentInteger(const char* Key, Integer Default);
// The lintel, sill and mullion of an opening attached to a new wall, from
// the environment file's "窓まぐさ_…", "窓台_…" and "方立て_…" keys.
TOpeningFramingSpec OpeningFramingFromEnvironment();

// The opening page's values as the stored opening and its framing.
TOpeningRec OpeningFromPanel(const TOpeningValues& V, Byte Level);
// The lintel, sill and mullion switches and sections of the opening page.
void TakeFramingMembers(TOpeningFramingSpec& f, const TOpeningValues& V);
TOpeningFramingSpec OpeningFramingFromPanel(const TOpeningValues& V);
// After an opening went into the wall at WallIndex: its studs cut round the
// openings and the braces the openings cut through removed, which the
// designer is told.
void FrameWallAroundItsOpenings(BuildingModel& Building, Integer WallIndex);
// Tells the designer, once, that Removed braces an opening cut through
// went (RemoveBracesCutByOpenings).
void SayBracesCutByOpenings(int32_t Removed);

// The level record the pages measure heights from: the one chosen in the
// floor list while it lies on the shown storey, else the storey's own record
// (Record 0 without level records). Level is its level byte, Offset its
// height above that level.
struct TPageLevel {
    int32_t Record = 0;
    Byte Level = 0;
    Double Offset = 0;
};
TPageLevel CurrentPageLevel(TEditorServices& Form, uint8_t Floor);
// A joist's or ledger's stored top, above its storey's level, from the top
// a joist page returns: the typed value plus the height of the level record
// it was typed against (Record, 0 with none, when the value is already
// above the storey).
Double JoistTopAboveStorey(const BuildingModel& Building, int32_t Record, uint8_t Storey, Double PageTop);

// One column of the column page at Position with reference point Ref,
// standing on Level; the new column's index, 0 when the generator refused it.
Integer PlaceColumnFromPanel(BuildingModel& Building, const TColumnInputValues& V, Byte Level, const TPoint2D& Position,
                             const TPoint2D& Ref);
// Position off the input point I by the page's move: the reference point
// stays I while Position lies strictly inside the footprint around I, else
// the column is its own reference.
TPoint2D ColumnReference(const TColumnInputValues& V, const TPoint2D& I, const TPoint2D& Position);

// True, after the refusal naming the master, the row and its name, when the
// page's width or depth row for Whose is no size in millimetres: Caption's
// command would place the member at 0 mm for it.
bool SectionSizesRefused(Integer WidthCode, Integer DepthCode, const std::string& Whose, const std::string& Caption);
