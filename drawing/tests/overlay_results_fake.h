/*
 * Answers the calculation-result queries of TCalcOverlayResults from plain in-memory members, so
 * that no calculation has to run. A test fills the public members first, then hands the object to
 * the code that reads results through the base interface. Queries with a map behind them search by
 * exact key, and the ones without any storage report "no result" as false or an empty list. The
 * lookups use find rather than operator[], which keeps them const and stops a query from adding an
 * entry.
 */
#pragma once

// Calculation results set up by a test, one table per query, for the
// labels and overlays that read them.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "drawing/params/calc_overlay_results.h"

struct TLabelResults : TCalcOverlayResults {
    // Only Calculated() reads this flag. Setting it to false does not empty the tables, so the
    // other queries go on returning what was stored.
    bool IsCalculated = true;
    // Both maps hold the two ends of a column as one pair: first goes out as h, second as f.
    // Swapping them when filling the table swaps the ends seen by the caller.
    std::map<std::pair<int, int>, std::pair<TOverlayJointResult, TOverlayJointResult>> Joints, NEnds;
    std::map<std::pair<int, int>, TOverlayColmJoint> Tension;
    std::map<std::pair<int, int>, TOverlayBeamJointEnd> BeamEnds;
    std::map<std::pair<int, int>, TOverlayColumnLoads> Loads;
    std::map<int, std::vector<TOverlayNValue>> NVals;
    std::map<int, double> RoomAreas, Attic;
    std::vector<TOverlayFoundation> Found;
    bool Backward = false;
    std::map<int, std::pair<Byte, Byte>> WallFaces;  // wall -> strength kinds of faces 1, 2
    std::map<int, double> WallBraces;                // wall -> brace multiplier
    std::map<std::pair<int, int>, std::pair<std::string, double>> BracePlanes;  // (region, storey) -> symbol, value
    std::map<int, std::vector<TOverlayFloorRegion>> Regions;
    // Replaces the whole list of a storey. Two calls for storey 2 leave just the second list, so
    // regions have to be passed together.
    void FloorAreaRegionsOf(int s, std::vector<TOverlayFloorRegion> r) { Regions[s] = std::move(r); }

    bool Calculated() const override { return IsCalculated; }
    // From here to CumCentroid and FloorDiaphragms the answers are fixed and the output arguments
    // are left as the caller set them.
    bool WallComp(int32_t, TOverlayWallQty&) const override { return false; }
    bool WallCompEffic(int32_t, TOverlayWallQty&) const override { return false; }
    std::vector<TOverlayWallLine> WallLines(int32_t, int32_t) const override { return {}; }
    bool Balance(int32_t, int32_t, TOverlayBalanceXY&) const override { return false; }
    std::vector<TOverlayStreetLine> StreetLines(int32_t, int32_t) const override { return {}; }
    std::vector<TOverlaySection> Sections(int32_t, int32_t) const override { return {}; }
    bool Eccent(int32_t, int32_t, TOverlayEccent&) const override { return false; }
    bool CumCentroid(int32_t, double&, double&) const override { return false; }
    std::vector<TOverlayFlplArea> FloorDiaphragms(int32_t, int32_t) const override { return {}; }
    std::vector<TOverlayNValue> NValues(int32_t s) const override {
        auto it = NVals.find(s);
        // An unknown storey and a storey stored with an empty list look the same to the caller.
        // The result is a copy, so later edits of NVals don't reach it.
        return it == NVals.end() ? std::vector<TOverlayNValue>{} : it->second;
    }
    bool ColumnJoint(int32_t id, int32_t s, TOverlayColmJoint& d) const override {
        auto it = Tension.find({id, s});
        // A miss returns before d is written, so the caller keeps its old value and must test the
        // return value.
        if (it == Tension.end()) return false;
        d = it->second;
        return true;
    }
    std::vector<TOverlayFloorRegion> FloorAreaRegions(int32_t s) const override {
        auto it = Regions.find(s);
        return it == Regions.end() ? std::vector<TOverlayFloorRegion>{} : it->second;
    }
    bool EccentWallCompEffic() const override { return false; }
    bool ColumnJointEnds(int32_t id, int32_t s, TOverlayJointResult& h, TOverlayJointResult& f) const override {
        auto it = Joints.find({id, s});
        if (it == Joints.end()) return false;
        h = it->second.first, f = it->second.second;
        return true;
    }
    bool NValueEnds(int32_t c, int32_t s, TOverlayJointResult& h, TOverlayJointResult& f) const override {
        auto it = NEnds.find({c, s});
        if (it == NEnds.end()) return false;
        h = it->second.first, f = it->second.second;
        return true;
    }
    bool BeamJointEnd(int32_t id, int32_t e, TOverlayBeamJointEnd& d) const override {
        auto it = BeamEnds.find({id, e});
        if (it == BeamEnds.end()) return false;
        d = it->second;
        return true;
    }
    // The building is ignored: loads stored under {7, 2} are returned for column 7, storey 2 of
    // whichever model is passed.
    bool ColumnLoads(const BuildingModel&, int32_t id, int32_t s, TOverlayColumnLoads& l) const override {
        auto it = Loads.find({id, s});
        if (it == Loads.end()) return false;
        l = it->second;
        return true;
    }
    bool CalcRoomArea(int32_t room, double& a) const override {
        auto it = RoomAreas.find(room);
        if (it == RoomAreas.end()) return false;
        a = it->second;
        return true;
    }
    bool AtticClearHeight(int32_t s, double& h) const override {
        auto it = Attic.find(s);
        if (it == Attic.end()) return false;
        h = it->second;
        return true;
    }
    std::vector<TOverlayFoundation> Foundations() const override { return Found; }
    // One answer for all coordinates; a test needing both directions has to change Backward
    // between calls.
    bool BackwardDirection(double, double, double, double) const override { return Backward; }
    bool BracePlaneResult(int32_t r, int32_t s, std::string& Symbol, double& v) const override {
        auto it = BracePlanes.find({r, s});
        if (it == BracePlanes.end()) return false;
        Symbol = it->second.first, v = it->second.second;
        return true;
    }
    bool WallBraceValue(int32_t w, double& v) const override {
        auto it = WallBraces.find(w);
        if (it == WallBraces.end()) return false;
        v = it->second;
        return true;
    }
    bool WallFaceStrengths(int32_t w, Byte& f1, Byte& f2) const override {
        auto it = WallFaces.find(w);
        if (it == WallFaces.end()) return false;
        f1 = it->second.first, f2 = it->second.second;
        return true;
    }
};
