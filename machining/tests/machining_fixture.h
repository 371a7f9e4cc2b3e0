#pragma once

// A small model and the settings of one machining run for the machining
// tests: two storeys on a 910 mm module, members added through the model's
// own append routines so that they carry identifiers.

#include <memory>
#include <string>

#include "core/settings/nc_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_appends.h"
#include "platform/files.h"
#include "platform/string_list.h"

// The NC dispatch passes the error-kind set through unread; the error check
// that defines it lies above machining, so the tests give it a body of
// their own.
class TErrorEnvSet {};

// The value of a packed field: gtest binds its arguments to references,
// which a packed field's address cannot take.
template <class T>
T V(T Value) {
    return Value;
}

namespace machining_fixture {

inline std::unique_ptr<TNCSet> Settings(const TPrivateFolder& Folder, uint8_t NcKind) {
    // An empty joint settings file and no machine files: every value takes
    // its default.
    TStringList empty;
    empty.Add(";");
    empty.SaveToFile(Folder.Path() + "joints.ini");
    auto set = std::make_unique<TNCSet>(Folder.Path() + "Master", Folder.Path() + "joints.ini",
                                        Folder.Path() + "machine.ini");
    set->NcKind = NcKind;
    return set;
}

inline void Levels(BuildingModel& M) { M.LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000}; }

inline TSillRec SillRec(const TPoint2D& A, const TPoint2D& B) {
    TSillRec s{};
    s.Width = s.Depth = 10500;
    s.JointNo1 = s.JointNo2 = -1;
    s.Line = {A, B};
    s.Line2 = s.Line;
    return s;
}

inline TBeamRec BeamRec(const TPoint2D& A, const TPoint2D& B, Byte Floor = 2) {
    TBeamRec b{};
    b.Floor = Floor;
    b.Width = 10500;
    b.Depth = 24000;
    b.JointNo1 = b.JointNo2 = -1;
    b.Line = {A, B};
    b.Line2 = b.Line;
    return b;
}

inline TColmRec ColumnRec(const TPoint2D& At, Byte Type, Byte Lo = 1, Byte Hi = 2) {
    TColmRec c{};
    c.ColmType = Type;
    c.Width = c.Depth = 10500;
    c.FloorLo = Lo;
    c.FloorHi = Hi;
    c.JointNo1 = c.JointNo2 = -1;
    c.Pos = At;
    c.RefPoint = At;
    return c;
}

// A member end's bolt record as the bolt page and the automatic placement
// write it: no slot in use, every bolt code -1.
inline TShikuEndRec EndBolts(Integer Member, Byte End) {
    TShikuEndRec r{};
    r.Member = Member;
    r.End = End;
    for (size_t s = 0; s < 8; ++s) r.BoltCode.set(s, -1);
    return r;
}

// Slot S of R in use: a bolt of Kind into Partner, its master code in the
// name field.
inline void SetEndBolt(TShikuEndRec& R, size_t S, Integer Partner, Byte Kind, Integer MasterCode) {
    R.Partner.set(S, Partner);
    R.InUse.set(S, 1);
    R.BoltKind.set(S, Kind);
    R.NameCode.set(S, MasterCode);
}

}  // namespace machining_fixture
