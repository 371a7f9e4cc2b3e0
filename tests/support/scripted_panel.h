/*
 * Stands in for the panel by running each page reader through one private template, Answer. The
 * test first fills fAnswers with Queue, QueueEdit and QueueCancel, then runs the command, and
 * afterwards looks at Calls, Titles, Places and Pending. Answer logs the call, then either repeats
 * the last confirmed values or takes the front of the queue. The queue holds std::any, so nothing
 * ties an answer to a reader but its position and its value type.
 */
#pragma once

// The command parameter panel as a script, for command and panel tests: one
// queued answer per reader call (a page of values, an edit of the values the
// reader was given, or a cancel). A reader called silently (the continuous
// box ticked) answers the values last confirmed on that page without taking
// an answer. Every call is recorded.

#include <any>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/panels/panel_readers.h"
#include "platform/graphics.h"

// Answers must be queued in the order the command will ask for them. The object keeps its log, its
// queue and the last confirmed values for its whole life, so a test with several commands sees
// them all in one sequence.
class TScriptedPanel : public TPF301Reader {
public:
    // Reader is the name of the method that was called, or "Read" for the generic template. Call
    // is a copy of the request as it came in; the values passed with it are not kept.
    struct TCall {
        std::string Reader;
        TPanelCall Call;
    };

    // The next reader confirms with these values.
    template <class T>
    void Queue(const T& Page) {
        // The std::any remembers exactly the type deduced here. It must be the very type the
        // reader takes: a plain int queued for a reader of TCountValue is not converted, but uses
        // up its turn and acts as a cancel.
        fAnswers.emplace_back(Page);
    }
    // The next reader confirms after Edit changed the values it was given.
    template <class T>
    void QueueEdit(std::function<void(T&)> Edit) {
        // T cannot be deduced from a lambda, so the caller names it, as in
        // QueueEdit<TWallInputValues>(...). The edit is kept as std::function<void(T&)>, the type
        // Answer looks for, and runs only when the reader is called, so whatever it captures by
        // reference must live until then.
        fAnswers.emplace_back(std::move(Edit));
    }
    // The next reader call is cancelled by the user.
    void QueueCancel() { fAnswers.emplace_back(); }

    // What a page reader does: false when cancelled or nothing is queued,
    // and then the values stay as passed.
    template <class T>
    bool Read(bool Continuous, const std::string& Title, const TPoint& At, T& Values) {
        // Packs loose arguments into a TPanelCall, so that this path follows the same rules as the
        // named readers. Continuous becomes Silent, which lets a repeated call be answered from
        // fLast.
        TPanelCall c;
        c.Silent = Continuous;
        c.Caption = Title;
        c.X = At.X;
        c.Y = At.Y;
        return Answer("Read", c, Values);
    }
    // Zero at the end of a test tells that the whole script was taken, including cancels and
    // answers of the wrong type. Calls answered from fLast, and calls that only show the page, do
    // not lower it.
    int Pending() const { return static_cast<int>(fAnswers.size()); }

