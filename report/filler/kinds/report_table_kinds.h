/*
 * Holds a constexpr table with one entry for each report table kind, and the lookups that turn a
 * kind number into its entry. An entry carries function pointers for filling, tidying and ditto
 * marking beside plain layout values, so code that handles a table reads its entry instead of
 * switching on the kind. A lookup checks the number's range, takes the entry's position from
 * cRowIndex and, when a report mode is given, tests that mode's bit. The index is computed during
 * compilation and relies on entries in strictly rising Kind order, which a static_assert enforces.
 */
#pragma once

// The report table kinds (key "種類" of a table definition), each described
// once by its row: the reports that hold it, the filler that collects its
// rows, where its data rows come from and how the layout treats it. The
// dispatch, the row counts and the layout read the row, so a new kind is
// its filler, its row and a test.
//
// A kind both the wall-quantity report (mode 1) and the allowable-stress
// report (mode 2) hold has one number in both; the others belong to one
// report. The summary (mode 3) has kinds of its own.

#include <array>
#include <cstdint>
#include <limits>

#include "report/filler/loads/adjustment_wind_tables.h"
#include "report/filler/loads/assumed_load_tables.h"
#include "report/filler/members/beam_sill_joint_tables.h"
#include "report/filler/members/beam_wall_tables.h"
#include "report/filler/members/column_buckling_tables.h"
#include "report/filler/foundations/column_foot_tables.h"
#include "report/filler/walls/column_joint_tables.h"
#include "report/filler/kinds/ditto_marks.h"
#include "report/filler/materials/finish_material_tables.h"
#include "report/filler/walls/floor_diaphragm_tables.h"
#include "report/filler/foundations/foundation_beam_tables.h"
#include "report/filler/materials/foundation_material_tables.h"
#include "report/filler/summaries/foundation_materials.h"
#include "report/filler/walls/girth_joint_tables.h"
#include "report/filler/materials/hardware_material_tables.h"
#include "report/filler/members/joint_tension_tables.h"
#include "report/filler/walls/line_span_force_tables.h"
#include "report/filler/walls/line_wall_tables.h"
#include "report/filler/loads/load_combination_table.h"
#include "report/filler/members/local_wind_tables.h"
#include "report/filler/foundations/mat_foundation_tables.h"
#include "report/filler/materials/material_tables.h"
#include "report/filler/members/member_check_tables.h"
#include "report/filler/members/member_load_tables.h"
#include "report/filler/members/member_tables.h"
#include "report/filler/members/rafter_joist_tables.h"
#include "report/filler/loads/storey_force_tables.h"
#include "report/filler/walls/storey_wall_tables.h"
#include "report/filler/summaries/summary_facing_joint_tables.h"
#include "report/filler/summaries/summary_foundation_tables.h"
#include "report/filler/summaries/summary_shear_tables.h"
#include "report/filler/summaries/summary_storey_tables.h"
#include "report/filler/summaries/summary_timber_tables.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/filler/walls/wall_line_shear_tables.h"
#include "report/filler/walls/wall_quantity_tables.h"
#include "report/filler/loads/weight_breakdown_tables.h"
#include "report/filler/members/wind_beam_tables.h"
#include "report/filler/kinds/work_rows_sort.h"
#include "report/tables/record_groups.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"


// The reports a kind belongs to, a bit per report mode.
enum TReportTableModes : uint8_t {
    // The bit of mode m is 1 shifted left by m - 1, which gives 1, 2 and 4 for modes 1, 2 and 3.
    // InReport computes the same shift, so these values cannot be renumbered without changing it
    // as well.
    kWallReport = 1,     // mode 1, 壁量計算書
    kStressReport = 2,   // mode 2, 構造計算書
    // The wall and stress bits together, 1 + 2. A lookup of such a kind succeeds for modes 1 and 2
    // and gives nullptr for mode 3, because the summary's bit 4 is not part of it.
    kBothReports = 3,
    // The table never combines this bit with another one: a summary kind belongs to the summary
    // alone, and it takes its rows from Gaiyou.
    kSummaryReport = 4,  // mode 3, 構造計算概要書
};

// Where the data rows of a table come from.
enum class TTableRows : uint8_t {
    // The default, kept by the three fixed-layout kinds 89, 118 and 167. They name no filler
    // either, so nothing is collected for them and their definition is laid out as it is.
    Template,  // the definition's template rows as they stand
    // Counted without the filler:
    Storeys,          // one per storey and one for the roof
    // Used for tables whose number of rows is known beforehand: both girth condition kinds have 3
    // rows and the perimeter parts have 4, whatever the building holds. None of them names a
    // filler.
    Fixed,            // PerItem rows
    // One kind, kTableWallCheckList, uses this. It leaves its CheckList at the defaults; the group
    // ranges matter for the stress check lists, which are split over several kinds.
    WallCheckList,    // the articles of the wall-quantity check list
    // Belongs to kTableWallCalcSettings, which has no filler. Its counterpart in the stress report
    // is CalcSettings.
    CalcListing,      // the lines the wall-quantity calculation listing prints
    // Five kinds share this source and differ in their CheckList: groups 0 to 7, 8 to 15, 16
    // alone, 17 to 24 and 25 to 31. The ranges join without gap or overlap, so moving one bound
    // means moving its neighbour's too, or a group is listed twice or left out.
    StressCheckList,  // the articles of the kind's allowable-stress check list groups
    // Belongs to kTableCalcSettings alone, again without a filler, so a Tidy or Ditto function
    // would find no rows collected for it.
    CalcSettings,     // the lines of the allowable-stress calculation settings
    // PerItem rows for each row of a work list the filler fills:
    Buzai,
    // Every kind on this list keeps PerItem at 1, so one material is one data row. Each names a
    // Tidy or a Ditto function, and the foundation bars name both: their rows are folded into head
    // groups, and the later rows of a group then show dittos.
    Zairyou,
    // All kinds on this list use WallQuantityDittos. The tables of walls per line set PerItem to
    // 2, so 5 list rows take up 10 data rows there, while the floor area, elevation area and
    // verdict tables print one data row for each list row.
    Hekiryou,
    // The tables of walls mark the axis as well as the direction and tidy their rows first; the
    // sides, verdicts and eccentricity tables mark the direction alone. FillBalanceRows fills the
    // list for all of them.
    Balance,
    // Three ditto functions serve this list. The N-value tables go by the row's flag, the verdicts
    // by FromText and the wall tables by ToText, so a new kind here has to pick the one that fits
    // the key its filler writes.
    Chutou,
    // All kinds on this list mark dittos with PerformanceDittos. The wall tables lay out 4 data
    // rows for each list row and set GroupSize to 4 as well, so the rows of one item stay together
    // on a page.
    Seinou,
    // One kind, kTableBearingWallLines, reads this list, with one data row for each list row and
    // the direction as its ditto key.
    Tairyoku,
    // The four floor multiplier kinds read this list and share one filler and one ditto function.
    // The same filler also serves kTablePerimeterJointChecks, whose rows are in Gaisyuu: the list
    // to count follows from Rows and not from the filler.
    Yuka,
    // The girth joint kind and its repeat later in the report read this list with the same filler
    // and the same dittos; they differ in their number alone.
    Dousashi,
    // Two fillers write this list. FillPerimeterJointRows gives one data row for each list row,
    // and FillFloorDiaphragmRows, for the joint checks, gives two. Both tables mark repeated
    // points, and that match ignores the floor.
    Gaisyuu,
    // Four of the kinds on this list also keep their rows for later tables of the run: dead loads
    // in Katei2, live loads in Katei3, snow loads in Katei4 and load combinations in Katei5. The
    // load adjustments and wind coefficients are not kept, and theirs are the dittos made by the
    // backward walk.
    Katei,
    // The two deflection limit kinds and the section loss kind read this list, all with
    // DeflectionDittos. Its rule is a flag: a row whose Flag1 is not 1 gets the ditto, whatever
    // its text was, so the filler must set the flag on every row that should show its own text.
    Keisan,
    // Both kinds on this list sort their beams with SortBeamRows and differ in height: 9 data rows
    // for each list row in the wall beam table, 6 in the bending table. GroupSize equals PerItem
    // in both, which keeps the rows of one item on one page.
    Hari,
    // Read by many of the stress report's tables, with PerItem from 1 to 5. The kinds here that
    // group their rows into records also set LeadingRows, which the kinds counted by Groups leave
    // off; a new grouped kind on this list should follow that pattern.
    Suihei82,
    // The only list whose kinds set HeavySnowGroupSize. The vertical load summary keeps 4 of its
    // rows together, or 6 in heavy-snow regions; the rafter checks 8 or 12; the beam end joint
    // shear 2 or 3.
    Kajyuu,
    // FillMatFoundationRows adds one row here for each mat in all four mat tables, and PerItem
    // sets how tall it prints. With 5 mats the shape table has 15 data rows at PerItem 3, and the
    // slab bar table has 20 at PerItem 4.
    Kiso,
    // Used by kTableRoofing alone, whose Tidy function drops repeated rows, so the list can be
    // shorter after tidying than the filler left it.
    Fuki,
    // The source of every summary kind and of no other. These entries leave PerItem at 1 and name
    // no Tidy and no Ditto function, so the rows reach the layout as their fillers wrote them.
    Gaiyou,
    // Filled:
    Groups,       // the rows of the kind's record groups
    // Used by the member property and member result tables. Both have a filler although no list is
    // counted, since whether the template rows appear depends on what that filler finds. Both also
    // keep the row heights of their definition at any page scale.
    FoundMember,  // the template rows once the filler found the member the template names
};

