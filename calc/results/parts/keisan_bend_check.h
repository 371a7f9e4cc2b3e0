/*
 * Stores the section values and per-case results of a bending and deflection check, and generates
 * the accessors through which an owner class reaches them. The block keeps no rounding mode, so
 * generated setters that round call the owner's Rnd and store the result, for per-case values
 * through SetAt; the getters read through At. The macro therefore has to be expanded inside a
 * class where Rnd(digit, value) can be called. With Prefix Joist, SetJoistMoment(2, V) stores
 * Rnd(-1, V) in the third element of Moment.
 */
#pragma once

// The bending and deflection check of a joist or rafter per load case (the
// seven of LoadCaseNames). Rooms hold it for their joists, roof faces for
// their rafters.

#include <array>
#include <cstdint>

#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"
#include "core/keisan/keisan_labels.h"

// Sizes the per-case arrays and makes 6 the highest case that CheckCase allows.
constexpr int cLoadCaseCount = 7;

class TKeisanBendCheck {
public:
    using TCases = std::array<double, cLoadCaseCount>;
    using TCaseFlags = std::array<uint8_t, cLoadCaseCount>;

    // Single values that hold for all load cases. The generated setters round them except E, which
    // is stored as given.
    double Z = 0, I = 0, E = 0, Kz = 0, Fb = 0;
    // The empty braces zero the array; without them a new block would hold indeterminate numbers.
    TCases AllowBendStress{};
    double Span = 0;
    TCases BendLoadW{}, Moment{}, BendStress{};
    TCaseFlags BendVerdict{};
    // The generated setters round the first two at digit -3 and store DeflLimitRatio as given.
    TCases DeflLoadW{}, Deflection{}, DeflLimitRatio{};
    TCaseFlags DeflLimitFlag{};
    // Only DeflLimit is rounded by its generated setter, at -3; DeflLimitMm and CreepFactor go in
    // unchanged.
    TCases DeflLimitMm{}, CreepFactor{}, DeflLimit{};
    TCaseFlags DeflVerdict{};

    // Cases run from 0 to 6. The parameter is unsigned, so a caller's -1 arrives as 255 and lies
    // above the range instead of below it.
    static void CheckCase(uint8_t Case) { CheckIndexRange(Case, 0, cLoadCaseCount - 1); }
    // The comma puts the check before the element is read. The result is a copy, so writing goes
    // through SetAt.
    static double At(const TCases& A, uint8_t Case) { return CheckCase(Case), A[Case]; }
    // The array type picks the overload, so one form of call serves both numbers and flags.
    static uint8_t At(const TCaseFlags& A, uint8_t Case) { return CheckCase(Case), A[Case]; }
    // Stores V exactly as it comes: rounding is up to the caller, as in the macro's setters for
    // the fields that need it.
    static void SetAt(TCases& A, uint8_t Case, double V) { CheckCase(Case), A[Case] = V; }
    static void SetAt(TCaseFlags& A, uint8_t Case, uint8_t V) { CheckCase(Case), A[Case] = V; }

    NUPERAKU_KEISAN_STREAMED_UNVERSIONED;
    // Compares member by member with exact equality of the doubles, so a difference in the last
    // bit makes two blocks unequal, and a block holding a NaN is unequal even to itself.
    bool operator==(const TKeisanBendCheck&) const = default;
};

