#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

class BuildingModel;

// The first code of the model that no row of its master carries, among
// those the joint placement, the machining data, the NC writers, the tally
// and the reports read: the joint code and the hardware of every member
// end's joint, the bolts of the member-end bolt records and the strip
// plates, the braces' kind, the hold-downs' hardware and the anchor bolts'
// kind (the bits of Parts choose which), with the crossings' hardware fittings among the joints. Each reader would take a missing row as
// none (no hole, no size, no count) without a word; Cannot says what the
// caller cannot do ("NC出力を実行できません"). "" when every code has its
// row. Codes a record defines as none (−1 of a bolt slot or an anchor's
// kind) are accepted; a master the program has not read (a test of
// parts) is not checked.
enum : unsigned {
    cCodeJoints = 1,
    cCodeEndBolts = 2,  // and the strip plates
    cCodeBraces = 4,
    cCodeHoldDowns = 8,
    cCodeAnchors = 16,
    cCodeAll = 31,
    // The openings' names: read only by the NC kind whose building summary
    // names each opening, so not among cCodeAll.
    cCodeOpenings = 32,
    // The timber members' material codes (model tables of the plan and the
    // roof): the grade (材種, MastSet0) that names each member's material,
    // and the width and depth codes (MastSet1, MastSet2; a floor panel's
    // thickness, MastSet3) that the tally keys its stock by. Not among
    // cCodeAll: each command asks for those it reads.
    cCodeGrades = 64,
    cCodeSizes = 128,
    // With cCodeGrades: a grade of −1 is let through, for a reader that
    // says "no grade" itself (the calculation's warning).
    cCodeGradeNoneSaid = 256,
    // With cCodeGrades, the grades the calculation reads: of the wall
    // framing only the braces (and the grade of each wall of braces, which
    // weighs them); no floor panel, roof board or roof sheathing.
    cCodeStructuralGrades = 512,
    // The rafter grade of each roof face that gives its own rafter section
    // ("この情報を使用"): the report's member tables and the plan's rafter
    // text name it. Not among cCodeGrades: the tally and the NC data read
    // no roof face.
    cCodeRafterGrades = 1024,
    // The material column (材種・等級, a MastSet0 code) of each brace's
    // row of the brace master: the tally keys the brace's stock by it and
    // the NC data names it. With cCodeStructuralGrades only the wooden
    // braces, which the calculation weighs by it.
    cCodeBraceMaterials = 2048,
    // With cCodeGrades, the foundation posts' grade: the calculation checks
    // their sections by it and the report names it; no tally or NC data
    // reads a foundation post.
    cCodeFoundationPostGrades = 4096,
};
std::string ModelMasterCodeProblem(const BuildingModel& Building, const std::string& Cannot, unsigned Parts = cCodeAll);

// The joint loader's words for the hardware code of joint record Index
// (counted from 1) that no master could carry (beyond any row's number,
// NaN, an infinity): the member and the end that hold the joint, the code
// and the master it would index.
std::string JointHardwareCodeRefusal(const BuildingModel& Building, int32_t Index);
// The same for the fitting code of bolt record Index that holds a
// crossing's hardware fitting.
std::string CrossingFittingCodeRefusal(const BuildingModel& Building, int32_t Index);

// A row of a size sheet (1 width, 2 depth, 3 stock length or thickness)
// read as millimetres: "" with SizeMm set when its name is a size; else the
// refusal naming the master, the row and its name (or the missing row),
// ReadBy saying whose size it is ("部材マスター（MastData.CSV）の番号5の行の幅").
// A negative code (none chosen) and a sheet with no rows (one the program
// has not read) give "" and 0.
std::string SizeRowProblem(int Sheet, Integer Code, const std::string& ReadBy, const std::string& Cannot,
                           double* SizeMm = nullptr);
// That row's size in hundredths of a millimetre, 0 when its name is no size
// (the commands that read it refuse that first, through SizeRowProblem).
double SizeRowInner100(int Sheet, Integer Code);
// The width (sheet 1) and depth (sheet 2) rows of a section chosen for
// Whose ("間柱"), each by SizeRowProblem; "" when both are sizes or none.
std::string SectionSizeProblem(Integer WidthCode, Integer DepthCode, const std::string& Whose,
                               const std::string& Cannot);