// The check-list groups From to To and the last column (3: the 項 labels,
// requirements and provisos; 2: the 項 labels and one tick column; 1: one
// tick column).
struct TCheckListPart {
    // Both bounds belong to the range: {16, 16, 2} is the single group 16, with the 項 labels and
    // one tick column. The defaults take in every value a uint8_t can hold, so an entry that gives
    // no CheckList restricts nothing.
    uint8_t From = 0, To = 255;
    int8_t LastCol = 3;
};

// The heading the table builder writes into the definition's head rows.
enum class TTableHeading : uint8_t {
    // The default, under which HeadingRow has no meaning.
    None,
    // The most common heading. It goes on row 0 unless the entry sets HeadingRow, which
    // kTableBeamEndTensionCheck alone does.
    Sense,                 // storey, X or Y and (＋) or (－) of the table's selection
    // Used by the axial force and wind bending tables of the columns. Their entries differ from
    // those with Sense just in the wording of the heading, not in how the rows are counted.
    SenseDirection,        // the same with 方向 after X or Y
    // Shared by the vertical load, vertical load summary, rafter check and beam end joint shear
    // tables. The first takes its rows from record groups and the others from Kajyuu, so the
    // heading does not depend on the source of the rows.
    MemberGroup,           // storey and member group
    // Used by kTableColumnBuckling alone; the other column tables of FillColumnBucklingRows have a
    // SenseDirection heading or none.
    BucklingDirection,     // the direction, the heavy-snow and combined-stress rows
    // Used by kTableBraceFloorMultipliers alone, which also has the FloorMultipliers layout. The
    // other three floor multiplier tables keep a heading of None.
    FloorMultiplierBasis,  // (最小) or (平均) of the floor multipliers
};

// Cells below the template rows that still hold tags after the expansion
// of the template rows.
enum class TCellTags : uint8_t {
    None,
    // Set for the span diaphragm, wall load and foundation span tables. Every kind that sets
    // CellTags, to this value or to PercentOrTag, also names the Records of its Grouping.
    Percent,       // %…% tags
    // The wider choice, for tables whose cells may hold either form. An entry set to Percent by
    // mistake would not ask for the $ tags, so pick by the tags the definition really holds.
    PercentOrTag,  // %…% tags or a $ tag
};

// How the table builder lays out the data rows beyond the template rows
// repeated in turn (check lists and grouped kinds follow their rows and
// records).
enum class TTableLayout : uint8_t {
    // The default, which check lists and most grouped kinds keep as well, since their own rows and
    // records shape them. The span weights are the one kind that names both a Grouping and another
    // layout.
    Repeat,            // the template rows in turn
    // Used by kTableBraceFloorMultipliers alone. Since the template can restart partway down the
    // table, the template row for a data row cannot be found by taking its number modulo the
    // template's row count.
    FloorMultipliers,  // the template restarts at each sequence of floor divisions
    // Shared by the line weights, counted from Suihei82, and the span weights, counted from record
    // groups. Both have the same GroupSize, so the two sources are laid out and split over pages
    // by one rule.
    WeightRecords,     // wall-line and span weight records and their sub-rows
    // Used by kTableBearingWallBeams, whose blocks are 9 rows high. The bending table is filled
    // and sorted by the same functions but has blocks of 6 rows and keeps Repeat.
    BeamBlocks,        // a line inside each beam's block of rows
    // Used by the four span shear tables, which give their last column in LayoutLastCol: 9 for the
    // tables by weight and by wind, 8 for those by area and by elevation.
    SpanHeads,         // a line above each span head but the first
    // LayoutBlockRows divides a member's rows into load blocks. The vertical load summary has 6
    // rows in blocks of 2 and the rafter checks 12 in blocks of 4, so both have three blocks.
    // Their GroupSize keeps two blocks together, 4 or 8 rows, and HeavySnowGroupSize all three, 6
    // or 12.
    MemberBlocks,      // a line above each member, dotted lines between its load blocks
    // Used by kTableSlabBars, which lays out 4 rows for each slab and keeps them on one page
    // through its GroupSize of 4.
    SlabBars,          // a line inside each slab's block and one below it
};

// Columns FromCol to ToCol of rows FromRow to ToRow (ToCol -1: none).
struct TCellBlock {
    // Both ends are included, and the columns come before the rows: {1, 1, 3, 3} is the single
    // cell in column 1 of row 3. By default each end lies below its start, so the block holds no
    // cell, and an entry without formulas can leave it out.
    int32_t FromCol = 0, ToCol = -1, FromRow = 0, ToRow = -1;
};
// Marks a block without a fixed end, as in {1, cToTheEnd, 2, cToTheEnd}: every column from 1 and
// every row from 2. It is the largest int32_t, so test it with <= against a real index; adding 1
// to it overflows.
inline constexpr int32_t cToTheEnd = std::numeric_limits<int32_t>::max();

// Everything the program states about one kind, filled in by designated initializers. C++ requires
// these in the order of the members, so moving a member here breaks every entry that names it
// together with a member it passes. The entries are compile-time constants, so a new member needs
// a type that allows this, and a default that suits all the entries which do not name it. Kind has
// no default and has to be given in each entry.
struct TReportTableKindRow {
    TReportTableKind Kind;
    // An entry that forgets this stays at 0 and belongs to no report: the lookup by number alone
    // still finds it, but the lookup with a report mode gives nullptr for every mode.
    uint8_t Modes = 0;
    // Collects the rows in every report of Modes; nullptr lays the
    // definition out with the rows counted by Rows.
    TReportTableHandler Filler = nullptr;
    // Has to name the list the Filler really writes, because the two are set separately and
    // nothing here compares them. If they differ, the table is counted from a list that this
    // filler did not fill.
    TTableRows Rows = TTableRows::Template;
    // The height of one item in data rows, read for Fixed and for the work lists. The table uses
    // values from 1 to 12: the rafter checks at 12 turn 3 list rows into 36 data rows. It should
    // agree with the template rows of the definition, or items and template drift apart.
    int16_t PerItem = 1;
    // Rows the layout keeps on one page (negative: the layout's own rule);
    // HeavySnowGroupSize, when not 0, in heavy-snow regions.
    int16_t GroupSize = 0;
    // With 0 the GroupSize holds in heavy-snow regions too. It is needed where a snow load case
    // adds rows that belong with their member, as in the rafter checks, where 8 rows become 12.
    int16_t HeavySnowGroupSize = 0;
    // The wrapping of texts too wide for their cells: 'A', 'a' (A2), 'B',
    // 'C', 'D' or 0 (none).
    char Wrap = 'D';
    // The last row holds a total in its last cell alone: the frame leaves
    // the row's other cells open, and no page ends just before it.
    bool FrameVariant = false;
    // No inner lines between the data rows.
    bool InnerLinesOff = false;
    // The filled list is kept there for later tables of the run.
    TList_Statement_Work_Katei TStatement_Work::*KeepAs = nullptr;
    // The tidying of the filled rows and the ditto marks of their repeated
    // keys (work_rows_sort.h, ditto_marks.h).
    void (*Tidy)(const BuildingModel&, TStatement_Work&) = nullptr;
    // Called through MarkDittoTexts, which skips a kind that leaves it nullptr. It overwrites the
    // keys with the ditto text, so any step that still compares or sorts by them, such as Tidy,
    // has to come before it.
    void (*Ditto)(TStatement_Work&) = nullptr;
    // The check-list groups a check-list kind lists and its last column.
    TCheckListPart CheckList;
    // The heading the builder writes in the grid, on the row HeadingRow.
    TTableHeading Heading = TTableHeading::None;
    // Counts from 0 and has no effect while Heading is None. The beam end tension check sets it to
    // 1; every other heading goes on row 0.
    int8_t HeadingRow = 0;
    // The tags the rows below the template rows expand.
    TCellTags CellTags = TCellTags::None;
    // The row heights stay as the definition gives them at any page scale.
    bool KeepsRowHeights = false;
    // The layout of the data rows, the last column of its lines and the
    // rows of its blocks.
    TTableLayout Layout = TTableLayout::Repeat;
    // Read together with Layout: the span shear tables and the two member block tables set it, and
    // the other layouts leave it at 0. An entry that takes over one of those two layouts has to
    // set it as well, since 0 would end the lines at the first column.
    int8_t LayoutLastCol = 0;
    // Set with the MemberBlocks layout alone. PerItem should be a multiple of it, as 6 is of 2 and
    // 12 is of 4, so that a member ends where its last block ends.
    int8_t LayoutBlockRows = 0;
    // The cells whose texts are drawn as formulas (sub- and superscripts).
    TCellBlock FormulaCells;
    // The records of a grouped kind and their lines.
    TRecordGrouping Grouping;
};

