// The grid house of the whole-house benchmarks: two storeys on square bays
// of 1,820 mm, a column at every crossing through both storeys, a beam on
// every bay of every grid line at levels 2 and 3, a faced wall on every bay
// of every grid line on both storeys, joists at 910 mm in every bay of the
// upper floor, a room in every bay of both floors and a hip roof of 4/10
// over the upper storey with its eaves 455 mm outside the outer walls. 7 x 5
// bays hold 376 columns, beams and walls, 14 x 10 hold 1,381 and 28 x 20
// hold 5,281. A big house may instead be roofed block by block: a hip roof
// over each block of bays, its eaves 455 mm out on the house's outer sides
// and meeting the next block's on the inner lines; or each block roofed by
// two L-shaped hip roofs meeting along a stepped line, a valley running up
// from each one's inner corner.
#pragma once

#include <algorithm>
#include <span>
#include <string>

#include "model/tables/joint_records.h"
#include "tests/support/houses/extract_house.h"
#include "tests/support/houses/roof_body.h"

class TGridHouse : public TExtractHouse {
public:
    static constexpr double cBay = 1820;

    TGridHouse(int BaysX, int BaysY, bool Open = true, int RoofBlockX = 0, int RoofBlockY = 0, bool LShaped = false)
        : TExtractHouse(Open), fBaysX(BaysX), fBaysY(BaysY) {
        M->Info.FloorCount = 2;
        for (Byte floor : {Byte(1), Byte(2)}) {
            TGridRec g{};
            g.Kind = 1;
            g.Floor = floor;
            M->Grids.Append(g);
        }
        for (int i = 0; i <= BaysX; ++i) Axis(M->AxisPosX, i, "X");
        for (int j = 0; j <= BaysY; ++j) Axis(M->AxisPosY, j, "Y");
        for (int i = 0; i <= BaysX; ++i)
            for (int j = 0; j <= BaysY; ++j) {
                const int32_t c = Column(i * cBay, j * cBay, 1, 3);
                TColmRec r = M->Columns[c];
                r.JointNo1 = r.JointNo2 = -1;
                r.RefPoint = r.Pos;
                M->Columns[c] = r;
            }
        for (Byte level : {Byte(2), Byte(3)})
            EachBay([&](double x1, double y1, double x2, double y2) {
                const int32_t b = Beam(x1, y1, x2, y2, level, 240);
                TBeamRec r = M->Beams[b];
                r.JointNo1 = r.JointNo2 = -1;
                M->Beams[b] = r;
            });
        for (Byte storey : {Byte(1), Byte(2)})
            EachBay([&](double x1, double y1, double x2, double y2) {
                const int32_t w = Wall(x1, y1, x2, y2, storey);
                TWallRec r = M->Walls[w];
                r.FaceSpec1 = 3;  // 構造用合板（大壁 7.5mm以上 N50@150）
                r.FaceValue1 = 0;
                r.FaceValue2 = 0;
                M->Walls[w] = r;
            });
        for (int i = 0; i < BaysX; ++i)
            for (int j = 0; j < BaysY; ++j) {
                TJoistRec jr{};
                // A joist without its identifier would resolve to no member.
                jr.ID = M->Joists.Count() + 1;
                jr.Floor = 2;
                jr.Width = mm(45);
                jr.Depth = mm(105);
                jr.Line = {{mm((i + 0.5) * cBay), mm(j * cBay)}, {mm((i + 0.5) * cBay), mm((j + 1) * cBay)}};
                M->Joists.Append(jr);
                for (Byte floor : {Byte(1), Byte(2)}) Room(i, j, floor);
            }
        if (RoofBlockX > 0 && RoofBlockY > 0) BlockRoofs(RoofBlockX, RoofBlockY, LShaped);
        else HipRoof();
    }

