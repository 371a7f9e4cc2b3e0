#include "model/tables/member_plan_index.h"

#include <gtest/gtest.h>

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
