#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "geometry/vector_math.h"
#include "platform/lists.h"
#include "platform/string_list.h"

class TCanvas;
class TExCanvas;
class TQPaintBox;
class TList_Longint;
class TList_Point2D;
class TCustomData;

// Flag bits of TSystemUniqData::Flags.
enum : uint32_t {
    cDfMuted = 1u << 0,
    cDfParentChanging = 1u << 1,
    cDfLinkChanging = 1u << 2,
    cDfChildrenChanged = 1u << 3,
    cDfReferrersChanged = 1u << 4,
    cDfDataChanged = 1u << 5,
    cDfTellReferrers = 1u << 6,
    cDfTellParent = 1u << 7,
    cDfTellLink = 1u << 8,
    cDfInvalid = 1u << 11,
    cDfConstructing = 1u << 27,
    cDfDestroying = 1u << 28,
    cDfCopyPending = 1u << 29,
    cDfSuspended = 1u << 30,
    cDfUpdatePending = 1u << 31,
    cDfInhibit = cDfConstructing | cDfDestroying | cDfCopyPending | cDfSuspended,
};

// Kinds of Changed notices.
enum : int32_t {
    cChgOwnData = 0,
    cChgLinked = 1,
    cChgChild = 2,
    cChgReferrer = 3,
    cChgChildren = 4,
    cChgReferrers = 5,
};

// A class that may be created: its name and its virtual constructor.
struct TDataClass {
    const char* Name;
    TCustomData* (*Create)();
};

// The registries of the module (main thread only).
extern TStringList ClassNames;
void RegisterDataClasses(std::initializer_list<const TDataClass*> Classes);
bool IsDataClassRegistered(const std::string& Name);
// How many pairs the copy map holds (it is emptied after each fix-up).
int CopyMapCount();
int LiveDataObjectCount();

// A unique number for every live object.
class TSystemUniqData {
public:
    TSystemUniqData();
    virtual ~TSystemUniqData();
    TSystemUniqData(const TSystemUniqData&) = delete;
    TSystemUniqData& operator=(const TSystemUniqData&) = delete;

    virtual void Assign(const TSystemUniqData& Source);
    virtual void FixUp();
    // The copy recorded for P, or P itself.
    static TSystemUniqData* MapCopy(TSystemUniqData* P);

    bool HasFlag(uint32_t Bit) const { return (Flags & Bit) != 0; }
    void SetFlag(uint32_t Bit) { Flags |= Bit; }
    void ClearFlag(uint32_t Bit) { Flags &= ~Bit; }

    uint32_t Flags = 0;
    int32_t UniqueId = 0;

protected:
    // Called by the outermost constructor when it is done.
    void Constructed() { ClearFlag(cDfConstructing); }
    // Called first by every destructor that needs its object whole.
    void BeginDestroy() { SetFlag(cDfDestroying); }
};

class TList_CustomData;

// The children list and the referrer list of an object.
class TList_CustomData : public TList<TCustomData*> {
public:
    TList_CustomData(TCustomData* Owner, bool OwnsItems, bool NumbersItems);

    int32_t AddNumbered(TCustomData* Item);
    // Copies a source list: the owned items are copied object by object.
    virtual void Assign(const TList_CustomData& Source);
    virtual void FixUp();
    // Removes every item (owned ones are destroyed, referrers unlinked).
    virtual void ClearAll();
    virtual void SetStates(const TList_Longint* Indexes, int32_t Value);
    virtual void AddStates(const TList_Longint* Indexes, int32_t Value);
    virtual void RemoveStates(const TList_Longint* Indexes, int32_t Value);
    virtual int32_t IndexOfId(int32_t Id) const;

    uint8_t Muted = 0;
    TCustomData* Owner;
    uint8_t OwnsItems;
    uint8_t NumbersItems;
    int32_t LastNumber = 0;

protected:
    void Notify(TCustomData* const& Item, TListNotification Action) override;

private:
    template <class F>
    void ForStates(const TList_Longint* Indexes, F&& Apply);
};

using TList_CustomDrawData = TList_CustomData;

// An object of the ownership tree (parent and children) with a link to
// another object (which keeps its referrers) and batched change notices.
class TCustomData : public TSystemUniqData {
public:
    ~TCustomData() override;

