#pragma once

// The member list of a tally as its CSV出力 writes it into the project
// folder: 区分,種類,階,名称,割付名称,材種,等級,Ｗ,Ｈ,Ｌ,数量,... after the two
// heading lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/paths/program_paths.h"
#include "platform/files.h"
#include "platform/string_list.h"

// The fields of each member row of the one "*_集計リスト.csv" in the project
// folder; none when there is not exactly one.
inline std::vector<std::vector<std::string>> TallyListCsvRows() {
    std::vector<std::vector<std::string>> rows;
    const std::vector<TSearchRec> files = ListFolder(gDataDir, "*_集計リスト.csv", faAnyFile);
    EXPECT_EQ(files.size(), 1u);
    if (files.size() != 1) return rows;
    TStringList lines;
    lines.LoadFromFile(gDataDir + "/" + files[0].Name);
    for (int i = 2; i < lines.Count(); ++i) {
        TStringList f;
        f.SetCommaText(lines[i]);
        if (f.Count() < 11) continue;
        std::vector<std::string> row;
        for (int k = 0; k < f.Count(); ++k) row.push_back(f[k]);
        rows.push_back(std::move(row));
    }
    return rows;
}
