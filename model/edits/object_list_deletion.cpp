#include "model/edits/object_list_deletion.h"

#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"

namespace {

constexpr Integer kMarkBit = static_cast<Integer>(kFlagMarked);

template <class L>
void ClearMarkBits(L& list) {
    for (int32_t i = 0; i < list.Count(); ++i) list.GetItem(i).Flags &= ~kMarkBit;
}

// From the last item down, so the positions still to visit stay valid.
template <class L, class Marked>
bool DeleteFromEnd(L& list, Marked marked) {
    bool any = false;
    for (int32_t i = list.Count() - 1; i >= 0; --i) {
        if (!marked(list.GetItem(i))) continue;
        list.Delete(i);
        any = true;
    }
    return any;
}

bool MarkBit(Integer flags) { return (flags & kMarkBit) != 0; }

}  // namespace

void ClearSelect_Kiso() { ClearMarkBits(Model().Lists.Kiso); }
void ClearSelect_DXFData() { ClearMarkBits(Model().Lists.DXFData); }
void ClearSelect_DanNet() { ClearMarkBits(Model().Lists.DanNet); }
void ClearSelect_Gohan() { ClearMarkBits(Model().Lists.Gohan); }
void ClearSelect_HojoData() {
    auto& l = Model().Lists.HojoData;
    for (int32_t i = 0; i < l.Count(); ++i) {
        THojoData& h = l.GetItem(i);
        h.Flags &= ~kMarkBit;
        h.Mark = 0;
    }
}
void ClearSelect_TsuukiSo() { ClearMarkBits(Model().Lists.TsuukiSo); }
void ClearSelect_FlplBeamLoad() { ClearMarkBits(Model().Lists.FlplBeamLoad); }
void ClearSelect_KouzouBlockLine() { ClearMarkBits(Model().Lists.KouzouBlockLine); }
void ClearSelect_KouzouBlock() { ClearMarkBits(Model().Lists.KouzouBlock); }

bool DeleteMarked_Kiso() {
    return DeleteFromEnd(Model().Lists.Kiso, [](const TKiso& k) { return MarkBit(k.Flags); });
}
bool DeleteMarked_DXFData() {
    return DeleteFromEnd(Model().Lists.DXFData, [](const TDXFData& d) { return MarkBit(d.Flags); });
}
bool DeleteMarked_DanNet() {
    return DeleteFromEnd(Model().Lists.DanNet, [](const TDanNet& d) { return MarkBit(d.Flags); });
}
bool DeleteMarked_Gohan() {
    return DeleteFromEnd(Model().Lists.Gohan, [](const TGohan& g) { return MarkBit(g.Flags); });
}
bool DeleteMarked_HojoData() {
    return DeleteFromEnd(Model().Lists.HojoData, [](const THojoData& h) { return h.Mark == 1; });
}
bool DeleteMarked_KariLine() {
    return DeleteFromEnd(Model().Lists.KariLine, [](const TKariLine& k) { return MarkBit(k.Flags); });
}
bool DeleteMarked_FlplBeamLoad() {
    return DeleteFromEnd(Model().Lists.FlplBeamLoad, [](const TFlplBeamLoad& f) { return MarkBit(f.Flags); });
}
bool DeleteMarked_KouzouBlockLine() {
    return DeleteFromEnd(Model().Lists.KouzouBlockLine, [](const TKouzouBlockLine& k) { return MarkBit(k.Flags); });
}
bool DeleteMarked_TsuukiSo() {
    return DeleteFromEnd(Model().Lists.TsuukiSo, [](const TTsuukiSo& t) { return MarkBit(t.Flags); });
}
