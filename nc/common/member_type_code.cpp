#include "nc/common/member_type_code.h"

#include "model/access/member_type_codes.h"

std::string MemberTypeCode(int Kind, int SubKind, int Variant) {
    switch (Kind) {
        case 0:
            switch (SubKind) {
                case kColmTypeKuda: return Variant == 2 ? "PA" : "PK";
                case kColmTypeVeranda: return "PB";
                case kColmTypeDokuritsu: return "PD";
                case kColmTypeTsuriduka: return "PS";
                case kColmTypeJiduka: return "PJ";
                default: return "PT";
            }
        case 1: return SubKind == kBeamTypeLintel ? "BM" : SubKind == kBeamTypeWindowSill ? "BD" : "BE";
        case 2: return "FO";
        case 3: return "OB";
        case 4: return "RH";
        case 5: return "MH";
        case 6: return "HH";
        case 7: return "ND";
        case 9: return "CH";
        case 10: return "VH";
        case 11: return "AB";
        case 12: return "DT";
        case 14:
        case 31: return "NG";
        case 15: return "SJ";
        case 17: return "HB";
        case 18: return "HF";
        case 19: return "HN";
        case 20: return (SubKind == 1 || SubKind == 2 || SubKind == 5) ? "MO" : "MP";
        case 21: return "KM";
        case 22: return "AT";
        case 23: return "MU";
        case 24: return "MD";
        case 25: return "MM";
        case 26: return "HO";
        case 27: return "TN";
        case 29: return "IC";
        case 30: return "YG";
        case 32:
        case 34:
            switch (SubKind) {
                case 0: return "YX";
                case 1: return "SX";
                case 2: return "TX";
                case 4: return "KX";
                case 5: return "BX";
                case 3:
                case 6: return "GX";
                default: return "";
            }
        case 33:
        case 35:
            switch (SubKind) {
                case 2: return "TP";
                case 3:
                case 6: return "GP";
                case 4: return "KP";
                case 5: return "BP";
                default: return "";
            }
        default: return "";
    }
}
