#pragma once

#include <cstdint>

// NC kinds: the machine maker a project's NC output is for, by the row of
// the maker table (cNcMakers) that names it; 0 when no maker is set.
constexpr uint8_t kNcNone = 0;
constexpr uint8_t kNcJonan = 1;              // 城南製作所
constexpr uint8_t kNcTanabe = 2;             // 田辺鉄工所
constexpr uint8_t kNcShinx = 3;              // シンクス
constexpr uint8_t kNcTostem = 4;             // トステム
constexpr uint8_t kNcTostemTS = 5;           // トステムＴＳ
constexpr uint8_t kNcShinxSumitsuke = 6;     // シンクス墨付け
constexpr uint8_t kNcHundegger = 7;          // フンデガー
constexpr uint8_t kNcHidaka = 8;             // 日高機械
constexpr uint8_t kNcNaigaiHagara = 9;       // 内外羽柄
constexpr uint8_t kNcMarunaka = 10;          // 丸仲鐵工所
constexpr uint8_t kNcMiyakawa = 11;          // 宮川工機
constexpr uint8_t kNcMarunakaTW = 12;        // 丸仲TW
constexpr uint8_t kNcMarunakaKuretec = 13;   // 丸仲Kuretec
constexpr uint8_t kNcHagaraLink = 14;        // 羽柄加工連携
constexpr uint8_t kNcNaigaiHagaraLink = 15;  // 内外羽柄加工連携
constexpr uint8_t kNcHundeggerDaitec = 16;   // フンデガー(ダイテック)
constexpr uint8_t kNcMiyakawaTW = 17;        // 宮川工機TW
constexpr uint8_t kNcHeian = 18;             // 平安
constexpr uint8_t kNcHeianHagara = 19;       // 平安羽柄
constexpr uint8_t kNcMiyakawaNew = 20;       // 宮川工機(新)
