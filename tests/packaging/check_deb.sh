#!/usr/bin/env bash
# Builds the Debian package with CPack from the built tree, has lintian
# check it (any error or warning fails), unpacks it with dpkg-deb and checks
# its control fields (name, version, section, the Qt, SDL2 and libjpeg
# libraries among its dependencies, a description within 80 columns), its
# file list (a game in /usr/games, the manual compressed, the copyright file
# and changelog), the changelog's version and date, the desktop entry
# naming the program where it is, and the hardened, stripped binary.
# Usage: check_deb.sh CPACK BUILD_DIR APP_ID VERSION RELEASE_DATE "ICON SIZES" FORTIFIED
# (FORTIFIED: 1 when the build checks string and memory functions, 0 for
# Debug and the sanitizer builds)
set -euo pipefail
cpack=$1 build=$2 id=$3 version=$4 date=$5 sizes=${6//;/ } fortified=$7

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in dpkg-deb dpkg-shlibdeps dpkg-parsechangelog lintian readelf; do
  command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/deps.sh --tests installs it)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Staged and written in the scratch folder, not in the build.
(cd "$build" && "$cpack" -G DEB -B "$work/out" --config "$build/CPackConfig.cmake") >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2; fail "cpack"; }
arch=$(dpkg --print-architecture)
deb=$work/out/pikora_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/out")"
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = pikora ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends=$(field Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libsdl2-2.0-0 libjpeg62-turbo libqt6svg6 qt6-image-formats-plugins libc6; do
  grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 2 ] || fail "Description has no long part: $description"
long=$(awk 'length > 80' <<<"$description")
[ -z "$long" ] || fail "Description lines over 80 columns: $long"
echo "Depends: $depends"

# lintian, as Debian's archive runs it: informational tags may stay.
lintian --fail-on error,warning --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1 || {
  cat "$work/lintian.log" >&2; fail "lintian"; }
if grep -E '^[EW]: ' "$work/lintian.log" >&2; then fail "lintian"; fi
echo "lintian: no error, no warning ($(grep -c '^[IPX]: ' "$work/lintian.log" || true) other tags)"

dpkg-deb -x "$deb" "$work/x"
files=$(cd "$work/x" && find . -type f | sed 's|^\./||' | sort)
expected=(usr/games/pikora "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/mime/packages/$id.xml" usr/share/man/man6/pikora.6.gz "usr/share/icons/hicolor/scalable/apps/$id.svg"
  usr/share/doc/pikora/copyright usr/share/doc/pikora/changelog.gz)
for size in $sizes; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$files" = "$wanted" ] || fail "file list differs: $(diff <(echo "$wanted") <(echo "$files") | tr '\n' ' ')"
[ -x "$work/x/usr/games/pikora" ] || fail "usr/games/pikora is not executable"
out=$(QT_QPA_PLATFORM=offscreen "$work/x/usr/games/pikora" --version) || fail "--version of the packaged binary"
[ "$out" = "pikora $version" ] || fail "packaged --version printed: $out"
echo "files: ${#expected[@]}, as installed"

# The desktop entry starts the program where the package puts it.
entry=$work/x/usr/share/applications/$id.desktop
grep -qx 'Exec=/usr/games/pikora %f' "$entry" || fail "Exec line: $(grep ^Exec= "$entry")"
grep -qx 'TryExec=/usr/games/pikora' "$entry" || fail "TryExec line: $(grep ^TryExec= "$entry")"

# The changelog is of this version and this release date.
changelog=$work/changelog
gzip -dc "$work/x/usr/share/doc/pikora/changelog.gz" >"$changelog"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] ||
  fail "changelog version $(dpkg-parsechangelog -l "$changelog" -S Version), not $version"
changed=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
[ "$changed" = "$date" ] || fail "changelog date $changed, not $date"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  "$work/x/usr/share/doc/pikora/copyright" || fail "copyright file is not machine-readable"

# Hardened as Debian builds: a position-independent executable, relocations
# read-only and bound at start, the compiler's notes stripped.
binary=$work/x/usr/games/pikora
# Read whole, not piped into grep -q: pipefail would take readelf's broken
# pipe for a failure.
header=$(readelf -hW "$binary") segments=$(readelf -lW "$binary") dynamic=$(readelf -dW "$binary")
sections=$(readelf -SW "$binary") symbols=$(readelf -sW --dyn-syms "$binary")
grep -q 'Type:.*DYN' <<<"$header" || fail "not a position-independent executable"
grep -q GNU_RELRO <<<"$segments" || fail "no RELRO segment"
grep -qE 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic" || fail "not bound at start (-z now)"
if grep -qE ' \.comment ' <<<"$sections"; then fail ".comment section left in"; fi
if [ "$fortified" = 1 ]; then
  grep -q '__[a-z]*_chk@' <<<"$symbols" || fail "no fortified function calls"
  echo "binary: PIE, RELRO, BIND_NOW, fortified, stripped"
else
  echo "binary: PIE, RELRO, BIND_NOW, stripped (not fortified in this build)"
fi
