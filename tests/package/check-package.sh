#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvalet authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build folder into a temporary folder and checks it.
#   check-package.sh contents CPACK BUILD_DIR VERSION APP_ID
#     the control fields, the files and their modes, the compressed
#     documentation, the manual page against the program's own help, and the
#     program run from the package unpacked into a scratch root (dpkg -x)
#   check-package.sh lintian CPACK BUILD_DIR VERSION APP_ID
#     lintian reports no error; exits 77 (skipped) when lintian is not installed
set -euo pipefail
mode="$1"
cpack_command="$2"
build_dir="$3"
version="$4"
app_id="$5"

if [ "$mode" = lintian ] && ! command -v lintian >/dev/null; then
  echo "lintian is not installed (scripts/install-deps installs it): skipped"
  exit 77
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if ! "$cpack_command" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi
package="$work/out/corvalet_${version}-1_$(dpkg --print-architecture).deb"
if [ ! -f "$package" ]; then
  echo "cpack made no $package:"
  ls "$work/out"
  exit 1
fi

if [ "$mode" = lintian ]; then
  # Errors fail; the warnings and notes the README lists are shown for the log.
  lintian --info --fail-on error "$package"
  exit
fi

failed=0
fail() {
  echo "$*"
  failed=1
}

# Control fields.
field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = corvalet ] || fail "Package is \"$(field Package)\", not corvalet"
[ "$(field Version)" = "${version}-1" ] || fail "Version is \"$(field Version)\", not ${version}-1"
[ "$(field Section)" = science ] || fail "Section is \"$(field Section)\", not science"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is \"$(field Architecture)\""
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
# Worked out from the linked libraries, beside the platform plugins named by hand.
depends="$(field Depends)"
for dependency in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6svg6 libqt6dbus6 libc6 zlib1g \
                  qt6-qpa-plugins; do
  grep -Eq "(^|, )$dependency( |,|$)" <<<"$depends" || fail "Depends lacks $dependency: $depends"
done

# The files, with the modes Debian wants.
dpkg-deb --contents "$package" >"$work/contents"
expect_entry() {
  local mode_text="$1" path="$2"
  grep -Eq "^$mode_text root/root .* \./$path\$" "$work/contents" || fail "missing or not $mode_text root/root: $path"
}
expect_entry -rwxr-xr-x usr/bin/corvalet
for path in usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/$app_id.svg usr/share/man/man1/corvalet.1.gz \
            usr/share/doc/corvalet/copyright usr/share/doc/corvalet/changelog.Debian.gz \
            usr/share/corvalet/DataSun.plist usr/share/corvalet/DataGraphs.plist usr/share/corvalet/DataAurora.plist \
            usr/share/corvalet/DataEarth.plist usr/share/corvalet/DataAlerts.plist \
            usr/share/corvalet/DefaultDescription.txt usr/share/corvalet/PhaseNames.plist \
            usr/share/corvalet/images/Corvalet.svg usr/share/corvalet/images/MoonPhase0.svg; do
  expect_entry -rw-r--r-- "$path"
done
if grep -Ev '^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x) root/root ' "$work/contents"; then
  fail "entries above are not root/root with mode 755 or 644"
fi
if grep -E '\.py$' "$work/contents"; then
  fail "scripts packed among the resources"
fi

root="$work/root"
dpkg-deb --extract "$package" "$root"

# gzip -9n: valid, and no file name or time stamp in the header.
for path in usr/share/man/man1/corvalet.1.gz usr/share/doc/corvalet/changelog.Debian.gz; do
  gzip -t "$root/$path" || fail "not a valid gzip file: $path"
  read -r -a header < <(od -A n -t u1 -N 8 "$root/$path")
  (( (header[3] & 8) == 0 )) || fail "$path keeps a file name in its gzip header"
  (( header[4] + header[5] + header[6] + header[7] == 0 )) || fail "$path keeps a time stamp in its gzip header"
