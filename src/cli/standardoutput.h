// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Flushes standard output and answers whether all that the command wrote there
// arrived (a full disk or a closed pipe whose signal is ignored loses it). When
// not, says so on standard error under the command's name ("corvalet moon").
bool standardOutputWritten(const char *command);
