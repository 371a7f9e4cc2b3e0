/*
 * Carries result sections through load and save as raw bytes, with a layout of tokens telling
 * where each section ends. LoadFromStream walks the tokens to measure and check the section and
 * then keeps its bytes; SaveToStream writes those bytes or, with none kept, the result of
 * EmptyForm. Both walks must agree on how each token kind is laid out, since an empty form written
 * here is later read by the same walk.
 */
#include "calc/keisan_pending_sections.h"

#include "calc/keisan_stream.h"

namespace {

using T = TKeisanSectionToken;

const TKeisanSectionToken cList{T::tkList, 0};

void Skip(TStream& Stream, Int64 Bytes) {
    if (Bytes < 0 || Bytes > StreamRemaining(Stream)) RaiseKeisanFileDamaged();
    Stream.Seek(Bytes, soCurrent);
}

int32_t ReadCount(TStream& Stream, Int64 ItemBytes) {
    const int32_t n = Stream.ReadInt32();
    // The product is taken in 64 bits, so a large count cannot wrap past the check against the
    // remaining bytes.
    if (n < 0 || static_cast<Int64>(n) * ItemBytes > StreamRemaining(Stream)) RaiseKeisanFileDamaged();
    return n;
}

}  // namespace

TKeisanSectionLayout KeisanSectionLayout(int Member) {
    TKeisanSectionLayout L;
    switch (Member) {
        case 19:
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
                    // An item's length counts its own four bytes, so a length of 12 leaves 8 to
                    // skip.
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
    // The walk only measured and checked the range; the rewind lets it be read in one piece.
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
