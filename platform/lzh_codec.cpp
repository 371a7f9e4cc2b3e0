/*
 * Decodes and encodes the LZSS-plus-Huffman streams of LZH archives and computes their CRC-16.
 * Packed data is a run of blocks, each a 16-bit symbol count, three Huffman codes and then the
 * symbols. The decoder reads the codes in the order they depend on each other, rebuilds literals
 * and matches in a sliding buffer and hands finished pieces to a sink while updating the CRC. The
 * encoder finds matches through hash chains, gathers symbols and writes them block by block.
 * Reader and writer helpers mirror each other bit for bit, so a change to one side needs the same
 * change on the other.
 */
#include "platform/lzh_codec.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <queue>
#include <string>

#include "platform/lzh_error.h"

namespace {

constexpr int cThreshold = 3;            // shortest match
constexpr int cMaxMatch = 256;           // longest match
// Symbols 0..255 are literal bytes; 256..509 stand for match lengths 3..256, as 509 - 256 + 3 =
// 256.
constexpr int cNC = 256 + cMaxMatch - cThreshold + 1;  // literals and lengths: 510
// Symbols 0, 1 and 2 stand for runs of unused symbols; 3..18 stand for code lengths 1..16.
constexpr int cNT = 19;                  // code-length alphabet
constexpr int cTBit = 5;
constexpr int cCBit = 9;
constexpr int cMaxCodeLen = 16;

// Being noreturn, it may end a function that has to return a value, as in THuffDecoder::Decode.
[[noreturn]] void Broken() {
    throw ELzhError(cLzhErrBroken, "書庫の圧縮データが壊れています。");
}

// One entry per low byte for the reflected polynomial 0xA001, so LzhCrc16 can take a whole byte
// per step instead of eight single bits.
const std::array<uint16_t, 256> kCrcTable = [] {
    std::array<uint16_t, 256> t{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xA001u : c >> 1;
        t[i] = static_cast<uint16_t>(c);
    }
    return t;
}();

// ---- decoding -------------------------------------------------------------

// Bits are read most significant first. Past the end the reader yields zero
// bits and counts them, so a truncated stream is found without reading out of
// bounds.
class TBitReader {
public:
    // The data is not copied, so it must outlive the reader.
    TBitReader(const uint8_t* data, size_t size) : fP(data), fEnd(data + size), fSize(size) {}

    // Looks at the next 16 bits without using them. That is enough for the longest code, so Decode
    // can look first and then skip just the code's real length.
    uint32_t Peek16() {
        if (fCount < 16) Refill();
        return static_cast<uint32_t>(fBuf >> 48);
    }
    void Skip(int n) {
        // Skips only bits already loaded: n must not exceed fCount, which a preceding Peek16 or
        // Get ensures.
        fBuf <<= n;
        fCount -= n;
    }
    uint32_t Get(int n) {
        // Needed because the shift below would be by 64 bits, which is undefined.
        if (n == 0) return 0;
        if (fCount < n) Refill();
        uint32_t v = static_cast<uint32_t>(fBuf >> (64 - n));
        Skip(n);
        return v;
    }
    // True when more bits were used than the stream holds.
    bool Overrun() const {
        // Bits used are the bits loaded, padding included, minus those still waiting. With a
        // 2-byte stream the first refill loads 2 real and 6 padding bytes; after 17 bits are used,
        // 64 - 47 = 17 exceeds 16 and the stream is overrun.
        uint64_t loaded = static_cast<uint64_t>(fSize - static_cast<size_t>(fEnd - fP)) + fPadding;
        return loaded * 8 - static_cast<uint64_t>(fCount) > static_cast<uint64_t>(fSize) * 8;
    }

private:
    void Refill() {
        // Leaves 57 to 64 bits loaded, and stopping above 56 keeps the shift below from going
        // negative. Each new byte lands directly under the bits already waiting.
        while (fCount <= 56) {
            uint64_t b;
            if (fP < fEnd) {
                b = *fP++;
            } else {
                b = 0;
                ++fPadding;
            }
            fBuf |= b << (56 - fCount);
            fCount += 8;
        }
    }

    const uint8_t* fP;
    const uint8_t* fEnd;
    size_t fSize;
    // The waiting bits sit at the top, next bit first, and the bits below them are zero, which
    // lets Refill add bytes with a plain OR.
    uint64_t fBuf = 0;
    int fCount = 0;
    uint64_t fPadding = 0;
};

// Canonical Huffman decoder: a direct table for short codes, a walk over
// the lengths for the rare long ones.
class THuffDecoder {
public:
    explicit THuffDecoder(int tableBits) : fTableBits(tableBits), fTable(size_t(1) << tableBits) {}

