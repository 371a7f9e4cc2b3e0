#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Kind-12 short-member joining: every collected member is a piece; pieces
// shorter than the stock length are joined in pairs or placed alone in a
// stock, and the list is put in writing order.
namespace nc_ou013 {

constexpr const char* cDebugMarkerName = "DebugNCTanzai";
constexpr const char* cDebugCaption = "短材結合デバッグ";
// True when the debug marker lies in the debug folder.
bool TanzaiDebugOn();

struct TTanzai {
    int32_t Index = 0;
    int32_t GID = 0;  // -1 long enough, 0 not grouped, 1.. groups
    uint8_t GSEQ = 0;
    double StockLength = 0;
    double PieceOffset = 0;
    double CutPos = 0;
    std::array<int8_t, 2> EndMark{-1, -1};
    std::array<uint8_t, 2> EndCode{};
    uint8_t JokenNo = 0;
    std::string wname;
    bool Vertical = false;
    int32_t MemberNumber = 0;
    int32_t OfsID = 0;
    uint8_t Kubun = 0;
    double Width = 0, Height = 0;
    double ncl = 0;
    int32_t MaterialCode = 0;
};

// A code that counts as hardware at an end.
bool IsHardwareEndCode(int Code);

int ComparePiecesForPairing(const TTanzai& A, const TTanzai& B);
int ComparePiecesForOutput(const TTanzai& A, const TTanzai& B);

class TTanzaiList {
public:
    void Add(std::unique_ptr<TTanzai> Piece) { fItems.push_back(std::move(Piece)); }
    int Count() const { return static_cast<int>(fItems.size()); }
    TTanzai& Get(int I) { return *fItems.at(static_cast<size_t>(I)); }
    const TTanzai& Get(int I) const { return *fItems.at(static_cast<size_t>(I)); }
    void Clear() { fItems.clear(); }
    // Gap and stock length in mm x 100 (the writer passes 2000 and 75000).
    // With the debug marker the list is offered as "1.csv" to "3.csv" in
    // the debug folder at its three stages.
    void Group(double Gap, double Stock);
    // Asks, then saves the list as CSV at Path; nothing without the marker.
    void DebugDump(const std::string& Path) const;

private:
    void SortBy(int (*Compare)(const TTanzai&, const TTanzai&));
    std::vector<std::unique_ptr<TTanzai>> fItems;
};

}  // namespace nc_ou013
