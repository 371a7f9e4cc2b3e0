#pragma once

// Stock assignment, sorting and cutting (木取り): the member lines are
// matched to stock masters and packed into stock lengths, one stock record
// (a cut stock length with its pieces) per length.

#include <vector>

#include "platform/progress.h"
#include "platform/types.h"

class BuildingModel;

constexpr int cMaxStockCandidates = 30;
constexpr int cMaxPiecesPerStock = 10;

// The length rounded to 2 decimals, up to a whole millimetre, then up to
// the next multiple of a positive step.
Integer RoundUpToStep(int Step, double Length);

// Member type -> tally type of stock assignment; -1 none.
int MemberTypeToTallyType(int MemberType);
// Tally type -> price kind of the timber master; -1 none.
int TallyTypeToPriceKind(int TallyType);

// Records handed in by the NC writer carry their member identifier in
// MasterIndex: each is matched to its stock master, or deleted.
void AssignStockLengths(const BuildingModel& Building);
// Category, member type, storey ascending, rounded length descending.
void SortPreData();

// Stock lengths of the master for a needed length, longest first: the
// preferred ones that fit, else the first other one that fits, else one of
// length 0; none when the master has no stock lengths.
int GetStockCandidates(int MasterIndex, std::vector<double>& Lengths, int Limit, double Needed);
// Unit price of a stock length for a price user (0..9); PriceUnit 2 per
// cubic metre, 1 per metre, 0 per piece.
Integer GetStockPrice(int MasterIndex, Byte& PriceUnit, double StockLength, int PriceUser);

// Appends one stock record of report kind ReportKind per cut stock length.
// Range 0 cuts across storeys, 1 within a storey, other values each record
// alone.
void MakeKidori(int ReportKind, int PriceUser, int Range, TProgressWindow& Progress = NullProgressWindow());
