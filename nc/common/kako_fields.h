#pragma once

#include <string>

#include "machining/kako_record.h"

// The one place where the writers' names of machining-record fields meet the
// record's own names. A writer field with no counterpart in the record reads
// empty (zero), as the groups no builder fills do:
//   KindCode (member sub-kind)        = TypeByte
//   MemberKind                        = KakoKind
//   Level                             = Floor
//   MaterialCode                      = MasterCode
//   StartHardware / EndHardware       = StartJoint / EndJoint
//     .HardwareKind (joint code)      = TKanaRec.Code
//     .HardwareCode                   = TKanaRec.Values[0]
//     .OffsetA, .OffsetB, .HeightOffset, .Variant: no counterpart, 0
//   FaceFlags                         no counterpart, empty set
//   StartAllowance                    no counterpart, 0
//   grid address part 1 / part 2      = TGridNameRec.XName / YName
namespace nc_fields {

inline int MemberKind(const TKakoData& K) { return K.KakoKind; }
inline int KindCode(const TKakoData& K) { return K.TypeByte; }
inline int Level(const TKakoData& K) { return K.Floor; }
inline Integer MaterialCode(const TKakoData& K) { return K.MasterCode; }
inline const TKanaRec& EndHardware(const TKakoData& K, int End) { return End == 0 ? K.StartJoint : K.EndJoint; }
inline int HardwareKind(const TKanaRec& R) { return R.Code; }
inline double HardwareCode(const TKanaRec& R) { return R.Values.get(0); }
inline double OffsetA(const TKanaRec&) { return 0; }
inline double OffsetB(const TKanaRec&) { return 0; }
inline double HeightOffset(const TKanaRec&) { return 0; }
inline double Variant(const TKanaRec&) { return 0; }
inline bool HasFaceFlag(const TKakoData&, int) { return false; }
inline double StartAllowance(const TKakoData&) { return 0; }
inline std::string AddressPart1(const TGridNameRec& G) { return G.XName.str(); }
inline std::string AddressPart2(const TGridNameRec& G) { return G.YName.str(); }
inline const TGridNameRec& EndAddress(const TKakoData& K, int End) {
    return End == 0 ? K.StartGridName : K.EndGridName;
}

}  // namespace nc_fields
