#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvalet authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a temporary prefix and checks the tree a desktop
# expects: the program, its resources without the drawing scripts, a valid
# desktop entry that names the windows' class, valid AppStream metainfo (checked
# offline) and the icon.
#   check-install.sh CMAKE BUILD_DIR APP_ID
set -euo pipefail
cmake_command="$1"
build_dir="$2"
app_id="$3"

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
"$cmake_command" --install "$build_dir" --prefix "$prefix" >/dev/null

failed=0
expect_file() {
  if [ ! -f "$prefix/$1" ]; then
    echo "missing: $1"
    failed=1
  fi
}

expect_file bin/corvalet
[ -x "$prefix/bin/corvalet" ] || { echo "bin/corvalet is not executable"; failed=1; }
for name in DataSun.plist DataGraphs.plist DataAurora.plist DataEarth.plist DataAlerts.plist DataNow.plist \
            DefaultDescription.txt PhaseNames.plist Cities.tsv images/Corvalet.svg images/MoonPhase0.svg; do
  expect_file "share/corvalet/$name"
done
for name in Sun Graphs Aurora Earth Alerts Moon Update CancelAll Online Offline Prefs; do
  expect_file "share/corvalet/images/Toolbar$name.svg"
done
expect_file "share/applications/$app_id.desktop"
expect_file "share/metainfo/$app_id.metainfo.xml"
expect_file "share/icons/hicolor/scalable/apps/$app_id.svg"

leftovers="$(find "$prefix/share/corvalet" -name '*.py')"
if [ -n "$leftovers" ]; then
  echo "scripts installed among the resources: $leftovers"
  failed=1
fi

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || failed=1
grep -qx 'Categories=Science;Astronomy;' "$prefix/share/applications/$app_id.desktop" ||
  { echo "desktop entry lacks Categories=Science;Astronomy;"; failed=1; }
# The class of the program's X11 windows (WM_CLASS "corvalet", "Corvalet"),
# by which docks group the windows under the entry's icon.
grep -qx 'StartupWMClass=Corvalet' "$prefix/share/applications/$app_id.desktop" ||
  { echo "desktop entry lacks StartupWMClass=Corvalet"; failed=1; }
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" || failed=1

# The installed program reads the definitions of its own tree, not those of
# the source tree it was built from: one bulletin whose server refuses at once.
"$prefix/bin/corvalet" --version >/dev/null || failed=1
resources="$prefix/share/corvalet"
for name in DataSun.plist DataGraphs.plist DataAurora.plist DataEarth.plist; do
  printf '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict/></plist>\n' >"$resources/$name"
done
cat >"$resources/DataAlerts.plist" <<'PLIST'
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>Node0</key><dict>
<key>NodeName</key><string>Installed Tree Marker</string>
<key>URL</key><string>http://127.0.0.1:9/</string>
<key>SourceFileName</key><string>marker.txt</string>
<key>DestFileName</key><string>marker.txt</string>
<key>FileType</key><integer>1</integer>
</dict></dict></plist>
PLIST
fetched="$(env -u CORVALET_RESOURCE_DIR HOME="$prefix/home" XDG_CONFIG_HOME="$prefix/home/config" \
  XDG_CACHE_HOME="$prefix/home/cache" "$prefix/bin/corvalet" fetch 2>&1 || true)"
if ! grep -q 'Download of "Installed Tree Marker" Failed' <<<"$fetched"; then
  echo "the installed program did not read its own definitions:"
  echo "$fetched"
  failed=1
fi

exit "$failed"
