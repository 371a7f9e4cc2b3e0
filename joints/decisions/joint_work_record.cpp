/*
 * Converts joint dimensions between the working record, which has a named field for each quantity,
 * and the stored record, whose few slots change meaning with the joint code. GroupOf sorts codes
 * into groups that share a slot layout, and CopyGroup holds that layout once for both directions.
 * PackKanaRec first writes what goes one way only, then runs the shared copy over an unpacked
 * image of the slots; UnpackKanaRec runs the same copy backwards. Changing a group or a slot
 * therefore changes how records already stored are read.
 */
#include "joints/decisions/joint_work_record.h"

#include <array>
#include <cmath>
#include <cstring>

#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"

namespace {

enum class TGroup { None, Dovetail, Chausu, Kabuto, Splice, Eriwa, Dousashi9, Dousashi, Ketasashi, Housing, Metal,
                    HalfLap, Mochi, Hand };

// Codes not listed here, such as 32 and 40, have no slot layout, so CopyGroup leaves their
// dimensions alone.
TGroup GroupOf(Byte c) {
    switch (c) {
        case 2: case 33: case 41: case 42: case 51: case 52: return TGroup::Dovetail;
        case 3: return TGroup::Chausu;
        case 4: return TGroup::Kabuto;
        case 5: case 6: case 7: case 8: case 34: case 35: case 36: case 37: case 38: case 39: case 57: case 58:
            return TGroup::Splice;
        case 53: case 54: case 55: case 56: case 59: case 60: return TGroup::Eriwa;
        case 9: return TGroup::Dousashi9;
        case 10: case 11: case 12: case 13: return TGroup::Dousashi;
        case 14: case 15: case 16: case 17: case 18: return TGroup::Ketasashi;
        case 19: case 48: case 49: case 50: return TGroup::Housing;
        case 1: return TGroup::Metal;
        case 29: case 30: return TGroup::HalfLap;
        case 46: return TGroup::Mochi;
        case 47: return TGroup::Hand;
        default: return TGroup::None;
    }
}

// One value copied between a stored slot and a work field; Pack decides the
// direction.
template <class A, class B>
void Copy(bool Pack, A& Slot, B& Field) {
    // The field is cast to the slot's type and back, so a value survives the round trip only as
    // far as the narrower of the two types allows.
    if (Pack) Slot = static_cast<A>(Field);
    else Field = static_cast<B>(Slot);
}

// The stored slots the groups use, unpacked so that they can be bound.
struct TSlots {
    Byte Byte1 = 0;
    std::array<Double, 7> S{};
    Integer SizeIndex = 0, Index2 = 0;
    Double Real145 = 0, Real153 = 0, Real161 = 0;
};

TSlots SlotsOf(const TKanaRec& K) {
    TSlots s;
    s.Byte1 = K.Byte1;
    for (size_t i = 0; i < 7; ++i) s.S[i] = K.Values.get(i);
    s.SizeIndex = K.SizeIndex;
    s.Index2 = K.Index2;
    s.Real145 = K.Real145;
    s.Real153 = K.Real153;
    s.Real161 = K.Real161;
    return s;
}

// Must cover the same fields as SlotsOf. Slots the group does not use then go back with the value
// they were read with.
void StoreSlots(const TSlots& s, TKanaRec& K) {
    K.Byte1 = s.Byte1;
    for (size_t i = 0; i < 7; ++i) K.Values.set(i, s.S[i]);
    K.SizeIndex = s.SizeIndex;
    K.Index2 = s.Index2;
    K.Real145 = s.Real145;
    K.Real153 = s.Real153;
    K.Real161 = s.Real161;
}

// The slots both directions copy; the pack-only writes come before.
void CopyGroup(bool Pack, TSlots& k, TShikuWorkRec& w, Byte c) {
    auto S = [&](int i) -> Double& { return k.S[static_cast<size_t>(i)]; };
    auto ranks = [&] {
        Copy(Pack, k.SizeIndex, w.SizeRank);
        Copy(Pack, k.Index2, w.SizeRank2);
    };
    // The CodeDim arrays are indexed by the joint code itself, so dimensions of several codes can
    // stand side by side in one working record.
    const size_t ci = c;
    switch (GroupOf(c)) {
        case TGroup::Dovetail:
            Copy(Pack, k.Byte1, w.SubType);
            Copy(Pack, S(0), w.DimP);
            // Packing skips this slot for code 52 because PackKanaRec has already set it to 0;
            // unpacking still reads it.
            if (!Pack || c != 52) Copy(Pack, k.Real145, w.DimQ);
            Copy(Pack, k.Real161, w.DimT);
            ranks();
            break;
        case TGroup::Chausu:
            Copy(Pack, S(0), w.DimR);
            Copy(Pack, k.Real161, w.DimU);
            ranks();
            break;
        case TGroup::Kabuto:
            Copy(Pack, S(0), w.DimR);
            Copy(Pack, S(1), w.DimP);
            Copy(Pack, k.Real161, w.DimT);
            ranks();
            break;
        case TGroup::Splice:
            ranks();
            break;
        case TGroup::Eriwa:
            // For the codes left out here the slot keeps the 0 that PackKanaRec wrote, so
            // unpacking brings DimN or DimO back as 0.
            if (!Pack || (c != 54 && c != 55 && c != 60)) Copy(Pack, S(0), w.DimN);
            if (!Pack || (c != 54 && c != 60)) Copy(Pack, S(1), w.DimO);
            Copy(Pack, S(2), w.CodeDim1[ci]);
            Copy(Pack, S(3), w.CodeDim2[ci]);
            Copy(Pack, S(4), w.CodeDim3[ci]);
            // The last slots depend on the code: 59 uses J, 60 M, 54 K and L, and 53, 55 and 56
            // use H and I. Unpacking leaves the fields of the other codes as they were.
            if (c == 59) Copy(Pack, S(5), w.DimJ);
            else if (c == 60) Copy(Pack, S(5), w.DimM);
            else if (c == 54) Copy(Pack, S(5), w.DimK), Copy(Pack, S(6), w.DimL);
            else Copy(Pack, S(5), w.DimH), Copy(Pack, S(6), w.DimI);
            break;
        case TGroup::Dousashi9:
        case TGroup::Dousashi:
        case TGroup::Ketasashi:
            Copy(Pack, S(0), w.CodeDim1[ci]);
            Copy(Pack, S(1), w.CodeDim2[ci]);
            Copy(Pack, S(2), w.CodeDim3[ci]);
            // The order of the tests matters: c <= 13 stands for 10 to 13 only because 9 has been
            // taken out before it.
            if (c == 9) Copy(Pack, S(3), w.DimK), Copy(Pack, S(4), w.DimL);
            else if (c <= 13) Copy(Pack, S(3), w.DimH), Copy(Pack, S(4), w.DimI);
            else if (c == 14) Copy(Pack, S(3), w.DimM);
            else Copy(Pack, S(3), w.DimJ);
            break;
        case TGroup::Housing:
            Copy(Pack, S(0), w.DimF);
            Copy(Pack, S(1), w.DimG);
            Copy(Pack, S(2), w.DimP);
            Copy(Pack, S(3), w.DimE);
            // One slot serves two fields: DimD for code 49, DimC for 19, 48 and 50.
            if (c == 49) Copy(Pack, k.Real145, w.DimD);
            else Copy(Pack, k.Real145, w.DimC);
            break;
        case TGroup::Metal:
            if (Pack) S(0) = static_cast<Double>(w.HardwareNo);
            else w.HardwareNo = static_cast<Integer>(std::floor(S(0) + 0.5));
            Copy(Pack, S(1), w.DimV);
            Copy(Pack, k.Real161, w.DimW);
            break;
        case TGroup::HalfLap:
            Copy(Pack, k.Real145, w.DimA);
            Copy(Pack, k.Real161, w.DimB);
            break;
        case TGroup::Mochi:
            Copy(Pack, S(0), w.DimP);
            Copy(Pack, k.Real161, w.DimT);
            break;
        case TGroup::Hand:
            Copy(Pack, k.Real161, w.DimX);
            break;
        case TGroup::None:
            break;
    }
}

}  // namespace

