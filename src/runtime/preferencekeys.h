// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settingkey.h"

#include <array>

// The settings of the application shell: the preferences, the about box's
// addresses, the main window's frame and the toolbar's arrangement. These are
// the stored names; each is spelt here and nowhere else.
namespace PreferenceKeys {

inline constexpr IntegerSetting LastView{"lastView", "0"};
inline constexpr BoolSetting IsOnline{"isOnline", "1"};
inline constexpr BoolSetting LogErrorsOnly{"logErrorsOnly", "0"};
inline constexpr BoolSetting BeepOnErrors{"beepOnErrors", "0"};
inline constexpr BoolSetting DownloadMissingData{"downloadMissingData", "1"};
inline constexpr FloatSetting TimeoutSeconds{"timeoutSeconds", "60"};
inline constexpr BoolSetting SouthernHemisphere{"southernHemisphere", "0"};
// The user's place: empty until one is given. The coordinates are decimal
// degrees as text ("48.85", "-2.35"), north and east positive.
inline constexpr StringSetting PlaceName{"placeName", ""};
inline constexpr StringSetting PlaceLatitude{"placeLatitude", ""};
inline constexpr StringSetting PlaceLongitude{"placeLongitude", ""};

// The about box's addresses. The project's own (home page, mail, donation)
// ship empty, so that their rows stay hidden until a packager or the user
// fills them in.
inline constexpr StringSetting HomePageUrl{"homePageURL", ""};
inline constexpr StringSetting MailtoUrl{"mailtoURL", ""};
inline constexpr StringSetting DonationUrl{"donationURL", ""};
inline constexpr StringSetting PlanetariumUrl{"planetariumURL", "https://stellarium.org/"};
inline constexpr StringSetting SpaceNewsUrl{"spaceNewsURL", "https://www.spaceweather.com/"};

// Written by the main window and the toolbar themselves; no defaults.
inline constexpr DataSetting MainWindowFrame{"MainWindow"};
inline constexpr StringListSetting ToolbarArrangement{"toolbar"};

// The preferences, in the order they are read and written.
inline constexpr std::array<SettingEntry, 10> kPreferences = {
    LastView,       IsOnline,           LogErrorsOnly, BeepOnErrors,  DownloadMissingData,
    TimeoutSeconds, SouthernHemisphere, PlaceName,     PlaceLatitude, PlaceLongitude,
};

inline constexpr std::array<SettingEntry, 17> kAll = {
    LastView,           IsOnline,       LogErrorsOnly, BeepOnErrors,    DownloadMissingData, TimeoutSeconds,
    SouthernHemisphere, PlaceName,      PlaceLatitude, PlaceLongitude,  HomePageUrl,         MailtoUrl,
    DonationUrl,        PlanetariumUrl, SpaceNewsUrl,  MainWindowFrame, ToolbarArrangement,
};

} // namespace PreferenceKeys
