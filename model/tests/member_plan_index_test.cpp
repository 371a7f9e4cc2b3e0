#include "model/tables/member_plan_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "model/tables/element_bases.h"
#include "model/picking/element_pick.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// What the index must answer, worked out from the records as they are now.
struct TBox {
    TPoint2D Lo, Hi;
};

TBox Grown(TPoint2D A, TPoint2D B, double W, double D) {
    const double r = 2 * (std::fabs(W) + std::fabs(D)) + 3000;
    return {{std::min(A.X, B.X) - r, std::min(A.Y, B.Y) - r}, {std::max(A.X, B.X) + r, std::max(A.Y, B.Y) + r}};
}

bool Finite(const TBox& B) {
    return std::isfinite(B.Lo.X) && std::isfinite(B.Lo.Y) && std::isfinite(B.Hi.X) && std::isfinite(B.Hi.Y);
}

bool Meets(const TBox& B, const TPoint2D& P) {
    return !Finite(B) || (B.Lo.X <= P.X && P.X <= B.Hi.X && B.Lo.Y <= P.Y && P.Y <= B.Hi.Y);
}

std::vector<int32_t> ScanBeams(const BuildingModel& M, const TPoint2D& P) {
    std::vector<int32_t> out;
    for (int32_t i = 1; i <= M.Beams.Count(); ++i) {
        const TBeamRec& r = M.Beams[i];
        const TSegment2D l = r.Line;
        if (r.Floor > 6 || Meets(Grown(l.P1, l.P2, r.Width, r.Depth), P)) out.push_back(i);
    }
    return out;
}

std::vector<int32_t> ScanColumns(const BuildingModel& M, const TPoint2D& P) {
    std::vector<int32_t> out;
    for (int32_t i = 1; i <= M.Columns.Count(); ++i) {
        const TColmRec& r = M.Columns[i];
        const TPoint2D p = r.Pos;
        if (r.FloorLo > 6 || r.FloorHi > 6 || Meets(Grown(p, p, r.Width, r.Depth), P)) out.push_back(i);
    }
    return out;
}

// A beam's identifier leads back to it unless it is out of range or an
// earlier beam has it.
std::vector<int32_t> ScanBeamsById(const BuildingModel& M, const TPoint2D& P) {
    std::vector<int32_t> out;
    for (int32_t i = 1; i <= M.Beams.Count(); ++i) {
        const Integer id = M.Beams[i].ID;
        bool astray = id < 1 || id > kOfsBaseStep;
        for (int32_t j = 1; j < i && !astray; ++j) astray = M.Beams[j].ID == id;
        const TBeamRec& r = M.Beams[i];
        const TSegment2D l = r.Line;
        if (astray || r.Floor > 6 || Meets(Grown(l.P1, l.P2, r.Width, r.Depth), P)) out.push_back(i);
    }
    return out;
}

TBeamRec RandomBeam(std::mt19937& Rng, Integer Id) {
    std::uniform_real_distribution<double> at(0, 2000000), len(0, 400000);
    TBeamRec b{};
    b.ID = Id;
    const TPoint2D p{at(Rng), at(Rng)};
    b.Line = Rng() % 2 ? TSegment2D{p, {p.X + len(Rng), p.Y}} : TSegment2D{p, {p.X, p.Y + len(Rng)}};
    b.Width = 10500;
    b.Depth = 24000;
    return b;
}

TColmRec RandomColumn(std::mt19937& Rng, Integer Id) {
    std::uniform_real_distribution<double> at(0, 2000000);
    TColmRec c{};
    c.ID = Id;
    c.Pos = {at(Rng), at(Rng)};
    c.Width = c.Depth = 10500;
    return c;
}