bool JointCodeHasExtension(Byte c) {
    // This does not follow the groups: 48 and 49 carry the extension while 50, with the same
    // slots, does not.
    return c == 1 || c == 2 || c == 3 || c == 4 || (c >= 9 && c <= 19) || c == 41 || c == 42 || c == 48 || c == 49 ||
           (c >= 52 && c <= 56) || c == 59 || c == 60;
}

void ClearShikuWorkRec(TShikuWorkRec& W) {
    W = TShikuWorkRec{};
    // Position 0 of the candidate list is taken by code 0, so appended candidates start at
    // position 1.
    W.CandidateCount = 1;
    W.HardwareNo = -1;
    W.SizeRank = -1;
    W.SizeRank2 = -1;
}

void PackKanaRec(const TShikuWorkRec& W, TKanaRec& K) {
    const Byte c = K.Code;
    // The default partner; splices, half-laps, code 3 and some hardware replace it further down.
    K.Partner = W.MemberID;
    for (int i = 0; i < 7; ++i) K.Values.set(i, 0);
    if (JointCodeHasExtension(c)) {
        K.Byte79 = W.ExtFlag;
        // Writes bytes 80 to 95 of the record by address, so the layout of TKanaRec must not
        // shift. UnpackKanaRec reads the same bytes.
        std::memcpy(reinterpret_cast<Byte*>(&K) + 80, W.ExtInt.data(), 16);
    }
    // Codes above 60 end here, with the partner set and the seven values cleared.
    if (c > 60) return;
    TShikuWorkRec w = W;  // the copy runs both ways over non-const fields
    switch (GroupOf(c)) {
        case TGroup::Dovetail:
            K.Values.set(1, W.DimS);
            if (c == 52) K.Real145 = 0;
            break;
        case TGroup::Chausu:
            K.Partner = W.AltPartnerID;
            break;
        case TGroup::Kabuto:
            K.Values.set(2, W.DimS);
            break;
        case TGroup::Splice:
            K.Partner = W.PartnerID;
            K.Real153 = W.EndOffset;
            break;
        case TGroup::Metal:
            K.Real153 = W.EndOffset;
            break;
        case TGroup::HalfLap:
            K.Partner = W.PartnerID;
            break;
        case TGroup::Mochi:
            K.Values.set(1, W.DimS);
            break;
        default:
            break;
    }
    // Taken after the switch: StoreSlots writes all slots back, so an earlier image would wipe out
    // DimS, EndOffset and the cleared Real145.
    TSlots slots = SlotsOf(K);
    CopyGroup(true, slots, w, c);
    StoreSlots(slots, K);
    // Hardware whose catalogue entry has 1 in the splice column joins the member to PartnerID
    // instead of MemberID. Without a catalogue, or without such an entry, MemberID stays.
    if (c == 1 && gMastBeamMetal) {
        for (int i = 0; i < gMastBeamMetal->Count(); ++i) {
            const TMetalData* m = gMastBeamMetal->Get(i);
            if (m && m->Code == W.HardwareNo && m->GetInt(TBeamHardwareColumns::Splice) == 1) {
                K.Partner = W.PartnerID;
                break;
            }
        }
    }
}

void UnpackKanaRec(const TKanaRec& K, TShikuWorkRec& W) {
    // The code comes from W, not from K.Code, so the caller must have set W.JointCode to the code
    // the slots were written for.
    const Byte c = W.JointCode;
    if (JointCodeHasExtension(c)) {
        W.ExtFlag = K.Byte79;
        std::memcpy(W.ExtInt.data(), reinterpret_cast<const Byte*>(&K) + 80, 16);
    }
    // Done before the return below, so that codes 61 to 64 also get their size rank.
    if (c <= 64) W.CodeSizeRank[c] = K.SizeIndex;
    if (c > 60) return;
    TSlots slots = SlotsOf(K);
    // DimS and EndOffset lie outside the shared copy, so W keeps whatever it held in them.
    CopyGroup(false, slots, W, c);
}
