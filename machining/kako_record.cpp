/*
 * Resets a machining record and exchanges its two ends, both by sending a visitor over the member
 * list. ForEachKakoMember hands members to Member, Ends or Table, and the visitor decides what
 * happens: TClearVisit follows the clear rule passed along, while TSwapVisit acts on end pairs
 * alone. Mid-joint clearing and the corner geometry are plain functions that work without a
 * visitor.
 */
#include "machining/kako_record.h"

#include <array>
#include <type_traits>
#include <utility>

#include "geometry/tolerance.h"
#include "machining/kako_members.h"
#include "platform/exceptions.h"

// The ids are set after the zeroing, which would otherwise wipe them; a cleared slot holds -1 and
// so differs from id 0.
void ClearMidJointRec(TMidJointRec& Rec) {
    Rec = TMidJointRec{};
    for (size_t f = 0; f < 4; ++f) {
        Rec.AboveId.set(f, -1);
        Rec.BelowId.set(f, -1);
    }
}

// Width 1050 and Height 1200 give (525, 600) for corner 5 and (-525, -600) for the opposite corner
// 7. An entry outside 5..8 throws.
TPoint2D PostCornerCentre(int Entry, Double Width, Double Height) {
    const double w = DivTol(Width, 2, 1e-11), e = DivTol(Height, 2, 1e-11);
    switch (Entry) {
        case 5: return {w, e};
        case 6: return {-w, e};
        case 7: return {-w, -e};
        case 8: return {w, -e};
        default: throw ERangeError("Range check error");
    }
}

namespace {

// Clear as the member list says it.
class TClearVisit {
public:
    template <class T>
    void Member(T& V, TKakoClear How, const char*) {
        switch (How) {
            case TKakoClear::Zero: Zero(V); break;
            case TKakoClear::Keep: break;
            case TKakoClear::JointCode:
                // Only the code is reset; the other fields of the joint keep their values, and a
                // type without Code is left alone.
                if constexpr (requires { V.Code = 0; }) V.Code = 0;
                break;
            case TKakoClear::One:
                if constexpr (std::is_arithmetic_v<T>) V = 1;
                break;
            case TKakoClear::Own:
                // Picks the overload below by the member's type; a type that has none stays
                // unchanged.
                if constexpr (requires { Own(V); }) Own(V);
                break;
        }
    }
    template <class T>
    void Ends(T& Start, T& End, TKakoClear How, const char*, const char*) {
        Member(Start, How, nullptr);
        Member(End, How, nullptr);
    }
    template <class T, class N>
    void Table(T& Table, const N&, TKakoClear How, const char*) {
        Member(Table, How, nullptr);
    }

private:
    template <class T>
    static void Zero(T& V) {
        // This test comes first because assigning T{} to the union would only be sure to set its
        // first alternative.
        if constexpr (requires { V.Raw.fill(0); }) V.Raw.fill(0);  // the end values: every byte
        else if constexpr (requires { V.Zero(); }) V.Zero();
        else if constexpr (requires { V.Clear(); }) V.Clear();
        else if constexpr (requires { V.clear(); }) V.clear();
        else if constexpr (requires { V[0].Clear(); }) {
            for (auto& list : V) list.Clear();
        } else {
            V = T{};
        }
    }
    // One cleared record is copied into all 100 entries, so that each has its partner ids at -1,
    // which plain zeroing would not give.
    static void Own(TFixedTable<TMidJointRec, 1, 100>& V) {
        TMidJointRec cleared;
        ClearMidJointRec(cleared);
        V.Fill(cleared);
    }
    static void Own(std::array<TKabutoCut, 2>& V) {
        for (TKabutoCut& c : V) ClearKabutoCut(c);
    }
    static void Own(std::array<TEdgeRosuCut, 2>& V) {
        for (TEdgeRosuCut& c : V) ClearEdgeRosuCut(c);
    }
    static void Own(std::array<TEdgeKabutoCut, 2>& V) {
        for (TEdgeKabutoCut& c : V) ClearEdgeKabutoCut(c);
    }
    static void Own(TSumiTopCut& V) { ClearSumiTopCut(V); }
};

// The end pairs change places; everything else stays.
class TSwapVisit {
public:
    template <class T>
    void Member(T&, TKakoClear, const char*) {}
    template <class T>
    void Ends(T& Start, T& End, TKakoClear, const char*, const char*) {
        std::swap(Start, End);
    }
    template <class T, class N>
    void Table(T&, const N&, TKakoClear, const char*) {}
};

}  // namespace

void TKakoData::SwapEnds() {
    TSwapVisit v;
    ForEachKakoMember(*this, v);
}

void TKakoData::Clear() {
    TClearVisit v;
    ForEachKakoMember(*this, v);
}