// Every way the program changes a table, each followed by queries that
// must answer exactly what a scan of the records finds now: a copy written
// back, a write in place, appends, deletions, a count set by a loader, a
// raw block write, a whole table put back from a snapshot, identifiers
// changed into duplicates and out of range, coordinates that are not
// finite, and storeys the model does not have (those records are in every
// answer: a lookup that reads their storey's level raises its error there).
TEST(MemberPlanIndex, FollowsEveryKindOfEditAndAnswersAsAScan) {
    TScopedModel m;
    std::mt19937 rng(21);
    for (int i = 0; i < 300; ++i) m->Beams.Append(RandomBeam(rng, i + 1));
    for (int i = 0; i < 200; ++i) m->Columns.Append(RandomColumn(rng, i + 1));
    std::uniform_real_distribution<double> at(-100000, 2400000);
    std::vector<int32_t> got;
    auto check = [&](int step) {
        for (int q = 0; q < 40; ++q) {
            const TPoint2D p{at(rng), at(rng)};
            m->PlanIndex().Near(TPlanTable::Beams, p, got);
            ASSERT_EQ(got, ScanBeams(*m, p)) << "step " << step;
            m->PlanIndex().NearById(TPlanTable::Beams, p, got);
            ASSERT_EQ(got, ScanBeamsById(*m, p)) << "step " << step;
            m->PlanIndex().Near(TPlanTable::Columns, p, got);
            ASSERT_EQ(got, ScanColumns(*m, p)) << "step " << step;
        }
    };
    check(0);
    TRecordTable<TBeamRec> snapshot = m->Beams;
    for (int step = 1; step <= 60; ++step) {
        const int32_t k = 1 + static_cast<int32_t>(rng() % static_cast<unsigned>(m->Beams.Count()));
        switch (step % 10) {
            case 0: {
                TBeamRec b = m->Beams[k];
                b.Line = RandomBeam(rng, 0).Line;
                m->Beams[k] = b;
                break;
            }
            case 1: m->Beams[k].Line.P2 = {at(rng), at(rng)}; break;
            case 2: m->Beams[k].Width = 300000; break;
            case 3: m->Beams.Append(RandomBeam(rng, 5000 + step)); break;
            case 4: m->Beams.DeleteAt(k); break;
            case 5:
                m->Beams[k].ID = m->Beams[1].ID;
                m->Beams[1 + k % m->Beams.Count()].Floor = 9;
                m->Columns[1 + k % m->Columns.Count()].FloorHi = static_cast<Byte>(step % 3 == 0 ? 7 : 2);
                break;
            case 6: m->Beams[k].ID = step % 4 == 0 ? 0 : kOfsBaseStep + 1; break;
            case 7: {
                TBeamRec b = RandomBeam(rng, 7000 + step);
                std::memcpy(m->Beams.Data() + (k - 1), &b, sizeof b);
                break;
            }
            case 8: m->Beams = snapshot; break;
            default: {
                m->Beams[k].Line.P1 = {NAN, 0};
                TColmRec c = m->Columns[1 + static_cast<int32_t>(rng() % 200)];
                c.Pos = {at(rng), at(rng)};
                m->Columns[1 + static_cast<int32_t>(rng() % 200)] = c;
                m->Columns.SetCount(m->Columns.Count() - 1);
                m->Columns.Append(RandomColumn(rng, 9000 + step));
                break;
            }
        }
        check(step);
        if (step == 20) snapshot = m->Beams;
    }
}

// The roof lines stand for their line, the roof faces for their outline's
// corners up to the closing one (the edges the roof lookups read), each
// grown by 30 mm; a face's count is held to 0..50 as the lookups hold it.
std::vector<int32_t> ScanRoofLines(const BuildingModel& M, const TPoint2D& P) {
    std::vector<int32_t> out;
    for (int32_t i = 1; i <= M.RoofLines.Count(); ++i) {
        const TRoofLineRec& r = M.RoofLines[i];
        if (r.Floor > 6 || Meets(Grown(r.P1, r.P2, 0, 0), P)) out.push_back(i);
    }
    return out;
}

