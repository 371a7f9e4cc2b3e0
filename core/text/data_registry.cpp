/*
 * Keeps the tree of data objects consistent: each object has one Parent that owns it and one Link
 * that only refers to it, and the lists on the other side are updated through ListNotify. Changes
 * are gathered between BeginUpdate and EndUpdate and announced once. Copying takes two steps:
 * Assign copies values and records source and copy in a map shared by all objects, then FixUp
 * turns the saved ties into ties between the copies. Classes must be registered before their first
 * object is made.
 */
#include "core/text/data_registry.h"

#include <algorithm>
#include <vector>

#include "geometry/number_lists.h"
#include "geometry/point_lists.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"

TStringList ClassNames;

namespace {

std::vector<const TDataClass*> gClassList;
// Every live object, entered by the constructor and removed by the destructor. The pointers are
// not owned here.
std::vector<TSystemUniqData*> gInstances;
// The copy map: pairs (source, copy) recorded by Assign, emptied when the
// outermost fix-up ends and purged of every destroyed object, so it never
// hands out a copy that no longer exists.
std::vector<std::pair<TSystemUniqData*, TSystemUniqData*>> gCopyMap;
// Nesting depth of the running FixUp calls; the map is emptied when it returns to 0.
int gFixUpDepth = 0;

constexpr int32_t cUniqueLimit = 100000000;

// Returns the smallest free number, so numbers of destroyed objects are used again. With 0, 1 and
// 3 taken, top is 3, the table gets five slots and the result is 2. The slot past top is never
// taken, which ends the search even when there are no objects. Numbers from cUniqueLimit up are
// ignored, which bounds the table.
int32_t NextUniqueId() {
    int32_t top = -1;
    for (TSystemUniqData* o : gInstances)
        if (o->UniqueId < cUniqueLimit && o->UniqueId > top) top = o->UniqueId;
    std::vector<bool> used(static_cast<size_t>(top + 2), false);
    for (TSystemUniqData* o : gInstances)
        if (o->UniqueId >= 0 && o->UniqueId < cUniqueLimit) used[static_cast<size_t>(o->UniqueId)] = true;
    int32_t id = 0;
    while (used[static_cast<size_t>(id)]) ++id;
    return id;
}

void IncChecked(int32_t& V) {
    if (__builtin_add_overflow(V, 1, &V)) throw EIntOverflow("Integer overflow");
}

}  // namespace

void RegisterDataClasses(std::initializer_list<const TDataClass*> Classes) {
    for (const TDataClass* c : Classes) {
        // A name already known is skipped, so registering twice is harmless and both lists keep
        // the same order. Only the pointer is stored, so the description must outlive the
        // registry.
        if (ClassNames.IndexOf(c->Name) >= 0) continue;
        ClassNames.Add(c->Name);
        gClassList.push_back(c);
    }
}

bool IsDataClassRegistered(const std::string& Name) { return ClassNames.IndexOf(Name) >= 0; }
int CopyMapCount() { return static_cast<int>(gCopyMap.size()); }
int LiveDataObjectCount() { return static_cast<int>(gInstances.size()); }

// ---------------------------------------------------------- TSystemUniqData

TSystemUniqData::TSystemUniqData() {
    SetFlag(cDfConstructing);
    // The number is chosen before the object joins gInstances, so its own UniqueId is not counted
    // as taken.
    UniqueId = NextUniqueId();
    gInstances.push_back(this);
}

TSystemUniqData::~TSystemUniqData() {
    SetFlag(cDfDestroying);
    gInstances.erase(std::remove(gInstances.begin(), gInstances.end(), this), gInstances.end());
    gCopyMap.erase(std::remove_if(gCopyMap.begin(), gCopyMap.end(),
                                  [this](const auto& p) { return p.first == this || p.second == this; }),
                   gCopyMap.end());
}

void TSystemUniqData::Assign(const TSystemUniqData& Source) {
    SetFlag(cDfCopyPending);
    gCopyMap.emplace_back(const_cast<TSystemUniqData*>(&Source), this);
}

void TSystemUniqData::FixUp() { ClearFlag(cDfCopyPending); }

// An object that was not copied maps to itself, so a tie leading out of the copied tree still
// points at the original. Null also comes back as null. If one source was copied twice, the first
// copy is returned.
TSystemUniqData* TSystemUniqData::MapCopy(TSystemUniqData* P) {
    for (const auto& [source, copy] : gCopyMap)
        if (source == P) return copy;
    return P;
}

// --------------------------------------------------------- TList_CustomData