    // The class's own description (its name and virtual constructor).
    virtual const char* ClassName() const = 0;
    // A new object of the same class.
    virtual TCustomData* CreateSame() const = 0;

    void Assign(const TSystemUniqData& Source) override;
    void FixUp() override;

    virtual void ChildListNotify(TCustomData* Item, TListNotification Action);
    virtual void LinkListNotify(TCustomData* Item, TListNotification Action);
    virtual void Changed(TCustomData* Sender, int32_t Kind);

    void SetParent(TCustomData* P);
    void SetLink(TCustomData* L);
    void BeginUpdate();
    void EndUpdate();
    void Invalidate();

    int32_t Id = 0;
    int32_t States = 0;
    std::string Name;
    TCustomData* Parent = nullptr;
    TCustomData* Link = nullptr;
    TCustomData* SavedParent = nullptr;
    TCustomData* SavedLink = nullptr;
    TList_CustomDrawData* Children = nullptr;
    TList_CustomDrawData* Referrers = nullptr;
    int32_t UpdateCount = 0;

protected:
    // Raises "クラス "<name>" が見つかりません" for an unregistered class.
    explicit TCustomData(const char* Class);

private:
    friend class TList_CustomData;
    void ListNotify(TList_CustomData* List, TCustomData* Item, TListNotification Action);
    void NotifyChanges();
};

// A drawable object: value text, scale, position and size relative to its
// parent or link.
class TCustomDrawData : public TCustomData {
public:
    TCustomDrawData() : TCustomDrawData("TCustomDrawData") { Constructed(); }
    static const TDataClass& ClassInfo();
    const char* ClassName() const override { return "TCustomDrawData"; }
    TCustomData* CreateSame() const override { return new TCustomDrawData; }

    void Assign(const TSystemUniqData& Source) override;
    void Changed(TCustomData* Sender, int32_t Kind) override;

    virtual void GetDisplayText(std::string& S) const { S.clear(); }
    virtual void GetBounds(TRect2D& R) const;
    virtual void SetX(double V);
    virtual void SetY(double V);
    virtual void SetHeight(double V);
    virtual void SetWidth(double V);
    virtual void Draw(TCanvas& Canvas, TQPaintBox& PaintBox, bool Flag);
    virtual void DrawXor(TCanvas& Canvas, TQPaintBox& PaintBox, double DX, double DY);
    virtual void DrawOn(TExCanvas& Canvas);

    void SetScale(double V);
    void SetValue(const std::string& S);
    double EffectiveScale() const;
    double AbsX() const;
    double AbsY() const;
    void SetAbsX(double V);
    void SetAbsY(double V);
    double ScaledWidth() const { return Width / EffectiveScale(); }
    double ScaledHeight() const { return Height / EffectiveScale(); }

    std::string Value;
    double Scale = 1.0;
    double X = 0, Y = 0, Width = 0, Height = 0;
    uint8_t PosFromOwner = 1;
    uint8_t ScaleFromOwner = 1;

protected:
    explicit TCustomDrawData(const char* Class) : TCustomData(Class) {}

private:
    void SetField(double& Field, double V);
    // The owner whose position counts, with its divisor and offset.
    void OwnerFrame(bool Horizontal, double& D, double& O) const;
};

// A drawable with an outline polygon.
class TCustomFaceData : public TCustomDrawData {
public:
    ~TCustomFaceData() override;
    void Assign(const TSystemUniqData& Source) override;

    TList_Point2D* Outline = nullptr;
    uint8_t OutlineFlag = 1;

protected:
    explicit TCustomFaceData(const char* Class);
};

// A drawable read from a drawing file, with angle and mirrors.
class TCustomFigData : public TCustomDrawData {
public:
    void Assign(const TSystemUniqData& Source) override;
    virtual void SetMirrorY(bool B);
    virtual void SetMirrorX(bool B);
    virtual void SetAngle(double A);
    virtual void Unload() { FileName.clear(); }
    virtual bool LoadFromFile(const std::string& Name) {
        (void)Name;
        return false;
    }

    std::string FileName;
    double Angle = 0;
    uint8_t MirrorY = 0;
    uint8_t MirrorX = 0;
    uint8_t Spare = 0;

protected:
    explicit TCustomFigData(const char* Class) : TCustomDrawData(Class) {}

private:
    template <class T>
    void SetNotified(T& Field, T V);
};