std::vector<int32_t> ScanRoofFaces(const BuildingModel& M, const TPoint2D& P) {
    std::vector<int32_t> out;
    for (int32_t i = 1; i <= M.RoofFaces.Count(); ++i) {
        const TRoofFaceRec& f = M.RoofFaces[i];
        const int32_t n = std::clamp<int32_t>(+f.PointCount, 0, 50);
        TBox b = Grown(f.Outline[0], f.Outline[0], 0, 0);
        for (int32_t k = 0; k <= n; ++k) {
            const TBox c = Grown(f.Outline[size_t(k)], f.Outline[size_t(k)], 0, 0);
            b = {{std::min(b.Lo.X, c.Lo.X), std::min(b.Lo.Y, c.Lo.Y)}, {std::max(b.Hi.X, c.Hi.X), std::max(b.Hi.Y, c.Hi.Y)}};
            if (!Finite(c)) b = c;
            if (!Finite(b)) break;
        }
        if (f.Floor > 6 || Meets(b, P)) out.push_back(i);
    }
    return out;
}

TRoofLineRec RandomRoofLine(std::mt19937& Rng) {
    std::uniform_real_distribution<double> at(0, 2000000), len(-400000, 400000);
    TRoofLineRec l{};
    l.Floor = 3;
    const TPoint2D p{at(Rng), at(Rng)};
    l.P1 = p;
    l.P2 = TPoint2D{p.X + len(Rng), p.Y + (Rng() % 2 ? len(Rng) : 0.0)};
    return l;
}

TRoofFaceRec RandomRoofFace(std::mt19937& Rng) {
    std::uniform_real_distribution<double> at(0, 2000000), side(1000, 300000);
    TRoofFaceRec f{};
    f.Floor = 3;
    const TPoint2D p{at(Rng), at(Rng)};
    const double w = side(Rng), d = side(Rng);
    const TPoint2D c[] = {p, {p.X + w, p.Y}, {p.X + w, p.Y + d}, {p.X, p.Y + d}};
    f.PointCount = 3 + static_cast<Integer>(Rng() % 2);
    for (size_t k = 0; k < size_t(f.PointCount); ++k) f.Outline.set(k, c[k]);
    f.Outline.set(size_t(f.PointCount), c[0]);
    return f;
}