    // A code with one symbol takes no bits in the stream: Decode then returns the symbol without
    // touching the reader. The next Build ends this mode.
    void SetSingle(int symbol) {
        fSingle = true;
        fSingleSymbol = symbol;
    }

    // Codes are numbered by length, then by symbol, so the lengths alone define them. Lengths {2,
    // 1, 2} give symbol 1 the code 0, symbol 0 the code 10 and symbol 2 the code 11. MakeCodes
    // numbers codes the same way.
    void Build(const uint8_t* lens, int n) {
        fSingle = false;
        std::array<uint32_t, cMaxCodeLen + 1> count{};
        for (int i = 0; i < n; ++i) {
            if (lens[i] > cMaxCodeLen) Broken();
            ++count[lens[i]];
        }
        count[0] = 0;
        uint32_t kraft = 0;
        // A code of length l takes 2^(16 - l) of 65536 slots. More than that would produce codes
        // too big for their length and write past fTable. An incomplete code is accepted; its gaps
        // raise an error only when Decode meets them.
        for (int l = 1; l <= cMaxCodeLen; ++l) kraft += count[l] << (cMaxCodeLen - l);
        if (kraft > (1u << cMaxCodeLen)) Broken();  // over-subscribed
        std::array<uint32_t, cMaxCodeLen + 2> next{};
        uint32_t code = 0, offset = 0;
        for (int l = 1; l <= cMaxCodeLen; ++l) {
            fFirst[l] = code;
            fOffset[l] = offset;
            fCount[l] = count[l];
            next[l] = code;
            offset += count[l];
            code = (code + count[l]) << 1;
        }
        std::fill(fTable.begin(), fTable.end(), 0u);  // 0 = no code here
        // Moving copy of the offsets: fill[l] is the next free place in fSorted for length l,
        // while fOffset stays as Decode needs it.
        std::array<uint32_t, cMaxCodeLen + 1> fill = fOffset;
        for (int s = 0; s < n; ++s) {
            int l = lens[s];
            if (l == 0) continue;
            fSorted[fill[l]++] = static_cast<uint16_t>(s);
            uint32_t c = next[l]++;
            if (l <= fTableBits) {
                // A short code owns each table index that begins with it. With 8 table bits, code
                // 10 of length 2 fills 64 entries from 128 to 191.
                uint32_t first = c << (fTableBits - l);
                uint32_t span = 1u << (fTableBits - l);
                for (uint32_t k = 0; k < span; ++k) fTable[first + k] = (uint32_t(s) << 8) | uint32_t(l);
            } else {
                fTable[c >> (l - fTableBits)] = 0xFFu;  // long code: walk the lengths
            }
        }
    }

