#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvalet authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on every include of a header of another folder of src/ that the
# table of allowed edges does not allow.
#   check-includes.sh SOURCE_DIR TABLE
set -euo pipefail
source_dir="$1"
table="$2"

declare -A allowed=()
while read -r from to _; do
  [ -z "$from" ] || [ "${from:0:1}" = "#" ] && continue
  allowed["$from $to"]=1
done <"$table"

failed=0
while IFS= read -r -d '' file; do
  relative="${file#"$source_dir"/}"
  from="${relative%%/*}"
  [ "$relative" = main.cpp ] && from=main
  while IFS= read -r header; do
    to="${header%%/*}"
    [ "$to" = "$header" ] && continue
    [ "$to" = "$from" ] && continue
    [ -d "$source_dir/$to" ] || continue
    if [ -n "${allowed["$from $header"]:-}" ]; then
      continue
    fi
    if [ -n "${allowed["$from $to"]:-}" ] && [ -z "${allowed["$from !$header"]:-}" ]; then
      continue
    fi
    echo "$relative includes $header: the table does not let $from include it"
    failed=1
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$source_dir" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
exit "$failed"
