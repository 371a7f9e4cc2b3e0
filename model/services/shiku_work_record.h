#pragma once

#include <array>
#include <cstring>

#include "platform/types.h"

// The wide working record of one member-end joint decision: a named place
// for every value any joint code carries, the per-code arrays and the
// decision's scratch (the candidate codes). The joint rules fill it and pack
// it into the compact stored record; the model only passes it on.
struct TShikuWorkRec {
    Integer PartnerID = 0;     // member in line at a splice (owner of splice codes)
    Integer AltPartnerID = 0;  // second receiving member (owner of code 3)
    Integer MemberID = 0;      // receiving member (owner of the other codes)
    Byte JointCode = 0;
    Double EndOffset = 0;
    Double EndOffset2 = 0;
    Double DimA = 0, DimB = 0;
    Double DimC = 0, DimD = 0;
    Double DimE = 0, DimF = 0, DimG = 0;
    std::array<Double, 65> CodeDim1{};
    std::array<Double, 65> CodeDim2{};
    std::array<Double, 65> CodeDim3{};
    Double DimH = 0, DimI = 0, DimJ = 0, DimK = 0, DimL = 0, DimM = 0;
    Double Unpacked1 = 0;
    Double DimN = 0, DimO = 0;
    Double DimP = 0, DimQ = 0, DimR = 0, DimS = 0, DimT = 0, DimU = 0;
    Byte SubType = 0;
    Byte WorkFlag = 0;
    Byte CandidateCount = 0;
    std::array<Byte, 65> CandidateCodes{};
    Integer HardwareNo = 0;
    Double DimV = 0, DimW = 0;
    Double Unpacked2 = 0;
    Double TenonOffsetX = 0, TenonOffsetY = 0;
    Byte SpliceFlag = 0;
    Integer SizeRank = 0;
    Integer SizeRank2 = 0;
    std::array<Integer, 65> CodeSizeRank{};
    Byte ExtFlag = 0;
    std::array<Integer, 4> ExtInt{};  // ExtInt1..ExtInt4, copied raw into the stored record
    Double DimX = 0;

    bool HasCandidate(Byte code) const {
        for (int i = 0; i < CandidateCount && i < 65; ++i)
            if (CandidateCodes[static_cast<size_t>(i)] == code) return true;
        return false;
    }
    // The 16 extension bytes read as two doubles (なぶり width and depth).
    Double ExtDouble(int i) const {
        Double v;
        std::memcpy(&v, reinterpret_cast<const Byte*>(ExtInt.data()) + 8 * i, sizeof v);
        return v;
    }
    void SetExtDouble(int i, Double v) { std::memcpy(reinterpret_cast<Byte*>(ExtInt.data()) + 8 * i, &v, sizeof v); }
};