// Setters of the block with the rounding digits of the stored values; Prefix
// names them after the member (Joist, Rafter).
#define KEISAN_BEND_CHECK_ACCESSORS(Prefix, Block)                                                                  \
    void Set##Prefix##Z(double V) { Block.Z = Rnd(-1, V); }                                                         \
    void Set##Prefix##I(double V) { Block.I = Rnd(-1, V); }                                                         \
    void Set##Prefix##E(double V) { Block.E = V; }                                                                  \
    void Set##Prefix##Kz(double V) { Block.Kz = Rnd(-4, V); }                                                       \
    void Set##Prefix##Fb(double V) { Block.Fb = Rnd(-4, V); }                                                       \
    void Set##Prefix##Span(double V) { Block.Span = Rnd(-3, V); }                                                   \
    void Set##Prefix##AllowBendStress(uint8_t C, double V) {                                                        \
        TKeisanBendCheck::SetAt(Block.AllowBendStress, C, Rnd(-4, V));                                              \
    }                                                                                                               \
    void Set##Prefix##BendLoadW(uint8_t C, double V) { TKeisanBendCheck::SetAt(Block.BendLoadW, C, Rnd(-3, V)); }   \
    void Set##Prefix##Moment(uint8_t C, double V) { TKeisanBendCheck::SetAt(Block.Moment, C, Rnd(-1, V)); }         \
    void Set##Prefix##BendStress(uint8_t C, double V) { TKeisanBendCheck::SetAt(Block.BendStress, C, Rnd(-4, V)); } \
    void Set##Prefix##BendVerdict(uint8_t C, uint8_t V) { TKeisanBendCheck::SetAt(Block.BendVerdict, C, V); }       \
    void Set##Prefix##DeflLoadW(uint8_t C, double V) { TKeisanBendCheck::SetAt(Block.DeflLoadW, C, Rnd(-3, V)); }   \
    void Set##Prefix##Deflection(uint8_t C, double V) { TKeisanBendCheck::SetAt(Block.Deflection, C, Rnd(-3, V)); } \
    void Set##Prefix##DeflLimitRatio(uint8_t C, double V) { TKeisanBendCheck::SetAt(Block.DeflLimitRatio, C, V); }  \
    void Set##Prefix##DeflLimitFlag(uint8_t C, uint8_t V) { TKeisanBendCheck::SetAt(Block.DeflLimitFlag, C, V); }   \
    void Set##Prefix##DeflLimitMm(uint8_t C, double V) { TKeisanBendCheck::SetAt(Block.DeflLimitMm, C, V); }        \
    void Set##Prefix##CreepFactor(uint8_t C, double V) { TKeisanBendCheck::SetAt(Block.CreepFactor, C, V); }        \
    void Set##Prefix##DeflLimit(uint8_t C, double V) { TKeisanBendCheck::SetAt(Block.DeflLimit, C, Rnd(-3, V)); }   \
    void Set##Prefix##DeflVerdict(uint8_t C, uint8_t V) { TKeisanBendCheck::SetAt(Block.DeflVerdict, C, V); }       \
    double Get##Prefix##AllowBendStress(uint8_t C) const { return TKeisanBendCheck::At(Block.AllowBendStress, C); } \
    double Get##Prefix##BendLoadW(uint8_t C) const { return TKeisanBendCheck::At(Block.BendLoadW, C); }             \
    double Get##Prefix##Moment(uint8_t C) const { return TKeisanBendCheck::At(Block.Moment, C); }                   \
    double Get##Prefix##BendStress(uint8_t C) const { return TKeisanBendCheck::At(Block.BendStress, C); }           \
    uint8_t Get##Prefix##BendVerdict(uint8_t C) const { return TKeisanBendCheck::At(Block.BendVerdict, C); }        \
    double Get##Prefix##DeflLoadW(uint8_t C) const { return TKeisanBendCheck::At(Block.DeflLoadW, C); }             \
    double Get##Prefix##Deflection(uint8_t C) const { return TKeisanBendCheck::At(Block.Deflection, C); }           \
    double Get##Prefix##DeflLimitRatio(uint8_t C) const { return TKeisanBendCheck::At(Block.DeflLimitRatio, C); }   \
    uint8_t Get##Prefix##DeflLimitFlag(uint8_t C) const { return TKeisanBendCheck::At(Block.DeflLimitFlag, C); }    \
    double Get##Prefix##DeflLimitMm(uint8_t C) const { return TKeisanBendCheck::At(Block.DeflLimitMm, C); }         \
    double Get##Prefix##CreepFactor(uint8_t C) const { return TKeisanBendCheck::At(Block.CreepFactor, C); }         \
    double Get##Prefix##DeflLimit(uint8_t C) const { return TKeisanBendCheck::At(Block.DeflLimit, C); }             \
    uint8_t Get##Prefix##DeflVerdict(uint8_t C) const { return TKeisanBendCheck::At(Block.DeflVerdict, C); }