    int Decode(TBitReader& br) const {
        if (fSingle) return fSingleSymbol;
        uint32_t bits = br.Peek16();
        uint32_t e = fTable[bits >> (16 - fTableBits)];
        uint32_t l = e & 0xFFu;
        if (l != 0 && l != 0xFFu) {
            br.Skip(static_cast<int>(l));
            return static_cast<int>(e >> 8);
        }
        // A zero entry is a bit pattern that belongs to no code.
        if (l == 0) Broken();
        for (int len = fTableBits + 1; len <= cMaxCodeLen; ++len) {
            uint32_t c = bits >> (16 - len);
            // idx wraps around when c lies below the first code of this length, hence the separate
            // comparison before it is trusted as an index.
            uint32_t idx = c - fFirst[len];
            if (c >= fFirst[len] && idx < fCount[len]) {
                br.Skip(len);
                return fSorted[fOffset[len] + idx];
            }
        }
        Broken();
    }

private:
    int fTableBits;
    // An entry holds symbol << 8 | length. Real lengths here are at most fTableBits, so 0 and 0xFF
    // are free to act as marks.
    std::vector<uint32_t> fTable;
    std::array<uint32_t, cMaxCodeLen + 1> fFirst{}, fCount{}, fOffset{};
    // Symbols ordered by code length, then by value; fOffset[l] is where length l begins.
    std::array<uint16_t, cNC> fSorted{};
    bool fSingle = false;
    int fSingleSymbol = 0;
};

// Lengths of the code-length alphabet or of the positions.
void ReadPtLen(TBitReader& br, THuffDecoder& dec, int nn, int nbit, int special) {
    // Number of lengths that follow. Zero means that no lengths are stored and a single symbol
    // number comes instead.
    int n = static_cast<int>(br.Get(nbit));
    if (n == 0) {
        int c = static_cast<int>(br.Get(nbit));
        if (c >= nn) Broken();
        dec.SetSingle(c);
        return;
    }
    if (n > nn) Broken();
    std::array<uint8_t, 32> lens{};
    int i = 0;
    while (i < n) {
        int c = static_cast<int>(br.Get(3));
        // Lengths up to 6 fit the 3 bits. A 7 goes on with one bits, each adding 1, up to a zero
        // bit: 111110 is 7 + 2 = 9.
        if (c == 7) {
            while (br.Get(1) == 1) {
                if (++c > cMaxCodeLen) Broken();
            }
        }
        lens[i++] = static_cast<uint8_t>(c);
        // Once that many lengths are read, two bits tell how many zero lengths to skip. i is at
        // least 1 here, so a special of -1 turns this off.
        if (i == special) {
            int z = static_cast<int>(br.Get(2));
            while (z-- > 0 && i < nn) lens[i++] = 0;
        }
    }
    // Built over the full alphabet: lengths beyond n stay 0, meaning unused symbols.
    dec.Build(lens.data(), nn);
}

// pt must hold the code-length code of the same block, since the literal and length code is itself
// stored Huffman-coded.
void ReadCLen(TBitReader& br, const THuffDecoder& pt, THuffDecoder& dec) {
    int n = static_cast<int>(br.Get(cCBit));
    if (n == 0) {
        int c = static_cast<int>(br.Get(cCBit));
        if (c >= cNC) Broken();
        dec.SetSingle(c);
        return;
    }
    if (n > cNC) Broken();
    std::array<uint8_t, cNC> lens{};
    int i = 0;
    while (i < n) {
        int c = pt.Decode(br);
        if (c <= 2) {
            // Symbol 0 is one unused symbol, 1 a run of 3 to 18, and 2 a run of 20 or more.
            int run = c == 0 ? 1 : c == 1 ? static_cast<int>(br.Get(4)) + 3 : static_cast<int>(br.Get(cCBit)) + 20;
            // Keeps a run from passing the announced count, and with it the end of lens.
            if (i + run > n) Broken();
            i += run;  // already zero
        } else {
            lens[i++] = static_cast<uint8_t>(c - 2);
        }
    }
    dec.Build(lens.data(), cNC);
}

// ---- encoding -------------------------------------------------------------

class TBitWriter {
public:
    explicit TBitWriter(std::vector<uint8_t>& out) : fOut(out) {}
    void Put(int n, uint32_t v) {
        if (n == 0) return;
        // Bits already written stay above the fCount waiting ones; the cast to uint8_t below drops
        // them.
        fBuf = (fBuf << n) | (v & ((1u << n) - 1u));
        fCount += n;
        while (fCount >= 8) {
            fCount -= 8;
            fOut.push_back(static_cast<uint8_t>(fBuf >> fCount));
        }
    }
    void Finish() {
        // Pads the last byte with zero bits. Call it once, after the last block, because blocks
        // follow each other without byte alignment.
        if (fCount > 0) fOut.push_back(static_cast<uint8_t>(fBuf << (8 - fCount)));
        fCount = 0;
    }

private:
    std::vector<uint8_t>& fOut;
    uint64_t fBuf = 0;
    int fCount = 0;
};

// Huffman code lengths limited to cMaxCodeLen. Returns the number of used
// symbols; with fewer than two, lens stay 0 and *single holds the symbol.
int MakeLengths(const uint32_t* freq, int n, uint8_t* lens, int* single) {
    std::fill(lens, lens + n, uint8_t(0));
    std::vector<int> used;
    for (int i = 0; i < n; ++i)
        if (freq[i] != 0) used.push_back(i);
    *single = used.empty() ? 0 : used[0];
    // A lone symbol gets no length, because the format stores it by number and spends no bits on
    // its uses.
    if (used.size() < 2) return static_cast<int>(used.size());

    // Tree over node ids: leaves 0..m-1, inner nodes after.
    int m = static_cast<int>(used.size());
    std::vector<uint64_t> w(2 * m);
    std::vector<int> parent(2 * m, -1);
    using Item = std::pair<uint64_t, int>;
    // Smallest weight first, ties by lower node id, so the same counts give the same tree.
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> heap;
    for (int k = 0; k < m; ++k) {
        w[k] = freq[used[k]];
        heap.push({w[k], k});
    }
    int next = m;
    while (heap.size() > 1) {
        Item a = heap.top();
        heap.pop();
        Item b = heap.top();
        heap.pop();
        w[next] = a.first + b.first;
        parent[a.second] = next;
        parent[b.second] = next;
        heap.push({w[next], next});
        ++next;
    }
    std::array<int, 64> blCount{};
    for (int k = 0; k < m; ++k) {
        int d = 0;
        // A leaf's depth is its code length. Depth 63 would need counts growing like Fibonacci
        // numbers, far beyond the 16384 symbols of a block, so the cap below is not reached.
        for (int p = k; parent[p] >= 0; p = parent[p]) ++d;
        ++blCount[std::min(d, 63)];
    }
    // Shorten codes past the limit, keeping the code complete.
    for (int i = 63; i > cMaxCodeLen; --i) {
        // Of two sibling codes at length i, one moves up into their parent's place and the other
        // pairs with a code from a shorter length j, both at j + 1. For i = 17 and j = 15, two
        // 17-bit codes and one 15-bit code become three 16-bit codes, filling the same share of
        // code space.
        while (blCount[i] > 0) {
            int j = i - 2;
            while (blCount[j] == 0) --j;
            blCount[i] -= 2;
            blCount[i - 1] += 1;
            blCount[j + 1] += 2;
            blCount[j] -= 1;
        }
    }
    // Most frequent symbols get the shortest codes.
    std::vector<int> order = used;
    // The limiting step changed only how many codes each length has, so lengths are dealt out
    // afresh here. The stable sort keeps equal counts in symbol order and the output repeatable.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return freq[a] > freq[b]; });
    size_t k = 0;
    for (int l = 1; l <= cMaxCodeLen; ++l)
        for (int c = 0; c < blCount[l]; ++c) lens[order[k++]] = static_cast<uint8_t>(l);
    return m;
}

// Must number codes exactly as THuffDecoder::Build does. Entries of unused symbols in codes are
// left untouched.
void MakeCodes(const uint8_t* lens, int n, uint16_t* codes) {
    std::array<uint32_t, cMaxCodeLen + 2> count{}, next{};
    for (int i = 0; i < n; ++i) ++count[lens[i]];
    count[0] = 0;
    uint32_t code = 0;
    for (int l = 1; l <= cMaxCodeLen; ++l) {
        next[l] = code;
        code = (code + count[l]) << 1;
    }
    for (int i = 0; i < n; ++i)
        if (lens[i] != 0) codes[i] = static_cast<uint16_t>(next[lens[i]]++);
}

// Counterpart of ReadPtLen; nn, nbit and special must match the values the reader uses. Trailing
// zero lengths are cut off and not stored.
void WritePtLen(TBitWriter& bw, const uint8_t* lens, int nn, int nbit, int special) {
    int n = nn;
    while (n > 0 && lens[n - 1] == 0) --n;
    bw.Put(nbit, static_cast<uint32_t>(n));
    int i = 0;
    while (i < n) {
        int k = lens[i++];
        // Length 9 is written as 6 bits of value 62, 111110, which the reader turns back into 7 +
        // 2.
        if (k <= 6)
            bw.Put(3, static_cast<uint32_t>(k));
        else
            bw.Put(k - 3, (1u << (k - 3)) - 2u);  // "111" + (k - 7) ones + a zero
        // The two-bit count is written even when it is 0, because the reader expects it at this
        // point.
        if (i == special) {
            int z = 0;
            while (i < n && z < 3 && lens[i] == 0) {
                ++i;
                ++z;
            }
            bw.Put(2, static_cast<uint32_t>(z));
        }
    }
}

struct TSymbol {
    uint16_t code;  // literal byte or 256 + length - 3
    uint16_t pos;   // distance - 1 for matches
};

// Number of significant bits in p: 0 gives 0, 1 gives 1, 4..7 give 3. This class is Huffman-coded
// and the bits below the leading one follow raw.
int PositionCode(unsigned p) {
    int c = 0;
    while (p != 0) {
        ++c;
        p >>= 1;
    }
    return c;
}

void WriteBlock(TBitWriter& bw, const std::vector<TSymbol>& syms, int np, int pbit) {
    std::array<uint32_t, cNC> cFreq{};
    std::array<uint32_t, 32> pFreq{};
    for (const TSymbol& s : syms) {
        ++cFreq[s.code];
        if (s.code >= 256) ++pFreq[PositionCode(s.pos)];
    }
    std::array<uint8_t, cNC> cLen{};
    std::array<uint16_t, cNC> cCode{};
    std::array<uint8_t, 32> pLen{}, tLen{};
    std::array<uint16_t, 32> pCode{}, tCode{};
    int single = 0;

    // syms must not be empty: the decoder takes a count of 0 as 65536.
    bw.Put(16, static_cast<uint32_t>(syms.size()));
    if (MakeLengths(cFreq.data(), cNC, cLen.data(), &single) < 2) {
        // All symbols are the same. An empty code-length code comes first because the reader
        // expects one, then a count of 0 and the symbol. cLen stays 0, so the symbols themselves
        // take no bits below.
        bw.Put(cTBit, 0);
        bw.Put(cTBit, 0);
        bw.Put(cCBit, 0);
        bw.Put(cCBit, static_cast<uint32_t>(single));
    } else {
        MakeCodes(cLen.data(), cNC, cCode.data());
        // The C lengths as symbols of the code-length alphabet (runs of zeros
        // as symbols 0, 1 and 2).
        int n = cNC;
        while (n > 0 && cLen[n - 1] == 0) --n;
        // One code-length symbol with its raw extra bits. Items are collected first since their
        // frequencies must be known before the code that writes them.
        struct TItem {
            int sym;
            int extraBits;
            uint32_t extra;
        };
        std::vector<TItem> items;
        for (int i = 0; i < n;) {
            if (cLen[i] != 0) {
                items.push_back({cLen[i] + 2, 0, 0});
                ++i;
                continue;
            }
            int run = 0;
            while (i < n && cLen[i] == 0) {
                ++i;
                ++run;
            }
            if (run <= 2) {
                for (int r = 0; r < run; ++r) items.push_back({0, 0, 0});
            } else if (run <= 18) {
                items.push_back({1, 4, static_cast<uint32_t>(run - 3)});
            } else if (run == 19) {
                // A run of 19 lies between the reach of symbol 1 (up to 18) and symbol 2 (from
                // 20), so it becomes one single zero and a run of 15 + 3 = 18.
                items.push_back({0, 0, 0});
                items.push_back({1, 4, 15});
            } else {
                items.push_back({2, cCBit, static_cast<uint32_t>(run - 20)});
            }
        }
        std::array<uint32_t, cNT> tFreq{};
        for (const TItem& it : items) ++tFreq[it.sym];
        if (MakeLengths(tFreq.data(), cNT, tLen.data(), &single) < 2) {
            bw.Put(cTBit, 0);
            // With one kind of item, tLen stays 0 and only the items' extra bits are written
            // below.
            bw.Put(cTBit, static_cast<uint32_t>(single));
        } else {
            MakeCodes(tLen.data(), cNT, tCode.data());
            WritePtLen(bw, tLen.data(), cNT, cTBit, 3);
        }
        bw.Put(cCBit, static_cast<uint32_t>(n));
        for (const TItem& it : items) {
            bw.Put(tLen[it.sym], tCode[it.sym]);
            bw.Put(it.extraBits, it.extra);
        }
    }
    // Also covers a block without matches: single is then 0 and the stored position symbol goes
    // unused.
    if (MakeLengths(pFreq.data(), np, pLen.data(), &single) < 2) {
        bw.Put(pbit, 0);
        bw.Put(pbit, static_cast<uint32_t>(single));
    } else {
        MakeCodes(pLen.data(), np, pCode.data());
        WritePtLen(bw, pLen.data(), np, pbit, -1);
    }
    for (const TSymbol& s : syms) {
        bw.Put(cLen[s.code], cCode[s.code]);
        if (s.code >= 256) {
            int pc = PositionCode(s.pos);
            bw.Put(pLen[pc], pCode[pc]);
            // The class already implies the leading one bit, so just the lower pc - 1 bits are
            // sent. Position 5 has class 3 and sends 01.
            if (pc > 1) bw.Put(pc - 1, s.pos & ((1u << (pc - 1)) - 1u));
        }
    }
}

}  // namespace

