/*
 * Maps a member's kind to a two-letter type code through nested switches, without keeping any
 * state. The kind alone settles most codes; the sub-kind refines columns, beams, studs and the
 * panel-like pieces, and the variant matters for a single column sub-kind. Kinds with no entry
 * give an empty string, so a caller can tell them from coded ones.
 */
#include "nc/common/member_type_code.h"

#include "machining/kako_record.h"
#include "model/access/member_type_codes.h"
#include "model/tables/object_lists.h"

std::string MemberTypeCode(int Kind, int SubKind, int Variant) {
    switch (Kind) {
        case kKakoColumn:
            switch (SubKind) {
                // The one place Variant counts: 2 gives PA, any other value PK.
                case kColmTypeKuda: return Variant == 2 ? "PA" : "PK";
                case kColmTypeVeranda: return "PB";
                case kColmTypeDokuritsu: return "PD";
                case kColmTypeTsuriduka: return "PS";
                case kColmTypeJiduka: return "PJ";
                // An unlisted column sub-kind still gets a code, unlike the piece kinds further
                // down, which return an empty string.
                default: return "PT";
            }
        case kKakoBeam:
            // Every sub-kind other than lintel and window sill counts as an ordinary beam, BE.
            return SubKind == kBeamTypeLintel ? "BM" : SubKind == kBeamTypeWindowSill ? "BD" : "BE";
        case kKakoSill:
            return "FO";
        case kKakoSleeper:
            return "OB";
        case kKakoMunagi:
            return "RH";
        case kKakoMoya:
            return "MH";
        case kKakoTuka:
            return "HH";
        case kKakoJoist:
            return "ND";
        case kKakoSumigi:
            return "CH";
        case kKakoTanigi:
            return "VH";
        case kKakoNoboriBari:
            return "AB";
        case kKakoTaru:
            return "DT";
        case kKakoNojiGohan:
        case 31: return "NG";
        case kKakoSujikai:
            return "SJ";
        case kKakoHiuchi:
            return "HB";
        case kKakoHafuShita:
            return "HF";
        case kKakoHanakakushi:
            return "HN";
        case kKakoMabashira:
            // The three opening sub-kinds share MO, so the code does not tell whether the stud
            // stands above, below or amid the opening.
            return (SubKind == kStudAboveOpening || SubKind == kStudBelowOpening || SubKind == kStudMidOpening) ? "MO"
                                                                                                                : "MP";
        case kKakoKirizumaMabashira:
            return "KM";
        case kKakoAtamaTsunagi:
            return "AT";
        case kKakoMabashiraUke:
            return "MU";
        case kKakoMadodai:
            return "MD";
        case kKakoMadoMagusa:
            return "MM";
        case kKakoHodate:
            return "HO";
        case kKakoCeilingJoist:
            return "TN";
        case kKakoIrisumiChosei:
            return "IC";
        case 30: return "YG";
        case kKakoDanNet:
        case 34:
            // The sub-kind picks the first letter and X marks this group; outer and gable walls
            // share GX.
            switch (SubKind) {
                case kPieceFloor:
                    return "YX";
                case kPieceFloorOutside:
                    return "SX";
                case kPieceCeiling:
                    return "TX";
                case kPieceOpeningWall:
                    return "KX";
                case kPieceBalconyWall:
                    return "BX";
                case kPieceOuterWall:
                case kPieceGableWall:
                    return "GX";
                default: return "";
            }
        case kKakoGohan:
        case 35:
            // Same scheme with P as second letter, so a ceiling piece is TP here and TX above.
            // Floor sub-kinds have no entry in this group and fall to the empty string.
            switch (SubKind) {
                case kPieceCeiling:
                    return "TP";
                case kPieceOuterWall:
                case kPieceGableWall:
                    return "GP";
                case kPieceOpeningWall:
                    return "KP";
                case kPieceBalconyWall:
                    return "BP";
                default: return "";
            }
        // Reached by kinds not listed above, whatever their sub-kind or variant.
        default: return "";
    }
}
