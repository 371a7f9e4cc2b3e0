/*
 * Fills the condition table with named yes/no tests that a report template asks about members,
 * their joints and their loads. Registration builds each name from a storey prefix and a body and
 * stores a closure; the closure runs later against a run state, so floor count, results and
 * selection are read at evaluation time. A test usually walks one result list, turns the record's
 * address into member data through ConditionMemberAt, then compares floor and kind. Entered rafter
 * and joist values go the other way, from the building's faces and rooms to their result records.
 * The tests change neither the run nor the building.
 */
#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "model/access/element_address.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "report/filler/rows/member_sorts.h"
#include "report/composition/tag_expansion.h"
#include "report/template/template_condition_table.h"
#include "report/template/template_run.h"
#include "model/tables/joint_records.h"

namespace {

// Tolerance for two unrelated comparisons: a column joint capacity that counts as zero, and two
// end coordinates that count as equal.
constexpr double cEps = 1e-4;

// Storey prefixes of the names: none (every floor), "n階＿" or "R階＿".
constexpr int cNoPrefix = 0, cRoofPrefix = 6;
// No unprefixed name here, so a body registered with these forms has no "every floor" variant.
constexpr std::initializer_list<int> cSixForms = {cRoofPrefix, 5, 4, 3, 2, 1};
// The same storeys plus the unprefixed name, whose test then runs with asked floor 0.
constexpr std::initializer_list<int> cSevenForms = {cNoPrefix, cRoofPrefix, 5, 4, 3, 2, 1};
// Real storeys alone: tests registered with these forms get an asked floor from 1 to 5 and may
// compare it directly, without the wildcard.
constexpr std::initializer_list<int> cFiveForms = {5, 4, 3, 2, 1};

// The body "梁確認" becomes "$梁確認$" for prefix 0, "$2階＿梁確認$" for prefix 2 and "$R階＿梁確認$" for prefix
// 6.
std::string ConditionName(int Prefix, std::string_view Body) {
    std::string n = "$";
    if (Prefix == cRoofPrefix) n += "R階＿";
    else if (Prefix != cNoPrefix) n += std::to_string(Prefix) + "階＿";
    n += Body;
    return n + "$";
}

// The floor a prefix asks for: 0 any, the roof level for "R階＿"; -1 when
// the storey lies above the building, which makes the name false.
int AskedFloor(const BuildingModel& Building, int Prefix) {
    if (Prefix == cNoPrefix) return 0;
    const int storeys = Building.Info.FloorCount;
    // This must come before the storey comparison, because 6 is a marker for the roof and not a
    // sixth storey. A building of 2 storeys gives roof level 3.
    if (Prefix == cRoofPrefix) return storeys + 1;
    // With 2 storeys, prefix 2 gives 2 and prefix 3 gives -1.
    return Prefix <= storeys ? Prefix : -1;
}

// Zero is the wildcard. The -1 of AskedFloor has no meaning here; AddFamily filters it out before
// a test runs.
bool FloorMatches(int Asked, int Floor) { return Asked == 0 || Asked == Floor; }

// Member kinds: 1 sill, 2 sleeper, 3 beam, 4 ridge beam, 5 purlin, 6 hip,
// 7 valley, 8 raking beam, 9 rafter, 10 joist; 11 and 12 the rafter and
// the joist carrying real data.
int KindOfName(std::string_view Body) {
    // The first word found decides. The plain beam has no entry because its sign "梁" is also part
    // of "登り梁"; it is the default 3 instead.
    static const std::pair<const char*, int> words[] = {{"土台", 1}, {"大引き", 2}, {"棟木", 4}, {"母屋", 5},
                                                        {"隅木", 6}, {"谷木", 7},   {"登り梁", 8}, {"垂木", 9},
                                                        {"根太", 10}};
    int kind = 3;
    for (const auto& [word, k] : words)
        if (Body.find(word) != std::string_view::npos) {
            kind = k;
            break;
        }
    // Real data shifts the rafter from 9 to 11 and the joist from 10 to 12, so "根太確認＿実データを使用＿応力図"
    // gives 12. Other kinds ignore the suffix.
    if (Body.find("実データを使用") != std::string_view::npos && (kind == 9 || kind == 10)) kind += 2;
    return kind;
}

// The quotient of the address by kOfsBaseStep selects the element table, the remainder is the
// place within it. RealData must fit the kind the caller compares with: with it set, rafters and
// joists give 11, 12 or 0, and without it 9 or 10. The result 0 means that the member has none of
// the kinds.
int MemberKind(const TKeisanMain& Results, const BuildingModel& Building, int32_t Address, const TBuzaiInfoRec& M,
               bool RealData) {
    switch (Address / kOfsBaseStep) {
        case kBaseSill: return 1;
        case kBaseSleeper: return 2;
        case kBaseBeam: return 3;
        // Five consecutive kind codes map to 4 through 8: kKindMunagi itself gives 4 and
        // kKindMunagi + 4 gives 8. Reordering those codes would silently change the mapping.
        case kBaseRosu: return M.Kind >= kKindMunagi && M.Kind <= kKindMunagi + 4 ? M.Kind - kKindMunagi + 4 : 0;
        case kBaseTaru:
            if (M.Kind != kKindTaru) return 0;
            if (!RealData) return 9;
            // A rafter whose roof face fails the real-data requirement gives 0 and does not fall
            // back to 9, so it cannot satisfy a real-data name.
            return RafterOnCalculatedFace(Building, Address % kOfsBaseStep, Results.RoofFaces,
                                          TCalcRecordNeed::RealData)
                       ? 11
                       : 0;
        case kBaseJoist:
            if (!RealData) return 10;
            // The joist is judged through the room it lies over, again with 0 instead of a
            // fallback to 10.
            return JoistOverRoom(Building, M, Results.Rooms, TCalcRecordNeed::RealData) ? 12 : 0;
        default: return 0;
    }
}

// The member at the address has the kind and lies on the floor.
bool MemberIs(const TKeisanMain& Results, const BuildingModel& Building, int32_t Address, int Kind, int Asked) {
    TBuzaiInfoRec m{};
    if (!ConditionMemberAt(Building, Address, m) || !FloorMatches(Asked, m.FloorS)) return false;
    // Deriving the flag from the kind keeps both sides in the same numbering: 11 and 12 are
    // compared with real-data results, 1 to 10 with plain ones.
    return MemberKind(Results, Building, Address, m, Kind >= 11) == Kind;
}

// Ignores the kind. Even with asked floor 0 the address must still resolve, so a record pointing
// at no member answers false.
bool MemberOnFloor(const BuildingModel& Building, int32_t Address, int Asked) {
    TBuzaiInfoRec m{};
    return ConditionMemberAt(Building, Address, m) && FloorMatches(Asked, m.FloorS);
}

// Stops at the first hit and answers false for an empty list. It dereferences what GetItem
// returns, so it suits lists that hand out pointers.
template <typename TList, typename TTest>
bool AnyOf(const TList& List, TTest Test) {
    for (int32_t i = 0; i < List.Count(); ++i)
        if (Test(*List.GetItem(i))) return true;
    return false;
}

// CheckIndex is a position in the section-check list, not a member address. The first
// SelectedCount entries of SelectedIndex are searched; the count is capped at the container's size
// so that the search cannot run past its end.
bool IsSelected(const TemplateRunState& Run, int32_t CheckIndex) {
    const auto end = Run.SelectedIndex.begin() + std::min<ptrdiff_t>(Run.SelectedCount, std::ssize(Run.SelectedIndex));
    return std::find(Run.SelectedIndex.begin(), end, CheckIndex) != end;
}

// Some section-check member of the kind on the floor; with Diagrams only
// the members with sections that are selected for the stress diagrams.
bool AnyCheckedMember(const TemplateRunState& Run, int Kind, int Asked, bool Diagrams) {
    const TList_DSantei& l = Run.Results.SectionChecks;
    // An index loop is used here instead of AnyOf because the diagram selection is stored by list
    // position.
    for (int32_t i = 0; i < l.Count(); ++i) {
        const TDSantei& d = *l.GetItem(i);
        if (Diagrams && (d.Sections.Count() == 0 || !IsSelected(Run, i))) continue;
        if (MemberIs(Run.Results, Run.Building, d.OfsIndex, Kind, Asked)) return true;
    }
    return false;
}

// An end record that names no joint at all.
bool EmptyEnd(const TBeamJointData& E) {
    // All parts must be absent. A joint kind of 0 or below names nothing by itself, but a metal
    // name or a single bolt is enough to make the end non-empty.
    return E.JointKind <= 0 && E.MetalName.empty() && E.StrapBolts.Count() == 0 && E.TanzakuMetals.Count() == 0 &&
           E.SingleBolts.Count() == 0 && E.DoubleBolts.Count() == 0;
}

bool AnyBeamJoint(const TKeisanMain& Results, const BuildingModel& Building, int Asked, bool SecondFlagCleared) {
    return AnyOf(Results.BeamJoints, [&](const TBeamJoint& j) {
        // The joint is dropped when both ends have the flag set. Flags 1 and 0 let it through, 1
        // and 1 do not.
        if (SecondFlagCleared && j.EndMinus->PerimeterBeam != 0 && j.EndPlus->PerimeterBeam != 0) return false;
        return MemberOnFloor(Building, j.OfsIndex, Asked);
    });
}

// Calculated room and roof-face records carrying entered values.
bool EnteredRafterFace(const TKeisanMain& Results, const BuildingModel& m, int Asked) {
    const TList_KeisanRosu& faces = Results.RoofFaces;
    // Faces are numbered from 1 in the model and that number is the id of the result record. The
    // floor comes from the model, the entered value from the result.
    for (int32_t f = 1; f <= m.RoofFaces.Count(); ++f) {
        if (!FloorMatches(Asked, m.RoofFaces[f].Floor)) continue;
        // A negative index means the face has no result record; it is passed over and the search
        // goes on.
        const int32_t k = faces.IndexOfId(f);
        if (k >= 0 && faces.GetItem(k)->RafterCheck != 0) return true;
    }
    return false;
}

// The room counterpart of EnteredRafterFace: the floor is taken from the model's room and
// JoistCheck from the result record with the same id.
bool EnteredJoistRoom(const TKeisanMain& Results, const BuildingModel& m, int Asked) {
    const TList_KeisanRoom& rooms = Results.Rooms;
    for (int32_t r = 1; r <= m.Rooms.Count(); ++r) {
        if (!FloorMatches(Asked, m.Rooms[r].Floor)) continue;
        const int32_t k = rooms.IndexOfId(r);
        if (k >= 0 && rooms.GetItem(k)->JoistCheck != 0) return true;
    }
    return false;
}

// The report's rafter (垂木) or joist (根太) diagram switch.
bool DiagramSwitch(const TemplateRunState& Run, bool Rafter) {
    const TKeisanEnv& e = ReportEnv(Run.Window);
    // The same position is used in both setting arrays; the report kind decides which array is
    // read, and other report kinds have no diagrams switched on.
    const size_t key = Rafter ? 8 : 7;
    switch (Run.ReportKind()) {
        case kReportWallQuantity: return e.HekSta_Ouryoku[key];
        case kReportAllowableStress: return e.KyoSta_Ouryoku[key];
        default: return false;
    }
}

// Adds Body under each prefix; Test gets the run and the asked floor.
template <typename TTest>
void AddFamily(TConditionTable& Table, std::initializer_list<int> Prefixes, std::string_view Body, TTest Test) {
    // The prefix is turned into a floor inside the closure, since the storey count belongs to the
    // run. The closure keeps copies of p and Test because both are gone when it is called. A
    // storey above the building answers false without calling Test.
    for (const int p : Prefixes)
        Table[ConditionName(p, Body)] = [p, Test](const TemplateRunState& Run) {
            const int asked = AskedFloor(Run.Building, p);
            return asked >= 0 && Test(Run, asked);
        };
}

void AddCheckedMemberFamily(TConditionTable& Table, std::initializer_list<int> Prefixes, const std::string& Body,
                            bool Diagrams) {
    // The kind is read once at registration from the same text that forms the name, so a new body
    // needs a word that KindOfName recognises or it is treated as a beam.
    const int kind = KindOfName(Body);
    AddFamily(Table, Prefixes, Body, [kind, Diagrams](const TemplateRunState& Run, int Asked) {
        return AnyCheckedMember(Run, kind, Asked, Diagrams);
    });
}

}  // namespace