    // The overrides from here on differ only in the name they log and in the value type, which
    // picks the Answer instance. A new reader needs its own name string, since the log tells
    // readers apart by that alone.
    bool ReadBeamInput(const TPanelCall& Call, TBeamInputValues& Values) override {
        return Answer("ReadBeamInput", Call, Values);
    }
    bool ReadWallInp(const TPanelCall& Call, TWallInputValues& Values) override {
        return Answer("ReadWallInp", Call, Values);
    }
    bool ReadClmInp(const TPanelCall& Call, TColumnInputValues& Values) override { return Answer("ReadClmInp", Call, Values); }
    bool ReadClmOfs(const TPanelCall& Call, TColumnOffsetValues& Values) override { return Answer("ReadClmOfs", Call, Values); }
    bool ReadClmChg(const TPanelCall& Call, TColumnChangeValues& Values) override { return Answer("ReadClmChg", Call, Values); }
    bool ReadPstInp(const TPanelCall& Call, TPostInputValues& Values) override { return Answer("ReadPstInp", Call, Values); }
    bool ReadPstMov(const TPanelCall& Call, TPostMoveValues& Values) override { return Answer("ReadPstMov", Call, Values); }
    bool ReadColmMove(const TPanelCall& Call, TColumnMoveValues& Values) override { return Answer("ReadColmMove", Call, Values); }
    bool ReadDamyInp(const TPanelCall& Call, TDummyValues& Values) override { return Answer("ReadDamyInp", Call, Values); }
    bool ReadSyakuInp(const TPanelCall& Call, TGrooveValues& Values) override { return Answer("ReadSyakuInp", Call, Values); }
    bool ReadInTyo(const TPanelCall& Call, TInsideCornerValues& Values) override { return Answer("ReadInTyo", Call, Values); }
    bool ReadDaboInp(const TPanelCall& Call, TDowelValues& Values) override { return Answer("ReadDaboInp", Call, Values); }
    bool ReadColmDeFlg(const TPanelCall& Call, TCornerFlagValues& Values) override { return Answer("ReadColmDeFlg", Call, Values); }
    bool ReadClmSyaInp(const TPanelCall& Call, TColumnGrooveValues& Values) override { return Answer("ReadClmSyaInp", Call, Values); }
    bool ReadHokyoColm(const TPanelCall& Call, TReinforcementColumnValues& Values) override { return Answer("ReadHokyoColm", Call, Values); }
    bool ReadOpenInp(const TPanelCall& Call, TOpeningValues& Values) override { return Answer("ReadOpenInp", Call, Values); }
    bool ReadWakuDtl(const TPanelCall& Call, TStudDetailValues& Values) override { return Answer("ReadWakuDtl", Call, Values); }
    bool ReadPage116(const TPanelCall& Call, TOpeningFrameValues& Values) override { return Answer("ReadPage116", Call, Values); }
    bool ReadWallInp1(const TPanelCall& Call, TPartialWallValues& Values) override { return Answer("ReadWallInp1", Call, Values); }
    bool ReadWallInp2(const TPanelCall& Call, TGableWallValues& Values) override { return Answer("ReadWallInp2", Call, Values); }
    // Several readers share a value type, as this one and the next two share TMemberSetValues. An
    // answer queued for one of them is accepted by another if that is called first, and only the
    // Reader name in Calls shows which one was asked.
    bool ReadNukiInp(const TPanelCall& Call, TMemberSetValues& Values) override { return Answer("ReadNukiInp", Call, Values); }
    bool ReadBordInp(const TPanelCall& Call, TMemberSetValues& Values) override { return Answer("ReadBordInp", Call, Values); }
    bool ReadDouB(const TPanelCall& Call, TMemberSetValues& Values) override { return Answer("ReadDouB", Call, Values); }
    bool ReadMabaUk(const TPanelCall& Call, TStudReceiverValues& Values) override { return Answer("ReadMabaUk", Call, Values); }
    bool ReadMabaInp(const TPanelCall& Call, TStudValues& Values) override { return Answer("ReadMabaInp", Call, Values); }
    bool ReadWallInp3(const TPanelCall& Call, TPanelWallValues& Values) override { return Answer("ReadWallInp3", Call, Values); }
    bool ReadPage107(const TPanelCall& Call, TBulkWallValues& Values) override { return Answer("ReadPage107", Call, Values); }
    bool ReadRomInp(const TPanelCall& Call, TRegionValues& Values) override {
        return Answer("ReadRomInp", Call, Values);
    }
    bool ReadTmpOfs(const TPanelCall& Call, TTempOffsetValues& Values) override {
        return Answer("ReadTmpOfs", Call, Values);
    }
    bool ReadTmpGtoG(const TPanelCall& Call, TTempAngleValues& Values) override {
        return Answer("ReadTmpGtoG", Call, Values);
    }
    bool ReadZaisyuChg(const TPanelCall& Call, TZaisyuChgValues& Values) override {
        return Answer("ReadZaisyuChg", Call, Values);
    }
    bool ReadTaruChgEdg(const TPanelCall& Call, TTaruChgEdgValues& Values) override {
        return Answer("ReadTaruChgEdg", Call, Values);
    }
    bool ReadGneMov(const TPanelCall& Call, TMoveAmountValues& Values) override {
        return Answer("ReadGneMov", Call, Values);
    }
    bool ReadFlopPoly(const TPanelCall& Call, THeightValue& Values) override {
        return Answer("ReadFlopPoly", Call, Values);
    }
    bool ReadAdjstInp(const TPanelCall& Call, TLoadAdjustValues& Values) override {
        return Answer("ReadAdjstInp", Call, Values);
    }
    bool ReadLoadSetChg(const TPanelCall& Call, TLoadChangeValues& Values) override {
        return Answer("ReadLoadSetChg", Call, Values);
    }
    bool ReadLoadSetChgR(const TPanelCall& Call, TLoadChangeRegionValues& Values) override {
        return Answer("ReadLoadSetChgR", Call, Values);
    }
    bool ReadFlplBeamInp(const TPanelCall& Call, TFloorBeamLoadValues& Values) override {
        return Answer("ReadFlplBeamInp", Call, Values);
    }
    bool ReadKouzouBlock_Houkou(const TPanelCall& Call, TBlockDirectionValues& Values) override {
        return Answer("ReadKouzouBlock_Houkou", Call, Values);
    }
    bool ReadFndInp(const TPanelCall& Call, TStripFoundationValues& Values) override {
        return Answer("ReadFndInp", Call, Values);
    }
    bool ReadBlkInp(const TPanelCall& Call, TBlockValues& Values) override {
        return Answer("ReadBlkInp", Call, Values);
    }
    bool ReadGbmInp(const TPanelCall& Call, TGroundBeamValues& Values) override {
        return Answer("ReadGbmInp", Call, Values);
    }
    bool ReadFnbInp(const TPanelCall& Call, TMatFoundationValues& Values) override {
        return Answer("ReadFnbInp", Call, Values);
    }
    bool ReadDmpInp(const TPanelCall& Call, TDamperValues& Values) override {
        return Answer("ReadDmpInp", Call, Values);
    }
    bool ReadKisoInp(const TPanelCall& Call, TStripSpecValues& Values) override {
        return Answer("ReadKisoInp", Call, Values);
    }
    bool ReadPage99(const TPanelCall& Call, TPage99Values& Values) override {
        return Answer("ReadPage99", Call, Values);
    }
    bool ReadHiuchiInp(const TPanelCall& Call, THiuchiValues& Values) override {
        return Answer("ReadHiuchiInp", Call, Values);
    }
    bool ReadHdwnInpNew(const TPanelCall& Call, THdwnInpNewValues& Values) override {
        return Answer("ReadHdwnInpNew", Call, Values);
    }
    bool ReadClplSitaji(const TPanelCall& Call, TClplSitajiValues& Values) override {
        return Answer("ReadClplSitaji", Call, Values);
    }
    // Answer assigns the value as a whole: Queue replaces the caller's list, while QueueEdit
    // starts from the list passed in.
    bool ReadZaisyu_Hg(const TPanelCall& Call, TSpeciesChangeList& Values) override {
        return Answer("ReadZaisyu_Hg", Call, Values);
    }
    bool ReadPage105(const TPanelCall& Call, TPage105Values& Values) override { return Answer("ReadPage105", Call, Values); }
    bool ReadPage106(const TPanelCall& Call, TPage106Values& Values) override { return Answer("ReadPage106", Call, Values); }
    bool ReadBBoltInp(const TPanelCall& Call, TBBoltInpValues& Values) override { return Answer("ReadBBoltInp", Call, Values); }
    bool ReadPage112(const TPanelCall& Call, TBBoltInpValues& Values) override { return Answer("ReadPage112", Call, Values); }
    bool ReadHdwnChgNew(const TPanelCall& Call, THdwnChgNewValues& Values) override { return Answer("ReadHdwnChgNew", Call, Values); }
    bool ReadPage109(const TPanelCall& Call, TVentLayerValues& Values) override { return Answer("ReadPage109", Call, Values); }
    bool ReadPage110(const TPanelCall& Call, TVentLayerValues& Values) override { return Answer("ReadPage110", Call, Values); }
    bool ReadJstAut(const TPanelCall& Call, TJoistAreaValues& Values) override {
        return Answer("ReadJstAut", Call, Values);
    }
    bool ReadJstOfs(const TPanelCall& Call, TJoistOffsetValues& Values) override {
        return Answer("ReadJstOfs", Call, Values);
    }
    // ReadHngInp and ReadJstHInp take the same type as this reader. As fLast is matched by type, a
    // silent call to one of the three can be answered with values confirmed on another.
    bool ReadJstInp(const TPanelCall& Call, TJoistInputValues& Values) override {
        return Answer("ReadJstInp", Call, Values);
    }
    bool ReadHngInp(const TPanelCall& Call, TJoistInputValues& Values) override {
        return Answer("ReadHngInp", Call, Values);
    }
    bool ReadHngEdg(const TPanelCall& Call, THangerEdgeValues& Values) override {
        return Answer("ReadHngEdg", Call, Values);
    }
    bool ReadHngChg(const TPanelCall& Call, THangerHeightValues& Values) override {
        return Answer("ReadHngChg", Call, Values);
    }
    bool ReadStadHonsu(const TPanelCall& Call, TCountValue& Values) override {
        return Answer("ReadStadHonsu", Call, Values);
    }
    bool ReadFlplRect3(const TPanelCall& Call, TFloorPanelValues& Values) override {
        return Answer("ReadFlplRect3", Call, Values);
    }
    bool ReadFlopGrid1(const TPanelCall& Call, TFloorOpeningValues& Values) override {
        return Answer("ReadFlopGrid1", Call, Values);
    }
    bool ReadJstHAut(const TPanelCall& Call, TCeilingJoistAreaValues& Values) override {
        return Answer("ReadJstHAut", Call, Values);
    }
    bool ReadJstHInp(const TPanelCall& Call, TJoistInputValues& Values) override {
        return Answer("ReadJstHInp", Call, Values);
    }
    bool ReadJstHOfs(const TPanelCall& Call, TJoistOffsetValues& Values) override {
        return Answer("ReadJstHOfs", Call, Values);
    }
    bool ReadGohanSEWN(const TPanelCall& Call, TFaceDirectionValues& Values) override {
        return Answer("ReadGohanSEWN", Call, Values);
    }
    bool ReadGeneFpEdit(const TPanelCall& Call, TGenericValue& Values) override {
        return Answer("ReadGeneFpEdit", Call, Values);
    }
    bool ReadPage101(const TPanelCall& Call, TTongueValues& Values) override {
        return Answer("ReadPage101", Call, Values);
    }
    // ReadBasOfs and ReadPulOfs also take TMemberOffsetValues, so a test that mixes the three
    // should check the Reader names as well as the resulting values.
    bool ReadBemOfs(const TPanelCall& Call, TMemberOffsetValues& Values) override {
        return Answer("ReadBemOfs", Call, Values);
    }
    bool ReadBmdInp(const TPanelCall& Call, TBelowBeamValues& Values) override {
        return Answer("ReadBmdInp", Call, Values);
    }
    bool ReadBasInp(const TPanelCall& Call, TSillInputValues& Values) override {
        return Answer("ReadBasInp", Call, Values);
    }
    bool ReadBasOfs(const TPanelCall& Call, TMemberOffsetValues& Values) override {
        return Answer("ReadBasOfs", Call, Values);
    }
    bool ReadPulInp(const TPanelCall& Call, TSillInputValues& Values) override {
        return Answer("ReadPulInp", Call, Values);
    }
    bool ReadPulOfs(const TPanelCall& Call, TMemberOffsetValues& Values) override {
        return Answer("ReadPulOfs", Call, Values);
    }
    bool ReadBeam_ChgZ(const TPanelCall& Call, TBeamLevelValues& Values) override {
        return Answer("ReadBeam_ChgZ", Call, Values);
    }
    bool ReadYokoChg(const TPanelCall& Call, TYokoChgValues& Values) override {
        return Answer("ReadYokoChg", Call, Values);
    }
    bool ReadBesePull(const TPanelCall& Call, TSillSleeperValues& Values) override {
        return Answer("ReadBesePull", Call, Values);
    }
    bool ReadHisashiInp(const TPanelCall& Call, TCanopyValues& Values) override {
        return Answer("ReadHisashiInp", Call, Values);
    }
    bool ReadPage103(const TPanelCall& Call, TCopingValues& Values) override {
        return Answer("ReadPage103", Call, Values);
    }
    bool ReadMojiInp(const TPanelCall& Call, TTextValues& Values) override {
        return Answer("ReadMojiInp", Call, Values);
    }
    bool ReadDtldInp(const TPanelCall& Call, TDimTextValues& Values) override {
        return Answer("ReadDtldInp", Call, Values);
    }
    bool ReadDtldInp2(const TPanelCall& Call, TDimTextValues& Values) override {
        return Answer("ReadDtldInp2", Call, Values);
    }
    bool SetupHojoDataInp(const TPanelCall& Call, TAnnotationStyleValues& Values) override {
        return Answer("SetupHojoDataInp", Call, Values);
    }
    bool ReadPage113(const TPanelCall& Call, TChamferValues& Values) override {
        return Answer("ReadPage113", Call, Values);
    }
    bool ReadDxfInp(const TPanelCall& Call, TDxfUnderlayValues& Values) override {
        return Answer("ReadDxfInp", Call, Values);
    }
    bool ReadGneNam(const TPanelCall& Call, TNumberValues& Values) override {
        return Answer("ReadGneNam", Call, Values);
    }
    bool ReadGneNam2(const TPanelCall& Call, TNameValues& Values) override {
        return Answer("ReadGneNam2", Call, Values);
    }
    bool ReadWariName(const TPanelCall& Call, TNumberingChoices& Values) override {
        return Answer("ReadWariName", Call, Values);
    }
    bool ReadDanDel(const TPanelCall& Call, TSectionDeleteValues& Values) override {
        return Answer("ReadDanDel", Call, Values);
    }
    // Only counted: the queue and fLast stay, so a silent call after the panel was hidden can
    // still be answered.
    void HidePanel() override { ++Hides; }
    // Kept for the test to look at. Answer does not read it; whether a call repeats the last
    // values depends on Silent in that call.
    void SetPinned(bool On) override { Pinned = On; }
    void SetCalcKind(uint8_t Kind) override { CalcKind = Kind; }

