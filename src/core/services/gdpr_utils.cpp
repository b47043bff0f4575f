/*
 * Answers questions about the region by looking the device's region up in fixed lists, and keeps
 * the player's answers as numbers in the preferences. The two halves are separate: no region check
 * reads a stored answer.
 */
#include "core/services/gdpr_utils.h"

#include <algorithm>
#include <span>

#include "platform/device.h"
#include "platform/preferences.h"

namespace quillo {
namespace {

using platform::prefs;

// The spellings belong to the stored data: under a changed key the getters would give 0 to a
// player who has already answered.
constexpr const char* kTermsAcceptedKey = "pdataPravicyAndTermAccepted";
constexpr const char* kConsentAskedKey = "pdataGDPRShowed";
constexpr const char* kCollectingKey = "pdataCollecting";

// Greece and the United Kingdom go by two codes each.
constexpr std::string_view listCountryCodes[] = {"BE", "BG", "CZ", "DK", "DE", "EE", "IE", "EL", "ES", "FR",
                                                 "HR", "IT", "CY", "LV", "LT", "LU", "HU", "MT", "NL", "AT",
                                                 "PL", "PT", "RO", "SI", "SK", "FI", "SE", "UK", "GR", "GB"};
constexpr std::string_view kNoRatingCodes[] = {"MX", "ES", "IR"};

// Compares whole codes exactly, so a region that is not listed counts as outside.
bool regionIsIn(std::span<const std::string_view> codes) {
    return std::find(codes.begin(), codes.end(), platform::region()) != codes.end();
}

}  // namespace

bool GDPRUtils::IsEUCountry() {
    return regionIsIn(listCountryCodes);
}

bool GDPRUtils::IsNORateUse() {
    return regionIsIn(kNoRatingCodes);
}

void GDPRUtils::SetOPTOUTDataCollecting(bool value) {
    prefs().setInt(kCollectingKey, value ? 1 : 0);
}

int GDPRUtils::GetOPTOUTDataCollecting() {
    return prefs().getInt(kCollectingKey);
}

void GDPRUtils::SetGDPRShowed() {
    prefs().setInt(kConsentAskedKey, 1);
}

int GDPRUtils::GetGDPRShowed() {
    return prefs().getInt(kConsentAskedKey);
}

void GDPRUtils::SetPravicyAndTermAccepted() {
    prefs().setInt(kTermsAcceptedKey, 1);
}

int GDPRUtils::GetPravicyAndTermAccepted() {
    return prefs().getInt(kTermsAcceptedKey);
}

}  // namespace quillo