// The common gate from a stored address to member data. Info may be used after a true result
// alone; callers treat false as "not this member" and carry on with the next record.
bool ConditionMemberAt(const BuildingModel& Building, int32_t Address, TBuzaiInfoRec& Info) {
    // Zero and negative addresses stand for no member and are turned away before the lookup.
    if (Address < 1) return false;
    try {
        FillMemberInfo(Building, Address, Info);
        return true;
    } catch (const std::exception&) {
        return false;  // a stale address concerns no member
    }
}

// Bodies are matched as exact text, full-width separators included, so changing a literal here
// also changes the name a template has to use. Sills and sleepers are registered for storey 1
// alone.
void AddMemberConditions(TConditionTable& T) {
    // Section checks.
    for (const char* body : {"土台確認", "大引き確認"}) AddCheckedMemberFamily(T, {1}, body, false);
    for (const char* body : {"梁確認", "棟木確認", "隅木確認", "谷木確認", "登り梁確認", "垂木確認", "根太確認",
                             "根太確認＿実データを使用"})
        AddCheckedMemberFamily(T, cSixForms, body, false);
    // Purlins and real-data rafters additionally get the unprefixed name that covers all floors.
    for (const char* body : {"母屋確認", "垂木確認＿実データを使用"}) AddCheckedMemberFamily(T, cSevenForms, body, false);
    // With stress diagrams.
    AddCheckedMemberFamily(T, {1}, "大引き確認＿応力図", true);
    for (const char* body : {"梁確認＿応力図", "棟木確認＿応力図", "母屋確認＿応力図", "隅木確認＿応力図",
                             "谷木確認＿応力図", "登り梁確認＿応力図", "垂木確認＿実データを使用＿応力図",
                             "根太確認＿実データを使用＿応力図"})
        AddCheckedMemberFamily(T, cSixForms, body, true);
    T["$全確認＿実データを使用＿応力図$"] = [](const TemplateRunState& Run) {
        // Kinds 9 and 10 are left out because this name asks for real data; 11 and 12 stand in for
        // them. Floor 0 accepts members of any storey.
        for (const int kind : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12})
            if (AnyCheckedMember(Run, kind, 0, true)) return true;
        return false;
    };
    T["$耐風梁確認$"] = [](const TemplateRunState& Run) {
        return AnyOf(Run.Results.SectionChecks, [&](const TDSantei& d) {
            // Records without wind sections are dropped first, which spares them the member
            // lookup.
            if (d.WindSections.Count() == 0) return false;
            TBuzaiInfoRec m{};
            const int kind = ConditionMemberAt(Run.Building, d.OfsIndex, m)
                                 ? MemberKind(Run.Results, Run.Building, d.OfsIndex, m, false)
                                 : 0;
            // Real data was not requested, so rafters and joists arrive as 9 and 10 and count like
            // the rest. An address that does not resolve became 0 and fails.
            return kind >= 1 && kind <= 10;
        });
    };

    // Beam-end joints by member kind, counting joints with some end entered.
    const auto beamEndsOfKind = [](std::string_view Body) {
        // The joint part of the body contains none of the kind words, so the part after it
        // decides: "横架材端部接合部＿登り梁確認" gives 8.
        const int kind = KindOfName(Body);
        return [kind](const TemplateRunState& Run, int Asked) {
            return AnyOf(Run.Results.BeamJoints, [&](const TBeamJoint& j) {
                // One end with an entry is enough; the joint is skipped when both ends are empty.
                if (EmptyEnd(*j.EndMinus) && EmptyEnd(*j.EndPlus)) return false;
                return MemberIs(Run.Results, Run.Building, j.OfsIndex, kind, Asked);
            });
        };
    };
    for (const char* body : {"横架材端部接合部＿土台確認", "横架材端部接合部＿大引き確認"})
        AddFamily(T, {1}, body, beamEndsOfKind(body));
    for (const char* body : {"横架材端部接合部＿梁確認", "横架材端部接合部＿棟木確認", "横架材端部接合部＿母屋確認",
                             "横架材端部接合部＿隅木確認", "横架材端部接合部＿谷木確認",
                             "横架材端部接合部＿登り梁確認", "横架材端部接合部＿垂木確認",
                             "横架材端部接合部＿根太確認"})
        AddFamily(T, cSixForms, body, beamEndsOfKind(body));

    // Rafter joints on faces with real data; purlin and strut joints.
    const auto rafterJoints = [](const TemplateRunState& Run, int Asked) {
        // Kind 11 makes MemberIs demand real data on the rafter's roof face.
        return AnyOf(Run.Results.TaruJoints,
                     [&](const TTaruJoint& j) { return MemberIs(Run.Results, Run.Building, j.OfsIndex, 11, Asked); });
    };
    const auto strutJoints = [](const TemplateRunState& Run, int Asked) {
        // The floor alone decides for these joints; the member's kind is not looked at.
        return AnyOf(Run.Results.TukaJoints,
                     [&](const TTukaJoint& j) { return MemberOnFloor(Run.Building, j.OfsIndex, Asked); });
    };
    AddFamily(T, cSevenForms, "軒桁接合部＿垂木確認＿実データを使用", rafterJoints);
    AddFamily(T, cSevenForms, "母屋・束接合部＿確認", strutJoints);

    // Beam-end joints by storey; the "＿2" forms need an end with its
    // second flag cleared.
    AddFamily(T, cSixForms, "横架材端部接合部",
              [](const TemplateRunState& Run, int Asked) { return AnyBeamJoint(Run.Results, Run.Building, Asked, false); });
    // Unlike the plain form above, this one also exists without a storey prefix.
    AddFamily(T, cSevenForms, "横架材端部接合部＿2",
              [](const TemplateRunState& Run, int Asked) { return AnyBeamJoint(Run.Results, Run.Building, Asked, true); });

    // Column joints of the storey with an end of entry 1 and no capacity.
    AddFamily(T, cFiveForms, "柱頭柱脚接合部＿2", [](const TemplateRunState& Run, int Asked) {
        return AnyOf(Run.Results.ColmJoints, [&](const TColmJoint& j) {
            // Direct comparison is enough because the five forms never ask for floor 0 or the
            // roof.
            if (j.Storey != Asked) return false;
            // Either end may be null and is then skipped. A hardware end with Ta 0.00005 counts as
            // having no capacity, one with 0.5 does not.
            for (const TColmJointTopBtm* e : {j.Top.get(), j.Bottom.get()})
                if (e && e->JointKind == kJointHardware && std::fabs(e->Ta) < cEps) return true;
            return false;
        });
    });

    // Counterweights over the storey: a member of the floor above along Y
    // (equal X, X names) or along X (equal Y, Y names).
    for (const bool x : {true, false})
        AddFamily(T, cFiveForms, x ? "カウンターウェイトX" : "カウンターウェイトY",
                  [x](const TemplateRunState& Run, int Asked) {
                      return AnyOf(Run.Results.CounterWeights, [&](const TCounterWeight& c) {
                          TBuzaiInfoRec m{};
                          // A counterweight belongs to the storey below its member. In a building
                          // of 2 storeys the name for storey 2 therefore looks for members on
                          // level 3, the roof level of AskedFloor.
                          if (!ConditionMemberAt(Run.Building, c.OfsIndex, m) || m.FloorS != Asked + 1) return false;
                          // A member from (1000, 0) to (1000, 2000) has equal X and answers the X
                          // name; one from (0, 500) to (2000, 500) answers the Y name.
                          return x ? std::fabs(m.P1.X - m.P2.X) <= cEps : std::fabs(m.P1.Y - m.P2.Y) <= cEps;
                      });
                  });

    // Walls on beams; with diagrams only beams selected for them.
    for (const bool diagrams : {false, true}) {
        const auto test = [diagrams](const TemplateRunState& Run, int Asked) {
            return AnyOf(Run.Results.BeamDecs, [&](const TBeamDec& b) {
                const int32_t beam = b.PrimaryBeam.OfsIndex;
                if (beam < 1 || !MemberOnFloor(Run.Building, beam, Asked)) return false;
                if (!diagrams) return true;
                const TList_DSantei& l = Run.Results.SectionChecks;
                // The selection knows list positions, so the beam's address has to be found among
                // the section checks first. If several records share the address, one selected
                // record is enough.
                for (int32_t i = 0; i < l.Count(); ++i)
                    if (l.GetItem(i)->OfsIndex == beam && IsSelected(Run, i)) return true;
                return false;
            });
        };
        const char* body = diagrams ? "梁上＿応力図" : "梁上";
        // The storey 1 and roof names are not registered for this body.
        AddFamily(T, {cNoPrefix, 5, 4, 3, 2}, body, test);
    }

    // Additional loads: area items of the storey, line and point items whose
    // member lies on it.
    AddFamily(T, cSixForms, "追加荷重", [](const TemplateRunState& Run, int Asked) {
        const auto& lists = Run.Building.Lists;
        // These lists hand out items rather than pointers, so AnyOf does not fit and plain loops
        // are used. Area items carry their storey and need no member lookup.
        for (int32_t i = 0; i < lists.AdjstFace.Count(); ++i)
            if (lists.AdjstFace.GetItem(i).Storey == Asked) return true;
        // Line and point items store an element id, which must be turned into an address before
        // the floor can be read.
        const auto onFloor = [&Run, Asked](Integer Element) {
            return MemberOnFloor(Run.Building, ResolveMemberId(Run.Building, Element), Asked);
        };
        for (int32_t i = 0; i < lists.AdjstLine.Count(); ++i)
            if (onFloor(lists.AdjstLine.GetItem(i).Element)) return true;
        for (int32_t i = 0; i < lists.AdjstPos.Count(); ++i)
            if (onFloor(lists.AdjstPos.GetItem(i).Element)) return true;
        return false;
    });

    // Entered values instead of the members' own.
    AddFamily(T, cSevenForms, "垂木確認＿この情報を使用",
              [](const TemplateRunState& Run, int Asked) { return EnteredRafterFace(Run.Results, Run.Building, Asked); });
    AddFamily(T, cSixForms, "根太確認＿この情報を使用",
              [](const TemplateRunState& Run, int Asked) { return EnteredJoistRoom(Run.Results, Run.Building, Asked); });
    AddFamily(T, cSixForms, "垂木確認＿この情報を使用＿応力図", [](const TemplateRunState& Run, int Asked) {
        // The switch is tested first, so the faces are not searched when the report has rafter
        // diagrams turned off.
        return DiagramSwitch(Run, true) && EnteredRafterFace(Run.Results, Run.Building, Asked);
    });
    AddFamily(T, cSixForms, "根太確認＿この情報を使用＿応力図", [](const TemplateRunState& Run, int Asked) {
        return DiagramSwitch(Run, false) && EnteredJoistRoom(Run.Results, Run.Building, Asked);
    });
    T["$垂木・根太確認＿この情報を使用$"] = [](const TemplateRunState& Run) {
        // Floor 0 covers the whole building, and one face or one room is enough.
        return EnteredRafterFace(Run.Results, Run.Building, 0) || EnteredJoistRoom(Run.Results, Run.Building, 0);
    };
    T["$垂木・根太確認＿この情報を使用＿応力図$"] = [](const TemplateRunState& Run) {
        const BuildingModel& m = Run.Building;
        // Each switch gates its own half. With rafter diagrams on and joist diagrams off, a
        // building whose entered values are all in rooms answers false.
        return (DiagramSwitch(Run, true) && EnteredRafterFace(Run.Results, m, 0)) ||
               (DiagramSwitch(Run, false) && EnteredJoistRoom(Run.Results, m, 0));
    };
}
