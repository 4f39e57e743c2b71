#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvalet authors
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/spdx-headers on a scratch tree: each kind of file gets the two lines
# in its comment form, after a #! line or an XML declaration, once however
# often the script runs; files that cannot hold a comment stay as they were.
#   check-spdx-headers.sh SCRIPT
set -euo pipefail
script="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

fail() { echo "FAIL: $*" >&2; exit 1; }

# The lines below name the SPDX tags as data; reuse is not to read them.
# REUSE-IgnoreStart
printf 'int x;\n' > a.cpp
printf '#pragma once\n' > a.h
printf '#!/usr/bin/env bash\necho hi\n' > run
printf '#!/usr/bin/env python3\n"""Doc."""\n' > tool.py
printf '<?xml version="1.0"?>\n<x/>\n' > a.xml.in
printf '# Title\n' > notes.md
printf '.TH X 1\n' > x.1
printf 'add_library(x)\n' > CMakeLists.txt
printf '# SPDX-License-Identifier: GPL-3.0-or-later\nfoo\n' > half.sh
printf '{"a": 1}\n' > data.json
printf 'plain\n' > text.txt
cp data.json data.json.before
cp text.txt text.txt.before

copyright='SPDX-FileCopyrightText: 2026 The Corvalet authors'
licence='SPDX-License-Identifier: GPL-3.0-or-later'
"$script" a.cpp a.h run tool.py a.xml.in notes.md x.1 CMakeLists.txt half.sh data.json text.txt > /dev/null

expect_lines() { # file line...
  local file="$1"; shift
  local n=1
  for line in "$@"; do
    [ "$(sed -n "${n}p" "$file")" = "$line" ] || fail "$file line $n: '$(sed -n "${n}p" "$file")', not '$line'"
    n=$((n + 1))
  done
}
expect_lines a.cpp "// $copyright" "// $licence" "int x;"
expect_lines a.h "// $copyright" "// $licence" "#pragma once"
expect_lines run "#!/usr/bin/env bash" "# $copyright" "# $licence" "echo hi"
expect_lines tool.py "#!/usr/bin/env python3" "# $copyright" "# $licence" '"""Doc."""'
expect_lines a.xml.in '<?xml version="1.0"?>' "<!-- $copyright -->" "<!-- $licence -->" "<x/>"
expect_lines notes.md "<!-- $copyright -->" "<!-- $licence -->" "# Title"
expect_lines x.1 ".\\\" $copyright" ".\\\" $licence" ".TH X 1"
expect_lines CMakeLists.txt "# $copyright" "# $licence" "add_library(x)"
expect_lines half.sh "# $copyright" "# $licence" "foo"
cmp -s data.json data.json.before || fail "data.json was changed"
cmp -s text.txt text.txt.before || fail "text.txt was changed"

# A second run changes nothing, and --check finds nothing to add.
for f in a.cpp a.h run tool.py a.xml.in notes.md x.1 CMakeLists.txt half.sh; do cp "$f" "$f.once"; done
"$script" a.cpp a.h run tool.py a.xml.in notes.md x.1 CMakeLists.txt half.sh > /dev/null
for f in a.cpp a.h run tool.py a.xml.in notes.md x.1 CMakeLists.txt half.sh; do
  cmp -s "$f" "$f.once" || fail "$f changed on the second run"
done
"$script" --check a.cpp a.h run tool.py a.xml.in notes.md x.1 CMakeLists.txt half.sh || fail "--check after a run"
printf 'int y;\n' > b.cpp
if "$script" --check b.cpp > /dev/null; then fail "--check passed a file without the lines"; fi
[ "$(cat b.cpp)" = "int y;" ] || fail "--check wrote b.cpp"
# REUSE-IgnoreEnd
echo "spdx-headers: all checks passed"
