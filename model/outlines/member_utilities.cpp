/*
 * Answers whether keys are down, blends colours, builds wall framing labels and lays out the plan
 * symbol of a tenon joint. The routines share no state of their own. JointSymbolOutline does the
 * most: it copies the joint's record, takes size, shift and turn from its code, and has
 * PointMemberOutline fill one ring or two.
 */
#include "model/outlines/member_utilities.h"

#include <cmath>
#include <string>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/key_guard.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/outlines/member_outlines.h"
#include "platform/exceptions.h"

// GetKeyState sets the high bit of its short result for a key that is down, so the result is
// negative; the low bit is the toggle state and must not count.
bool IsKeyDown(int VirtualKey) { return GetKeyState(VirtualKey) < 0; }

bool AreKeysDown(std::span<const int> VirtualKeys) {
    for (int k : VirtualKeys)
        if (!IsKeyDown(k)) return false;
    return true;
}

TColor BlendColor(TColor A, TColor B, float Percent) {
    auto real = [](TColor c) { return static_cast<uint32_t>(c) > 0xFFFFFF ? GetSysColor(static_cast<int>(c & 0xFF)) : c; };
    uint32_t a = static_cast<uint32_t>(real(A)), b = static_cast<uint32_t>(real(B));
    uint32_t out = 0;
    for (int ch = 0; ch < 3; ++ch) {
        int ca = static_cast<int>((a >> (8 * ch)) & 0xFF), cb = static_cast<int>((b >> (8 * ch)) & 0xFF);
        // Channel 100 towards 200 at 25 percent gives 125. A percent outside 0..100 passes as long
        // as each channel stays in range: 150 gives 250 here, 200 gives 300 and throws.
        double v = std::trunc(ca + (cb - ca) * static_cast<double>(Percent) / 100);
        if (v < 0 || v > 255) throw ERangeError("Range check error");
        out |= static_cast<uint32_t>(v) << (8 * ch);
    }
    return static_cast<TColor>(out);
}

std::string WallFramingLabel(const TWallRec& Wall, const THagaraRec& Member, int StoreyCount) {
    std::string level = Wall.FloorLo == StoreyCount + 1 ? std::string("R") : std::to_string(Wall.FloorLo);
    return level + "-" + Wall.Name.str() + "-" + Member.Name.str();
}

bool AllZero30(const std::array<Integer, 30>& Values) {
    for (Integer v : Values)
        if (v != 0) return false;
    return true;
}

bool JointSymbolOutline(const BuildingModel& Building, bool Large, const TPoint2D& Position, Integer JointNo,
                        TJointSymbol& Out, double Scale) {
    // Cleared first, so a code without a symbol returns false with both counts 0.
    Out = TJointSymbol{};
    TKanaRec k;
    CopyKanaRec(Building, JointNo, k);
    TPoint2D p{Position.X + k.Real145, Position.Y + k.Real153};
    double a = 0, b = 0, angle = 0, shiftDir = -1;
    switch (k.Code) {
        case 20: a = Large ? 30 : 15; b = Large ? 70 : 50; break;
        case 23: a = Large ? 30 : 15; b = Large ? 70 : 50; angle = 900; break;
        case 21: a = Large ? 30 : 15; b = Large ? 60 : 40; shiftDir = 270; break;
        case 22: a = Large ? 30 : 15; b = Large ? 60 : 40; shiftDir = 90; break;
        case 24: a = Large ? 30 : 15; b = Large ? 60 : 40; shiftDir = 0; angle = 900; break;
        case 25: a = Large ? 30 : 15; b = Large ? 60 : 40; shiftDir = 180; angle = 900; break;
        case 26: a = Large ? 30 : 15; b = Large ? 30 : 15; break;
        case 43: a = Large ? 16 : 8; b = Large ? 60 : 40; angle = k.Values.get(0) == 1 ? 0 : 900; break;
        default: return false;
    }
    // shiftDir is in degrees and negative for no shift, while angle is in tenths of a degree.
    if (shiftDir >= 0) p = Pt_Polar(p, shiftDir * static_cast<double>(cPi) / 180, 1000);
    double w = RoundHalfUpInt(Scale * a * 100), d = RoundHalfUpInt(Scale * b * 100);
    // Code 43 draws two rings, 2000 to either side of p along the symbol's direction.
    if (k.Code == 43) {
        double dir = angle / 10 * static_cast<double>(cPi) / 180;
        PointMemberOutline(Pt_Polar(p, dir + static_cast<double>(cPi), 2000), Out.Outline1, w, d, angle);
        PointMemberOutline(Pt_Polar(p, dir, 2000), Out.Outline2, w, d, angle);
        Out.Count2 = 4;
    } else {
        PointMemberOutline(p, Out.Outline1, w, d, angle);
    }
    Out.Count1 = 4;
    return true;
}