// A row leaves out what its kind does not have; GCC takes a left-out member
// of class type for a forgotten one even with designated initializers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
inline constexpr TReportTableKindRow cReportTableKinds[] = {
    {.Kind = kTableDimensions, .Modes = kBothReports, .Rows = TTableRows::Storeys},
    {.Kind = kTableMembers, .Modes = kBothReports, .Filler = FillMemberRows, .Rows = TTableRows::Buzai,
     .Tidy = TidyMemberRows},
    {.Kind = kTableMemberStrengths, .Modes = kBothReports, .Filler = FillMemberRows, .Rows = TTableRows::Zairyou,
     .GroupSize = 5, .Tidy = FoldMaterialFives},
    {.Kind = kTableFoundationConcrete, .Modes = kBothReports, .Filler = FillFoundationConcreteMaterials,
     .Rows = TTableRows::Zairyou, .GroupSize = 2, .Tidy = FoldMaterialPairs},
    {.Kind = kTableNValueJointHardware, .Modes = kWallReport, .Filler = FillColumnEndHardware,
     .Rows = TTableRows::Zairyou, .Tidy = MergeMaterialRows},
    {.Kind = kTableGirthJointHardware, .Modes = kWallReport, .Filler = FillHorizontalJointHardware,
     .Rows = TTableRows::Zairyou, .Tidy = MergeMaterialRows},
    {.Kind = kTableWallFacings, .Modes = kWallReport, .Filler = FillWallFaceMaterials, .Rows = TTableRows::Zairyou,
     .Tidy = MergeAndSortMaterialRows},
    {.Kind = kTableBraces, .Modes = kWallReport, .Filler = FillWallBraceMaterials, .Rows = TTableRows::Zairyou,
     .Tidy = MergeAndSortMaterialRows},
    {.Kind = kTableFloorDiaphragms, .Modes = kWallReport, .Filler = FillRoomDiaphragmMaterials,
     .Rows = TTableRows::Zairyou, .Tidy = MergeAndSortMaterialRows},
    {.Kind = kTableBraceRegions, .Modes = kWallReport, .Filler = FillBraceRegionMaterials, .Rows = TTableRows::Zairyou,
     .GroupSize = -1, .Ditto = MaterialDittos},
    {.Kind = kTableRoofDiaphragms, .Modes = kWallReport, .Filler = FillRoofDiaphragmMaterials,
     .Rows = TTableRows::Zairyou, .Tidy = MergeAndSortMaterialRows},
    {.Kind = kTableBalanceSides, .Modes = kWallReport, .Filler = FillBalanceRows, .Rows = TTableRows::Balance,
     .GroupSize = 2, .Ditto = BalanceDittos},
    {.Kind = kTableBalanceWalls, .Modes = kWallReport, .Filler = FillBalanceRows, .Rows = TTableRows::Balance,
     .GroupSize = -3, .Tidy = TidyBalanceRows, .Ditto = BalanceAxisDittos},
    {.Kind = kTableBalanceVerdicts, .Modes = kWallReport, .Filler = FillBalanceRows, .Rows = TTableRows::Balance,
     .GroupSize = 2, .Ditto = BalanceDittos},
    {.Kind = kTableFloorAreas, .Modes = kBothReports, .Filler = FillWallQuantityRows, .Rows = TTableRows::Hekiryou,
     .Ditto = WallQuantityDittos},
    {.Kind = kTableSeismicWallQuantity, .Modes = kBothReports, .Filler = FillWallQuantityRows,
     .Rows = TTableRows::Hekiryou, .Ditto = WallQuantityDittos},
    {.Kind = kTableWindWallQuantity, .Modes = kBothReports, .Filler = FillWallQuantityRows,
     .Rows = TTableRows::Hekiryou, .Ditto = WallQuantityDittos},
    {.Kind = kTableWallsPerLineY1, .Modes = kWallReport, .Filler = FillLineWallRows, .Rows = TTableRows::Hekiryou,
     .PerItem = 2, .GroupSize = 2, .FrameVariant = true, .Ditto = WallQuantityDittos},
    {.Kind = kTableWallQuantityVerdicts, .Modes = kBothReports, .Filler = FillWallQuantityRows,
     .Rows = TTableRows::Hekiryou, .GroupSize = 2, .Ditto = WallQuantityDittos},
    {.Kind = kTableNValueX2, .Modes = kWallReport, .Filler = FillNValueRows, .Rows = TTableRows::Chutou,
     .GroupSize = -1, .Ditto = ColumnPositionDittos},
    {.Kind = kTableNValueY2, .Modes = kWallReport, .Filler = FillNValueRows, .Rows = TTableRows::Chutou,
     .GroupSize = -1, .Ditto = ColumnPositionDittos},
    {.Kind = kTableNValueX1, .Modes = kWallReport, .Filler = FillNValueRows, .Rows = TTableRows::Chutou,
     .GroupSize = -1, .Ditto = ColumnPositionDittos},
    {.Kind = kTableNValueY1, .Modes = kWallReport, .Filler = FillNValueRows, .Rows = TTableRows::Chutou,
     .GroupSize = -1, .Ditto = ColumnPositionDittos},
    {.Kind = kTableNValueVerdicts, .Modes = kWallReport, .Filler = FillNValueJointRows, .Rows = TTableRows::Chutou,
     .GroupSize = 2, .Ditto = ColumnFromDittos},
    {.Kind = kTablePerformanceFloorAreas, .Modes = kWallReport, .Filler = FillPerformanceWallRows,
     .Rows = TTableRows::Seinou, .GroupSize = 3, .Ditto = PerformanceDittos},
    {.Kind = kTablePerformanceElevationAreas, .Modes = kWallReport, .Filler = FillPerformanceWallRows,
     .Rows = TTableRows::Seinou, .Ditto = PerformanceDittos},
    {.Kind = kTablePerformanceWallsX2, .Modes = kWallReport, .Filler = FillLineWallRows, .Rows = TTableRows::Seinou,
     .PerItem = 4, .GroupSize = 4, .FrameVariant = true, .Ditto = PerformanceDittos},
    {.Kind = kTablePerformanceWallsY2, .Modes = kWallReport, .Filler = FillLineWallRows, .Rows = TTableRows::Seinou,
     .PerItem = 4, .GroupSize = 4, .FrameVariant = true, .Ditto = PerformanceDittos},
    {.Kind = kTablePerformanceWallsX1, .Modes = kWallReport, .Filler = FillLineWallRows, .Rows = TTableRows::Seinou,
     .PerItem = 4, .GroupSize = 4, .FrameVariant = true, .Ditto = PerformanceDittos},
    {.Kind = kTablePerformanceWallsY1, .Modes = kWallReport, .Filler = FillLineWallRows, .Rows = TTableRows::Seinou,
     .PerItem = 4, .GroupSize = 4, .FrameVariant = true, .Ditto = PerformanceDittos},
    {.Kind = kTablePerformanceVerdicts, .Modes = kWallReport, .Filler = FillStoreyWallSummary,
     .Rows = TTableRows::Seinou, .Ditto = PerformanceDittos},
    {.Kind = kTableBearingWallLines, .Modes = kWallReport, .Filler = FillBearingWallLines, .Rows = TTableRows::Tairyoku,
     .Ditto = BearingLineDittos},
    {.Kind = kTableRequiredFloorMultipliers, .Modes = kWallReport, .Filler = FillFloorDiaphragmRows,
     .Rows = TTableRows::Yuka, .GroupSize = 2, .Ditto = FloorDivisionDittos},
    {.Kind = kTableBraceFloorMultipliers, .Modes = kWallReport, .Filler = FillFloorDiaphragmRows,
     .Rows = TTableRows::Yuka, .GroupSize = -12, .Ditto = FloorDivisionDittos,
     .Heading = TTableHeading::FloorMultiplierBasis, .Layout = TTableLayout::FloorMultipliers},
    {.Kind = kTableFloorMultipliers, .Modes = kWallReport, .Filler = FillFloorDiaphragmRows, .Rows = TTableRows::Yuka,
     .GroupSize = -8, .Ditto = FloorDivisionDittos},
    {.Kind = kTableFloorMultiplierVerdicts, .Modes = kWallReport, .Filler = FillFloorDiaphragmRows,
     .Rows = TTableRows::Yuka, .GroupSize = 2, .Ditto = FloorDivisionDittos},
    {.Kind = kTableGirthConditions, .Modes = kWallReport, .Rows = TTableRows::Fixed, .PerItem = 3},
    {.Kind = kTableGirthJoints, .Modes = kWallReport, .Filler = FillGirthJointRows, .Rows = TTableRows::Dousashi,
     .Ditto = GirthJointDittos},
    {.Kind = kTablePerimeterParts, .Modes = kWallReport, .Rows = TTableRows::Fixed, .PerItem = 4},
    {.Kind = kTablePerimeterJoints, .Modes = kWallReport, .Filler = FillPerimeterJointRows, .Rows = TTableRows::Gaisyuu,
     .Ditto = PerimeterPointDittos},
    {.Kind = kTableElevationAreasX, .Modes = kBothReports, .Filler = FillWallQuantityRows, .Rows = TTableRows::Hekiryou,
     .Ditto = WallQuantityDittos},
    {.Kind = kTableElevationAreasY, .Modes = kBothReports, .Filler = FillWallQuantityRows, .Rows = TTableRows::Hekiryou,
     .Ditto = WallQuantityDittos},
    {.Kind = kTableWallCheckList, .Modes = kWallReport, .Rows = TTableRows::WallCheckList, .Wrap = 'A',
     .InnerLinesOff = true},
    {.Kind = kTableGirthConditionsAgain, .Modes = kWallReport, .Rows = TTableRows::Fixed, .PerItem = 3},
    {.Kind = kTableGirthJointsAgain, .Modes = kWallReport, .Filler = FillGirthJointRows, .Rows = TTableRows::Dousashi,
     .Ditto = GirthJointDittos},
    {.Kind = kTablePerimeterJointChecks, .Modes = kWallReport, .Filler = FillFloorDiaphragmRows,
     .Rows = TTableRows::Gaisyuu, .PerItem = 2, .GroupSize = 2, .Ditto = PerimeterPointDittos},
    {.Kind = kTableWallCalcSettings, .Modes = kWallReport, .Rows = TTableRows::CalcListing},
    {.Kind = kTableWallsPerLineX2, .Modes = kWallReport, .Filler = FillLineWallRows, .Rows = TTableRows::Hekiryou,
     .PerItem = 2, .GroupSize = 2, .FrameVariant = true, .Ditto = WallQuantityDittos},
    {.Kind = kTableWallsPerLineY2, .Modes = kWallReport, .Filler = FillLineWallRows, .Rows = TTableRows::Hekiryou,
     .PerItem = 2, .GroupSize = 2, .FrameVariant = true, .Ditto = WallQuantityDittos},
    {.Kind = kTableWallsPerLineX1, .Modes = kWallReport, .Filler = FillLineWallRows, .Rows = TTableRows::Hekiryou,
     .PerItem = 2, .GroupSize = 2, .FrameVariant = true, .Ditto = WallQuantityDittos},
    {.Kind = kTableNValueWallsX2, .Modes = kWallReport, .Filler = FillLineWallRows, .Rows = TTableRows::Chutou,
     .PerItem = 4, .GroupSize = 4, .Ditto = ColumnToDittos},
    {.Kind = kTableNValueWallsY2, .Modes = kWallReport, .Filler = FillLineWallRows, .Rows = TTableRows::Chutou,
     .PerItem = 4, .GroupSize = 4, .Ditto = ColumnToDittos},
    {.Kind = kTableNValueWallsX1, .Modes = kWallReport, .Filler = FillLineWallRows, .Rows = TTableRows::Chutou,
     .PerItem = 4, .GroupSize = 4, .Ditto = ColumnToDittos},
    {.Kind = kTableNValueWallsY1, .Modes = kWallReport, .Filler = FillLineWallRows, .Rows = TTableRows::Chutou,
     .PerItem = 4, .GroupSize = 4, .Ditto = ColumnToDittos},
    {.Kind = kTableDeadLoads, .Modes = kBothReports, .Filler = FillDeadLoadRows, .Rows = TTableRows::Katei,
     .GroupSize = -1, .KeepAs = &TStatement_Work::Katei2, .Tidy = RestyleAndFoldLoadRows, .Ditto = DeadLoadDittos},
    {.Kind = kTableLiveLoads, .Modes = kBothReports, .Filler = FillLiveLoadRows, .Rows = TTableRows::Katei,
     .KeepAs = &TStatement_Work::Katei3, .Tidy = FoldLoadRows},
    {.Kind = kTableSnowLoads, .Modes = kBothReports, .Filler = FillSnowLoadRows, .Rows = TTableRows::Katei,
     .KeepAs = &TStatement_Work::Katei4, .Tidy = FoldLoadRows},
    {.Kind = kTableLoadCombinations, .Modes = kBothReports, .Filler = FillLoadCombinations, .Rows = TTableRows::Katei,
     .KeepAs = &TStatement_Work::Katei5},
    {.Kind = kTableLoadAdjustments, .Modes = kBothReports, .Filler = FillLoadAdjustmentRows, .Rows = TTableRows::Katei,
     .Ditto = LoadAdjustmentDittos},
    {.Kind = kTableWindCoefficients, .Modes = kBothReports, .Filler = FillWindCoefficientRows,
     .Rows = TTableRows::Katei, .GroupSize = 2, .Ditto = WindCoefficientDittos},
    {.Kind = kTableStressCheckList1, .Modes = kStressReport, .Rows = TTableRows::StressCheckList, .Wrap = 'A',
     .InnerLinesOff = true, .CheckList = {0, 7, 3}},
    {.Kind = kTableStressCheckList2, .Modes = kStressReport, .Rows = TTableRows::StressCheckList, .Wrap = 'A',
     .InnerLinesOff = true, .CheckList = {8, 15, 1}},
    {.Kind = kTableStressCheckList3, .Modes = kStressReport, .Rows = TTableRows::StressCheckList, .Wrap = 'A',
     .InnerLinesOff = true, .CheckList = {16, 16, 2}},
    {.Kind = kTableStressCheckList4, .Modes = kStressReport, .Rows = TTableRows::StressCheckList, .Wrap = 'A',
     .InnerLinesOff = true, .CheckList = {17, 24, 1}},
    {.Kind = kTableStressCheckList5, .Modes = kStressReport, .Rows = TTableRows::StressCheckList, .Wrap = 'A',
     .InnerLinesOff = true, .CheckList = {25, 31, 1}},
    {.Kind = kTableFoundationBars, .Modes = kStressReport, .Filler = FillFoundationBarMaterials,
     .Rows = TTableRows::Zairyou, .GroupSize = -1, .Tidy = FoldMaterialHeadGroups, .Ditto = FoundationBarDittos},
    {.Kind = kTableColumnJointHardware, .Modes = kStressReport, .Filler = FillColumnJointHardware,
     .Rows = TTableRows::Zairyou, .Tidy = MergeMaterialRows},
    {.Kind = kTableBeamJointHardware, .Modes = kStressReport, .Filler = FillBeamJointHardware,
     .Rows = TTableRows::Zairyou, .GroupSize = -102, .Tidy = FoldMaterialPairs},
    {.Kind = kTableRafterJointHardware, .Modes = kStressReport, .Filler = FillRoofJointMaterials,
     .Rows = TTableRows::Zairyou, .Tidy = MergeAndSortMaterialRows},
    {.Kind = kTableStressWallFacings, .Modes = kStressReport, .Filler = FillWallFaceMaterials,
     .Rows = TTableRows::Zairyou, .Tidy = MergeAndSortMaterialRows},
    {.Kind = kTableStressBraces, .Modes = kStressReport, .Filler = FillWallBraceMaterials, .Rows = TTableRows::Zairyou,
     .Tidy = MergeAndSortMaterialRows},
    {.Kind = kTableStressFloorDiaphragms, .Modes = kStressReport, .Filler = FillRoomDiaphragmMaterials,
     .Rows = TTableRows::Zairyou, .Tidy = MergeAndSortMaterialRows},
    {.Kind = kTableStressBraceRegions, .Modes = kStressReport, .Filler = FillBraceRegionMaterials,
     .Rows = TTableRows::Zairyou, .GroupSize = -1, .Ditto = MaterialDittos},
    {.Kind = kTableStressRoofDiaphragms, .Modes = kStressReport, .Filler = FillRoofDiaphragmMaterials,
     .Rows = TTableRows::Zairyou, .Tidy = MergeAndSortMaterialRows},
    {.Kind = kTableRoofingMaterials, .Modes = kStressReport, .Filler = FillRoofingMaterials,
     .Rows = TTableRows::Zairyou, .Tidy = MergeAndSortMaterialRows},
    {.Kind = kTableDeflectionLimits, .Modes = kStressReport, .Filler = FillDeflectionLimitRows,
     .Rows = TTableRows::Keisan, .GroupSize = 3, .Ditto = DeflectionDittos},
    {.Kind = kTableDeflectionLimitsAgain, .Modes = kStressReport, .Filler = FillDeflectionLimitRows,
     .Rows = TTableRows::Keisan, .GroupSize = 2, .Ditto = DeflectionDittos},
    {.Kind = kTableSectionLoss, .Modes = kStressReport, .Filler = FillSectionLossRows, .Rows = TTableRows::Keisan,
     .Ditto = DeflectionDittos},
    {.Kind = kTableCalcSettings, .Modes = kStressReport, .Rows = TTableRows::CalcSettings},
    {.Kind = kTableStressBalanceSides, .Modes = kStressReport, .Filler = FillBalanceRows, .Rows = TTableRows::Balance,
     .GroupSize = 2, .Ditto = BalanceDittos},
    {.Kind = kTableStressBalanceWalls, .Modes = kStressReport, .Filler = FillBalanceRows, .Rows = TTableRows::Balance,
     .GroupSize = -3, .Tidy = TidyBalanceRows, .Ditto = BalanceAxisDittos},
    {.Kind = kTableStressBalanceVerdicts, .Modes = kStressReport, .Filler = FillBalanceRows,
     .Rows = TTableRows::Balance, .GroupSize = 2, .Ditto = BalanceDittos},
    {.Kind = kTableWallsPerLine, .Modes = kStressReport, .Filler = FillLineWallRows, .Rows = TTableRows::Hekiryou,
     .PerItem = 2, .GroupSize = 2, .FrameVariant = true, .Ditto = WallQuantityDittos},
    {.Kind = kTableBearingWallBeams, .Modes = kStressReport, .Filler = FillBeamWallRows, .Rows = TTableRows::Hari,
     .PerItem = 9, .GroupSize = 9, .Tidy = SortBeamRows, .Heading = TTableHeading::Sense,
     .Layout = TTableLayout::BeamBlocks},
    {.Kind = kTableBearingWallBeamBending, .Modes = kStressReport, .Filler = FillBeamWallRows, .Rows = TTableRows::Hari,
     .PerItem = 6, .GroupSize = 6, .Tidy = SortBeamRows, .Heading = TTableHeading::Sense},
    {.Kind = kTableFixedLayout89, .Modes = kStressReport, .Wrap = 'a', .InnerLinesOff = true},
    {.Kind = kTableLineWalls, .Modes = kStressReport, .Filler = FillLineForceWallRows, .Rows = TTableRows::Suihei82,
     .PerItem = 4, .GroupSize = 4, .Heading = TTableHeading::Sense},
    {.Kind = kTableLineResistance, .Modes = kStressReport, .Filler = FillLineForceRows, .Rows = TTableRows::Suihei82},
    {.Kind = kTableRigidityCentre, .Modes = kStressReport, .Filler = FillRigidityCentreRows,
     .Rows = TTableRows::Suihei82, .PerItem = 4, .Wrap = '\0', .InnerLinesOff = true, .FormulaCells = {1, 1, 3, 3}},
    {.Kind = kTableSpanDiaphragms, .Modes = kStressReport, .Filler = FillSpanDiaphragmRows,
     .Rows = TTableRows::Suihei82, .GroupSize = -208, .Wrap = 'B', .InnerLinesOff = true,
     .Heading = TTableHeading::Sense, .CellTags = TCellTags::Percent,
     .Grouping = {.Records = LineRowRecords<1>, .Subs = EvenSubRecords<1>, .FullLine = 8, .FirstSub = 2,
                  .SubLines = {2, 8, 3, 7}, .LeadingRows = true}},
    {.Kind = kTableWallLoads, .Modes = kStressReport, .Filler = FillWallLoadRows, .Rows = TTableRows::Suihei82,
     .PerItem = 2, .GroupSize = 2, .Wrap = 'B', .InnerLinesOff = true, .Heading = TTableHeading::Sense,
     .CellTags = TCellTags::Percent,
     .Grouping = {.Records = LineRowRecords<2>, .Subs = EvenSubRecords<2>, .FullLine = 8, .SubLines = {1, 7},
                  .LeadingRows = true}},
    {.Kind = kTableLineWeights, .Modes = kStressReport, .Filler = FillLineWeightBreakdownRows,
     .Rows = TTableRows::Suihei82, .GroupSize = -107, .Wrap = 'B', .InnerLinesOff = true,
     .Layout = TTableLayout::WeightRecords},
    {.Kind = kTableSpanWeights, .Modes = kStressReport, .Filler = FillSpanWeightBreakdownRows,
     .Rows = TTableRows::Groups, .GroupSize = -107, .Wrap = 'B', .InnerLinesOff = true, .Heading = TTableHeading::Sense,
     .Layout = TTableLayout::WeightRecords,
     .Grouping = {.Records = LineRecords<2>}},
    {.Kind = kTableLineWeightRows, .Modes = kStressReport, .Filler = FillLineWeightRows, .Rows = TTableRows::Suihei82},
    {.Kind = kTableSeismicEccentricity, .Modes = kStressReport, .Filler = FillSeismicEccentricityRows,
     .Rows = TTableRows::Suihei82, .PerItem = 5, .Wrap = '\0', .InnerLinesOff = true},
    {.Kind = kTableAiDistribution, .Modes = kStressReport, .Filler = FillAiDistributionRows,
     .Rows = TTableRows::Suihei82},
    {.Kind = kTableLineWindForces, .Modes = kStressReport, .Filler = FillLineWindRows, .Rows = TTableRows::Suihei82},
    {.Kind = kTableWindEccentricity, .Modes = kStressReport, .Filler = FillWindEccentricityRows,
     .Rows = TTableRows::Suihei82, .PerItem = 3, .Wrap = '\0', .InnerLinesOff = true},
    {.Kind = kTableLineTorsionSeismic, .Modes = kStressReport, .Filler = FillLineTorsionRows,
     .Rows = TTableRows::Suihei82},
    {.Kind = kTableLineTorsionWind, .Modes = kStressReport, .Filler = FillLineTorsionRows,
     .Rows = TTableRows::Suihei82},
    {.Kind = kTableLineShearSeismic, .Modes = kStressReport, .Filler = FillLineShearRows, .Rows = TTableRows::Suihei82},
    {.Kind = kTableLineShearWind, .Modes = kStressReport, .Filler = FillLineShearRows, .Rows = TTableRows::Suihei82},
    {.Kind = kTableStoreyShearByLinesSeismic, .Modes = kStressReport, .Filler = FillStoreyShearDistributionRows,
     .Rows = TTableRows::Suihei82, .Wrap = '\0'},
    {.Kind = kTableStoreyShearByLinesWind, .Modes = kStressReport, .Filler = FillStoreyShearDistributionRows,
     .Rows = TTableRows::Suihei82, .Wrap = '\0'},
    {.Kind = kTableSpanShearByWeight, .Modes = kStressReport, .Filler = FillSpanShearRows, .Rows = TTableRows::Suihei82,
     .Wrap = 'B', .InnerLinesOff = true, .Layout = TTableLayout::SpanHeads, .LayoutLastCol = 9},
    {.Kind = kTableSpanShearByArea, .Modes = kStressReport, .Filler = FillSpanShearRows, .Rows = TTableRows::Suihei82,
     .Wrap = 'B', .InnerLinesOff = true, .Layout = TTableLayout::SpanHeads, .LayoutLastCol = 8},
    {.Kind = kTableSpanShearByWind, .Modes = kStressReport, .Filler = FillSpanShearRows, .Rows = TTableRows::Suihei82,
     .Wrap = 'B', .InnerLinesOff = true, .Layout = TTableLayout::SpanHeads, .LayoutLastCol = 9},
    {.Kind = kTableSpanShearByElevation, .Modes = kStressReport, .Filler = FillSpanShearRows,
     .Rows = TTableRows::Suihei82, .Wrap = 'B', .InnerLinesOff = true, .Layout = TTableLayout::SpanHeads,
     .LayoutLastCol = 8},
    {.Kind = kTableCounterweightBeams, .Modes = kStressReport, .Filler = FillCounterWeightRows,
     .Rows = TTableRows::Groups, .Wrap = 'B', .InnerLinesOff = true,
     .Grouping = {.Records = LineRecords<4>, .FullLine = 11}},
    {.Kind = kTableCounterweightColumns, .Modes = kStressReport, .Filler = FillCounterWeightColumnRows,
     .Rows = TTableRows::Suihei82, .PerItem = 2, .GroupSize = 2},
    {.Kind = kTableTensionAfterNValue, .Modes = kStressReport, .Filler = FillColumnTensionNValueRows,
     .Rows = TTableRows::Groups, .GroupSize = -1, .Wrap = 'B', .InnerLinesOff = true, .Heading = TTableHeading::Sense,
     .Grouping = {.Records = LineRecords<2>, .FullLine = 10}},
    {.Kind = kTableTensionByNValue, .Modes = kStressReport, .Filler = FillColumnTensionNValueRows,
     .Rows = TTableRows::Groups, .GroupSize = -1, .Wrap = 'B', .InnerLinesOff = true, .Heading = TTableHeading::Sense,
     .Grouping = {.Records = LineRecords<2>, .FullLine = 10}},
    {.Kind = kTableTensionByFrame, .Modes = kStressReport, .Filler = FillColumnTensionFrameRows,
     .Rows = TTableRows::Groups, .GroupSize = -101, .Wrap = 'B', .InnerLinesOff = true, .Heading = TTableHeading::Sense,
     .CellTags = TCellTags::PercentOrTag,
     .Grouping = {.Records = LineRecords<2>, .Subs = LineCountSubRecords<1>, .FullLine = 12,
                  .SubLines = {1, 8, 11, 12}}},
    {.Kind = kTableBoundaryBeamShear, .Modes = kStressReport, .Filler = FillBorderBeamShearRows,
     .Rows = TTableRows::Suihei82, .Wrap = 'B', .InnerLinesOff = true, .Heading = TTableHeading::Sense,
     .CellTags = TCellTags::PercentOrTag,
     .Grouping = {.Records = LineRowRecords<1>, .Subs = EvenSubRecords<1>, .FullLine = 9, .SubLines = {1, 9, 2, 7},
                  .LeadingRows = true}},
    {.Kind = kTableFixedLayout118, .Modes = kStressReport, .Wrap = '\0'},
    {.Kind = kTableFrameShearTransfer, .Modes = kStressReport, .Filler = FillColumnShearTransferRows,
     .Rows = TTableRows::Suihei82, .GroupSize = -110, .Wrap = 'B', .InnerLinesOff = true,
     .Heading = TTableHeading::Sense, .CellTags = TCellTags::PercentOrTag,
     .Grouping = {.Records = LineRowRecords<1>, .Subs = EvenSubRecords<1>, .FullLine = 10, .FirstSub = 2,
                  .SubLines = {2, 8}, .LeadingRows = true}},
    {.Kind = kTableColumnJointTension, .Modes = kStressReport, .Filler = FillColumnJointTensionRows,
     .Rows = TTableRows::Suihei82, .PerItem = 2, .GroupSize = 2, .Heading = TTableHeading::Sense},
    {.Kind = kTableJointTensionShear, .Modes = kStressReport, .Filler = FillColumnJointTensionShearRows,
     .Rows = TTableRows::Groups, .GroupSize = -1, .Wrap = 'B', .InnerLinesOff = true,
     .Grouping = {.Records = LineRecords<2>, .FullLine = 10}},
    {.Kind = kTableCorrectedSpanShear, .Modes = kStressReport, .Filler = FillCorrectedSpanShearRows,
     .Rows = TTableRows::Suihei82, .PerItem = 2, .GroupSize = 2, .CellTags = TCellTags::PercentOrTag,
     .Grouping = {.Records = LineRowRecords<2>, .LeadingRows = true}},
    {.Kind = kTableCorrectedSpanShearWind, .Modes = kStressReport, .Filler = FillCorrectedSpanShearRows,
     .Rows = TTableRows::Suihei82, .PerItem = 2, .GroupSize = 2, .CellTags = TCellTags::PercentOrTag,
     .Grouping = {.Records = LineRowRecords<2>, .LeadingRows = true}},
    {.Kind = kTableBeamEndTension, .Modes = kStressReport, .Filler = FillBeamEndJointRows, .Rows = TTableRows::Suihei82,
     .PerItem = 2, .GroupSize = 2, .Heading = TTableHeading::Sense},
    {.Kind = kTableBeamEndTensionCheck, .Modes = kStressReport, .Filler = FillBeamEndJointRows,
     .Rows = TTableRows::Suihei82, .PerItem = 2, .GroupSize = 2, .Heading = TTableHeading::Sense, .HeadingRow = 1},
    {.Kind = kTableBeamEndTensionShear, .Modes = kStressReport, .Filler = FillBeamEndJointRows,
     .Rows = TTableRows::Suihei82, .PerItem = 2, .GroupSize = 2},
    {.Kind = kTableSillBending, .Modes = kStressReport, .Filler = FillSillBendingRows, .Rows = TTableRows::Groups,
     .Wrap = 'B', .InnerLinesOff = true,
     .Grouping = {.Records = SillBendingRecords, .Subs = LineCountSubRecords<2>, .FullLine = 10, .FirstSub = 2,
                  .SubLines = {2, 6, 7, 10}}},
    {.Kind = kTableSillAnchors, .Modes = kStressReport, .Filler = FillSillAnchorRows, .Rows = TTableRows::Suihei82,
     .PerItem = 5, .GroupSize = 5, .Wrap = 'B', .InnerLinesOff = true,
     .Grouping = {.Records = LineRowRecords<5>, .Subs = EvenSubRecords<5>, .FullLine = 9, .FirstSub = 2,
                  .SubLines = {2, 9}, .LeadingRows = true}},
    {.Kind = kTableAnchorShear, .Modes = kStressReport, .Filler = FillAnchorShearRows, .Rows = TTableRows::Groups,
     .GroupSize = -1, .Wrap = 'B', .InnerLinesOff = true,
     .Grouping = {.Records = LineRecords<2>, .FullLine = 8}},
    {.Kind = kTableStoreyDrift, .Modes = kStressReport, .Filler = FillStoreyDriftRows, .Rows = TTableRows::Suihei82,
     .GroupSize = -108, .Wrap = 'B', .InnerLinesOff = true,
     .Grouping = {.Records = LineRowRecords<1>, .Subs = EvenSubRecords<1>, .FullLine = 8, .SubLines = {1, 8},
                  .LeadingRows = true}},
    {.Kind = kTableStiffnessRatio, .Modes = kStressReport, .Filler = FillStiffnessRatioRows,
     .Rows = TTableRows::Suihei82, .GroupSize = -1, .Wrap = 'B', .InnerLinesOff = true, .FormulaCells = {7, 7, 0, 0},
     .Grouping = {.Records = LineRowRecords<1>, .Subs = EvenSubRecords<1>, .FullLine = 9, .SubLines = {1, 7, 8, 9},
                  .LeadingRows = true}},
    {.Kind = kTableColumnLoads, .Modes = kBothReports, .Filler = FillColumnLoads, .Rows = TTableRows::Groups,
     .Wrap = 'B', .InnerLinesOff = true, .CellTags = TCellTags::PercentOrTag,
     .Grouping = {.Records = JointRecords, .Subs = JointRowSubRecords, .FullLine = 11, .SubLines = {1, 11}}},
    {.Kind = kTableVerticalLoads, .Modes = kBothReports, .Filler = FillSectionLoads, .Rows = TTableRows::Groups,
     .Wrap = 'B', .InnerLinesOff = true, .Heading = TTableHeading::MemberGroup, .CellTags = TCellTags::PercentOrTag,
     .Grouping = {.Records = MemberRecords<2>, .FullLine = 10, .Sided = true}},
    {.Kind = kTableVerticalLoadSummary, .Modes = kBothReports, .Filler = FillMemberCheckSummary,
     .Rows = TTableRows::Kajyuu, .PerItem = 6, .GroupSize = 4, .HeavySnowGroupSize = 6, .Wrap = 'B',
     .InnerLinesOff = true, .Heading = TTableHeading::MemberGroup, .Layout = TTableLayout::MemberBlocks,
     .LayoutLastCol = 7, .LayoutBlockRows = 2},
    {.Kind = kTableRafterChecks, .Modes = kBothReports, .Filler = FillRafterJoistChecks, .Rows = TTableRows::Kajyuu,
     .PerItem = 12, .GroupSize = 8, .HeavySnowGroupSize = 12, .Wrap = 'B', .InnerLinesOff = true,
     .Heading = TTableHeading::MemberGroup, .Layout = TTableLayout::MemberBlocks, .LayoutLastCol = 6,
     .LayoutBlockRows = 4},
    {.Kind = kTableMemberProperties, .Modes = kBothReports, .Filler = FillMemberProperties,
     .Rows = TTableRows::FoundMember, .Wrap = '\0', .InnerLinesOff = true, .KeepsRowHeights = true},
    {.Kind = kTableMemberResults, .Modes = kBothReports, .Filler = FillMemberCaseResults,
     .Rows = TTableRows::FoundMember, .Wrap = 'C', .InnerLinesOff = true, .KeepsRowHeights = true},
    {.Kind = kTableMemberLoads, .Modes = kBothReports, .Filler = FillDiagramMemberLoads, .Rows = TTableRows::Kajyuu,
     .Wrap = '\0', .KeepsRowHeights = true},
    {.Kind = kTableBeamEndJointShear, .Modes = kBothReports, .Filler = FillBeamEndJointShear,
     .Rows = TTableRows::Kajyuu, .PerItem = 3, .GroupSize = 2, .HeavySnowGroupSize = 3, .Wrap = 'B',
     .InnerLinesOff = true, .Heading = TTableHeading::MemberGroup,
     .Grouping = {.Records = JointRowRecords<3>, .Subs = EvenSubRecords<3>, .FullLine = 10, .SubLines = {1, 2, 3, 10},
                  .LeadingRows = true, .TemplateBlocks = true}},
    {.Kind = kTableColumnVerticalLoads, .Modes = kBothReports, .Filler = FillColumnBucklingRows,
     .Rows = TTableRows::Kajyuu, .GroupSize = -1},
    {.Kind = kTableColumnAxialForces, .Modes = kBothReports, .Filler = FillColumnBucklingRows,
     .Rows = TTableRows::Kajyuu, .PerItem = 2, .GroupSize = 2, .Heading = TTableHeading::SenseDirection},
    {.Kind = kTableColumnWindBending, .Modes = kBothReports, .Filler = FillColumnBucklingRows,
     .Rows = TTableRows::Kajyuu, .GroupSize = -1, .Heading = TTableHeading::SenseDirection},
    {.Kind = kTableColumnBuckling, .Modes = kBothReports, .Filler = FillColumnBucklingRows, .Rows = TTableRows::Kajyuu,
     .PerItem = 5, .GroupSize = 5, .Heading = TTableHeading::BucklingDirection},
    {.Kind = kTableRafterLocalLoads, .Modes = kBothReports, .Filler = FillRafterUplift, .Rows = TTableRows::Kajyuu,
     .PerItem = 5, .GroupSize = 5, .Heading = TTableHeading::Sense},
    {.Kind = kTableMemberWindLoads, .Modes = kBothReports, .Filler = FillSectionLoads, .Rows = TTableRows::Groups,
     .Wrap = 'B', .InnerLinesOff = true, .Heading = TTableHeading::Sense, .CellTags = TCellTags::PercentOrTag,
     .Grouping = {.Records = MemberRecords<2>, .FullLine = 11, .Sided = true}},
    {.Kind = kTableRafterLocalSections, .Modes = kBothReports, .Filler = FillLocalWindCheckSummary,
     .Rows = TTableRows::Kajyuu, .PerItem = 2, .GroupSize = 2, .Heading = TTableHeading::Sense},
    {.Kind = kTableRafterJointUplift, .Modes = kBothReports, .Filler = FillRafterJointUplift,
     .Rows = TTableRows::Groups, .Wrap = 'B', .InnerLinesOff = true, .Heading = TTableHeading::Sense,
     .Grouping = {.Records = MemberRecords<3>, .FullLine = 8, .Sided = true}},
    {.Kind = kTableRoofMemberWindLoads, .Modes = kBothReports, .Filler = FillLocalWindLoads, .Rows = TTableRows::Groups,
     .Wrap = 'B', .InnerLinesOff = true, .Heading = TTableHeading::Sense, .CellTags = TCellTags::PercentOrTag,
     .Grouping = {.Records = MemberRecords<2>, .FullLine = 9, .Sided = true}},
    {.Kind = kTablePurlinLocalSections, .Modes = kBothReports, .Filler = FillLocalWindStressChecks,
     .Rows = TTableRows::Kajyuu, .PerItem = 4, .GroupSize = 4, .Heading = TTableHeading::Sense},
    {.Kind = kTablePurlinStrutJoints, .Modes = kBothReports, .Filler = FillStrutJointUplift, .Rows = TTableRows::Kajyuu,
     .PerItem = 2, .GroupSize = 2, .Heading = TTableHeading::Sense},
    {.Kind = kTableWindBeams, .Modes = kBothReports, .Filler = FillWindBeamRows, .Rows = TTableRows::Kajyuu,
     .PerItem = 3, .GroupSize = 3},
    {.Kind = kTableBearing, .Modes = kBothReports, .Filler = FillBearingRows, .Rows = TTableRows::Groups, .Wrap = 'B',
     .InnerLinesOff = true, .Heading = TTableHeading::Sense,
     .Grouping = {.Records = BearingRecords, .Subs = BearingSubRecords, .FullLine = 10, .SubLines = {1, 10, 4, 10},
                  .TemplateBlocks = true}},
    {.Kind = kTableFoundationShapes, .Modes = kBothReports, .Filler = FillFoundationShapes, .Rows = TTableRows::Kiso,
     .PerItem = 3, .GroupSize = 3},
    {.Kind = kTableMatShapes, .Modes = kBothReports, .Filler = FillMatFoundationRows, .Rows = TTableRows::Kiso,
     .PerItem = 3, .GroupSize = 3},
    {.Kind = kTableFoundationBeamBars, .Modes = kBothReports, .Filler = FillFoundationBars, .Rows = TTableRows::Groups,
     .GroupSize = -1, .Wrap = 'B', .InnerLinesOff = true,
     .Grouping = {.Records = FoundationBarRecords, .Subs = FoundationBarSubRecords, .FullLine = 10, .FirstSub = 2,
                  .SubLines = {2, 6}}},
    {.Kind = kTableSlabBars, .Modes = kBothReports, .Filler = FillMatFoundationRows, .Rows = TTableRows::Kiso,
     .PerItem = 4, .GroupSize = 4, .Wrap = 'B', .InnerLinesOff = true, .Layout = TTableLayout::SlabBars},
    {.Kind = kTableFootingPressure, .Modes = kBothReports, .Filler = FillFoundationGroundPressure,
     .Rows = TTableRows::Groups, .Wrap = 'B', .InnerLinesOff = true,
     .Grouping = {.Records = FootingPressureRecords, .Subs = FoundationCountSubRecords<3>, .FullLine = 10,
                  .FirstSub = 2, .SubLines = {2, 10}}},
    {.Kind = kTableSpanCheck, .Modes = kBothReports, .Filler = FillFoundationSpans, .Rows = TTableRows::Groups,
     .Wrap = 'B', .InnerLinesOff = true, .CellTags = TCellTags::Percent,
     .Grouping = {.Records = SpanCheckRecords, .Subs = FoundationSpanSubRecords<3>, .FullLine = 9, .FirstSub = 2,
                  .SubLines = {2, 9, 3, 8}}},
    {.Kind = kTableColumnFeet, .Modes = kBothReports, .Filler = FillColumnFootForces, .Rows = TTableRows::Kiso,
     .PerItem = 2, .GroupSize = 2, .Heading = TTableHeading::Sense},
    {.Kind = kTableColumnFeetFromAbove, .Modes = kBothReports, .Filler = FillColumnFootForces,
     .Rows = TTableRows::Groups, .GroupSize = -106, .Wrap = 'B', .InnerLinesOff = true, .Heading = TTableHeading::Sense,
     .Grouping = {.Records = FoundationRecords<2>, .FullLine = 6}},
    {.Kind = kTableFoundationReactions, .Modes = kBothReports, .Filler = FillFoundationSpans,
     .Rows = TTableRows::Groups, .Wrap = 'B', .InnerLinesOff = true, .CellTags = TCellTags::Percent,
     .Grouping = {.Records = FoundationSpanRecords<2, 2>, .Subs = FoundationSpanSubRecords<2>, .FullLine = 7,
                  .SubLines = {1, 7, 2, 7}}},
    {.Kind = kTableFoundationShear, .Modes = kBothReports, .Filler = FillFoundationSpans, .Rows = TTableRows::Groups,
     .Wrap = 'B', .InnerLinesOff = true, .CellTags = TCellTags::Percent,
     .Grouping = {.Records = FoundationSpanRecords<3, 6>, .Subs = FoundationSpanSubRecords<3>, .FullLine = 10,
                  .FirstSub = 2, .SubLines = {2, 10, 3, 9}}},
    {.Kind = kTableFootingTorsion, .Modes = kBothReports, .Filler = FillEccentricFootings, .Rows = TTableRows::Groups,
     .Wrap = 'B', .InnerLinesOff = true,
     .Grouping = {.Records = FoundationRecords<4>, .Subs = FoundationCountSubRecords<1>, .FullLine = 11, .FirstSub = 3,
                  .SubLines = {3, 11}}},
    {.Kind = kTableEccentricFootingBeams, .Modes = kBothReports, .Filler = FillCrossingFoundationBeams,
     .Rows = TTableRows::Groups, .Wrap = 'B', .InnerLinesOff = true,
     .Grouping = {.Records = FoundationBeamRecords, .Subs = FoundationRowSubRecords, .FullLine = 8, .FirstSub = 2,
                  .SubLines = {2, 8, 3, 5}}},
    {.Kind = kTableMatGroundPressure, .Modes = kBothReports, .Filler = FillMatFoundationRows, .Rows = TTableRows::Kiso,
     .PerItem = 3, .GroupSize = 3},
    {.Kind = kTableFixedLayout167, .Modes = kBothReports, .Wrap = '\0', .FormulaCells = {1, cToTheEnd, 2, cToTheEnd}},
    {.Kind = kTableMatSlabBending, .Modes = kBothReports, .Filler = FillMatFoundationRows, .Rows = TTableRows::Kiso,
     .PerItem = 3, .GroupSize = 3},
    {.Kind = kTableOverturningStoreyForces, .Modes = kBothReports, .Filler = FillOverturningStoreyForces,
     .Rows = TTableRows::Kiso},
    {.Kind = kTableOverturningChecks, .Modes = kBothReports, .Filler = FillOverturningChecks, .Rows = TTableRows::Kiso,
     .PerItem = 3, .GroupSize = 3},
    {.Kind = kTableRoofing, .Modes = kStressReport, .Filler = FillRoofingWindRows, .Rows = TTableRows::Fuki,
     .Tidy = DropRepeatedRoofingRows},
    {.Kind = kTableSillBearing, .Modes = kBothReports, .Filler = FillBearingRows, .Rows = TTableRows::Groups,
     .Wrap = 'B', .InnerLinesOff = true,
     .Grouping = {.Records = BearingRecords, .Subs = BearingSubRecords, .FullLine = 9, .FirstSub = 3,
                  .SubLines = {3, 9}, .TemplateBlocks = true}},
    {.Kind = kTableSummaryFoundationMaterials, .Modes = kSummaryReport, .Filler = FillFoundationMaterials,
     .Rows = TTableRows::Gaiyou},
    {.Kind = kTableSummaryTimber, .Modes = kSummaryReport, .Filler = FillSummaryTimberUses, .Rows = TTableRows::Gaiyou},
    {.Kind = kTableSummaryConcrete, .Modes = kSummaryReport, .Filler = FillSummaryConcrete, .Rows = TTableRows::Gaiyou},
    {.Kind = kTableSummaryBars, .Modes = kSummaryReport, .Filler = FillSummaryBars, .Rows = TTableRows::Gaiyou},
    {.Kind = kTableSummaryTimberStrengths, .Modes = kSummaryReport, .Filler = FillSummaryTimberStrengths,
     .Rows = TTableRows::Gaiyou},
    {.Kind = kTableSummaryFacings, .Modes = kSummaryReport, .Filler = FillSummaryFacings, .Rows = TTableRows::Gaiyou},
    {.Kind = kTableSummaryBraces, .Modes = kSummaryReport, .Filler = FillSummaryBraces, .Rows = TTableRows::Gaiyou},
    {.Kind = kTableSummaryFloorDiaphragms, .Modes = kSummaryReport, .Filler = FillSummaryDiaphragms,
     .Rows = TTableRows::Gaiyou},
    {.Kind = kTableSummaryRoofDiaphragms, .Modes = kSummaryReport, .Filler = FillSummaryDiaphragms,
     .Rows = TTableRows::Gaiyou},
    {.Kind = kTableSummaryJoints, .Modes = kSummaryReport, .Filler = FillSummaryJoints, .Rows = TTableRows::Gaiyou},
    {.Kind = kTableSummarySeismicForces, .Modes = kSummaryReport, .Filler = FillSummarySeismicForces,
     .Rows = TTableRows::Gaiyou},
    {.Kind = kTableSummaryStoreyShear, .Modes = kSummaryReport, .Filler = FillSummaryStoreyShear,
     .Rows = TTableRows::Gaiyou},
    {.Kind = kTableSummaryWallQuantities, .Modes = kSummaryReport, .Filler = FillSummaryWallQuantities,
     .Rows = TTableRows::Gaiyou},
    {.Kind = kTableSummaryBalance, .Modes = kSummaryReport, .Filler = FillSummaryBalance, .Rows = TTableRows::Gaiyou},
    {.Kind = kTableSummaryEccentricity, .Modes = kSummaryReport, .Filler = FillSummaryEccentricity,
     .Rows = TTableRows::Gaiyou},
    {.Kind = kTableSummaryDrift, .Modes = kSummaryReport, .Filler = FillSummaryDrift, .Rows = TTableRows::Gaiyou},
    {.Kind = kTableSummaryEccentricityAgain, .Modes = kSummaryReport, .Filler = FillSummaryEccentricity,
     .Rows = TTableRows::Gaiyou},
    {.Kind = kTableSeismicShearSummary, .Modes = kStressReport, .Filler = FillStoreyShearSummary,
     .Rows = TTableRows::Suihei82},
    {.Kind = kTableWindShearSummary, .Modes = kStressReport, .Filler = FillStoreyShearSummary,
     .Rows = TTableRows::Suihei82},
    {.Kind = kTableEccentricity, .Modes = kWallReport, .Filler = FillBalanceRows, .Rows = TTableRows::Balance,
     .GroupSize = 2, .Ditto = BalanceDittos},
};
#pragma GCC diagnostic pop