    // Columns, beams and walls: the members the calculation reads.
    int32_t StructuralMembers() { return M->Columns.Count() + M->Beams.Count() + M->Walls.Count(); }
    // Faces of the roof's calculation face set.
    int RoofFaces() {
        int n = 0;
        for (int32_t i = 1; i <= M->RoofFaces.Count(); ++i) n += M->RoofFaces[i].Layer == 1;
        return n;
    }
    double Width() const { return fBaysX * cBay; }
    double Depth() const { return fBaysY * cBay; }

private:
    static void Axis(TRecordTable<TAxisPosRec>& T, int N, const char* Prefix) {
        TAxisPosRec a{};
        a.Coord = mm(N * cBay);
        a.Label.set(Prefix + std::to_string(N + 1));
        T.Append(a);
    }
    // Every bay of every grid line, X lines first.
    template <class F>
    void EachBay(F&& Bay) const {
        for (int j = 0; j <= fBaysY; ++j)
            for (int i = 0; i < fBaysX; ++i) Bay(i * cBay, j * cBay, (i + 1) * cBay, j * cBay);
        for (int i = 0; i <= fBaysX; ++i)
            for (int j = 0; j < fBaysY; ++j) Bay(i * cBay, j * cBay, i * cBay, (j + 1) * cBay);
    }
    void Room(int I, int J, Byte Floor) {
        TRoomRec r{};
        r.Floor = Floor;
        // As the room command stores a page left alone: no use, finish,
        // diaphragm or joist timber chosen, so the project's settings apply.
        r.Attr679 = r.Attr683 = r.Attr687 = r.Attr692 = r.Attr696 = r.Attr700 = r.FloorSpec = -1;
        r.MatCode = r.Attr713 = r.Attr717 = -1;
        const double x1 = mm(I * cBay), y1 = mm(J * cBay), x2 = mm((I + 1) * cBay), y2 = mm((J + 1) * cBay);
        const TPoint2D corners[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
        // The outline closes on its first corner, which the count does not include.
        for (size_t k = 0; k < 4; ++k) r.Outline.set(k, corners[k]);
        r.Outline.set(4, corners[0]);
        r.PointCount = 4;
        r.AttrPoint = {(x1 + x2) / 2, (y1 + y2) / 2};
        M->Rooms.Append(r);
    }

    // As the eave outline and roof face commands leave it: four eave lines of
    // one roof body on the roof storey, the body and its solved faces.
    void HipRoof() {
        const double o = mm(455), x2 = mm(Width()) + o, y2 = mm(Depth()) + o;
        const TPoint2D c[] = {{-o, -o}, {x2, -o}, {x2, y2}, {-o, y2}};
        const Byte eaves[] = {kKetaEave, kKetaEave, kKetaEave, kKetaEave};
        SolvedRoofBody(*M, 3, 1, c, eaves);
    }

    // Girder lines are numbered 10 to 255, so a house holds at most 61 such
    // roofs, or 41 L-shaped ones (20 blocks).
    void BlockRoofs(int BlockX, int BlockY, bool LShaped) {
        const double o = mm(455), w = mm(Width()), d = mm(Depth());
        // A bay line's coordinate, carried out to the eaves on the house's sides.
        const auto atX = [&](int I) { return I == 0 ? -o : I == fBaysX ? w + o : mm(I * cBay); };
        const auto atY = [&](int J) { return J == 0 ? -o : J == fBaysY ? d + o : mm(J * cBay); };
        const Byte eaves[] = {kKetaEave, kKetaEave, kKetaEave, kKetaEave, kKetaEave, kKetaEave};
        Byte body = 0;
        for (int j = 0; j < fBaysY; j += BlockY)
            for (int i = 0; i < fBaysX; i += BlockX) {
                const int i2 = std::min(i + BlockX, fBaysX), j2 = std::min(j + BlockY, fBaysY);
                const double x1 = atX(i), y1 = atY(j), x2 = atX(i2), y2 = atY(j2);
                if (!LShaped) {
                    const TPoint2D c[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
                    SolvedRoofBody(*M, 3, ++body, c, std::span(eaves, 4));
                    continue;
                }
                // The west roof takes the block's west half and the south
                // half of the next quarter; the east roof the rest. Each
                // corner (a, m) and (b, m) is an L's inner corner.
                const double a = atX(i + (i2 - i) / 2), b = atX(i + (i2 - i) * 3 / 4), m = atY(j + (j2 - j) / 2);
                const TPoint2D west[] = {{x1, y1}, {b, y1}, {b, m}, {a, m}, {a, y2}, {x1, y2}};
                const TPoint2D east[] = {{b, y1}, {x2, y1}, {x2, y2}, {a, y2}, {a, m}, {b, m}};
                SolvedRoofBody(*M, 3, ++body, west, eaves);
                SolvedRoofBody(*M, 3, ++body, east, eaves);
            }
    }

    int fBaysX, fBaysY;
};
