#include "calc/keisan_pending_sections.h"

#include "calc/keisan_stream.h"

namespace {

using T = TKeisanSectionToken;

void Append(TKeisanSectionLayout& L, const TKeisanSectionLayout& Part, int Times = 1) {
    for (int i = 0; i < Times; ++i) L.insert(L.end(), Part.begin(), Part.end());
}

TKeisanSectionToken Z(int32_t n) { return {T::tkZero, n}; }
const TKeisanSectionToken cMode{T::tkMode, 4};
const TKeisanSectionToken cList{T::tkList, 0};
const TKeisanSectionToken cLongints{T::tkLongints, 0};
const TKeisanSectionToken cString{T::tkString, 0};

TKeisanSectionLayout Lists(int n) { return TKeisanSectionLayout(static_cast<size_t>(n), cList); }

void Skip(TStream& Stream, Int64 Bytes) {
    if (Bytes < 0 || Bytes > StreamRemaining(Stream)) RaiseKeisanFileDamaged();
    Stream.Seek(Bytes, soCurrent);
}

int32_t ReadCount(TStream& Stream, Int64 ItemBytes) {
    const int32_t n = Stream.ReadInt32();
    if (n < 0 || static_cast<Int64>(n) * ItemBytes > StreamRemaining(Stream)) RaiseKeisanFileDamaged();
    return n;
}

}  // namespace

TKeisanSectionLayout KeisanSectionLayout(int Member) {
    TKeisanSectionLayout L;
    switch (Member) {
        case 12:  // wall quantity
            L = {cMode, Z(168)};
            Append(L, Lists(10));
            L.push_back(Z(740));
            break;
        case 13: {  // quarter-division balance: 5 Y and 5 X direction records
            const TKeisanSectionLayout zone{cMode, Z(104), cLongints, Z(34)};
            TKeisanSectionLayout xy{cMode, Z(20)};
            Append(xy, zone, 2);
            xy.push_back(Z(1));
            L = {cMode};
            Append(L, xy, 10);
            break;
        }
        case 14:  // wind: the record and its four faces
            L = {cMode, Z(192)};
            Append(L, {cMode, Z(160)}, 4);
            break;
        case 15:  // wall lines (通り) and spans (区間): 5 Y and 5 X lists
        case 16:
            L = Lists(10);
            break;
        case 17: {  // eccentricity: 10 storey records, mode 0, judge flags true when cleared
            const TKeisanSectionLayout dec{Z(4), Z(40)};
            TKeisanSectionLayout data{Z(4), Z(40 + 26 * 16)};
            Append(data, dec, 2);
            data.push_back({T::tkFlags255, 2});
            data.push_back(Z(7 * 16));
            Append(data, dec, 2);
            data.push_back({T::tkFlags255, 2});
            Append(data, dec, 2);
            data.push_back(Z(14 * 16));
            Append(L, data, 10);
            break;
        }
        case 18:  // Ai distribution
            L = {cMode, Z(40 + 6 * 48)};
            break;
        case 21:  // boundary-beam shear: the record and its two directions
            L = {cMode, cMode, cList, cMode, cList};
            break;
        case 31: {  // performance-indication wall quantity
            const TKeisanSectionLayout xy{cMode, Z(8), cList, Z(74)};
            TKeisanSectionLayout storey{cMode, cString, Z(16)};
            Append(storey, xy, 2);
            L = {cMode, Z(152)};
            Append(L, storey, 5);
            break;
        }
        case 32:  // wall lines (壁線)
            L = {cMode};
            Append(L, Lists(10));
            break;
        case 33: {  // floor diaphragms: container modes stay 0
            const TKeisanSectionLayout storey{Z(4), Z(16), Z(4), cList, Z(4), cList};
            L = {Z(4), Z(1)};
            Append(L, storey, 5);
            break;
        }
        case 37:  // overturning moment and its two directions
            L = {cMode, Z(184)};
            Append(L, {cMode, Z(107)}, 2);
            break;
        case 19:
        case 20:
        case 22:
        case 23:
        case 24:
        case 25:
        case 26:
        case 27:
        case 28:
        case 29:
        case 34:
        case 35:
        case 36:
            L = {cList};
            break;
        default:
            throw ERangeError("Range check error");
    }
    return L;
}

void TKeisanPendingSection::LoadFromStream(int32_t, TStream& Stream) {
    const Int64 start = Stream.Position();
    for (const TKeisanSectionToken& t : fLayout) {
        switch (t.Kind) {
            case T::tkMode:
            case T::tkZero:
            case T::tkFlags255:
                Skip(Stream, t.Size);
                break;
            case T::tkList: {
                const int32_t n = ReadCount(Stream, 4);
                for (int32_t i = 0; i < n; ++i) {
                    const int32_t length = Stream.ReadInt32();
                    if (length < 4) RaiseKeisanFileDamaged();
                    Skip(Stream, length - 4);
                }
                break;
            }
            case T::tkLongints:
                Skip(Stream, static_cast<Int64>(ReadCount(Stream, 4)) * 4);
                break;
            case T::tkDoubles:
                Skip(Stream, static_cast<Int64>(ReadCount(Stream, 8)) * 8);
                break;
            case T::tkString: {
                const int32_t n = Stream.ReadInt32();
                if (n > 0) Skip(Stream, n);
                break;
            }
        }
    }
    const Int64 end = Stream.Position();
    Stream.SetPosition(start);
    fStored = Stream.ReadBytes(static_cast<size_t>(end - start));
}

std::string TKeisanPendingSection::EmptyForm() const {
    TMemoryStream s;
    for (const TKeisanSectionToken& t : fLayout) {
        switch (t.Kind) {
            case T::tkMode:
                s.WriteInt32(fMode);
                break;
            case T::tkZero:
                s.WriteBytes(std::string(static_cast<size_t>(t.Size), '\0'));
                break;
            case T::tkFlags255:
                s.WriteBytes(std::string(static_cast<size_t>(t.Size), '\xFF'));
                break;
            case T::tkList:
            case T::tkLongints:
            case T::tkDoubles:
            case T::tkString:
                s.WriteInt32(0);
                break;
        }
    }
    return s.Bytes();
}

void TKeisanPendingSection::SaveToStream(TStream& Stream) const {
    Stream.WriteBytes(fStored.empty() ? EmptyForm() : fStored);
}