// The last entry has the highest number because the entries rise by Kind. It sizes the index and
// bounds the lookup, so a kind added at the end of the table extends both with no constant to
// change.
inline constexpr int32_t cLastReportTableKind = std::end(cReportTableKinds)[-1].Kind;

namespace report_table_kinds_detail {
// The lookup takes the rows in kind order, one a kind.
constexpr bool InKindOrder() {
    // Starts at the second entry and compares each with the one before it. Numbers 5, 5 and 5, 4
    // both fail, the first as a duplicate and the second as out of order, while 5, 9 passes: gaps
    // between numbers are allowed.
    for (size_t i = 1; i < std::size(cReportTableKinds); ++i)
        if (cReportTableKinds[i].Kind <= cReportTableKinds[i - 1].Kind) return false;
    // Testing the first entry is enough, because the others are larger. RowIndex depends on this
    // when it casts each Kind to size_t, where a negative number would become a huge index.
    return cReportTableKinds[0].Kind >= 0;
}
// Stops the build when an entry is put in the wrong place. Without it a duplicate would silently
// replace the earlier entry in the index, and a number above that of the last entry would fall
// outside the array.
static_assert(InKindOrder(), "report table kind rows out of order or twice");

// Turns the table around, from position to kind number into kind number to position. If the table
// held just the kinds 3 and 7, the array would have 8 elements: 0 at index 3, 1 at index 7 and -1
// at the other six. A lookup is then one array read, however many entries there are.
constexpr std::array<int16_t, cLastReportTableKind + 1> RowIndex() {
    std::array<int16_t, cLastReportTableKind + 1> index{};
    // Needed because the braces above set every element to 0, which is a real position. Without
    // the fill, a number that no entry describes would be answered with the first entry,
    // kTableDimensions.
    index.fill(-1);
    // The position has to fit an int16_t, which holds up to 32767, far more than the table has
    // entries.
    for (size_t i = 0; i < std::size(cReportTableKinds); ++i)
        index[static_cast<size_t>(cReportTableKinds[i].Kind)] = static_cast<int16_t>(i);
    return index;
}
// Being constexpr, the array is finished during compilation, so no start-up order matters and a
// lookup works even from the initializer of another global.
inline constexpr std::array<int16_t, cLastReportTableKind + 1> cRowIndex = RowIndex();
}  // namespace report_table_kinds_detail