TList_CustomData::TList_CustomData(TCustomData* AOwner, bool AOwnsItems, bool ANumbersItems)
    : Owner(AOwner), OwnsItems(AOwnsItems ? 1 : 0), NumbersItems(ANumbersItems ? 1 : 0) {}

void TList_CustomData::Notify(TCustomData* const& Item, TListNotification Action) {
    if (Muted == 0 && Item && Owner) Owner->ListNotify(this, Item, Action);
    TList<TCustomData*>::Notify(Item, Action);
}

// Add sends its notice before the number is given, so a handler still sees the old Id. Removing
// items does not lower LastNumber, so a number is not given out again.
int32_t TList_CustomData::AddNumbered(TCustomData* Item) {
    int32_t at = Add(Item);
    if (Item && NumbersItems) {
        IncChecked(LastNumber);
        Item->Id = LastNumber;
    }
    return at;
}

void TList_CustomData::Assign(const TList_CustomData& Source) {
    if (&Source == this) return;
    ClearAll();
    OwnsItems = Source.OwnsItems;
    NumbersItems = Source.NumbersItems;
    LastNumber = Source.LastNumber;
    // A list that does not own its items stays empty here. The referrers of a copy come back when
    // the copied objects set their links in FixUp.
    if (OwnsItems != 1) return;
    for (int i = 0; i < Source.Count(); ++i) {
        TCustomData* item = Source[i];
        if (!item) {
            Add(nullptr);
            continue;
        }
        // Added with Add, not AddNumbered, because the copy takes its Id from the source item and
        // LastNumber has already been taken over.
        TCustomData* copy = item->CreateSame();
        Add(copy);  // the notice makes it a child of our owner
        copy->Assign(*item);
    }
}

void TList_CustomData::FixUp() {
    for (int i = 0; i < Count(); ++i)
        if (TCustomData* item = (*this)[i]) item->FixUp();
}

void TList_CustomData::ClearAll() {
    while (Count() > 0) Delete(0);
}

template <class F>
void TList_CustomData::ForStates(const TList_Longint* Indexes, F&& Apply) {
    if (!Indexes) {
        for (int i = 0; i < Count(); ++i)
            if (TCustomData* item = (*this)[i]) Apply(*item);
        return;
    }
    // Indexes outside the list and empty slots are passed over, so an outdated selection does no
    // harm.
    for (int32_t k = 0; k < Indexes->Count(); ++k) {
        int32_t i = Indexes->GetItem(k);
        if (i >= 0 && i < Count())
            if (TCustomData* item = (*this)[i]) Apply(*item);
    }
}

void TList_CustomData::SetStates(const TList_Longint* Indexes, int32_t Value) {
    ForStates(Indexes, [Value](TCustomData& d) { d.States = Value; });
}

void TList_CustomData::AddStates(const TList_Longint* Indexes, int32_t Value) {
    ForStates(Indexes, [Value](TCustomData& d) { d.States |= Value; });
}

void TList_CustomData::RemoveStates(const TList_Longint* Indexes, int32_t Value) {
    ForStates(Indexes, [Value](TCustomData& d) { d.States &= ~Value; });
}

int32_t TList_CustomData::IndexOfId(int32_t AId) const {
    for (int i = 0; i < Count(); ++i)
        if ((*this)[i] && (*this)[i]->Id == AId) return i;
    return -1;
}

// -------------------------------------------------------------- TCustomData

TCustomData::TCustomData(const char* Class) {
    // Thrown before the lists are allocated, so nothing leaks; the base destructor still takes the
    // unfinished object out of gInstances.
    if (!IsDataClassRegistered(Class))
        throw Exception(std::string("クラス \"") + Class + "\" が見つかりません");
    Children = new TList_CustomDrawData(this, true, true);
    Referrers = new TList_CustomDrawData(this, false, false);
}

TCustomData::~TCustomData() {
    BeginDestroy();
    SetParent(nullptr);
    SetLink(nullptr);
    // Deletes the children while both lists still exist, because a child's destructor calls back
    // into Children, and into Referrers if it is linked to this object.
    Children->ClearAll();
    delete Children;
    Children = nullptr;
    // The referrers are not deleted; the notice for each only sets its Link to null.
    Referrers->ClearAll();
    delete Referrers;
    Referrers = nullptr;
}

