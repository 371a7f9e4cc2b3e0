/*
 * Edits a private copy of the layer table, so the model stays untouched until Confirm. Select sets
 * the current record and tells which controls apply to it; Add, Change and Delete then act on the
 * copy, and the first two sort it again while the current index follows its record. Callers count
 * records from 1, with 0 for no current record, while the vector counts from 0.
 */
#include "dialogs/display_layers_model.h"

#include <cstring>
#include <utility>

#include "core/text/numeric_helpers.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "model/tables/element_kinds.h"
#include "model/tables/fix_id.h"

namespace {

// The Kind of a layer the user made; any other value marks a fixed layer.
constexpr uint8_t kUserLayer = 0;
constexpr double kHeightEps = 1e-4;

void SetId(TGridRec& R, int32_t Id) { std::memcpy(R.Attr0, &Id, sizeof Id); }

// Record J comes before record I: a higher storey, then a higher base
// height, then user layers before fixed ones.
bool Before(const TGridRec& J, const TGridRec& I) {
    if (J.Floor != I.Floor) return J.Floor > I.Floor;
    const double zj = J.Z, zi = I.Z;
    if (!EqualEps(zj, zi, kHeightEps)) return zj > zi;
    return J.Kind < I.Kind;
}

}  // namespace

// With 2 storeys the items are １階, ２階 and Ｒ階; Fill stores the index plus 1, so Ｒ階 becomes Floor 3.
std::vector<std::string> DisplayLayerStoreyItems(int Storeys) {
    std::vector<std::string> out;
    for (int n = 1; n <= Storeys; ++n) out.push_back(ToZenkaku(std::to_string(n)) + "階");
    out.push_back("Ｒ階");
    return out;
}

int32_t TDisplayLayersModel::IdOf(const TGridRec& R) {
    int32_t id = 0;
    std::memcpy(&id, R.Attr0, sizeof id);
    return id;
}

// The table's own order is kept; sorting starts with the first Add or Change.
void TDisplayLayersModel::Load(const TRecordTable<TGridRec>& Table) {
    fRecs.clear();
    fCurrent = 0;
    for (int32_t i = 1; i <= Table.Count(); ++i) fRecs.push_back(Table[i]);
}

std::vector<std::array<std::string, 5>> TDisplayLayersModel::ListRows() const {
    std::vector<std::array<std::string, 5>> out;
    for (const TGridRec& r : fRecs) {
        const double z = r.Z, lower = r.Attr65, upper = r.Attr73;
        out.push_back({"", r.Name.str(), std::to_string(r.Floor), Inner100ToStr(z),
                       Inner100ToStr(lower) + " ～ " + Inner100ToStr(upper)});
    }
    return out;
}

TDisplayLayersModel::TStates TDisplayLayersModel::Select(int Row, TEdits& Edits) {
    fCurrent = Row >= 1 && Row <= Count() ? Row : 0;
    TStates s;
    if (fCurrent == 0) {
        Edits = TEdits{};
        // The default index is -1, none; 0 preselects the first storey for a layer about to be
        // added.
        Edits.StoreyIndex = 0;
        return s;
    }
    const TGridRec& r = Record(fCurrent);
    const bool fixed = r.Kind != kUserLayer;
    s.Add = !fixed;
    s.Change = true;
    s.Delete = !fixed;
    s.StoreyAndHeights = !fixed;
    const double z = r.Z, lower = r.Attr65, upper = r.Attr73;
    Edits.Name = r.Name.str();
    Edits.StoreyIndex = r.Floor - 1;
    Edits.Base = Inner100ToStr(z);
    Edits.Upper = Inner100ToStr(upper);
    Edits.Lower = Inner100ToStr(lower);
    return s;
}

// Without Heights the storey, base and range keep their values, which is how a fixed layer gets a
// new name and nothing else.
void TDisplayLayersModel::Fill(TGridRec& R, const TEdits& E, bool Heights) const {
    R.Name.set(E.Name);
    if (!Heights) return;
    R.Floor = static_cast<uint8_t>(E.StoreyIndex + 1);
    R.Z = static_cast<double>(StrToInner100(E.Base));
    R.Attr73 = static_cast<double>(StrToInner100(E.Upper));
    R.Attr65 = static_cast<double>(StrToInner100(E.Lower));
}

void TDisplayLayersModel::Add(const TEdits& Edits) {
    TGridRec r{};
    SetId(r, -1);
    r.Kind = kUserLayer;
    Fill(r, Edits, true);
    fRecs.push_back(r);
    fCurrent = Count();
    Sort();
}

void TDisplayLayersModel::Change(const TEdits& Edits) {
    if (fCurrent < 1 || fCurrent > Count()) return;
    TGridRec& r = fRecs[static_cast<size_t>(fCurrent - 1)];
    Fill(r, Edits, r.Kind == kUserLayer);
    Sort();
}

// The kind is not tested here: Select's Delete state tells the caller that a fixed layer stays.
void TDisplayLayersModel::Delete() {
    if (fCurrent < 1 || fCurrent > Count()) return;
    fRecs.erase(fRecs.begin() + (fCurrent - 1));
    fCurrent = 0;
}

// Exchange sort: after pass i, position i holds its final record. fCurrent counts from 1 and moves
// with its record: swapping i = 0 and j = 2 turns a current 3 into 1. Records that compare equal
// may change places.
void TDisplayLayersModel::Sort() {
    const int n = Count();
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (Before(fRecs[static_cast<size_t>(j)], fRecs[static_cast<size_t>(i)])) {
                std::swap(fRecs[static_cast<size_t>(i)], fRecs[static_cast<size_t>(j)]);
                if (fCurrent == i + 1)
                    fCurrent = j + 1;
                else if (fCurrent == j + 1)
                    fCurrent = i + 1;
            }
}

void TDisplayLayersModel::Confirm(TRecordTable<TGridRec>& Table, TFixID& Ids) const {
    std::vector<TGridRec> out = fRecs;
    // Numbered on a copy: a counter that meets its end refuses the whole
    // list, the counter as it was.
    TFixID next = Ids;
    for (TGridRec& r : out)
        if (IdOf(r) == -1) SetId(r, next.NewID(kKindDisplayLayer));
    // The counter and the table change only after the new layers have their numbers. The copy
    // itself keeps -1 for them, so a Load from the table is what brings the numbers in.
    Ids = next;
    Table.SetCapacity(static_cast<int32_t>(out.size()));
    Table.SetCount(static_cast<int32_t>(out.size()));
    for (size_t i = 0; i < out.size(); ++i) Table[static_cast<int32_t>(i + 1)] = out[i];
}
