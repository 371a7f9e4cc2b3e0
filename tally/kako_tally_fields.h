#pragma once

#include <array>
#include <cmath>

#include "machining/kako_record.h"
#include "model/access/member_info.h"
#include "model/tables/joint_records.h"

// The one place where the hardware take-off's names of joint, hole and face
// data meet the records that hold them:
//   joint record (TKanaRec) of a metal joint (code 1):
//     hardware code                = Values[0] (S1)
//     placement value              = Values[1] (S2: 1 the hardware is counted at
//                                    the partner end, 2 the upper post of a
//                                    stacked pair)
//     nail count / nail kind       = SubCount / kind of the first sub-entry
//                                    (the pin list of the joint)
//     size value                   = SizeIndex
//   machining hole (THoleRec):
//     kind                         = HoleClass (1 hardware, 3 hold-down, 5 pin)
//     fixing byte                  = HoleKind (0 bolt, 2 pin)
//     position code                = SubKind
//     height / level offset        = X / Z (along the member; X - Z lies in it)
//     counterbore / offset value   = Counterbore / Y
//     bolt kind (1 both sides)     = Merged
//     partner code                 = OwnerCode (the hardware item's code)
//     length value                 = Value1
//     insulation mark, washer flag: no counterpart, 0
//   face flag set                  = PostFlags (the post record's dressed faces)
//   face marks per storey          = the member's face codes (10 x side + kind):
//                                    posts one per storey and footprint axis
//                                    (axis g, side 1 -> face g, side 2 -> face
//                                    g + 2), line members one for storey 1 on
//                                    faces 0 / 2; the mark is the kind digit
//   lag-screw positions            = the partner faces of the mid joints
//                                    (FaceUsed, FaceJoint code 1, its Values[0])
namespace tally_kako {

inline int HardwareCode(const TKanaRec& R) { return static_cast<int>(std::lround(R.Values.get(0))); }
inline int PlacementValue(const TKanaRec& R) { return static_cast<int>(std::lround(R.Values.get(1))); }
inline int NailCount(const TKanaRec& R) { return R.SubCount; }
inline int NailKind(const TKanaRec& R) { return R.SubCount >= 1 ? R.Subs.get(0).Kind : -1; }

// Fixing bytes of a hardware hole.
constexpr int kFixingBolt = 0, kFixingPin = 2;

inline int HoleKind(const THoleRec& H) { return H.HoleClass; }
inline int FixingByte(const THoleRec& H) { return H.HoleKind; }
inline int PositionCode(const THoleRec& H) { return H.SubKind; }
inline double HoleHeight(const THoleRec& H) { return H.X; }
inline double LevelOffset(const THoleRec& H) { return H.Z; }
inline double OffsetValue(const THoleRec& H) { return H.Y; }
inline int BoltKind(const THoleRec& H) { return H.Merged ? 1 : 0; }
inline Integer PartnerCode(const THoleRec& H) { return H.OwnerCode; }
inline double LengthValue(const THoleRec& H) { return H.Value1; }
inline int InsulationMark(const THoleRec&) { return 0; }
inline bool WasherFlag(const THoleRec&) { return false; }

inline bool FaceFlag(const TKakoData& K, int Bit) { return Bit >= 0 && Bit < 32 && ((K.PostFlags >> Bit) & 1u) != 0; }

// Marks 0, 1 or 2 for storeys 1..6 (index 0..5) and faces 0..3.
using TFaceMarks = std::array<std::array<int, 4>, 6>;

inline TFaceMarks FaceMarksOf(const TBuzaiInfoRec& Info, bool Vertical) {
    TFaceMarks m{};
    auto put = [&](int storey, int axis, Byte code) {
        if (code == 0) return;
        const int side = code / 10, kind = code % 10;
        if (side < 1 || side > 2 || kind < 1 || kind > 2) return;
        m[static_cast<size_t>(storey)][static_cast<size_t>(axis + (side == 1 ? 0 : 2))] = kind;
    };
    if (Vertical)
        for (int s = 0; s < 6; ++s)
            for (int g = 0; g < 2; ++g) put(s, g, Info.SideData[s * 2 + g]);
    else
        put(0, 0, Info.AttrA);
    return m;
}

}  // namespace tally_kako