void TCustomData::Assign(const TSystemUniqData& Source) {
    TSystemUniqData::Assign(Source);
    const auto* src = dynamic_cast<const TCustomData*>(&Source);
    if (!src) return;
    Id = src->Id;
    States = src->States;
    Name = src->Name;
    // The ties are only remembered, since the copies they should lead to may not exist yet. The
    // source's parent and link must stay alive until FixUp has run.
    SavedParent = src->Parent;
    SavedLink = src->Link;
    Children->Assign(*src->Children);
    Referrers->Assign(*src->Referrers);
}

void TCustomData::FixUp() {
    // Only a copy waits for its fix-up: a referrer that a fixed-up copy
    // reaches again, or an object never assigned, keeps its ties.
    if (!HasFlag(cDfCopyPending)) return;
    ++gFixUpDepth;
    try {
        // Clears the pending flag first, so a circle of referrers that leads back here returns at
        // once.
        TSystemUniqData::FixUp();
        // If the source's parent was not copied, it maps to itself, and the copy becomes a further
        // child of that parent with a new Id.
        SetParent(static_cast<TCustomData*>(MapCopy(SavedParent)));
        SetLink(static_cast<TCustomData*>(MapCopy(SavedLink)));
        SavedParent = SavedLink = nullptr;
        Children->FixUp();
        Referrers->FixUp();
    } catch (...) {
        if (--gFixUpDepth == 0) gCopyMap.clear();
        throw;
    }
    // Copies that link to each other must be reached from one outermost call. One fixed up later
    // finds the map empty and would be tied to the originals.
    if (--gFixUpDepth == 0) gCopyMap.clear();
}

void TCustomData::ChildListNotify(TCustomData*, TListNotification) {}
void TCustomData::LinkListNotify(TCustomData*, TListNotification) {}
void TCustomData::Changed(TCustomData*, int32_t) {}

void TCustomData::ListNotify(TList_CustomData* List, TCustomData* Item, TListNotification Action) {
    if (List == Children) {
        ChildListNotify(Item, Action);
        if (Item->HasFlag(cDfParentChanging)) return;
        // SetParent changes the list and the list's notice calls SetParent; this flag stops the
        // circle on whichever side started it.
        Item->SetFlag(cDfParentChanging);
        if (Action == lnAdded) {
            Item->SetParent(this);
        } else if (Action == lnExtracted) {
            Item->SetParent(nullptr);
        } else {
            // The item is gone after this, so the flag below must not be cleared on it.
            delete Item;
            return;
        }
        Item->ClearFlag(cDfParentChanging);
    } else if (List == Referrers) {
        LinkListNotify(Item, Action);
        if (Item->HasFlag(cDfLinkChanging)) return;
        Item->SetFlag(cDfLinkChanging);
        Item->SetLink(Action == lnAdded ? this : nullptr);
        Item->ClearFlag(cDfLinkChanging);
    }
}

void TCustomData::SetParent(TCustomData* P) {
    if (P == Parent) return;
    TCustomData* old = Parent;
    // Cleared before Extract, because the notice from the old list calls SetParent(nullptr), which
    // then finds nothing to do.
    Parent = nullptr;
    if (old) {
        old->Children->Extract(this);
        old->BeginUpdate();
        old->SetFlag(cDfChildrenChanged);
        old->EndUpdate();
    }
    Parent = P;
    if (P) {
        // With the flag set, the call comes from the list itself and the item is already in it;
        // adding it here would enter it twice.
        if (!HasFlag(cDfParentChanging)) {
            SetFlag(cDfParentChanging);
            try {
                P->Children->AddNumbered(this);
            } catch (...) {
                ClearFlag(cDfParentChanging);
                throw;
            }
            ClearFlag(cDfParentChanging);
        }
        P->BeginUpdate();
        P->SetFlag(cDfChildrenChanged);
        P->EndUpdate();
    }
    Invalidate();
}

// Works like SetParent but without ownership, and it does not mark the object for redrawing.
void TCustomData::SetLink(TCustomData* L) {
    if (L == Link) return;
    TCustomData* old = Link;
    Link = nullptr;
    if (old) {
        old->Referrers->Extract(this);
        old->BeginUpdate();
        old->SetFlag(cDfReferrersChanged);
        old->EndUpdate();
    }
    Link = L;
    if (L && !HasFlag(cDfLinkChanging)) {
        SetFlag(cDfLinkChanging);
        L->Referrers->AddNumbered(this);
        ClearFlag(cDfLinkChanging);
    }
}

void TCustomData::BeginUpdate() {
    SetFlag(cDfUpdatePending);
    IncChecked(UpdateCount);
}