// Pass the previous result as crc to continue over data that comes in pieces; LzhDecode starts
// from 0.
uint16_t LzhCrc16(uint16_t crc, const void* data, size_t size) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    unsigned c = crc;
    for (size_t i = 0; i < size; ++i) c = kCrcTable[(c ^ p[i]) & 0xFFu] ^ (c >> 8);
    return static_cast<uint16_t>(c);
}

// Returns the CRC of the output without comparing it to anything. The sink gets the output in
// pieces and must use each before returning, since the buffer is shifted and reused. An error can
// come after some pieces were delivered, so they count only once this function returns.
uint16_t LzhDecode(int dictBits, const uint8_t* packed, size_t packedSize, uint64_t originalSize,
                   const TLzhSink& sink) {
    const size_t dict = size_t(1) << dictBits;
    // Position classes run from 0 to dictBits, as distance - 1 has at most dictBits bits.
    const int np = dictBits + 1;
    const int pbit = dictBits == cLzhDictBitsLh5 ? 4 : 5;
    // Linear buffer: the window's last `dict` bytes stay in front after each
    // flush, so matches copy without wrapping. It starts filled with blanks,
    // as the format's window does.
    const size_t cap = std::max<size_t>(dict * 4, 256 * 1024);
    std::vector<uint8_t> buf(cap + cMaxMatch);
    std::memset(buf.data(), ' ', dict);
    // Output begins after the blanks: matches can reach back into them, but they are never
    // flushed.
    size_t w = dict, flushed = dict;
    uint16_t crc = 0;
    auto flush = [&]() {
        if (w > flushed) {
            crc = LzhCrc16(crc, buf.data() + flushed, w - flushed);
            sink(buf.data() + flushed, w - flushed);
        }
        flushed = w;
    };

    TBitReader br(packed, packedSize);
    THuffDecoder pt(8), c(12), p(8);
    uint64_t remaining = originalSize;
    uint32_t blockLeft = 0;
    // The original size ends decoding, not the end of the packed data. For size 0 no bits are read
    // and the CRC is 0.
    while (remaining > 0) {
        if (blockLeft == 0) {
            // Checking once per block is enough: the reader stays in bounds by itself, and a
            // truncated stream can yield at most the rest of one block before this or the final
            // check raises the error.
            if (br.Overrun()) Broken();
            blockLeft = br.Get(16);
            if (blockLeft == 0) blockLeft = 0x10000;
            // The order is fixed by the format: pt is needed to read the lengths of c, and the
            // position code comes last.
            ReadPtLen(br, pt, cNT, cTBit, 3);
            ReadCLen(br, pt, c);
            ReadPtLen(br, p, np, pbit, -1);
        }
        --blockLeft;
        if (w + cMaxMatch > cap) {
            // Flush before moving, or output not yet delivered would be overwritten. Afterwards at
            // least one longest match fits again.
            flush();
            std::memmove(buf.data(), buf.data() + w - dict, dict);
            w = flushed = dict;
        }
        int sym = c.Decode(br);
        if (sym < 256) {
            buf[w++] = static_cast<uint8_t>(sym);
            --remaining;
            continue;
        }
        size_t len = static_cast<size_t>(sym - 256 + cThreshold);
        unsigned pos = static_cast<unsigned>(p.Decode(br));
        // Class 3 with extra bits 01 gives 4 + 1 = 5, a distance of 6. Classes 0 and 1 are the
        // value itself.
        if (pos > 1) pos = (1u << (pos - 1)) + br.Get(static_cast<int>(pos - 1));
        size_t dist = size_t(pos) + 1;
        // w never drops below dict, so this bound keeps src inside the buffer.
        if (dist > dict) Broken();
        // Without the cut, a match running past the end would make the unsigned remaining wrap
        // around.
        if (len > remaining) len = static_cast<size_t>(remaining);
        const uint8_t* src = buf.data() + w - dist;
        uint8_t* dst = buf.data() + w;
        if (dist >= len) {
            std::memcpy(dst, src, len);
        } else {
            // The source overlaps the target, and bytes just written must be read again: distance
            // 1 with length 5 repeats the last byte five times.
            for (size_t k = 0; k < len; ++k) dst[k] = src[k];
        }
        w += len;
        remaining -= len;
    }
    if (br.Overrun()) Broken();
    flush();
    return crc;
}