// The row of a kind; nullptr for a number no row describes.
constexpr const TReportTableKindRow* FindReportTableKind(int32_t Kind) {
    // Both tests come before the cast and the array read. The upper bound itself is a valid kind,
    // since the array has one element more than the last number; a negative number would turn into
    // a huge index once cast.
    if (Kind < 0 || Kind > cLastReportTableKind) return nullptr;
    const int16_t i = report_table_kinds_detail::cRowIndex[static_cast<size_t>(Kind)];
    // A number inside the range can still fall into a gap between two kinds, and the index holds
    // -1 there. The pointer leads into the constexpr table, so it stays valid for the whole run
    // and the caller must not delete it.
    return i < 0 ? nullptr : &cReportTableKinds[i];
}

// True when the report of ReportMode (1 to 3) holds the kind.
constexpr bool InReport(const TReportTableKindRow& Row, uint8_t ReportMode) {
    // The range is tested first because mode 0 would shift by -1, which is undefined, and && stops
    // before the shift. For mode 2 the mask is 2: a kind of both reports has 3 & 2 = 2 and is
    // held, while a summary kind has 4 & 2 = 0 and is not.
    return ReportMode >= 1 && ReportMode <= 3 && (Row.Modes & (1u << (ReportMode - 1))) != 0;
}

// The row of a kind the report holds; nullptr for any other.
constexpr const TReportTableKindRow* FindReportTableKind(uint8_t ReportMode, int32_t Kind) {
    // Starts from the overload that takes the number alone, so an unknown number and a kind of
    // another report both end as nullptr and the caller cannot tell them apart. Here the report
    // mode is the first argument and the kind the second. Use the other overload where the report
    // does not matter.
    const TReportTableKindRow* row = FindReportTableKind(Kind);
    // The null test must stay in front, since InReport takes the entry by reference and reads its
    // Modes.
    return row && InReport(*row, ReportMode) ? row : nullptr;
}
