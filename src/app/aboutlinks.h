// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/preferencekeys.h"

#include <QtGlobal>

#include <array>

// The about box's links, in the order the box shows them: each is a setting
// holding its address (with the setting's default) and the title its row shows.
namespace AboutLinks {

enum Link { HomePage, Mail, Donation, Planetarium, SpaceNews, LinkCount };

struct Row
{
    StringSetting key;
    const char *label;
};

inline constexpr std::array<Row, LinkCount> kRows = {{
    {PreferenceKeys::HomePageUrl, QT_TRANSLATE_NOOP("AboutBox", "Corvalet home page")},
    {PreferenceKeys::MailtoUrl, QT_TRANSLATE_NOOP("AboutBox", "Write to us")},
    {PreferenceKeys::DonationUrl, QT_TRANSLATE_NOOP("AboutBox", "Make a donation")},
    {PreferenceKeys::PlanetariumUrl, QT_TRANSLATE_NOOP("AboutBox", "A free planetarium")},
    {PreferenceKeys::SpaceNewsUrl, QT_TRANSLATE_NOOP("AboutBox", "Space weather news")},
}};

} // namespace AboutLinks