done
# The Debian changelog names the package's version first.
zcat "$root/usr/share/doc/corvalet/changelog.Debian.gz" | head -n 1 | grep -q "^corvalet (${version}-1) " ||
  fail "changelog.Debian does not begin with corvalet (${version}-1)"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  "$root/usr/share/doc/corvalet/copyright" || fail "copyright is not in the machine-readable format"

# The program runs from the scratch root, on its own resources, touching no
# file of the user's.
home="$work/home"
run_installed() {
  env -u CORVALET_RESOURCE_DIR TZ=UTC HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
    "$root/usr/bin/corvalet" "$@"
}
version_text="$(run_installed --version)" || fail "corvalet --version failed"
[ "$version_text" = "Corvalet version $version" ] || fail "corvalet --version says \"$version_text\""

moon_text="$(run_installed moon --date "2026-12-18 12:00")" || fail "corvalet moon failed"
built_moon_text="$(env TZ=UTC "$build_dir/corvalet" moon --date "2026-12-18 12:00")"
grep -qx 'Moon Phase for December 18, 2026 12:00 PM' <<<"$moon_text" || fail "corvalet moon answered: $moon_text"
[ "$moon_text" = "$built_moon_text" ] || fail "the installed corvalet moon answers otherwise than the built one:
$moon_text"
run_installed moon --month 2026-12 --json | python3 -c 'import json, sys; json.load(sys.stdin)' ||
  fail "corvalet moon --month --json does not print JSON"
status=0
run_installed moon --date "not a date" 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "corvalet moon with a bad date exits with $status, not 2"

# The package's resources are the ones the program reads: one bulletin whose
# server refuses at once.
resources="$root/usr/share/corvalet"
for name in DataSun.plist DataGraphs.plist DataAurora.plist DataEarth.plist; do
  printf '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict/></plist>\n' >"$resources/$name"
done
cat >"$resources/DataAlerts.plist" <<'PLIST'
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>Node0</key><dict>
<key>NodeName</key><string>Packaged Tree Marker</string>
<key>URL</key><string>http://127.0.0.1:9/</string>
<key>SourceFileName</key><string>marker.txt</string>
<key>DestFileName</key><string>marker.txt</string>
<key>FileType</key><integer>1</integer>
</dict></dict></plist>
PLIST
fetched="$(run_installed fetch 2>&1 || true)"
grep -q 'Download of "Packaged Tree Marker" Failed' <<<"$fetched" ||
  fail "the packaged program did not read the package's definitions: $fetched"

# The manual page: every subcommand and every option the help lists.
manual="$work/corvalet.1"
zcat "$root/usr/share/man/man1/corvalet.1.gz" >"$manual"
plain_manual="$(sed -e 's/\\-/-/g' "$manual")"
options_of() {
  run_installed "$@" --help | grep -oE '^ +(-[a-zA-Z], )?--[a-z][a-z-]*' | grep -oE -- '--[a-z-]+'
}
subcommands="$(run_installed --help | sed -nE 's/^ +corvalet ([a-z]+) \[--help\].*/\1/p')"
[ -n "$subcommands" ] || fail "corvalet --help lists no subcommand"
for option in $(options_of); do
  grep -qF -- "$option" <<<"$plain_manual" || fail "the manual page does not mention corvalet $option"
done
for subcommand in $subcommands; do
  grep -qx ".SS \"corvalet $subcommand\"" "$manual" || fail "the manual page has no section for corvalet $subcommand"
  for option in $(options_of "$subcommand"); do
    grep -qF -- "$option" <<<"$plain_manual" || fail "the manual page does not mention corvalet $subcommand $option"
  done
done
grep -qx '.SH "EXIT STATUS"' "$manual" || fail "the manual page has no EXIT STATUS section"
if command -v man >/dev/null; then
  # The check lintian makes: groff's warnings while it formats the page.
  warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "the manual page formats with warnings: $warnings"
fi

exit "$failed"