    // Calls, Titles and Places gain one entry per reader call, so the same index means the same
    // call in all three. Clearing just one of them breaks that match.
    std::vector<TCall> Calls;
    // The same captions and positions as in Calls, held apart so that a test can compare a whole
    // sequence at once.
    std::vector<std::string> Titles;
    std::vector<TPoint> Places;
    bool Pinned = false;
    uint8_t CalcKind = 0;
    int Hides = 0;

private:
    // Works in a fixed order: log, show-only, silent repeat, queue. With page A and then a cancel
    // queued, three visible calls give A, false and false; a silent call of the same type after
    // them still gives A. Values is written only on the two paths that return true.
    template <class T>
    bool Answer(const char* Reader, const TPanelCall& Call, T& Values) {
        // Logged before anything is decided, so cancelled and unanswered calls are in the log too.
        Calls.push_back({Reader, Call});
        Titles.push_back(Call.Caption);
        Places.push_back(TPoint{Call.X, Call.Y});
        // Shown without waiting: the page stays open and nothing is read.
        if (Call.Mode == cPanelModeShow) return false;
        // A silent call repeats only when fLast holds this reader's type. Before the first
        // confirmation, or after one of another type, it goes on to the queue and takes an answer
        // like a visible call.
        if (Call.Silent && fLast.has_value()) {
            // The pointer form of any_cast gives nullptr for another type, where the reference
            // form would throw.
            if (const T* last = std::any_cast<T>(&fLast)) {
                Values = *last;
                return true;
            }
        }
        // An exhausted script acts as a cancel, not as an error; Pending and Calls are what show
        // that a command asked more often than planned.
        if (fAnswers.empty()) return false;
        // Moved out before pop_front destroys the element. The answer leaves the queue before its
        // type is looked at, so a cancel or a mismatch also uses up its turn and the next call
        // gets the next answer.
        std::any answer = std::move(fAnswers.front());
        fAnswers.pop_front();
        // The edit works on this copy, so the caller's values are not assigned until it has
        // returned.
        T v = Values;
        if (const T* page = std::any_cast<T>(&answer)) {
            v = *page;
        } else if (auto* edit = std::any_cast<std::function<void(T&)>>(&answer); edit && *edit) {
            (*edit)(v);
        } else {
            // Reached by the empty std::any of QueueCancel, by an answer of another type and by an
            // empty edit function. fLast is left alone, so a cancel does not stop later silent
            // calls from repeating the values confirmed before it.
            return false;
        }
        Values = v;
        // The result is kept, not the edit: if an edit adds 10 to a 100, silent calls afterwards
        // give 110 each time and do not add again.
        fLast = v;
        return true;
    }

    // First in, first out: the queueing methods add at the back and Answer takes from the front.
    // An entry without a value stands for a cancel.
    std::deque<std::any> fAnswers;
    // One slot for all readers, not one per page. After a wall page and then a column page are
    // confirmed, it holds the column values, and a silent wall call no longer finds its own.
    std::any fLast;
};
