/*
 * Holds one heap-allocated record and writes straight into it. Each setter returns the builder, so
 * calls chain in any order and a later call overwrites an earlier one. Get hands out a reference
 * into that same record, so the builder must outlive its use.
 */
#pragma once

#include <memory>
#include <string>

#include "machining/kako_record.h"

// Fills a machining record field by field, under the writers' names.
class TKakoBuilder {
public:
    TKakoBuilder() : fKako(std::make_unique<TKakoData>()) {}
    // The cast to Byte narrows without a check, so a value outside Byte's range is stored changed.
    TKakoBuilder& MemberKind(int V) { return fKako->KakoKind = static_cast<Byte>(V), *this; }
    TKakoBuilder& KindCode(int V) { return fKako->TypeByte = static_cast<Byte>(V), *this; }
    TKakoBuilder& Name(const std::string& V) { return fKako->Name = V, *this; }
    // The order is length, height, width; swapped arguments still compile.
    TKakoBuilder& Size(double L, double H, double W) {
        fKako->Length = L, fKako->Height = H, fKako->Width = W;
        return *this;
    }
    TKakoBuilder& MaterialCode(int V) { return fKako->MasterCode = V, *this; }
    TKakoBuilder& Level(int V) { return fKako->Floor = static_cast<Byte>(V), *this; }
    TKakoBuilder& AlongY(bool V) { return fKako->AlongY = V ? 1 : 0, *this; }
    TKakoBuilder& StartAddress(const std::string& P1, const std::string& P2) {
        fKako->StartGridName.XName = P1, fKako->StartGridName.YName = P2;
        return *this;
    }
    TKakoBuilder& EndAddress(const std::string& P1, const std::string& P2) {
        fKako->EndGridName.XName = P1, fKako->EndGridName.YName = P2;
        return *this;
    }
    TKakoData& Get() { return *fKako; }

private:
    std::unique_ptr<TKakoData> fKako;
};