// Returns an empty vector for empty input, and the result can be larger than data that does not
// compress. Positions are kept as int32_t, with -1 for none, which bounds the size it can take.
std::vector<uint8_t> LzhEncodeLh5(const uint8_t* data, size_t size) {
    constexpr int cDictBits = cLzhDictBitsLh5;
    constexpr size_t cDict = size_t(1) << cDictBits;
    constexpr int cHashBits = 15;
    constexpr int cMaxChain = 48;
    constexpr size_t cBlockSymbols = 16384;

    std::vector<uint8_t> out;
    out.reserve(size / 2 + 64);
    TBitWriter bw(out);
    // head holds the newest position for each hash; prev, indexed by position modulo the window
    // size, links to the next older one.
    std::vector<int32_t> head(size_t(1) << cHashBits, -1);
    std::vector<int32_t> prev(cDict, -1);
    auto hash = [&](size_t i) {
        uint32_t v = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8 | data[i + 2];
        return (v * 2654435761u) >> (32 - cHashBits);
    };
    auto insert = [&](size_t i) {
        // The hash reads three bytes, so the last two positions are not entered.
        if (i + cThreshold > size) return;
        uint32_t h = hash(i);
        prev[i & (cDict - 1)] = head[h];
        head[h] = static_cast<int32_t>(i);
    };
    // Longest match at i among earlier positions within the window.
    auto find = [&](size_t i, size_t* bestDist) -> size_t {
        // Call this before insert(i), or the newest candidate would be i itself at distance 0.
        // *bestDist is set only when a match is found.
        if (i + cThreshold > size) return 0;
        size_t maxLen = std::min<size_t>(cMaxMatch, size - i);
        size_t best = cThreshold - 1;
        int32_t cand = head[hash(i)];
        // Limits the work on repetitive data, at the price of sometimes missing a longer match.
        int chain = cMaxChain;
        while (cand >= 0 && chain-- > 0) {
            size_t cpos = static_cast<size_t>(cand);
            // Candidates get older along the chain, so the rest would be out of the window too.
            if (i - cpos > cDict) break;
            // A longer match must agree at index best, so this cheap test skips most hopeless
            // candidates. best is below maxLen here, which keeps the read in bounds.
            if (data[cpos + best] == data[i + best] && data[cpos] == data[i]) {
                size_t l = 0;
                while (l < maxLen && data[cpos + l] == data[i + l]) ++l;
                if (l > best) {
                    best = l;
                    *bestDist = i - cpos;
                    if (l == maxLen) break;
                }
            }
            int32_t nxt = prev[cpos & (cDict - 1)];
            if (nxt >= cand) break;  // slot reused by a newer position
            cand = nxt;
        }
        return best >= cThreshold ? best : 0;
    };

    std::vector<TSymbol> syms;
    syms.reserve(cBlockSymbols);
    auto emit = [&](TSymbol s) {
        syms.push_back(s);
        if (syms.size() == cBlockSymbols) {
            // The position alphabet size and the 4 bits must equal np and pbit in LzhDecode for
            // this dictionary size.
            WriteBlock(bw, syms, cDictBits + 1, 4);
            syms.clear();
        }
    };

    size_t i = 0;
    size_t dist = 0;
    size_t len = find(i, &dist);
    // At the top of each pass len and dist describe the match at i, and i itself is not yet in the
    // chains.
    while (i < size) {
        if (len == 0) {
            emit({data[i], 0});
            insert(i);
            ++i;
            len = find(i, &dist);
            continue;
        }
        // One step of lazy matching: a longer match at the next byte wins.
        insert(i);
        size_t dist2 = 0;
        // With length 4 here and 6 at the next byte, this byte goes out as a literal and the
        // longer match is carried on, to be tested against its own successor in turn. From length
        // 32 on the extra search is skipped.
        size_t len2 = len < 32 ? find(i + 1, &dist2) : 0;
        if (len2 > len) {
            emit({data[i], 0});
            ++i;
            len = len2;
            dist = dist2;
            continue;
        }
        emit({static_cast<uint16_t>(256 + len - cThreshold), static_cast<uint16_t>(dist - 1)});
        // Starts at 1 because i was entered above. The positions inside the match are entered too,
        // so later matches can begin there.
        for (size_t k = 1; k < len; ++k) insert(i + k);
        i += len;
        len = find(i, &dist);
    }
    // An empty block must not be written, as its count of 0 would be read as 65536.
    if (!syms.empty()) WriteBlock(bw, syms, cDictBits + 1, 4);
    bw.Finish();
    return out;
}
