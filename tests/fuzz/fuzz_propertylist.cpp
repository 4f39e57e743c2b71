// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the property-list readers on any bytes. Neither may
// crash, and where the quick reader answers, the XML reader must answer the
// same value.
#include "propertylistagreement.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString why = PropertyListAgreement::disagreement(xml);
    if (!why.isEmpty()) {
        std::fprintf(stderr, "property-list readers disagree: %s\n", qPrintable(why));
        std::abort();
    }
    readPropertyListData(xml);
    return 0;
}
