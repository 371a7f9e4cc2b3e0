/*
 * Both levels of clearing leave TableKind and Diagram as they are; the full one starts with the
 * per-table one, so a list cleared there is covered by both.
 */
#include "report/tables/report_work.h"

void TStatement_Work::ClearTableRows() {
    Zairyou.Clear();
    Hekiryou.Clear();
    Balance.Clear();
    Chutou.Clear();
    Seinou.Clear();
    Tairyoku.Clear();
    Yuka.Clear();
    Dousashi.Clear();
    Gaisyuu.Clear();
    Katei.Clear();
    Keisan.Clear();
    Hari.Clear();
    Suihei82.Clear();
    Kajyuu.Clear();
    Kiso.Clear();
    Fuki.Clear();
    Gaiyou.Clear();
}

void TStatement_Work::Clear() {
    ClearTableRows();
    Buzai.Clear();
    Katei2.Clear();
    Katei3.Clear();
    Katei4.Clear();
    Katei5.Clear();
    HariZone.Clear();
    DiagramLoads = {};
}
