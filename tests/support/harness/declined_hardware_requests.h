/*
 * Answers each hardware request with false and does nothing else: arguments go unread, output
 * references keep the caller's values, and no state links one call to the next.
 */
#pragma once

// Hardware requests the user declines, every one: a test overrides the
// dialogs it scripts.

#include "commands/hardware/hardware_requests.h"

class TDeclinedHardwareRequests : public THardwareRequests {
public:
    // A caller passing 300 in the int32_t& gets false and still holds 300; an override that
    // returns true must fill such references itself.
    bool AnchorBoltParams(const BuildingModel&, std::string_view, bool, bool, bool, double&, int32_t&, double&,
                          double&, bool&) override {
        return false;
    }
    bool BoltMoveAmount(std::string_view, bool, double&) override { return false; }
    bool VerticalHardwareParams(std::string_view, const TStringList&, int32_t&, int32_t&) override { return false; }
    bool HorizontalJointParams(int32_t, std::string_view, const TStringList&, const std::vector<uint8_t>&,
                               TShikuWorkRec&, int8_t&, uint8_t&, int32_t&, const std::vector<std::string>&) override {
        return false;
    }
    bool SideJointParams(std::string_view, int, int, TList_SokuWork&, const TSideMemberText&) override { return false; }
    bool TanzakuParams(std::string_view, int, int, TTanzakuValues&) override { return false; }
    bool BulkVerticalJointParams(std::string_view, int, int, const TStringList&, const std::vector<uint8_t>&,
                                 const std::vector<uint8_t>&, TBulkVerticalJointValues&) override {
        return false;
    }
    // A derived class must repeat this parameter list exactly: marked override, a mismatch fails
    // to compile; unmarked, it only hides this method, and calls through the base still return
    // false.
    bool VerticalJointParams(const BuildingModel&, std::string_view, const TStringList&, const std::vector<uint8_t>&,
                             const std::vector<uint8_t>&, const std::array<double, 4>&, TKanaRec&, TKanaRec&, uint8_t&,
                             uint8_t&, const std::vector<std::string>&) override {
        return false;
    }
    bool HagoParams(std::string_view, bool, bool, double, TShikuEndRec&) override { return false; }
    // Does not go through HagoParams, so scripting that one leaves this one declining.
    bool HagoAutoParams(std::string_view, bool, TShikuEndRec&, TBoltAutoSettings&) override { return false; }
};
