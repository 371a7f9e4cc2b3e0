/*
 * Copies chosen calculation settings out of a temporary settings record into plain globals.
 * Everything is zero until LoadCalcEnvGlobals runs, and the copies don't follow later changes to
 * the settings until it runs again.
 */
#include "core/keisan/keisan_env_globals.h"

#include <cstring>
#include <string>

#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_labels.h"
#include "core/paths/program_paths.h"

uint8_t gNValueZatuWall = 0;
int32_t gHiuchiKuga = 0;
double gWallLineDist = 0;
int32_t gMitsu = 0;
double gMitsuDist = 0;
std::array<int32_t, 3> gOuryokuDecimals{};
uint8_t gEccentWallCompEffic = 0;
double gDrawTextSize = 0;

namespace {

// The decimals of one entry of the allowable-stress report's vertical-load
// units, found by its key so that the table may grow.
int32_t KajyuuDecimals(const TKeisanEnv& Env, const char* Key) {
    // The index must name the section whose array is read below, because one i serves both the key
    // table and the loaded units.
    const TStaUnitSection& sec = StaUnitSections[7];  // KyoSta_Kajyuu
    // Stops at the shorter of the two; an unknown key gives 0 decimals.
    for (size_t i = 0; i < sec.Count && i < Env.KyoSta_Kajyuu.size(); ++i)
        if (std::strcmp(sec.Entries[i].Key, Key) == 0) return Env.KyoSta_Kajyuu[i].Decimals;
    return 0;
}

}  // namespace

void LoadCalcEnvGlobals(uint8_t CalcKind) {
    TKeisanEnv env;
    env.LoadFromIni(gMastDir, gDataDir, gEstablishmentDir);
    gNValueZatuWall = env.NValueZatuWall ? 1 : 0;
    gHiuchiKuga = env.HiuchiKuga;
    gWallLineDist = env.WallLineDist;
    gMitsu = env.Mitsu;
    gMitsuDist = env.MitsuDist;
    gOuryokuDecimals = {KajyuuDecimals(env, "(応力図及び断面検定比図)_最大値(せん断)"),
                        KajyuuDecimals(env, "(応力図及び断面検定比図)_最大値(曲げ)"),
                        KajyuuDecimals(env, "(応力図及び断面検定比図)_最大値(たわみ)")};
    gEccentWallCompEffic = env.EccentWallCompEffic ? 1 : 0;
    // The one value here that depends on CalcKind.
    gDrawTextSize = env.GetDrawTextSize(CalcKind);
}