// Only the outermost call sends the notices. The count stays at 1 while they run, so a handler
// that opens and closes another update on this object starts no second round.
void TCustomData::EndUpdate() {
    if (UpdateCount <= 0) {
        UpdateCount = 1;
        RaiseInternalError();
    }
    if (UpdateCount == 1 && HasFlag(cDfUpdatePending)) {
        ClearFlag(cDfUpdatePending);
        try {
            if (!HasFlag(cDfMuted)) NotifyChanges();
        } catch (...) {
            // Drops the notices and lowers the count even on failure, otherwise the object would
            // stay in its update for good. cDfInvalid is not dropped and remains until Draw.
            Flags &= ~(cDfChildrenChanged | cDfReferrersChanged | cDfDataChanged | cDfTellReferrers |
                       cDfTellParent | cDfTellLink);
            --UpdateCount;
            throw;
        }
        Flags &= ~(cDfChildrenChanged | cDfReferrersChanged | cDfDataChanged | cDfTellReferrers | cDfTellParent |
                   cDfTellLink);
    }
    --UpdateCount;
}

void TCustomData::NotifyChanges() {
    if (HasFlag(cDfTellParent) && Parent) Parent->Changed(this, cChgChild);
    if (HasFlag(cDfTellLink) && Link) Link->Changed(this, cChgReferrer);
    if (HasFlag(cDfDataChanged)) Changed(this, cChgOwnData);
    if (HasFlag(cDfChildrenChanged)) Changed(this, cChgChildren);
    if (HasFlag(cDfReferrersChanged)) Changed(this, cChgReferrers);
    if (HasFlag(cDfTellReferrers))
        for (int i = 0; i < Referrers->Count(); ++i)
            if (TCustomData* r = (*Referrers)[i]) r->Changed(this, cChgLinked);
    // A setter marks only its own object; this carries the mark up to the root.
    if (HasFlag(cDfInvalid)) Invalidate();
}

void TCustomData::Invalidate() {
    // Climbs to the root; a bounded walk, so a cycle of links cannot hang.
    TCustomData* o = this;
    for (int guard = 0; o && guard < 100000; ++guard) {
        o->SetFlag(cDfInvalid);
        // The parent comes first, the link only where there is no parent. A circle that does not
        // pass through the starting object is ended by the guard.
        o = o->Parent ? o->Parent : o->Link;
        if (o == this) break;
    }
}

// ---------------------------------------------------------- TCustomDrawData

const TDataClass& TCustomDrawData::ClassInfo() {
    static const TDataClass c{"TCustomDrawData", []() -> TCustomData* { return new TCustomDrawData; }};
    return c;
}

void TCustomDrawData::Assign(const TSystemUniqData& Source) {
    TCustomData::Assign(Source);
    const auto* src = dynamic_cast<const TCustomDrawData*>(&Source);
    if (!src) return;
    Value = src->Value;
    Scale = src->Scale;
    X = src->X;
    Y = src->Y;
    Width = src->Width;
    Height = src->Height;
    PosFromOwner = src->PosFromOwner;
    ScaleFromOwner = src->ScaleFromOwner;
}

void TCustomDrawData::Changed(TCustomData* Sender, int32_t Kind) {
    TCustomData::Changed(Sender, Kind);
    if ((Flags & cDfInhibit) == 0 && Kind == cChgChildren) Invalidate();
}

// Values are compared exactly, so the smallest difference counts as a change. Several setters
// inside one outer BeginUpdate and EndUpdate lead to a single round of notices.
void TCustomDrawData::SetField(double& Field, double V) {
    if (V == Field) return;
    BeginUpdate();
    SetFlag(cDfDataChanged | cDfTellReferrers | cDfTellParent | cDfInvalid);
    Field = V;
    EndUpdate();
}

void TCustomDrawData::SetX(double V) { SetField(X, V); }
void TCustomDrawData::SetY(double V) { SetField(Y, V); }
void TCustomDrawData::SetHeight(double V) { SetField(Height, V); }
void TCustomDrawData::SetWidth(double V) { SetField(Width, V); }

void TCustomDrawData::SetScale(double V) {
    // A scale near 0 is refused because AbsX and AbsY divide by it. A change that is accepted
    // sends no notice.
    if (EqualEps(V, Scale, ZeroEps) || EqualEps(V, 0, ZeroEps)) return;
    Scale = V;
}

void TCustomDrawData::SetValue(const std::string& S) {
    if (S != Value) Value = S;
}