// The roof lines and faces through every kind of edit, as the members
// above: each answer is what a scan of the records finds now, a face's
// closing corner and a count out of range included, records appended one by
// one between answers and in bulk, and a table emptied and filled again.
TEST(MemberPlanIndex, RoofLinesAndFacesAnswerAsAScan) {
    TScopedModel m;
    std::mt19937 rng(8);
    for (int i = 0; i < 300; ++i) m->RoofLines.Append(RandomRoofLine(rng));
    for (int i = 0; i < 200; ++i) m->RoofFaces.Append(RandomRoofFace(rng));
    std::uniform_real_distribution<double> at(-100000, 2400000);
    std::vector<int32_t> got;
    auto check = [&](int step) {
        for (int q = 0; q < 40; ++q) {
            const TPoint2D p{at(rng), at(rng)};
            m->PlanIndex().Near(TPlanTable::RoofLines, p, got);
            ASSERT_EQ(got, ScanRoofLines(*m, p)) << "step " << step;
            m->PlanIndex().Near(TPlanTable::RoofFaces, p, got);
            ASSERT_EQ(got, ScanRoofFaces(*m, p)) << "step " << step;
        }
    };
    check(0);
    TRecordTable<TRoofFaceRec, Byte> snapshot = m->RoofFaces;
    for (int step = 1; step <= 60; ++step) {
        const int32_t k = 1 + static_cast<int32_t>(rng() % static_cast<unsigned>(m->RoofFaces.Count()));
        const int32_t j = 1 + static_cast<int32_t>(rng() % static_cast<unsigned>(m->RoofLines.Count()));
        switch (step % 10) {
            case 0: m->RoofFaces[k] = RandomRoofFace(rng); break;
            case 1: {
                const int32_t closing = std::clamp<int32_t>(+m->RoofFaces[k].PointCount, 0, 50);
                m->RoofFaces[k].Outline.set(size_t(closing), {at(rng), at(rng)});
                break;
            }
            case 2: m->RoofFaces[k].PointCount = step % 4 == 0 ? 60 : -1; break;
            case 3: m->RoofFaces.Append(RandomRoofFace(rng)), m->RoofLines.Append(RandomRoofLine(rng)); break;
            case 4: m->RoofFaces.DeleteAt(k), m->RoofLines.DeleteAt(j); break;
            case 5: m->RoofFaces[k].Floor = 9, m->RoofLines[j].Floor = 7; break;
            case 6: m->RoofLines[j].P2 = TPoint2D{at(rng), at(rng)}; break;
            case 7: {
                TRoofLineRec l = RandomRoofLine(rng);
                std::memcpy(m->RoofLines.Data() + (j - 1), &l, sizeof l);
                break;
            }
            case 8: m->RoofFaces = snapshot; break;
            default:
                m->RoofFaces[k].Outline.set(0, {NAN, 0});
                m->RoofLines[j].P1 = TPoint2D{0, INFINITY};
                break;
        }
        // Emptied and filled again past its old count, appends past what
        // the grid reads by every query, appends after a shorter count.
        if (step == 33) {
            m->RoofLines.Clear();
            for (int i = 0; i < 320; ++i) m->RoofLines.Append(RandomRoofLine(rng));
        }
        if (step == 44)
            for (int i = 0; i < 150; ++i) m->RoofFaces.Append(RandomRoofFace(rng));
        if (step == 55) {
            m->RoofFaces.SetCount(m->RoofFaces.Count() - 5);
            for (int i = 0; i < 7; ++i) m->RoofFaces.Append(RandomRoofFace(rng));
        }
        check(step);
        if (step == 20) snapshot = m->RoofFaces;
    }
}

// Many moves in a row, more than the grid takes without laying out again.
TEST(MemberPlanIndex, ManyMovesBetweenQueriesLayOutAgain) {
    TScopedModel m;
    std::mt19937 rng(4);
    for (int i = 0; i < 100; ++i) m->Beams.Append(RandomBeam(rng, i + 1));
    std::vector<int32_t> got;
    const TPoint2D p{1000000, 1000000};
    m->PlanIndex().Near(TPlanTable::Beams, p, got);
    for (int round = 0; round < 3; ++round) {
        for (int32_t i = 1; i <= m->Beams.Count(); ++i) m->Beams[i].Line = RandomBeam(rng, 0).Line;
        m->PlanIndex().Near(TPlanTable::Beams, p, got);
        EXPECT_EQ(got, ScanBeams(*m, p));
    }
}

// A pick finds a member where an edit in place has put it, and no longer
// where it was.
TEST(MemberPlanIndex, PicksFollowAMemberMovedInPlace) {
    TScopedModel m;
    TBeamRec b{};
    b.ID = 1;
    b.Width = 10500;
    b.Depth = 24000;
    b.Flags = kFlagDisplayed;
    b.Line = {{0, 0}, {364000, 0}};
    m->Beams.Append(b);
    const std::vector<Byte> kinds = {kKindBeam};
    Byte side = 0;
    const Integer beam = OfsBaseValue(kBaseBeam) + 1;
    EXPECT_EQ(PickElementAt(Model(), true, true, {182000, 0}, 15000, kinds, side, nullptr, nullptr, false), beam);
    m->Beams[1].Line = {{0, 910000}, {364000, 910000}};
    EXPECT_EQ(PickElementAt(Model(), true, true, {182000, 0}, 15000, kinds, side, nullptr, nullptr, false), 0);
    EXPECT_EQ(PickElementAt(Model(), true, true, {182000, 910000}, 15000, kinds, side, nullptr, nullptr, false), beam);
}

}  // namespace