// Follows the owners until one has a scale of its own. Link is asked before Parent here, while
// OwnerFrame takes Parent first.
double TCustomDrawData::EffectiveScale() const {
    if (!ScaleFromOwner) return Scale;
    if (const auto* l = dynamic_cast<const TCustomDrawData*>(Link)) return l->EffectiveScale();
    if (const auto* p = dynamic_cast<const TCustomDrawData*>(Parent)) return p->EffectiveScale();
    return Scale;
}

// Gives the divisor D and the offset O for turning an own position into an absolute one. With an
// owner scale of 50 and an owner at 100, X = 200 lies at 200 / 50 + 100 = 104, and SetAbsX(104)
// returns to (104 - 100) * 50 = 200. Without an owner both positions are the same.
void TCustomDrawData::OwnerFrame(bool Horizontal, double& D, double& O) const {
    D = 1;
    O = 0;
    const auto* owner = dynamic_cast<const TCustomDrawData*>(Parent);
    if (!owner) owner = dynamic_cast<const TCustomDrawData*>(Link);
    if (!owner) return;
    if (ScaleFromOwner) D = owner->EffectiveScale();
    if (PosFromOwner) O = Horizontal ? owner->AbsX() : owner->AbsY();
}

double TCustomDrawData::AbsX() const {
    double d, o;
    OwnerFrame(true, d, o);
    return X / d + o;
}

double TCustomDrawData::AbsY() const {
    double d, o;
    OwnerFrame(false, d, o);
    return Y / d + o;
}

void TCustomDrawData::SetAbsX(double V) {
    double d, o;
    OwnerFrame(true, d, o);
    SetX((V - o) * d);
}

void TCustomDrawData::SetAbsY(double V) {
    double d, o;
    OwnerFrame(false, d, o);
    SetY((V - o) * d);
}

void TCustomDrawData::GetBounds(TRect2D& R) const {
    double ax = AbsX(), ay = AbsY();
    R = {ax, ay, ax + ScaledWidth(), ay + ScaledHeight()};
}

void TCustomDrawData::Draw(TCanvas& Canvas, TQPaintBox& PaintBox, bool Flag) {
    // Cleared before the children draw, so a mark set during drawing is kept for the next time.
    ClearFlag(cDfInvalid);
    for (int i = 0; i < Children->Count(); ++i)
        if (auto* c = dynamic_cast<TCustomDrawData*>((*Children)[i])) c->Draw(Canvas, PaintBox, Flag);
}

void TCustomDrawData::DrawXor(TCanvas&, TQPaintBox&, double, double) {}

void TCustomDrawData::DrawOn(TExCanvas& Canvas) {
    for (int i = 0; i < Children->Count(); ++i)
        if (auto* c = dynamic_cast<TCustomDrawData*>((*Children)[i])) c->DrawOn(Canvas);
}

// ---------------------------------------------------------- TCustomFaceData

TCustomFaceData::TCustomFaceData(const char* Class) : TCustomDrawData(Class), Outline(new TList_Point2D) {
    SetScale(1);
}

TCustomFaceData::~TCustomFaceData() {
    delete Outline;
    Outline = nullptr;
}

void TCustomFaceData::Assign(const TSystemUniqData& Source) {
    TCustomDrawData::Assign(Source);
    const auto* src = dynamic_cast<const TCustomFaceData*>(&Source);
    if (!src) return;
    // Copies the points, not the pointer, since each object deletes its own Outline.
    Outline->Assign(*src->Outline);
    OutlineFlag = src->OutlineFlag;
}

// ----------------------------------------------------------- TCustomFigData

template <class T>
void TCustomFigData::SetNotified(T& Field, T V) {
    BeginUpdate();
    Field = V;
    SetFlag(cDfDataChanged);
    EndUpdate();
}

// The type is named because the choice between 1 and 0 is an int, which would clash with the byte
// field when T is deduced.
void TCustomFigData::SetMirrorY(bool B) { SetNotified<uint8_t>(MirrorY, B ? 1 : 0); }
void TCustomFigData::SetMirrorX(bool B) { SetNotified<uint8_t>(MirrorX, B ? 1 : 0); }
void TCustomFigData::SetAngle(double A) { SetNotified(Angle, A); }

void TCustomFigData::Assign(const TSystemUniqData& Source) {
    TCustomDrawData::Assign(Source);
    const auto* src = dynamic_cast<const TCustomFigData*>(&Source);
    if (!src) return;
    // Written straight to the fields, so copying sends no change notice for them.
    FileName = src->FileName;
    MirrorY = src->MirrorY;
    MirrorX = src->MirrorX;
    Angle = src->Angle;
    Spare = src->Spare;
}
